#include "courses/units3/wexal3b.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation, which covers the remarks' right edge over their whole
// height: their bullets, 414 px wide beside it, need one or two rows more than the remark's place holds.
const QStringList kNoRoom = {"Wexal310/Image2_6", "Wexal34/Image2_19", "Wexal35/Image2_8", "Wexal35/Image2_9",
                             "Wexal36/Image2_18", "Wexal37/Image2_11", "Wexal37/Image2_12"};

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(Wexal3BContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(units3::makeWexal3B);
    h.start();
    const support::content::Course course{.pictures = ":/assets/units3",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/units3"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), kNoRoom);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
