/*
 * Supplies the layout rows of the later task pages and appends them to the caller's vector in two
 * batches, in page order. The first batch writes out each overlay as a pair of rectangles. The
 * second builds each row through a local helper that gives all worked calculations a computed
 * default and records the greyed menu items; rows with calculations of their own then overwrite
 * those defaults. Rows are copied into the vector, so each must be complete before it is appended.
 */
#include "pages.h"

#include <algorithm>

namespace mechanics {

namespace {

using kinds::Overlay;
using kinds::TaskPageLook;
using kinds::TaskPageRow;

// The overlays reach down to the button row unless a height is given.
constexpr int kBottom = 7080;

// An overlay by its backdrop corner and its picture's rectangle; the backdrop frames the picture
// with the same margin on every side.
Overlay ov(int backLeft, int backTop, int left, int top, int width = 9075, int height = 0) {
    // A height of 0 means "down to kBottom", with 600 as the least. A top of 3840 gives 7080 -
    // 3840 = 3240; a top of 6600 would leave 480 and is raised to 600, which ends below kBottom.
    if (height == 0) height = std::max(600, kBottom - top);
    // The margins follow from the two corners and are added twice to the size, once for each side.
    // With the corners 600, 3720 and 840, 3840 they are 240 and 120, so a picture of 9075 by 3240
    // gets a backdrop of 9555 by 3480.
    const int mx = left - backLeft, my = top - backTop;
    return Overlay{{left, top, width, height}, {backLeft, backTop, width + 2 * mx, height + 2 * my}};
}

// An overlay whose backdrop lies 240 left of and 120 above its picture.
Overlay at(int left, int top, int width = 9075, int height = 0) {
    // Within this file only the page helper in pages26To33 comes through here. The rectangles
    // written out in the rows do not depend on kBottom or on these margins.
    return ov(left - 240, top - 120, left, top, width, height);
}

// Pages 17 to 24 close the chapter "Gleichförmige und gleichmäßig beschleunigte Bewegung", page 25
// is the chapter "Freier Fall". Each overlay's picture reaches to the button row, its backdrop is as
// large as the picture's text; a backdrop that lies over the task covers it to its lower edge, so
// that it cuts no line. The backdrops of greyed items hold no picture and keep clear of the task.
void pages17To25(std::vector<TaskPageRow>& pages) {
    // Chapter 4 leads through nodeForKapitel to the tree node "Bew". Pages 17 to 24 use it.
    TaskPageRow p17 = mechanicsPage(17, 4, {360, 390, 9075, 3585});
    // The picture ends at 3960 + 3240 = 7200 and at 840 + 8760 = 9600. On pages 17 to 25 a picture
    // that starts lower is made shorter by the same amount to keep the bottom at 7200; the one
    // exception is worked[1] of page 21.
    p17.solutions[0] = Overlay{{840, 3960, 8760, 3240}, {600, 3840, 9060, 1665}};
    p17.solutions[1] = Overlay{{840, 3960, 8760, 3240}, {600, 3840, 5565, 1155}};
    p17.solutions[2] = Overlay{{840, 3960, 8760, 3240}, {600, 3840, 3000, 900}};
    p17.tips[0] = Overlay{{840, 3960, 8760, 3240}, {600, 3840, 6780, 900}};
    p17.tips[1] = Overlay{{840, 3960, 8760, 3240}, {600, 3840, 5775, 1155}};
    p17.tips[2] = Overlay{{840, 3960, 8760, 3240}, {600, 3840, 5655, 1155}};
    p17.worked[0] = Overlay{{840, 3960, 8760, 3240}, {600, 3840, 3000, 900}};
    p17.worked[1] = Overlay{{600, 3960, 9000, 3240}, {360, 3840, 5190, 1920}};
    p17.worked[2] = Overlay{{600, 3960, 9000, 3240}, {360, 3840, 4650, 2175}};
    // The laws lie over the task. Their backdrop ends at 720 + 3375 = 4095, which is 120 below the
    // task picture's lower edge at 390 + 3585 = 3975. The laws of pages 18 to 24 keep the same
    // 120, so a change to image1 calls for a new backdrop height.
    p17.laws = Overlay{{720, 810, 8880, 6390}, {360, 720, 9240, 3375}};
    p17.disabledItems = {"mnuVora"};
    pages.push_back(p17);

    TaskPageRow p18 = mechanicsPage(18, 4, {360, 390, 9075, 3915});
    p18.solutions[0] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 3000, 900}};
    // This solution stands in the right-hand column from 7920 to 11700 instead of below the task.
    // Picture and backdrop share their left and right edges, so the backdrop shows no margin at
    // the sides.
    p18.solutions[1] = Overlay{{7920, 1080, 3780, 6120}, {7920, 960, 3780, 4380}};
    p18.solutions[2] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 9000, 1410}};
    p18.tips[0] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 5115, 1155}};
    p18.tips[1] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 6795, 1155}};
    p18.tips[2] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 5115, 900}};
    p18.worked[0] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 6165, 2175}};
    p18.worked[1] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 3000, 900}};
    p18.worked[2] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 3000, 900}};
    p18.laws = Overlay{{480, 960, 9120, 6240}, {360, 720, 9240, 3705}};
    // The greyed calculations b and c, worked[1] and worked[2], keep a backdrop of 3000 by 900,
    // the size that greyed items also have on pages 17, 22 and 23.
    p18.disabledItems = {"mnuVorb", "mnuVorc"};
    pages.push_back(p18);

    TaskPageRow p19 = mechanicsPage(19, 4, {360, 120, 9075, 4155});
    p19.solutions[0] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 6405, 1155}};
    p19.solutions[1] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 3000, 900}};
    p19.solutions[2] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 3000, 900}};
    p19.tips[0] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 5865, 1155}};
    p19.tips[1] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 8055, 1155}};
    p19.tips[2] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 6225, 1155}};
    p19.worked[0] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 6765, 1920}};
    p19.worked[1] = Overlay{{480, 4320, 9120, 2880}, {480, 4200, 5040, 2310}};
    p19.worked[2] = Overlay{{720, 4320, 8880, 2880}, {480, 4200, 5445, 1920}};
    p19.laws = Overlay{{720, 840, 8880, 6360}, {360, 720, 9240, 3675}};
    // An empty list greys nothing: all three worked calculations of this page can be opened.
    p19.disabledItems = {};
    pages.push_back(p19);

    TaskPageRow p20 = mechanicsPage(20, 4, {390, 120, 9075, 4200});
    p20.solutions[0] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 5505, 900}};
    p20.solutions[1] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 3000, 900}};
    p20.solutions[2] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 7590, 1155}};
    p20.tips[0] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 5925, 1155}};
    p20.tips[1] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 5115, 900}};
    p20.tips[2] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 4665, 900}};
    p20.worked[0] = Overlay{{600, 4320, 9000, 2880}, {360, 4200, 4185, 2175}};
    p20.worked[1] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 5025, 1920}};
    p20.worked[2] = Overlay{{840, 4320, 8760, 2880}, {600, 4200, 8565, 2175}};
    p20.laws = Overlay{{720, 810, 8880, 6390}, {360, 720, 9240, 3720}};
    p20.disabledItems = {};
    pages.push_back(p20);

    TaskPageRow p21 = mechanicsPage(21, 4, {360, 360, 9210, 5835});
    // The tall task picture ends at 360 + 5835 = 6195, so little room is left. The solutions start
    // at 6120 and are only 1080 high to end at 7200.
    p21.solutions[0] = Overlay{{840, 6120, 8760, 1080}, {600, 6000, 4860, 900}};
    p21.solutions[1] = Overlay{{840, 6120, 8760, 1080}, {600, 6000, 7875, 1155}};
    p21.solutions[2] = Overlay{{840, 6120, 8760, 1080}, {600, 6000, 6090, 900}};
    // The tips start 240 higher than the solutions and gain the same 240 in height, 1320 against
    // 1080, so the bottom edge stays at 7200.
    p21.tips[0] = Overlay{{840, 5880, 8760, 1320}, {600, 5760, 7980, 1155}};
    p21.tips[1] = Overlay{{840, 5880, 8760, 1320}, {600, 5760, 5190, 900}};
    p21.tips[2] = Overlay{{840, 5880, 8760, 1320}, {600, 5760, 7230, 1155}};
    p21.worked[0] = Overlay{{480, 2760, 9120, 4440}, {480, 2640, 9120, 3675}};
    // The item of this calculation is greyed below, and the rectangle is a small one that does not
    // reach to 7200 like the others on the page.
    p21.worked[1] = Overlay{{720, 5040, 1335, 615}, {480, 4920, 1200, 690}};
    p21.worked[2] = Overlay{{600, 5580, 9000, 1620}, {480, 5520, 8595, 1605}};
    p21.laws = Overlay{{840, 810, 8760, 6390}, {480, 720, 9120, 5595}};
    p21.disabledItems = {"mnuVorb"};
    pages.push_back(p21);

    TaskPageRow p22 = mechanicsPage(22, 4, {240, 390, 9240, 4605});
    p22.solutions[0] = Overlay{{840, 5160, 8760, 2040}, {600, 5040, 7515, 1155}};
    p22.solutions[1] = Overlay{{840, 5160, 8760, 2040}, {600, 5040, 3000, 900}};
    p22.solutions[2] = Overlay{{840, 5160, 8760, 2040}, {600, 5040, 6135, 900}};
    p22.tips[0] = Overlay{{840, 5160, 8760, 2040}, {600, 5040, 7500, 900}};
    p22.tips[1] = Overlay{{840, 5160, 8760, 2040}, {600, 5040, 3000, 900}};
    p22.tips[2] = Overlay{{840, 5160, 8760, 2040}, {600, 5040, 6165, 1155}};
    p22.worked[0] = Overlay{{840, 5160, 8760, 2040}, {600, 5040, 3000, 900}};
    p22.worked[1] = Overlay{{960, 5160, 8640, 2040}, {720, 5040, 3495, 1920}};
    // A narrow calculation at the left edge, from 360 to 4050. Its backdrop runs from 2040 to 6255
    // and so passes the task's lower edge at 4995.
    p22.worked[2] = Overlay{{360, 2160, 3690, 5040}, {360, 2040, 3690, 4215}};
    p22.laws = Overlay{{600, 840, 9000, 6360}, {360, 720, 9240, 4395}};
    p22.disabledItems = {"mnuVora"};
    pages.push_back(p22);

    TaskPageRow p23 = mechanicsPage(23, 4, {240, 390, 9210, 5565});
    p23.solutions[0] = Overlay{{840, 5880, 8760, 1320}, {600, 5760, 8790, 1155}};
    p23.solutions[1] = Overlay{{840, 5880, 8760, 1320}, {600, 5760, 3000, 900}};
    // Picture and backdrop both end at 11700 on the right. The backdrop's bottom, 840 + 5235 =
    // 6075, is again 120 below the task picture's end at 5955.
    p23.solutions[2] = Overlay{{7800, 960, 3900, 6240}, {7680, 840, 4020, 5235}};
    p23.tips[0] = Overlay{{840, 5880, 8760, 1320}, {600, 5760, 4770, 900}};
    p23.tips[1] = Overlay{{840, 5580, 8760, 1620}, {600, 5490, 5535, 1380}};
    p23.tips[2] = Overlay{{840, 5880, 8760, 1320}, {600, 5760, 8460, 900}};
    p23.worked[0] = Overlay{{840, 5760, 8760, 1440}, {600, 5640, 3000, 900}};
    p23.worked[1] = Overlay{{480, 5040, 9120, 2160}, {240, 5040, 7935, 1800}};
    p23.worked[2] = Overlay{{840, 5760, 8760, 1440}, {600, 5640, 3000, 900}};
    p23.laws = Overlay{{720, 810, 8880, 6390}, {360, 720, 9240, 5355}};
    p23.disabledItems = {"mnuVora", "mnuVorc"};
    pages.push_back(p23);

    TaskPageRow p24 = mechanicsPage(24, 4, {360, 120, 9075, 5130});
    p24.solutions[0] = Overlay{{720, 5400, 8880, 1800}, {480, 5280, 3810, 900}};
    p24.solutions[1] = Overlay{{600, 5400, 9000, 1800}, {360, 5280, 5190, 1155}};
    p24.solutions[2] = Overlay{{720, 5400, 8880, 1800}, {480, 5280, 7335, 1155}};
    p24.tips[0] = Overlay{{720, 5400, 8880, 1800}, {480, 5280, 4920, 1155}};
    p24.tips[1] = Overlay{{720, 5400, 8880, 1800}, {480, 5280, 3720, 1155}};
    p24.tips[2] = Overlay{{720, 5520, 8880, 1680}, {480, 5400, 7680, 1155}};
    // The first two calculations fill only the left part: picture and backdrop both end at 5310.
    // This backdrop closes at 2520 + 2850 = 5370, 120 below the task, as do those of worked[2] and
    // the laws.
    p24.worked[0] = Overlay{{600, 2640, 4710, 4560}, {360, 2520, 4950, 2850}};
    p24.worked[1] = Overlay{{600, 3960, 4710, 3240}, {360, 3840, 4950, 2430}};
    p24.worked[2] = Overlay{{360, 960, 9240, 6240}, {360, 840, 9240, 4530}};
    p24.laws = Overlay{{720, 960, 8880, 6240}, {360, 840, 9240, 4530}};
    p24.disabledItems = {};
    pages.push_back(p24);

    // Chapter 5 makes this row point to the tree node "Fall"; it is the one row of this function
    // outside chapter 4. The short task picture ends at 2925, so the overlays can start at 3120
    // and be 4080 high.
    TaskPageRow p25 = mechanicsPage(25, 5, {360, 120, 9075, 2805});
    p25.solutions[0] = Overlay{{840, 3120, 8760, 4080}, {600, 3000, 3795, 900}};
    p25.solutions[1] = Overlay{{840, 3120, 8760, 4080}, {600, 3000, 3000, 900}};
    p25.solutions[2] = Overlay{{840, 3120, 8760, 4080}, {600, 3000, 9000, 1410}};
    p25.tips[0] = Overlay{{840, 3120, 8760, 4080}, {600, 3000, 6570, 1155}};
    p25.tips[1] = Overlay{{840, 3120, 8760, 4080}, {600, 3000, 3000, 900}};
    p25.tips[2] = Overlay{{840, 3120, 8760, 4080}, {600, 3000, 7875, 900}};
    p25.worked[0] = Overlay{{600, 3120, 9000, 4080}, {360, 3000, 5355, 2175}};
    p25.worked[1] = Overlay{{600, 3120, 9000, 4080}, {360, 3000, 5580, 1920}};
    p25.worked[2] = Overlay{{600, 3120, 9000, 4080}, {360, 3000, 6360, 2430}};
    p25.laws = Overlay{{720, 1080, 5580, 6120}, {360, 720, 5940, 3435}};
    p25.disabledItems = {};
    pages.push_back(p25);
}

// Pages 26 to 29: "Trägheitsgesetz und Wechselwirkungsgesetz"; pages 30 to 33: "Arbeit, Energie,
// Energieerhaltungssätze". Solutions, tips and laws share the corner below the task; each backdrop is
// fitted to its picture's text. The worked calculations that lie over the task picture span its width.
void pages26To33(std::vector<TaskPageRow>& pages) {
    // The worked calculations that are greyed keep their controls, with no picture.
    auto page = [](int n, forms::Rect image1, int left, int top, std::vector<const char*> disabled) {
        // Pages up to 29 belong to chapter 6, the tree node "Träg", later ones to chapter 7,
        // "Arb".
        TaskPageRow row = mechanicsPage(n, n <= 29 ? 6 : 7, image1);
        // Each calculation gets the same default overlay; the loop needs the reference, as a copy
        // would leave the row unchanged. For page 26, with 840 and 3840, the picture is 9075 by
        // 3240 and the backdrop starts at 600, 3720. A row that shows a calculation has to assign
        // it after this helper has run.
        for (auto& worked : row.worked)
            worked = at(left, top);
        // The list was passed by value and can be moved into the row. It holds plain character
        // pointers, so the names must outlive the rows, as string literals do.
        row.disabledItems = std::move(disabled);
        return row;
    };

    TaskPageRow p26 = page(26, {360, 120, 9075, 3540}, 840, 3840, {"mnuVor"});
    // On pages 26 to 33 the backdrops of solutions, tips and laws start 120 above the picture and
    // are 120 higher, so both end on the same line: 3840 + 1290 and 3720 + 1410 are both 5130. The
    // picture heights go in steps of 255, from 780 to 2310; when one changes, its backdrop has to
    // change by the same amount.
    p26.solutions[0] = Overlay{{840, 3840, 9075, 1290}, {600, 3720, 7110, 1410}};
    p26.solutions[1] = Overlay{{840, 3840, 9075, 1545}, {600, 3720, 7140, 1665}};
    p26.solutions[2] = Overlay{{840, 3840, 9075, 1290}, {600, 3720, 7020, 1410}};
    p26.tips[0] = Overlay{{840, 3840, 9075, 1035}, {600, 3720, 6855, 1155}};
    p26.tips[1] = Overlay{{840, 3840, 9075, 1035}, {600, 3720, 6990, 1155}};
    p26.tips[2] = Overlay{{840, 3840, 9075, 1035}, {600, 3720, 6855, 1155}};
    p26.laws = Overlay{{840, 3840, 9075, 2055}, {600, 3720, 7185, 2175}};
    pages.push_back(p26);

    TaskPageRow p27 = page(27, {360, 120, 9075, 3285}, 840, 3720, {"mnuVor"});
    p27.solutions[0] = Overlay{{840, 3720, 9075, 1290}, {600, 3600, 7065, 1410}};
    p27.solutions[1] = Overlay{{840, 3720, 9075, 1290}, {600, 3600, 6615, 1410}};
    p27.solutions[2] = Overlay{{840, 3720, 9075, 1800}, {600, 3600, 7095, 1920}};
    p27.tips[0] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 6780, 1155}};
    p27.tips[1] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 7035, 1155}};
    p27.tips[2] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 6360, 1155}};
    p27.laws = Overlay{{840, 3720, 9075, 2055}, {600, 3600, 6885, 2175}};
    pages.push_back(p27);

    TaskPageRow p28 = page(28, {360, 120, 9075, 3360}, 840, 3720, {"mnuVora", "mnuVorb"});
    p28.solutions[0] = Overlay{{840, 3720, 9075, 1290}, {600, 3600, 6930, 1410}};
    p28.solutions[1] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 5685, 1155}};
    p28.solutions[2] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 2250, 1155}};
    p28.tips[0] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 7095, 900}};
    p28.tips[1] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 6900, 1155}};
    p28.tips[2] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 5325, 1155}};
    // Only calculation c is available here, so only worked[2] replaces its default; a and b keep
    // theirs and are greyed by the list given to the helper.
    p28.worked[2] = Overlay{{600, 3720, 9255, 3615}, {360, 3600, 9495, 2820}};
    p28.laws = Overlay{{840, 3720, 9075, 2055}, {600, 3600, 7200, 2175}};
    pages.push_back(p28);

    TaskPageRow p29 = page(29, {360, 120, 9075, 3030}, 840, 3720, {"mnuVor"});
    p29.solutions[0] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 6810, 1155}};
    p29.solutions[1] = Overlay{{840, 3720, 9075, 1290}, {600, 3600, 6720, 1410}};
    p29.solutions[2] = Overlay{{840, 3720, 9075, 1545}, {600, 3600, 7065, 1665}};
    p29.tips[0] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 5430, 1155}};
    p29.tips[1] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 7185, 1155}};
    p29.tips[2] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 7155, 1155}};
    p29.laws = Overlay{{840, 3720, 9075, 2055}, {600, 3600, 6720, 2175}};
    pages.push_back(p29);

    // With an empty list nothing is greyed, so all three defaults are overwritten below. Pages 32
    // and 33 work the same way.
    TaskPageRow p30 = page(30, {360, 360, 9075, 3300}, 840, 3720, {});
    p30.solutions[0] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 2445, 900}};
    p30.solutions[1] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 2730, 900}};
    p30.solutions[2] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 2430, 900}};
    p30.tips[0] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 4515, 900}};
    p30.tips[1] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 5055, 900}};
    p30.tips[2] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 3825, 1155}};
    p30.worked[0] = Overlay{{600, 3720, 9255, 2385}, {360, 3600, 9495, 1935}};
    // This calculation starts at 3000 and covers the lower part of the task, which ends at 3660.
    // Its backdrop is 120 wider than the picture and starts 120 further left, so both end at 9615
    // on the right.
    p30.worked[1] = Overlay{{360, 3000, 9255, 4320}, {240, 2880, 9375, 2955}};
    p30.worked[2] = Overlay{{600, 4080, 9255, 1815}, {360, 3960, 9495, 1680}};
    p30.laws = Overlay{{840, 3720, 9075, 1800}, {600, 3600, 5940, 1920}};
    pages.push_back(p30);

    // The task picture ends at 120 + 2775 = 2895, so the common corner of the overlays moves up to
    // 3120. The default height of the greyed calculations grows with it, to 7080 - 3120 = 3960.
    TaskPageRow p31 = page(31, {360, 120, 9075, 2775}, 840, 3120, {"mnuVor"});
    p31.solutions[0] = Overlay{{840, 3120, 9075, 1290}, {600, 3000, 5520, 1410}};
    p31.solutions[1] = Overlay{{840, 3120, 9075, 1290}, {600, 3000, 6345, 1410}};
    p31.solutions[2] = Overlay{{840, 3120, 9075, 1290}, {600, 3000, 7185, 1410}};
    p31.tips[0] = Overlay{{840, 3120, 9075, 1035}, {600, 3000, 6855, 1155}};
    p31.tips[1] = Overlay{{840, 3120, 9075, 1035}, {600, 3000, 5970, 1155}};
    p31.tips[2] = Overlay{{840, 3120, 9075, 780}, {600, 3000, 5490, 900}};
    p31.laws = Overlay{{840, 3120, 9075, 2310}, {600, 3000, 6915, 2430}};
    pages.push_back(p31);

    TaskPageRow p32 = page(32, {360, 120, 9075, 3540}, 840, 3720, {});
    p32.solutions[0] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 3075, 900}};
    p32.solutions[1] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 1530, 1155}};
    p32.solutions[2] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 1485, 900}};
    p32.tips[0] = Overlay{{840, 3720, 9075, 780}, {600, 3600, 3480, 900}};
    p32.tips[1] = Overlay{{840, 3720, 9075, 1290}, {600, 3600, 6870, 1410}};
    p32.tips[2] = Overlay{{840, 3720, 9075, 1035}, {600, 3600, 6825, 1155}};
    // The first and third calculations follow the pattern of solutions and tips, with a backdrop
    // fitted to the text. The second is a wide one whose backdrop reaches the picture's right
    // edge, 360 + 9495 = 9855.
    p32.worked[0] = Overlay{{840, 3720, 9075, 1800}, {600, 3600, 4935, 1920}};
    p32.worked[1] = Overlay{{600, 3720, 9255, 2940}, {360, 3600, 9495, 2580}};
    p32.worked[2] = Overlay{{840, 3720, 9075, 2430}, {600, 3600, 8025, 2550}};
    p32.laws = Overlay{{840, 3720, 9075, 1800}, {600, 3600, 5760, 1920}};
    pages.push_back(p32);

    TaskPageRow p33 = page(33, {360, 120, 9075, 4365}, 840, 4560, {});
    p33.solutions[0] = Overlay{{840, 4560, 9075, 780}, {600, 4440, 2835, 900}};
    p33.solutions[1] = Overlay{{840, 4560, 9075, 780}, {600, 4440, 2535, 900}};
    p33.solutions[2] = Overlay{{840, 4560, 9075, 780}, {600, 4440, 1635, 900}};
    p33.tips[0] = Overlay{{840, 4560, 9075, 780}, {600, 4440, 3480, 900}};
    p33.tips[1] = Overlay{{840, 4560, 9075, 1290}, {600, 4440, 6060, 1410}};
    p33.tips[2] = Overlay{{840, 4560, 9075, 1035}, {600, 4440, 7080, 1155}};
    // The three calculations start at different heights over the task, which ends at 4485. Their
    // backdrops close at 4950, 5670 and 4740, so each one covers the task down past its lower
    // edge.
    p33.worked[0] = Overlay{{600, 2760, 9075, 3585}, {360, 2640, 9315, 2310}};
    p33.worked[1] = Overlay{{360, 3600, 9285, 2895}, {240, 3480, 9405, 2190}};
    p33.worked[2] = Overlay{{360, 2040, 9285, 4155}, {240, 1920, 9405, 2820}};
    p33.laws = Overlay{{840, 4560, 9075, 1800}, {600, 4440, 6810, 1920}};
    // Tree and picture2 both sit 120 lower than in the shared look, 480 against 360 and 3360
    // against 3240. Moving them by the same amount keeps their distance; change one and the other
    // has to follow.
    p33.places = {{&TaskPageLook::treeView1, {360, 480, 11295, 3855}},
                  {&TaskPageLook::picture2, {720, 3360, 2895, 735}}};
    // The name has to match the target of the node "AT" in chrome(), which opens the same window
    // from the tree. Other rows in this file leave next at its default.
    p33.next = "Mech34"; // the final test follows the last task page
    pages.push_back(p33);
}

} // namespace

// The order of the two calls keeps the vector sorted by page. Existing rows stay untouched, so the
// caller has to add the earlier pages first.
void appendPages17To33(std::vector<TaskPageRow>& pages) {
    pages17To25(pages);
    pages26To33(pages);
}

} // namespace mechanics
