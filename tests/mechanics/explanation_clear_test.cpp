#include "courses/mechanics/durel.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. Their backdrops are as tall as their text, or the explanation
// covers the backdrop's whole width or its left part: the narrower text would run below the backdrop.
const QStringList kNoRoom = {
    "Ferun_18/Image2_1", "Ferun_19/Image3_1", "Ferun_20/Image2_2", "Ferun_20/Image4_2", "Ferun_21/Image2_1",
    "Ferun_21/Image3_0", "Ferun_21/Image4_2", "Ferun_23/Image2_2", "Ferun_23/Image3_2", "Ferun_23/Image4_1",
    "Ferun_28/Image4_2", "Ferun_30/Image4_1", "Ferun_32/Image4_2", "Ferun_33/Image4_2"};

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
