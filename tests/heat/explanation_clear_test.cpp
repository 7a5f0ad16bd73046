#include "courses/heat/gorvel.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The table of quantities (Image6) fills its backdrop with two
// halves of six columns; the explanation covers the right half's last columns, and fourteen rows in one half
// would not fit. The laws of pages 2, 3 and 17 and the third solution of page 9 fill their backdrops too.
const QStringList kNoRoom = {"Th2/Image6",  "Th3/Image6",  "Th4/Image6",  "Th5/Image6",  "Th6/Image6",
                             "Th7/Image6",  "Th8/Image6",  "Th9/Image6",  "Th10/Image6", "Th11/Image6",
                             "Th12/Image6", "Th13/Image6", "Th14/Image6", "Th15/Image6", "Th16/Image6",
                             "Th17/Image6", "Th2/Image5",  "Th3/Image5",  "Th17/Image5", "Th9/Image2_2"};

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(GorvelContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(heat::makeGorvel);
    h.start();
    const support::content::Course course{.pictures = ":/assets/heat",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/heat"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), kNoRoom);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
