/*
 * Describes the task pages 19 to 33 as rows of data: where the task picture, solutions, tips,
 * worked calculations and laws stand, and how the menu treats help that a page lacks. Each row is
 * filled in a local variable and then copied into the caller's vector, so a field has to be set
 * before its push_back. A slot without an assignment keeps its default and stands for help the
 * page does not offer. Indexes 0, 1 and 2 mean the sub-tasks a), b) and c).
 */
#include "pages.h"

namespace electricity {

using kinds::MissingItem;
using kinds::Overlay;
using kinds::TaskPageLook;
using kinds::TaskPageRow;

// Only appends, so rows already in the vector stay, and a second call on the same vector would add
// these pages twice. The kapitel value rises with the pages: 2 up to page 23, 3 from page 24, 4
// from page 30.
void appendPages19To33(std::vector<TaskPageRow>& pages) {
    // Page 19: solutions only; "Tipps" and "Vorrechnen" greyed.
    TaskPageRow p19{.page = 19, .kapitel = 2, .image1 = {360, 120, 9075, 3090}};
    // The first rectangle is the picture, the second its backdrop. The picture begins 240 to the
    // right of the backdrop's corner (840 - 600) and 120 below it (3960 - 3840).
    p19.solutions[0] = Overlay{{840, 3960, 9075, 2850}, {600, 3840, 7695, 2895}};
    p19.solutions[1] = Overlay{{840, 3960, 9075, 2280}, {600, 3840, 7575, 2295}};
    p19.solutions[2] = Overlay{{840, 3960, 9075, 2070}, {600, 3840, 6855, 2175}};
    p19.laws = Overlay{{720, 4080, 7440, 840}, {600, 3840, 7695, 1155}};
    // No tip or worked slot is filled above, so this one setting greys both menus. Rows that do
    // not set it have their missing items left out instead.
    p19.missingItems = MissingItem::Disabled;
    pages.push_back(p19);

    // Page 20: no worked calculations.
    TaskPageRow p20{.page = 20, .kapitel = 2, .image1 = {105, 360, 9300, 3315}};
    // Here the picture shares the backdrop's left edge, 600. The two rectangles are independent
    // values, so moving one does not move the other.
    p20.solutions[0] = Overlay{{600, 4020, 9255, 2175}, {600, 3840, 2895, 2415}};
    p20.solutions[1] = Overlay{{630, 3960, 9255, 2205}, {600, 3840, 6135, 2415}};
    p20.solutions[2] = Overlay{{840, 3960, 9075, 1815}, {600, 3840, 6735, 1815}};
    p20.tips[0] = Overlay{{660, 3960, 9240, 2475}, {600, 3840, 3855, 2775}};
    p20.tips[1] = Overlay{{840, 3960, 9075, 1815}, {600, 3840, 5295, 1815}};
    p20.tips[2] = Overlay{{840, 3960, 9075, 1515}, {600, 3840, 3855, 1575}};
    p20.laws = Overlay{{720, 4380, 7440, 840}, {600, 4200, 7695, 1155}};
    // The tips are complete, so this touches only the three empty worked slots.
    p20.missingItems = MissingItem::Disabled;
    pages.push_back(p20);

    // Page 21: tips a) and c), worked calculation c); the missing items are left out. The task
    // picture lies in front of the backdrop of solution a).
    TaskPageRow p21{.page = 21, .kapitel = 2, .image1 = {360, 120, 9075, 3540}};
    // The task picture ends at 120 + 3540 = 3660 and this backdrop starts at 3480, so they overlap
    // by 180. The backdrops of b) and c) start at 3840 and stay clear of the picture.
    p21.solutions[0] = Overlay{{600, 3600, 9255, 3810}, {600, 3480, 6375, 3855}};
    p21.solutions[1] = Overlay{{840, 3960, 9075, 2085}, {600, 3840, 6735, 2175}};
    p21.solutions[2] = Overlay{{840, 3960, 9075, 1005}, {600, 3840, 3015, 1095}};
    p21.tips[0] = Overlay{{840, 3960, 9075, 2025}, {600, 3840, 6375, 2055}};
    p21.tips[2] = Overlay{{840, 3960, 9075, 2280}, {600, 3840, 4935, 2415}};
    p21.worked[2] = Overlay{{600, 3960, 9330, 3900}, {600, 3840, 5655, 3915}};
    p21.laws = Overlay{{660, 4020, 9255, 2100}, {600, 3840, 7815, 2115}};
    // Pairs a member of TaskPageLook with the rectangle it gets on this page.
    p21.places = {{&TaskPageLook::command9, {5280, 3360, 1575, 375}}};
    p21.taskInFrontOfFirstSolutionBackdrop = true;
    pages.push_back(p21);

    // Page 22: no worked calculations.
    TaskPageRow p22{.page = 22, .kapitel = 2, .image1 = {240, 300, 8205, 4470}};
    p22.solutions[0] = Overlay{{840, 4560, 9075, 1770}, {600, 4440, 7455, 1815}};
    p22.solutions[1] = Overlay{{840, 4560, 9075, 1305}, {600, 4440, 3855, 1335}};
    p22.solutions[2] = Overlay{{840, 4560, 9075, 1785}, {600, 4440, 6495, 1815}};
    p22.tips[0] = Overlay{{840, 4560, 9075, 1005}, {600, 4440, 3495, 1095}};
    p22.tips[1] = Overlay{{840, 4560, 9075, 1770}, {600, 4440, 6015, 1815}};
    p22.tips[2] = Overlay{{840, 4560, 9075, 2535}, {600, 4440, 6375, 2535}};
    // The laws start at 1560, over the task picture, which ends at 300 + 4470 = 4770. Solutions
    // and tips start at 4440 and overlap only its last 330.
    p22.laws = Overlay{{240, 1680, 9375, 5250}, {240, 1560, 8175, 5595}};
    // The backdrop of solution a) ends at 600 + 7455 = 8055, 135 past the left edge of image7, so
    // moving either one changes their overlap.
    p22.places = {{&TaskPageLook::image7, {7920, 4440, 3885, 2715}}};
    p22.missingItems = MissingItem::Disabled;
    pages.push_back(p22);

    // Page 23: tips a) and c) (tip b) left out), worked calculation a) with the items for b) and
    // c) shown greyed.
    TaskPageRow p23{.page = 23, .kapitel = 2, .image1 = {360, 360, 9075, 5610}};
    p23.solutions[0] = Overlay{{8400, 1080, 9075, 1260}, {8160, 960, 3495, 1335}};
    p23.solutions[1] = Overlay{{8400, 1080, 9075, 2775}, {8160, 960, 3495, 2895}};
    p23.solutions[2] = Overlay{{8400, 1080, 9075, 1515}, {8160, 960, 3375, 1575}};
    p23.tips[0] = Overlay{{8400, 1080, 9075, 2535}, {8160, 960, 3255, 2655}};
    p23.tips[2] = Overlay{{8400, 1080, 9075, 1770}, {8160, 960, 3255, 1815}};
    // Starts at 4380 and covers the lower part of the task picture, which ends at 360 + 5610 =
    // 5970.
    p23.worked[0] = Overlay{{600, 4440, 9075, 2025}, {360, 4380, 7575, 1935}};
    p23.laws = Overlay{{480, 5640, 7440, 840}, {360, 5520, 7695, 1035}};
    // shape9 surrounds frame1 with a margin of 120 on all four sides, such as 8040 - 7920 at the
    // left and 11535 - 11415 at the right. Change both together to keep it.
    p23.places = {{&TaskPageLook::frame1, {8040, 480, 3375, 2775}},
                  {&TaskPageLook::shape9, {7920, 360, 3615, 3015}}};
    // Greys single items by name. MissingItem::Disabled would not do here, because it would also
    // bring in the missing tip b) as a greyed item.
    p23.disabledItems = {"mnuVorb", "mnuVorc"};
    pages.push_back(p23);

    // Page 24: first page of "Elektrische Leitungsvorgänge"; worked calculations a) and c).
    TaskPageRow p24{.page = 24, .kapitel = 3, .image1 = {240, 360, 8685, 4635}};
    // The task picture ends at 360 + 4635 = 4995, so the solutions and tips, all at 5040, start
    // right below it.
    p24.solutions[0] = Overlay{{840, 5160, 9075, 1305}, {600, 5040, 3015, 1335}};
    p24.solutions[1] = Overlay{{840, 5160, 9075, 1770}, {600, 5040, 5775, 1815}};
    p24.solutions[2] = Overlay{{840, 5160, 9075, 1260}, {600, 5040, 3015, 1335}};
    p24.tips[0] = Overlay{{840, 5160, 9075, 1770}, {600, 5040, 5655, 1935}};
    p24.tips[1] = Overlay{{840, 5160, 9075, 1770}, {600, 5040, 6015, 1935}};
    p24.tips[2] = Overlay{{840, 5160, 9075, 1515}, {600, 5040, 6015, 1695}};
    p24.worked[0] = Overlay{{720, 3240, 9255, 3975}, {720, 3120, 3975, 4020}};
    // Lies over the task picture, from 780 to 780 + 3540 = 4320, while worked calculation a)
    // starts at 3120 and runs on below the picture to 7140.
    p24.worked[2] = Overlay{{960, 900, 6840, 3405}, {300, 780, 8655, 3540}};
    p24.laws = Overlay{{480, 4800, 7710, 2775}, {360, 4680, 7935, 2955}};
    pages.push_back(p24);

    // Page 25: no worked calculations.
    TaskPageRow p25{.page = 25, .kapitel = 3, .image1 = {360, 360, 9075, 6435}};
    // The task picture reaches down to 360 + 6435 = 6795. Solutions and tips therefore have their
    // backdrops at the right, from 8640 on, and only the laws stand at the bottom, from 6480.
    p25.solutions[0] = Overlay{{8880, 960, 9075, 2025}, {8640, 840, 3135, 2055}};
    p25.solutions[1] = Overlay{{8760, 960, 9075, 2535}, {8640, 840, 3135, 2535}};
    p25.solutions[2] = Overlay{{9000, 960, 9075, 4800}, {8760, 840, 3015, 4815}};
    p25.tips[0] = Overlay{{9120, 960, 9075, 1260}, {8880, 840, 2775, 1335}};
    p25.tips[1] = Overlay{{9120, 960, 9075, 1515}, {8880, 840, 2895, 1575}};
    p25.tips[2] = Overlay{{9120, 960, 9075, 1515}, {8880, 840, 2775, 1575}};
    p25.laws = Overlay{{720, 6600, 9075, 1005}, {480, 6480, 5415, 1035}};
    p25.missingItems = MissingItem::Disabled;
    pages.push_back(p25);

    // Page 26: no worked calculations.
    TaskPageRow p26{.page = 26, .kapitel = 3, .image1 = {180, 360, 9255, 4365}};
    // Solution a) starts at 2640, over the task picture, which ends at 360 + 4365 = 4725. The
    // other overlays of this page start at 4800, below it.
    p26.solutions[0] = Overlay{{480, 2760, 9255, 4710}, {360, 2640, 5535, 4815}};
    p26.solutions[1] = Overlay{{840, 4920, 9075, 1305}, {600, 4800, 4575, 1335}};
    p26.solutions[2] = Overlay{{840, 4920, 9075, 2025}, {600, 4800, 5775, 2055}};
    p26.tips[0] = Overlay{{840, 4920, 9075, 1770}, {600, 4800, 5775, 1935}};
    p26.tips[1] = Overlay{{840, 4920, 9075, 1515}, {600, 4800, 5295, 1695}};
    p26.tips[2] = Overlay{{840, 4920, 9075, 1515}, {600, 4800, 5415, 1695}};
    p26.laws = Overlay{{840, 4920, 9075, 1260}, {600, 4800, 6375, 1395}};
    // The same rectangle as on page 22, but here the backdrops end at 600 + 6375 = 6975 or further
    // left, clear of image7 at 7920.
    p26.places = {{&TaskPageLook::image7, {7920, 4440, 3885, 2715}}};
    p26.missingItems = MissingItem::Disabled;
    pages.push_back(p26);

    // Page 27: every kind of help for every sub-task.
    TaskPageRow p27{.page = 27, .kapitel = 3, .image1 = {180, 360, 9300, 5595}};
    // All nine slots are filled on this page, so it needs no setting for missing items.
    p27.solutions[0] = Overlay{{7080, 4320, 9075, 1035}, {6840, 4200, 3015, 1095}};
    p27.solutions[1] = Overlay{{6960, 4320, 9075, 2025}, {6720, 4200, 4935, 2175}};
    p27.solutions[2] = Overlay{{6960, 4320, 9075, 1005}, {6720, 4200, 3975, 1095}};
    p27.tips[0] = Overlay{{6120, 4320, 9075, 2025}, {5880, 4200, 5775, 2175}};
    p27.tips[1] = Overlay{{5640, 4320, 9075, 2535}, {5400, 4200, 6255, 2535}};
    p27.tips[2] = Overlay{{600, 960, 9075, 3540}, {360, 840, 7095, 3495}};
    p27.worked[0] = Overlay{{360, 2400, 9210, 4020}, {300, 2280, 6240, 4080}};
    p27.worked[1] = Overlay{{360, 4440, 9285, 3195}, {360, 4260, 6375, 3315}};
    p27.worked[2] = Overlay{{420, 840, 9225, 3750}, {360, 720, 9375, 3720}};
    p27.laws = Overlay{{360, 1080, 9630, 5100}, {240, 840, 9975, 5475}};
    pages.push_back(p27);

    // Pages 28 and 29: solutions only; "Tipps" and "Vorrechnen" greyed.
    TaskPageRow p28{.page = 28, .kapitel = 3, .image1 = {360, 120, 9075, 2910}};
    // This backdrop encloses its picture completely: the picture ends at 720 + 8640 = 9360 and
    // 3360 + 2610 = 5970, the backdrop at 9615 and 6015.
    p28.solutions[0] = Overlay{{720, 3360, 8640, 2610}, {600, 3240, 9015, 2775}};
    p28.solutions[1] = Overlay{{720, 3360, 9210, 2595}, {600, 3240, 8415, 2295}};
    p28.solutions[2] = Overlay{{840, 3360, 9075, 1260}, {600, 3240, 5775, 1335}};
    p28.laws = Overlay{{840, 3360, 9075, 3750}, {600, 3240, 8775, 3795}};
    p28.missingItems = MissingItem::Disabled;
    pages.push_back(p28);

    TaskPageRow p29{.page = 29, .kapitel = 3, .image1 = {360, 120, 9075, 2280}};
    p29.solutions[0] = Overlay{{780, 2640, 9255, 2415}, {720, 2520, 5775, 2535}};
    p29.solutions[1] = Overlay{{960, 2640, 9075, 1545}, {720, 2520, 3015, 1575}};
    p29.solutions[2] = Overlay{{960, 2640, 9075, 2280}, {720, 2520, 7095, 2295}};
    // The picture starts at 2400, where the task picture ends (120 + 2280), and so 120 above its
    // own backdrop at 2520.
    p29.laws = Overlay{{840, 2400, 9285, 3870}, {720, 2520, 7095, 3555}};
    p29.missingItems = MissingItem::Disabled;
    pages.push_back(p29);

    // Page 30: first page of "Aufgaben aus mehreren Bereichen"; worked calculation b) alone.
    TaskPageRow p30{.page = 30, .kapitel = 4, .image1 = {180, 360, 9255, 4290}};
    p30.solutions[0] = Overlay{{7320, 960, 9255, 3960}, {7320, 840, 3855, 3975}};
    p30.solutions[1] = Overlay{{7560, 960, 9075, 1545}, {7320, 840, 3855, 1575}};
    p30.solutions[2] = Overlay{{7320, 960, 9075, 3030}, {7080, 840, 4455, 3015}};
    p30.tips[0] = Overlay{{7320, 960, 9075, 2535}, {7080, 840, 3975, 2535}};
    p30.tips[1] = Overlay{{7320, 960, 9075, 1515}, {7080, 840, 3495, 1695}};
    p30.tips[2] = Overlay{{7320, 960, 9075, 1770}, {7080, 840, 4215, 1815}};
    // The backdrop runs from 720 to 720 + 6015 = 6735 and covers most of the task picture, which
    // spans 360 to 4650.
    p30.worked[1] = Overlay{{600, 900, 9075, 5955}, {360, 720, 6975, 6015}};
    p30.laws = Overlay{{840, 4920, 9075, 1920}, {600, 4680, 5415, 1515}};
    pages.push_back(p30);

    // Page 31: "Lösung von Aufgabe c)" shows the solution of b) with it; the solution of b) lies
    // in front of that of c) where the two meet.
    TaskPageRow p31{.page = 31, .kapitel = 4, .image1 = {360, 360, 9075, 4635}};
    p31.solutions[0] = Overlay{{7800, 1020, 9255, 2430}, {7800, 840, 3015, 2655}};
    p31.solutions[1] = Overlay{{7680, 480, 9225, 4665}, {7680, 360, 3975, 4575}};
    // alsoReveals is an index into solutions, so 1 means b). The two backdrops share the left edge
    // 7680 and the width 3975 and form one column: b) ends at 360 + 4575 = 4935, 15 below the
    // start of c) at 4920.
    p31.solutions[2] =
        Overlay{.image = {8040, 5040, 9075, 2025}, .shape = {7680, 4920, 3975, 2055}, .alsoReveals = 1};
    p31.tips[0] = Overlay{{840, 5040, 9075, 1260}, {600, 4920, 4695, 1335}};
    p31.tips[1] = Overlay{{840, 5040, 9075, 1515}, {600, 4920, 6135, 1575}};
    p31.tips[2] = Overlay{{840, 5040, 9075, 1515}, {600, 4920, 4935, 1575}};
    p31.laws = Overlay{{900, 1020, 5820, 5490}, {360, 900, 7155, 5715}};
    // Solution indexes from front to back: b), c), a). With 1 ahead of 2, b) is the one seen in
    // the strip from 4920 to 4935. Keep each index in the list once, so that every solution has a
    // place in the order.
    p31.solutionsFrontToBack = {1, 2, 0};
    p31.missingItems = MissingItem::Disabled;
    pages.push_back(p31);

    // Page 32: every kind of help; the task picture lies in front of the backdrop of solution a).
    TaskPageRow p32{.page = 32, .kapitel = 4, .image1 = {360, 120, 9075, 4560}};
    // The task picture ends at 120 + 4560 = 4680. The backdrop starts 120 above that, at 4560, but
    // the solution's own picture starts exactly at 4680, so only the backdrop is overlapped.
    p32.solutions[0] = Overlay{{840, 4680, 9075, 1005}, {600, 4560, 4695, 1095}};
    p32.solutions[1] = Overlay{{840, 4680, 9075, 1005}, {600, 4560, 3015, 1095}};
    p32.solutions[2] = Overlay{{840, 4680, 9075, 1770}, {600, 4560, 4215, 1815}};
    p32.tips[0] = Overlay{{840, 4680, 9075, 1515}, {600, 4560, 7575, 1575}};
    p32.tips[1] = Overlay{{840, 4680, 9075, 1260}, {600, 4560, 7215, 1335}};
    p32.tips[2] = Overlay{{840, 4680, 9075, 1770}, {600, 4560, 7335, 1815}};
    p32.worked[0] = Overlay{{840, 4680, 9075, 1890}, {600, 4560, 6255, 1935}};
    p32.worked[1] = Overlay{{480, 4320, 9075, 3180}, {240, 4200, 6975, 3255}};
    p32.worked[2] = Overlay{{840, 4320, 9075, 3210}, {600, 4200, 7815, 3135}};
    p32.laws = Overlay{{720, 1080, 9075, 4200}, {360, 840, 6255, 4155}};
    p32.taskInFrontOfFirstSolutionBackdrop = true;
    pages.push_back(p32);

    // Page 33: the last task page, followed by the final test; worked calculations a) and c).
    TaskPageRow p33{.page = 33, .kapitel = 4, .image1 = {360, 390, 9075, 4365}};
    p33.solutions[0] = Overlay{{840, 5040, 9075, 1035}, {600, 4920, 3015, 1095}};
    p33.solutions[1] = Overlay{{660, 5040, 9240, 1935}, {600, 4920, 3015, 2055}};
    p33.solutions[2] = Overlay{{840, 5040, 9075, 1005}, {600, 4920, 3015, 1095}};
    p33.tips[0] = Overlay{{840, 5040, 9075, 1005}, {600, 4920, 3615, 1095}};
    p33.tips[1] = Overlay{{720, 4980, 8010, 2430}, {600, 4920, 8295, 2535}};
    p33.tips[2] = Overlay{{840, 5040, 9075, 1770}, {600, 4920, 6375, 1815}};
    // Both worked calculations reach up over the task picture, which ends at 390 + 4365 = 4755: a)
    // starts at 3240 and c) at 1920. Slot 1 stays empty, which leaves b) out of the menu.
    p33.worked[0] = Overlay{{960, 3360, 9075, 3645}, {720, 3240, 6375, 3375}};
    p33.worked[2] = Overlay{{600, 2040, 6615, 3435}, {360, 1920, 7095, 3615}};
    p33.laws = Overlay{{480, 4920, 7050, 2565}, {360, 4860, 7335, 2715}};
    // The row for page 33 has to be the last one, as the contents tree uses "Dalo_34" for the
    // final test.
    pages.push_back(p33);
}

} // namespace electricity
