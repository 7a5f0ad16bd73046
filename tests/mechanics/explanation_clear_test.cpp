#include "courses/mechanics/durel.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The worked calculation c) of page 32 needs nine rows where
// its backdrop holds eight: its last sentence, under the explanation, takes two.
const QStringList kNoRoom = {"Ferun_32/Image4_2"};

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(DurelContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(mechanics::makeDurel);
    h.start();
    const support::content::Course course{.pictures = ":/assets/mechanics",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/mechanics"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), kNoRoom);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
