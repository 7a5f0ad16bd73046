#include "courses/heat/gorvel.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The laws of pages 2 and 3 need seven and six rows of text
// beside the explanation, where four rows are left.
const QStringList kNoRoom = {"Th2/Image5", "Th3/Image5"};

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
