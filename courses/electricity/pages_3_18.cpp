/*
 * Describes the task pages 3 to 18 as rows of rectangles and menu settings and appends them in
 * page order to the caller's vector. Three functions each handle a run of pages with one kapitel
 * value, 0, 1 and 2. Each row is completed in a local variable and copied by push_back, so a later
 * change to the variable would not reach the vector. Indexes 0, 1 and 2 stand for the sub-tasks
 * a), b) and c), and an unassigned slot means that the page does not offer this help.
 */
#include "pages.h"

namespace electricity {

namespace {

using forms::Rect;
using kinds::Overlay;
using kinds::PlaceholderItem;
using kinds::TaskPageRow;

// Where only the picture's corner is fixed, the picture spans its backdrop's size until the
// image itself gives it one.
constexpr Overlay at(int left, int top, Rect shape) {
    // For example, at(840, 4320, {600, 4200, 3015, 1095}) gives the picture {840, 4320, 3015,
    // 1095}: its own corner with the backdrop's size. Until the image sets its size, the picture
    // overhangs the backdrop by the distance between the corners, here 240 to the right and 120
    // below.
    return Overlay{{left, top, shape.width, shape.height}, shape};
}

// The "&Vorrechnen" items of a page without worked calculations: present, greyed with their menu.
const std::vector<PlaceholderItem> kWorkedABC = {{"mnuVora", "a)"}, {"mnuVorb", "b)"}, {"mnuVorc", "c)"}};

// Pages 3 to 7, which continue the kapitel 0 that page 2 begins.
void chapterOne(std::vector<TaskPageRow>& pages) {
    TaskPageRow p3{.page = 3, .kapitel = 0, .image1 = {360, 120, 9075, 3045}};
    // Solutions a) and b) have equal rectangles and so share one spot. The task picture ends at
    // 120 + 3045 = 3165, well above the backdrops at 3480.
    p3.solutions[0] = Overlay{{840, 3600, 9075, 1005}, {600, 3480, 3375, 1095}};
    p3.solutions[1] = Overlay{{840, 3600, 9075, 1005}, {600, 3480, 3375, 1095}};
    p3.solutions[2] = Overlay{{840, 3600, 9075, 1515}, {600, 3480, 6975, 1575}};
    p3.tips[0] = Overlay{{840, 3600, 9075, 1785}, {600, 3480, 4215, 1815}};
    p3.tips[1] = Overlay{{840, 3600, 9075, 2025}, {600, 3480, 4935, 2055}};
    p3.tips[2] = Overlay{{840, 3600, 9075, 1260}, {600, 3480, 4335, 1335}};
    p3.worked[0] = Overlay{{840, 3600, 9075, 3090}, {600, 3480, 6015, 3195}};
    p3.worked[1] = Overlay{{840, 3600, 9075, 2865}, {600, 3480, 6975, 2895}};
    p3.laws = Overlay{{840, 3600, 9075, 3075}, {600, 3480, 7095, 2955}};
    pages.push_back(p3);

    TaskPageRow p4{.page = 4, .kapitel = 0, .image1 = {360, 120, 9075, 3285}};
    p4.solutions[0] = Overlay{{840, 3600, 9075, 2835}, {600, 3480, 7455, 2895}};
    // Here the backdrop encloses the picture, which ends at 720 + 7065 = 7785, while the backdrop
    // reaches 600 + 7575 = 8175.
    p4.solutions[1] = Overlay{{720, 3600, 7065, 2115}, {600, 3480, 7575, 2415}};
    p4.solutions[2] = Overlay{{840, 3600, 9075, 1005}, {600, 3480, 3015, 1095}};
    p4.tips[0] = Overlay{{840, 3600, 9075, 2025}, {600, 3480, 6855, 2055}};
    p4.tips[1] = Overlay{{840, 3600, 9075, 1770}, {600, 3480, 6855, 1815}};
    p4.tips[2] = Overlay{{840, 3600, 9075, 1770}, {600, 3480, 6855, 1815}};
    // Only c) has a worked calculation; slots 0 and 1 keep their defaults.
    p4.worked[2] = Overlay{{840, 3600, 9075, 3165}, {600, 3480, 5895, 3255}};
    p4.laws = Overlay{{720, 3600, 7050, 2565}, {600, 3480, 7335, 2955}};
    pages.push_back(p4);

    TaskPageRow p5{.page = 5, .kapitel = 0, .image1 = {360, 120, 9075, 4305}};
    p5.solutions[0] = Overlay{{840, 4560, 9075, 1005}, {600, 4440, 3015, 975}};
    p5.solutions[1] = Overlay{{840, 4560, 9075, 1005}, {600, 4440, 3015, 975}};
    p5.solutions[2] = Overlay{{840, 4560, 9075, 1770}, {600, 4440, 7335, 1815}};
    p5.tips[0] = Overlay{{840, 4560, 9075, 2025}, {600, 4440, 4935, 2055}};
    p5.tips[1] = Overlay{{840, 4560, 9075, 1260}, {600, 4440, 4935, 1335}};
    p5.tips[2] = Overlay{{840, 4560, 9075, 1260}, {600, 4440, 4455, 1335}};
    p5.worked[0] = Overlay{{840, 4560, 9075, 2565}, {600, 4440, 5775, 2655}};
    p5.worked[1] = Overlay{{840, 4560, 9075, 1530}, {600, 4440, 5655, 1575}};
    // The picture starts at 4380, 60 above its backdrop at 4440. Both rectangles are positions on
    // the page; the picture's is not relative to the backdrop.
    p5.laws = Overlay{{840, 4380, 9075, 2550}, {600, 4440, 8055, 2355}};
    pages.push_back(p5);

    TaskPageRow p6{.page = 6, .kapitel = 0, .image1 = {390, 345, 9075, 5850}};
    // The overlays of this page use three areas. Solutions a) and c) stand at 6240, below the task
    // picture, which ends at 345 + 5850 = 6195. Solution b) and the tips stand at the right, from
    // 8160, and the worked calculations and laws lie over the picture.
    p6.solutions[0] = Overlay{{840, 6360, 9075, 1005}, {600, 6240, 3015, 975}};
    p6.solutions[1] = Overlay{{8400, 720, 9075, 4800}, {8160, 480, 3495, 5055}};
    p6.solutions[2] = Overlay{{840, 6360, 9075, 1005}, {600, 6240, 3015, 975}};
    p6.tips[0] = Overlay{{8400, 600, 9075, 4620}, {8160, 480, 3375, 4695}};
    p6.tips[1] = Overlay{{8400, 600, 9075, 2775}, {8160, 480, 3495, 2775}};
    p6.tips[2] = Overlay{{8400, 720, 9075, 2325}, {8160, 480, 3375, 2535}};
    p6.worked[0] = Overlay{{600, 2280, 9075, 5670}, {360, 2160, 9255, 5175}};
    p6.worked[2] = Overlay{{600, 2280, 9075, 4215}, {360, 2160, 8895, 4215}};
    p6.laws = Overlay{{600, 3720, 7785, 2325}, {360, 3480, 8175, 2955}};
    pages.push_back(p6);

    TaskPageRow p7{.page = 7, .kapitel = 0, .image1 = {360, 360, 9075, 4545}};
    // The task picture ends at 360 + 4545 = 4905, so the backdrops of this page, all starting at
    // 4800, overlap its last 105.
    p7.solutions[0] = Overlay{{840, 4920, 9075, 1260}, {600, 4800, 6615, 1335}};
    p7.solutions[1] = Overlay{{720, 5040, 9255, 1560}, {600, 4800, 7335, 1695}};
    p7.solutions[2] = Overlay{{840, 4920, 9075, 1785}, {600, 4800, 7095, 1815}};
    p7.tips[0] = Overlay{{840, 4920, 9075, 2190}, {600, 4800, 6615, 1815}};
    p7.tips[1] = Overlay{{840, 4920, 9075, 2445}, {600, 4800, 6735, 2055}};
    p7.tips[2] = Overlay{{840, 4920, 9075, 1530}, {600, 4800, 6375, 1575}};
    p7.laws = Overlay{{720, 4920, 7050, 2565}, {600, 4800, 7455, 2715}};
    // The second item reads "c)" here although it is named for b).
    p7.placeholderWorkedItems = {{"mnuVora", "a)"}, {"mnuVorb", "c)"}};
    pages.push_back(p7);
}

// Pages 8 to 15, all with kapitel 1. Pages 8 to 11 spell out both rectangles, while pages 12 to 15
// go through at() and give only the corner of each picture.
void chapterTwo(std::vector<TaskPageRow>& pages) {
    TaskPageRow p8{.page = 8, .kapitel = 1, .image1 = {360, 120, 9075, 3810}};
    p8.solutions[0] = Overlay{{720, 3960, 9270, 1920}, {720, 3840, 3015, 1695}};
    p8.solutions[1] = Overlay{{960, 3960, 9075, 1095}, {720, 3840, 3015, 1095}};
    p8.solutions[2] = Overlay{{960, 3960, 9075, 2130}, {720, 3840, 4935, 2055}};
    p8.tips[0] = Overlay{{720, 3960, 9270, 1875}, {720, 3840, 4335, 1935}};
    p8.tips[1] = Overlay{{960, 3960, 9075, 2580}, {720, 3840, 5895, 2655}};
    p8.tips[2] = Overlay{{960, 3960, 9075, 1065}, {720, 3840, 5655, 1095}};
    p8.worked[1] = Overlay{{960, 3960, 8685, 3135}, {720, 3840, 9015, 3375}};
    p8.laws = Overlay{{840, 3960, 9075, 3735}, {600, 3720, 8295, 3555}};
    // The task picture ends at 120 + 3810 = 3930, 90 below the start of the backdrop of a) at
    // 3840; this flag lets the picture show in that strip.
    p8.taskInFrontOfFirstSolutionBackdrop = true;
    pages.push_back(p8);

    TaskPageRow p9{.page = 9, .kapitel = 1, .image1 = {360, 120, 9075, 3825}};
    p9.solutions[0] = Overlay{{840, 3960, 9075, 1005}, {600, 3840, 3015, 1095}};
    p9.solutions[1] = Overlay{{840, 3960, 9075, 765}, {600, 3840, 3015, 1095}};
    p9.solutions[2] = Overlay{{840, 3960, 9075, 1035}, {600, 3840, 3015, 1095}};
    p9.tips[0] = Overlay{{840, 3960, 9075, 1260}, {600, 3840, 6975, 1335}};
    p9.tips[1] = Overlay{{840, 3960, 9075, 1005}, {600, 3840, 6975, 1095}};
    p9.tips[2] = Overlay{{840, 3960, 9075, 1260}, {600, 3840, 7095, 1335}};
    p9.worked[0] = Overlay{{840, 4080, 9075, 3450}, {600, 3840, 9375, 3495}};
    p9.worked[1] = Overlay{{840, 3960, 9075, 2295}, {600, 3840, 6615, 2295}};
    p9.worked[2] = Overlay{{720, 3960, 9285, 2625}, {600, 3840, 6975, 2655}};
    p9.laws = Overlay{{960, 3720, 9075, 4365}, {600, 3840, 7695, 3555}};
    // Needed for the same reason as on page 8: the task picture ends at 120 + 3825 = 3945, which
    // is 105 past the top of the backdrop at 3840.
    p9.taskInFrontOfFirstSolutionBackdrop = true;
    pages.push_back(p9);

    TaskPageRow p10{.page = 10, .kapitel = 1, .image1 = {360, 120, 9075, 3285}};
    p10.solutions[0] = Overlay{{600, 3960, 9255, 2130}, {600, 3840, 3015, 2175}};
    p10.solutions[1] = Overlay{{840, 3960, 9075, 1515}, {600, 3840, 3015, 1575}};
    p10.solutions[2] = Overlay{{840, 3960, 9075, 2025}, {600, 3840, 8895, 2295}};
    p10.tips[0] = Overlay{{600, 3960, 9255, 1785}, {600, 3840, 3135, 1815}};
    p10.tips[1] = Overlay{{840, 3960, 9075, 1515}, {600, 3840, 6135, 1575}};
    p10.tips[2] = Overlay{{840, 3960, 9075, 1770}, {600, 3840, 6495, 1815}};
    // Starts at 2760 and so covers the lower part of the task picture, which ends at 120 + 3285 =
    // 3405.
    p10.worked[1] = Overlay{{600, 2880, 9075, 4650}, {360, 2760, 8295, 4695}};
    p10.laws = Overlay{{600, 2760, 9075, 4545}, {360, 2880, 7455, 3675}};
    p10.taskInFrontOfFirstSolutionBackdrop = true;
    pages.push_back(p10);

    TaskPageRow p11{.page = 11, .kapitel = 1, .image1 = {180, 360, 9210, 4125}};
    // The backdrops start at 3840 or 3720, although the task picture reaches down to 360 + 4125 =
    // 4485, so the help on this page covers the picture's lower edge.
    p11.solutions[0] = Overlay{{840, 3960, 9075, 1005}, {600, 3840, 3015, 1095}};
    p11.solutions[1] = Overlay{{840, 3960, 9075, 1005}, {600, 3840, 3015, 1095}};
    p11.solutions[2] = Overlay{{840, 3960, 9075, 1350}, {600, 3840, 3015, 1455}};
    p11.tips[0] = Overlay{{840, 3960, 9075, 1260}, {600, 3840, 4455, 1335}};
    p11.tips[1] = Overlay{{840, 3960, 9075, 1260}, {600, 3840, 4935, 1335}};
    p11.tips[2] = Overlay{{840, 3960, 9075, 1260}, {600, 3840, 3735, 1335}};
    p11.worked[0] = Overlay{{840, 3960, 9150, 1515}, {600, 3840, 4215, 1695}};
    p11.worked[1] = Overlay{{840, 3960, 9075, 1590}, {600, 3840, 5895, 1695}};
    p11.worked[2] = Overlay{{840, 3840, 9075, 3705}, {600, 3720, 7455, 3735}};
    p11.laws = Overlay{{840, 3840, 9075, 4110}, {600, 3720, 7455, 4035}};
    pages.push_back(p11);

    TaskPageRow p12{.page = 12, .kapitel = 1, .image1 = {360, 120, 9075, 3960}};
    p12.solutions[0] = at(840, 4320, {600, 4200, 3015, 1095});
    p12.solutions[1] = at(840, 4320, {600, 4200, 3015, 2535});
    p12.solutions[2] = at(840, 4320, {600, 4200, 4935, 1815});
    p12.tips[0] = at(840, 4320, {600, 4200, 4695, 1575});
    // A left of 660 leaves 60 to the backdrop's edge, where the other tips of this page leave 240.
    p12.tips[1] = at(660, 4320, {600, 4200, 4455, 2535});
    p12.tips[2] = at(840, 4320, {600, 4200, 4215, 1575});
    p12.worked[0] = at(840, 4320, {600, 4200, 6255, 3135});
    // The corner may lie outside the backdrop: the picture starts at 3960, 240 above the backdrop
    // at 4200. With the borrowed height it spans 3960 to 3960 + 3495 = 7455.
    p12.laws = at(840, 3960, {600, 4200, 7455, 3495});
    pages.push_back(p12);

    TaskPageRow p13{.page = 13, .kapitel = 1, .image1 = {360, 120, 9075, 3600}};
    p13.solutions[0] = at(840, 3960, {600, 3840, 6615, 1815});
    p13.solutions[1] = at(630, 3960, {600, 3840, 3255, 1815});
    p13.solutions[2] = at(840, 3960, {600, 3840, 3015, 1095});
    p13.tips[0] = at(840, 3960, {600, 3840, 4935, 2055});
    p13.tips[1] = at(660, 3960, {600, 3840, 4695, 2295});
    p13.tips[2] = at(840, 3960, {600, 3840, 4455, 1575});
    // Only c) has a worked calculation on this page.
    p13.worked[2] = at(840, 3960, {600, 3840, 4575, 1695});
    p13.laws = at(840, 3960, {600, 3840, 7455, 1515});
    pages.push_back(p13);

    TaskPageRow p14{.page = 14, .kapitel = 1, .image1 = {360, 360, 9075, 3720}};
    p14.solutions[0] = at(840, 4320, {600, 4200, 3015, 1095});
    p14.solutions[1] = at(840, 4320, {600, 4200, 3855, 1575});
    p14.solutions[2] = at(840, 4320, {600, 4200, 3015, 1095});
    p14.tips[0] = at(840, 4320, {600, 4200, 5175, 2295});
    p14.tips[1] = at(840, 4320, {600, 4200, 4935, 1335});
    p14.tips[2] = at(840, 4320, {600, 4200, 5295, 1815});
    p14.worked[0] = at(600, 4320, {600, 4200, 7095, 3135});
    p14.worked[2] = at(840, 4320, {600, 4200, 6375, 2535});
    // Picture and backdrop start at the same height here, 4200, so the picture is inset only at
    // the left, by 240.
    p14.laws = at(840, 4200, {600, 4200, 6495, 2715});
    pages.push_back(p14);

    TaskPageRow p15{.page = 15, .kapitel = 1, .image1 = {360, 120, 9075, 4920}};
    // The solutions stand at the right, over the task picture.
    p15.solutions[0] = at(7560, 1080, {7320, 960, 3255, 2295});
    // The tallest of the three solutions: it ends at 960 + 4095 = 5055, still above the tips,
    // whose backdrops start at 5160.
    p15.solutions[1] = at(7560, 1080, {7320, 960, 4335, 4095});
    p15.solutions[2] = at(7560, 1080, {7320, 960, 4335, 3015});
    p15.tips[0] = at(840, 5280, {600, 5160, 5415, 1575});
    p15.tips[1] = at(840, 5280, {600, 5160, 6615, 1815});
    p15.tips[2] = at(840, 5280, {600, 5160, 6735, 1815});
    p15.laws = at(600, 2160, {360, 1920, 8295, 4755});
    // No worked slot is filled on this page, so the three items are listed here by hand to appear
    // in the menu at all.
    p15.placeholderWorkedItems = kWorkedABC;
    // Page 15 is the only row in the page table that sets this caption; the others keep the
    // default.
    p15.whereAmICaption = "Wo bin ich?";
    pages.push_back(p15);
}

// Covers only pages 16 to 18 of kapitel 2, which goes on to page 23 in appendPages19To33. A change
// meant for the whole kapitel has to be made in both functions.
void chapterThree(std::vector<TaskPageRow>& pages) {
    TaskPageRow p16{.page = 16, .kapitel = 2, .image1 = {330, 300, 8760, 3300}};
    // The task picture ends at 300 + 3300 = 3600, so the backdrops at 3720 leave a gap of 120
    // below it.
    p16.solutions[0] = Overlay{{840, 3840, 9075, 1770}, {600, 3720, 6375, 1815}};
    p16.solutions[1] = Overlay{{840, 3840, 9075, 2085}, {600, 3720, 6735, 2175}};
    p16.solutions[2] = Overlay{{840, 3840, 9075, 2280}, {600, 3720, 7695, 2295}};
    p16.tips[0] = Overlay{{840, 3840, 9075, 1260}, {600, 3720, 5295, 1335}};
    p16.tips[1] = Overlay{{840, 3840, 9075, 1260}, {600, 3720, 4815, 1335}};
    p16.tips[2] = Overlay{{840, 3840, 9075, 1515}, {600, 3720, 4815, 1575}};
    p16.laws = Overlay{{840, 3840, 9075, 2025}, {600, 3720, 7695, 2115}};
    p16.placeholderWorkedItems = kWorkedABC;
    pages.push_back(p16);

    TaskPageRow p17{.page = 17, .kapitel = 2, .image1 = {360, 120, 9075, 3540}};
    p17.solutions[0] = Overlay{{840, 3960, 9075, 1515}, {600, 3840, 6135, 1575}};
    p17.solutions[1] = Overlay{{840, 3960, 9075, 1005}, {600, 3840, 5295, 975}};
    p17.solutions[2] = Overlay{{480, 960, 9270, 5745}, {360, 840, 6975, 5535}}; // over the task picture
    // The tips of this page have their backdrops at 480 and 4080, not at 600 and 3840 like
    // solutions a) and b), so the two kinds of help do not share a corner.
    p17.tips[0] = Overlay{{720, 4200, 9075, 1005}, {480, 4080, 3495, 1095}};
    p17.tips[1] = Overlay{{720, 4200, 9075, 1515}, {480, 4080, 7455, 1695}};
    p17.tips[2] = Overlay{{720, 4200, 9075, 1260}, {480, 4080, 4815, 1335}};
    p17.laws = Overlay{{720, 3960, 9075, 3645}, {480, 3840, 7695, 3615}};
    p17.placeholderWorkedItems = kWorkedABC;
    pages.push_back(p17);

    TaskPageRow p18{.page = 18, .kapitel = 2, .image1 = {360, 120, 9075, 3540}};
    // The tallest backdrop of this page, ending at 3840 + 3855 = 7695. It starts below the task
    // picture, which ends at 120 + 3540 = 3660.
    p18.solutions[0] = Overlay{{720, 3960, 9255, 3705}, {600, 3840, 5175, 3855}};
    p18.solutions[1] = Overlay{{840, 3960, 9075, 1515}, {600, 3840, 5295, 1575}};
    p18.solutions[2] = Overlay{{600, 3960, 9345, 2490}, {600, 3840, 8295, 2415}};
    p18.tips[0] = Overlay{{840, 3960, 9075, 1260}, {600, 3840, 4935, 1335}};
    p18.tips[1] = Overlay{{840, 3960, 9075, 2070}, {600, 3840, 5055, 2175}};
    p18.tips[2] = Overlay{{840, 3960, 9075, 1515}, {600, 3840, 6615, 1575}};
    p18.laws = Overlay{{660, 4080, 9300, 1905}, {600, 3840, 7815, 2115}};
    p18.placeholderWorkedItems = kWorkedABC;
    pages.push_back(p18);
}

} // namespace

// The order of the calls makes the page order: 3 to 7, 8 to 15, then 16 to 18. The caller has
// already added page 2 and appends page 19 onwards afterwards.
void appendPages3To18(std::vector<TaskPageRow>& pages) {
    chapterOne(pages);
    chapterTwo(pages);
    chapterThree(pages);
}

} // namespace electricity
