/*
 * Builds the layout rows of the task pages 9 to 17: where the pictures for solutions, tips, worked
 * calculations and laws lie, and how "Vorrechnen" is greyed. Each row starts from heatPage(),
 * which takes the page, its chapter, the task picture and the place of the table, and then gets
 * its own overlays. Index 0, 1 and 2 of solutions, tips and worked stand for the parts a), b) and
 * c). A finished row is copied into the caller's vector, and appendPages9To17() runs the two
 * halves in page order.
 */
#include "pages.h"

namespace heat {

namespace {

using kinds::Overlay;
using kinds::PlaceholderItem;
using kinds::TaskPageLook;
using kinds::TaskPageRow;

// Picture and backdrop of one overlay, each as left, top, width, height.
Overlay at(int l, int t, int w, int h, int bl, int bt, int bw, int bh) {
    // The first four numbers go to the picture, the last four to the backdrop; only their order
    // tells them apart. With at(600, 4200, 9330, 3465, 480, 4080, 3735, 3375) the picture starts
    // 120 to the right of and 120 below its backdrop's corner.
    return Overlay{{l, t, w, h}, {bl, bt, bw, bh}};
}

// A page without worked calculations: "&Vorrechnen" stands greyed with its three items.
void noWorked(TaskPageRow& row) {
    // Replaces the whole list, so it must run before push_back() copies the row. The worked
    // overlays are left untouched.
    row.placeholderWorkedItems = {PlaceholderItem{"mnuVora", "a)"}, PlaceholderItem{"mnuVorb", "b)"},
                                  PlaceholderItem{"mnuVorc", "c)"}};
}

// Chapter "Aggregatzustandsänderungen": "&Vorrechnen" is greyed on all four pages.
void pages9To12(std::vector<TaskPageRow>& pages) {
    // The solutions lie side by side: b) and c) are shown together with a).
    TaskPageRow p9 = heatPage(9, 2, {240, 360, 9255, 3435}, tableAt(480, 2750, 360, 2660));
    // The backdrop of a) ends at 480 + 3735 = 4215 and those of b) and c) start at 4560, which
    // leaves a gap of 345 between them.
    p9.solutions[0] = at(600, 4200, 9330, 3465, 480, 4080, 3735, 3375);
    p9.solutions[1] = at(4800, 4080, 9075, 1275, 4560, 4060, 5175, 1335);
    p9.solutions[2] = at(4800, 4080, 9075, 1005, 4560, 4060, 6135, 1095);
    // Index 0 is solution a). The overlay must already be assigned here, since -> reaches into the
    // stored one, and a later assignment would overwrite this value.
    p9.solutions[1]->alsoReveals = 0;
    p9.solutions[2]->alsoReveals = 0;
    p9.tips[0] = at(840, 4680, 4950, 1875, 600, 4560, 5295, 2175);
    p9.tips[1] = at(840, 4680, 9075, 1260, 600, 4560, 4695, 1335);
    p9.tips[2] = at(840, 4680, 9075, 1005, 600, 4560, 6375, 1095);
    p9.laws = at(2280, 720, 9075, 5445, 390, 360, 8535, 5835);
    noWorked(p9);
    // Copies the row: a field set on p9 after this line would not reach the vector.
    pages.push_back(p9);

    TaskPageRow p10 = heatPage(10, 2, {360, 120, 9075, 2820}, tableAt(840, 3600, 720, 3480));
    p10.solutions[0] = at(840, 3000, 9075, 2025, 600, 2880, 7935, 2055);
    p10.solutions[1] = at(840, 3000, 9075, 1005, 600, 2880, 6135, 1095);
    p10.solutions[2] = at(720, 3000, 9255, 3045, 600, 2880, 3735, 2955);
    p10.tips[0] = at(840, 3000, 9075, 1260, 600, 2880, 6975, 1335);
    p10.tips[1] = at(840, 3000, 9075, 1515, 600, 2880, 7455, 1575);
    p10.tips[2] = at(840, 3000, 9075, 1530, 600, 2880, 6735, 1575);
    p10.worked[0] = at(840, 3000, 9075, 1005, 600, 2880, 4815, 1155);
    p10.worked[1] = at(840, 3000, 9075, 1005, 600, 2880, 4815, 1155);
    p10.worked[2] = at(840, 3000, 9075, 1005, 600, 2880, 4815, 1125);
    p10.laws = at(2520, 1200, 9075, 5445, 360, 840, 8535, 5835);
    // Greys the menu by its own name. This page has worked overlays, so unlike page 9 it gets no
    // placeholder items from noWorked().
    p10.disabledItems = {"mnuVor"};
    pages.push_back(p10);

    TaskPageRow p11 = heatPage(11, 2, {360, 120, 9075, 3210}, tableAt(720, 3720, 600, 3600));
    p11.solutions[0] = at(840, 3600, 9075, 1515, 600, 3480, 8295, 1575);
    p11.solutions[1] = at(840, 3540, 9075, 1770, 600, 3480, 8295, 1755);
    p11.solutions[2] = at(840, 3600, 9075, 1515, 600, 3480, 8175, 1575);
    p11.tips[0] = at(840, 3600, 9075, 1515, 600, 3480, 6255, 1575);
    p11.tips[1] = at(840, 3600, 9075, 1260, 600, 3480, 5655, 1335);
    p11.tips[2] = at(600, 3600, 9075, 1515, 360, 3480, 6615, 1575);
    p11.worked[0] = at(600, 3600, 9075, 1005, 360, 3480, 4815, 1155);
    p11.worked[1] = at(600, 3600, 9075, 1005, 360, 3480, 4815, 1155);
    p11.worked[2] = at(600, 3600, 9075, 1005, 360, 3480, 4815, 1125);
    p11.laws = at(960, 1200, 9150, 4755, 360, 840, 8535, 5115);
    p11.disabledItems = {"mnuVor"};
    pages.push_back(p11);

    // The table has its own sizes here, 9240 by 3540 on a backdrop of 9375 by 3480. tableAt()
    // takes only positions, so all eight numbers are written out.
    TaskPageRow p12 =
        heatPage(12, 2, {390, 270, 9735, 5130}, at(660, 3480, 9240, 3540, 450, 3390, 9375, 3480));
    // The task picture ends at 270 + 5130 = 5400. The backdrops of the tips start right there,
    // those of the solutions 120 lower.
    p12.solutions[0] = at(960, 5640, 9075, 1770, 720, 5520, 5415, 1815);
    p12.solutions[1] = at(960, 5640, 9075, 1260, 720, 5520, 6135, 1335);
    p12.solutions[2] = at(960, 5640, 9075, 1260, 720, 5520, 6015, 1335);
    p12.tips[0] = at(960, 5520, 9075, 2100, 720, 5400, 6855, 2055);
    p12.tips[1] = at(960, 5520, 9075, 1005, 720, 5400, 4695, 1095);
    p12.tips[2] = at(960, 5520, 9075, 1260, 720, 5400, 4455, 1335);
    p12.worked[0] = at(960, 5520, 9075, 1005, 720, 5400, 4815, 1155);
    p12.worked[1] = at(960, 5520, 9075, 765, 720, 5400, 4815, 1155);
    p12.worked[2] = at(960, 5520, 9075, 1005, 720, 5400, 4815, 1125);
    p12.laws = at(1320, 720, 9765, 6450, 360, 360, 9615, 7155);
    p12.disabledItems = {"mnuVor"};
    pages.push_back(p12);
}

// Chapter "Wärmeausbreitung und Wärmedämmung" and the chapter "Wärmekraftmaschinen".
void pages13To17(std::vector<TaskPageRow>& pages) {
    TaskPageRow p13 = heatPage(13, 3, {360, 120, 9075, 3540}, tableAt(480, 3600, 360, 3480));
    // Pairs a member of the page look with the rectangle it gets on this page. shape9 surrounds
    // frame1 by 120 on each side, for example 8160 - 8040 on the left, so the two must be moved or
    // resized together to keep that border.
    p13.places = {{&TaskPageLook::frame1, {8160, 480, 3375, 2775}},
                  {&TaskPageLook::shape9, {8040, 360, 3615, 3015}}};
    p13.solutions[0] = at(720, 3720, 9210, 2925, 600, 3600, 5295, 3015);
    p13.solutions[1] = at(840, 3720, 9075, 2280, 600, 3600, 6615, 2295);
    p13.solutions[2] = at(840, 3720, 9075, 3030, 600, 3600, 6615, 3135);
    p13.tips[0] = at(840, 3720, 9075, 1260, 600, 3600, 5775, 1335);
    p13.tips[1] = at(840, 3720, 9075, 1005, 600, 3600, 5415, 1095);
    p13.tips[2] = at(840, 3720, 9075, 2280, 600, 3600, 6615, 2295);
    p13.worked[0] = at(840, 3720, 9075, 1005, 600, 3600, 4815, 1155);
    p13.worked[1] = at(840, 3720, 9075, 765, 600, 3600, 4815, 1155);
    p13.worked[2] = at(840, 3720, 9075, 1005, 600, 3600, 4815, 1125);
    p13.laws = at(720, 1080, 9075, 3795, 360, 840, 7935, 4395);
    p13.disabledItems = {"mnuVor"};
    pages.push_back(p13);

    TaskPageRow p14 = heatPage(14, 3, {360, 120, 9075, 2775}, tableAt(720, 3000, 600, 2880));
    p14.solutions[0] = at(840, 3000, 9075, 1770, 600, 2880, 7095, 1815);
    p14.solutions[1] = at(660, 3000, 9465, 5055, 600, 2880, 7095, 4695);
    p14.solutions[2] = at(660, 3000, 9465, 5055, 600, 2880, 7095, 4695);
    p14.tips[0] = at(840, 3000, 9075, 1260, 600, 2880, 5535, 1335);
    p14.tips[1] = at(840, 3000, 9075, 2025, 600, 2880, 5295, 2175);
    p14.tips[2] = at(840, 3000, 9075, 2025, 600, 2880, 5295, 2175);
    p14.worked[0] = at(840, 3000, 9075, 1005, 600, 2880, 4815, 1155);
    p14.worked[1] = at(840, 3000, 9075, 765, 600, 2880, 4815, 1155);
    p14.worked[2] = at(840, 3000, 9075, 1005, 600, 2880, 4815, 1125);
    p14.laws = at(960, 3120, 9075, 3795, 600, 2880, 7695, 4050);
    p14.disabledItems = {"mnuVor"};
    pages.push_back(p14);

    // Solution a) opens at the upper right, over part of the task.
    TaskPageRow p15 = heatPage(15, 4, {285, 315, 6210, 4305}, tableAt(480, 3600, 360, 3480));
    // The backdrop runs from 3480 to 8655 across, while the task picture ends at 285 + 6210 =
    // 6495, so the two share the strip between 3480 and 6495.
    p15.solutions[0] = at(3480, 600, 9285, 4380, 3480, 480, 5175, 4455);
    p15.solutions[1] = at(720, 4680, 9075, 2280, 480, 4560, 6975, 2415);
    p15.solutions[2] = at(720, 4680, 9075, 1260, 480, 4560, 7335, 1335);
    p15.tips[0] = at(720, 4680, 9075, 1260, 480, 4560, 6615, 1335);
    p15.tips[1] = at(720, 4680, 9075, 1260, 480, 4560, 3735, 1335);
    p15.tips[2] = at(720, 4680, 9075, 1260, 480, 4560, 4935, 1335);
    p15.laws = at(720, 4800, 9075, 2025, 480, 4680, 8535, 2115);
    noWorked(p15);
    pages.push_back(p15);

    TaskPageRow p16 = heatPage(16, 4, {360, 240, 8430, 4065}, tableAt(480, 3840, 360, 3720));
    // As on page 15, a) overlaps the task: its backdrop starts at 360, and the task picture ends
    // at 240 + 4065 = 4305. b) and c) start below that, at 4800.
    p16.solutions[0] = at(4080, 480, 9315, 4440, 4020, 360, 5535, 4455);
    p16.solutions[1] = at(720, 4920, 9075, 1260, 480, 4800, 6375, 1335);
    p16.solutions[2] = at(720, 5040, 9075, 1005, 480, 4800, 6495, 1215);
    p16.tips[0] = at(720, 4920, 9075, 1260, 480, 4800, 7695, 1335);
    p16.tips[1] = at(720, 4920, 9075, 1005, 480, 4800, 4815, 1095);
    p16.tips[2] = at(720, 4920, 9075, 1005, 480, 4800, 4935, 1095);
    p16.laws = at(720, 4440, 9690, 2535, 480, 4320, 8775, 2595);
    noWorked(p16);
    pages.push_back(p16);

    // The last task page leads on to the final test.
    TaskPageRow p17 = heatPage(17, 4, {330, 240, 9075, 3435}, tableAt(360, 3720, 240, 3600));
    // Solutions and tips of a), b) and c) all get the same rectangles.
    for (int k = 0; k < 3; ++k) {
        p17.solutions[k] = at(720, 3840, 9075, 2775, 480, 3720, 8535, 2895);
        p17.tips[k] = at(720, 3840, 9075, 2775, 480, 3720, 8535, 2895);
    }
    p17.laws = at(720, 3840, 8850, 1890, 480, 3720, 9255, 1995);
    noWorked(p17);
    pages.push_back(p17);
}

} // namespace

// Adds nine rows behind what the vector already holds and doesn't clear it, so a second call would
// add them again.
void appendPages9To17(std::vector<TaskPageRow>& pages) {
    pages9To12(pages);
    pages13To17(pages);
}

} // namespace heat
