/*
 * Appends the rows of task pages 8 to 16, in page order, to a list that the caller owns. Page 8
 * writes out each overlay itself because its task picture reaches much further down; the later
 * pages get their row from one helper that puts the overlays into a shared band. Pages 10 and 11
 * are changed after the helper returns and before the push, since the vector keeps a copy.
 */
#include "pages.h"

namespace mechanics {

namespace {

using kinds::Overlay;
using kinds::TaskPageLook;
using kinds::TaskPageRow;

// Pages 9 to 16 share one layout: the task above, every overlay in the band below it.
constexpr forms::Rect kTask{360, 240, 9255, 3615};
// The task ends at 240 + 3615 = 3855 and the band's two rectangles start at 4080 and 3960, so both
// stay clear of it.
constexpr Overlay kBand{{840, 4080, 9075, 2955}, {600, 3960, 7215, 3075}};

// Fills the three solution, tip and worked slots and the laws overlay. A fourth worked overlay is
// not touched, so page 10 has to add its own.
TaskPageRow banded(int page, int kapitel, std::vector<const char*> disabled) {
    TaskPageRow row = mechanicsPage(page, kapitel, kTask);
    for (int k = 0; k < 3; ++k) {
        row.solutions[k] = kBand;
        row.tips[k] = kBand;
        row.worked[k] = kBand;
    }
    row.laws = kBand;
    row.disabledItems = std::move(disabled);
    return row;
}

} // namespace

void appendPages8To16(std::vector<TaskPageRow>& pages) {
    TaskPageRow p8 = mechanicsPage(8, 2, {240, 390, 9210, 5865});
    p8.places = {{&TaskPageLook::image7, {7920, 4440, 3810, 2715}}};
    // The task here reaches down to 390 + 5865 = 6255, so kBand, which starts at 3960, would cover
    // much of it.
    p8.solutions[0] = Overlay{{960, 6240, 9075, 1005}, {720, 6120, 3015, 1095}};
    p8.solutions[1] = Overlay{{960, 6240, 9075, 1260}, {720, 6120, 8055, 1335}};
    p8.solutions[2] = Overlay{{960, 6240, 9075, 1260}, {720, 6120, 7815, 1335}};
    p8.tips[0] = Overlay{{960, 6240, 9075, 1260}, {720, 6120, 5655, 1335}};
    p8.tips[1] = Overlay{{960, 6240, 9075, 1005}, {720, 6120, 5655, 1095}};
    p8.tips[2] = Overlay{{960, 6240, 9075, 765}, {720, 6120, 6735, 855}};
    p8.worked[0] = Overlay{{600, 840, 9255, 5220}, {360, 720, 7575, 5295}};
    p8.worked[1] = Overlay{{960, 6120, 9075, 1005}, {720, 6000, 4695, 1095}};
    p8.worked[2] = Overlay{{960, 6120, 9690, 1005}, {720, 6000, 4695, 1095}};
    p8.laws = Overlay{{600, 6240, 3735, 495}, {360, 6120, 4215, 765}};
    p8.disabledItems = {"mnuVorb", "mnuVorc", "mnuGes"};
    pages.push_back(p8);

    // Chapter "Kraftumformende Einrichtungen ... und Goldene Regel der Mechanik".
    pages.push_back(banded(9, 3, {"mnuVorb", "mnuVorc"}));

    TaskPageRow p10 = banded(10, 3, {"mnuVora", "mnuVorc"});
    p10.fourthWorked = kBand;
    p10.idleButton = kinds::IdleButton{"Command5", "Geht es nicht etwas einfacher?", {5400, 7200, 2775, 375}};
    pages.push_back(p10);

    TaskPageRow p11 = banded(11, 3, {"mnuVora", "mnuVorb"});
    p11.places = {{&TaskPageLook::treeView1, {240, 360, 11295, 3855}}};
    // Two arrows onto the task picture, each a shaft and two head strokes.
    p11.firstSolutionLines = {
        {7560, 1440, 6720, 1440}, {6840, 1320, 6720, 1440}, {6840, 1560, 6720, 1440},
        {7560, 2520, 6360, 2520}, {6480, 2400, 6360, 2520}, {6480, 2640, 6360, 2520},
    };
    pages.push_back(p11);

    pages.push_back(banded(12, 3, {"mnuVora"}));
    pages.push_back(banded(13, 3, {"mnuVor"}));

    // Chapter "Gleichförmige und gleichmäßig beschleunigte Bewegung".
    pages.push_back(banded(14, 4, {"mnuVora"}));
    pages.push_back(banded(15, 4, {"mnuVora"}));
    pages.push_back(banded(16, 4, {}));
}

} // namespace mechanics
