#include "pages.h"

#include <algorithm>

namespace mechanics {

namespace {

using kinds::Overlay;
using kinds::TaskPageRow;

// The overlays reach down to the button row unless a height is given.
constexpr int kBottom = 7080;

// An overlay by its backdrop corner and its picture's rectangle; the backdrop frames the picture
// with the same margin on every side.
Overlay ov(int backLeft, int backTop, int left, int top, int width = 9075, int height = 0) {
    if (height == 0) height = std::max(600, kBottom - top);
    const int mx = left - backLeft, my = top - backTop;
    return Overlay{{left, top, width, height}, {backLeft, backTop, width + 2 * mx, height + 2 * my}};
}

// An overlay whose backdrop lies 240 left of and 120 above its picture.
Overlay at(int left, int top, int width = 9075, int height = 0) {
    return ov(left - 240, top - 120, left, top, width, height);
}

// A page whose solutions, tips, worked calculations and laws share one band below the task.
TaskPageRow banded(int page, int kapitel, forms::Rect image1, const Overlay& band,
                   std::vector<const char*> disabled) {
    TaskPageRow row = mechanicsPage(page, kapitel, image1);
    for (int k = 0; k < 3; ++k) {
        row.solutions[k] = band;
        row.tips[k] = band;
        row.worked[k] = band;
    }
    row.laws = band;
    row.disabledItems = std::move(disabled);
    return row;
}

// Pages 17 to 24 close the chapter "Gleichförmige und gleichmäßig beschleunigte Bewegung", page 25
// is the chapter "Freier Fall".
void pages17To25(std::vector<TaskPageRow>& pages) {
    TaskPageRow p17 = banded(17, 4, {360, 390, 9075, 3585}, ov(600, 3840, 840, 3960), {"mnuVora"});
    p17.worked[1] = p17.worked[2] = at(600, 3960);
    p17.laws = ov(360, 720, 720, 810);
    pages.push_back(p17);

    TaskPageRow p18 = banded(18, 4, {360, 390, 9075, 3915}, ov(600, 4200, 840, 4320), {"mnuVorb", "mnuVorc"});
    p18.solutions[1] = ov(7920, 960, 7920, 1080, 3600, 3000);
    p18.laws = ov(360, 720, 480, 960);
    pages.push_back(p18);

    TaskPageRow p19 = banded(19, 4, {360, 120, 9075, 4155}, ov(600, 4200, 840, 4320), {});
    p19.worked[1] = ov(480, 4200, 480, 4320);
    p19.worked[2] = ov(480, 4200, 720, 4320);
    p19.laws = ov(360, 720, 720, 840);
    pages.push_back(p19);

    TaskPageRow p20 = banded(20, 4, {390, 120, 9075, 4200}, ov(600, 4200, 840, 4320), {});
    p20.worked[0] = at(600, 4320);
    p20.laws = ov(360, 720, 720, 810);
    pages.push_back(p20);

    TaskPageRow p21 = banded(21, 4, {360, 360, 9210, 5835}, ov(600, 6000, 840, 6120), {"mnuVorb"});
    for (int k = 0; k < 3; ++k)
        p21.tips[k] = ov(600, 5760, 840, 5880);
    p21.worked[0] = ov(480, 2640, 480, 2760);
    p21.worked[1] = ov(480, 4920, 720, 5040);
    p21.worked[2] = ov(480, 5520, 600, 5580);
    p21.laws = ov(480, 720, 840, 810);
    pages.push_back(p21);

    TaskPageRow p22 = banded(22, 4, {240, 390, 9240, 4605}, ov(600, 5040, 840, 5160), {"mnuVora"});
    p22.worked[1] = at(960, 5160);
    p22.worked[2] = ov(360, 2040, 360, 2160);
    p22.laws = ov(360, 720, 600, 840);
    pages.push_back(p22);

    TaskPageRow p23 = banded(23, 4, {240, 390, 9210, 5565}, ov(600, 5760, 840, 5880), {"mnuVora", "mnuVorc"});
    p23.solutions[2] = ov(7680, 840, 7800, 960, 3600, 3000);
    p23.tips[1] = ov(600, 5490, 840, 5580);
    p23.worked[0] = p23.worked[2] = ov(600, 5640, 840, 5760);
    p23.worked[1] = ov(240, 5040, 480, 5040);
    p23.laws = ov(360, 720, 720, 810);
    pages.push_back(p23);

    TaskPageRow p24 = banded(24, 4, {360, 120, 9075, 5130}, ov(480, 5280, 720, 5400), {});
    p24.solutions[1] = at(600, 5400);
    p24.tips[2] = at(720, 5520);
    p24.worked[0] = ov(360, 2520, 600, 2640);
    p24.worked[1] = ov(360, 3840, 600, 3960);
    p24.worked[2] = ov(360, 840, 360, 960);
    p24.laws = ov(360, 840, 720, 960);
    pages.push_back(p24);

    TaskPageRow p25 = banded(25, 5, {360, 120, 9075, 2805}, ov(600, 3000, 840, 3120), {});
    for (int k = 0; k < 3; ++k)
        p25.worked[k] = at(600, 3120);
    p25.laws = ov(360, 720, 720, 1080);
    pages.push_back(p25);
}

// Pages 26 to 29: "Trägheitsgesetz und Wechselwirkungsgesetz"; pages 30 to 33: "Arbeit, Energie,
// Energieerhaltungssätze". Solutions, tips and laws share the corner below the task.
void pages26To33(std::vector<TaskPageRow>& pages) {
    auto page = [](int n, forms::Rect image1, int left, int top, std::vector<const char*> disabled) {
        return banded(n, n <= 29 ? 6 : 7, image1, at(left, top), std::move(disabled));
    };
    pages.push_back(page(26, {360, 120, 9075, 3540}, 840, 3840, {"mnuVor"}));
    pages.push_back(page(27, {360, 120, 9075, 3285}, 840, 3720, {"mnuVor"}));

    TaskPageRow p28 = page(28, {360, 120, 9075, 3360}, 840, 3720, {"mnuVora", "mnuVorb"});
    p28.worked[2] = at(600, 3720, 9255, 3615);
    pages.push_back(p28);

    pages.push_back(page(29, {360, 120, 9075, 3030}, 840, 3720, {"mnuVor"}));

    TaskPageRow p30 = page(30, {360, 360, 9075, 3300}, 840, 3720, {});
    p30.worked[0] = at(600, 3720, 9255, 2385);
    p30.worked[1] = at(360, 3000, 9255, 4320);
    p30.worked[2] = at(600, 4080, 9255, 1815);
    pages.push_back(p30);

    pages.push_back(page(31, {360, 120, 9075, 2775}, 840, 3120, {"mnuVor"}));

    TaskPageRow p32 = page(32, {360, 120, 9075, 3540}, 840, 3720, {});
    p32.worked[1] = at(600, 3720, 9255, 2940);
    pages.push_back(p32);

    TaskPageRow p33 = page(33, {360, 120, 9075, 4365}, 840, 4560, {});
    p33.worked[0] = at(600, 2760, 9075, 3585);
    p33.worked[1] = at(360, 3600, 9285, 2895);
    p33.worked[2] = at(360, 2040, 9285, 4155);
    p33.next = "Mech34"; // the final test follows the last task page
    pages.push_back(p33);
}

} // namespace

void appendPages17To33(std::vector<TaskPageRow>& pages) {
    pages17To25(pages);
    pages26To33(pages);
}

} // namespace mechanics
