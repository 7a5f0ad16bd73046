#include "courses/units2/wexal2b.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation, which covers the remark's right edge over its whole height:
// its two-line heading and its bullets, 414 px wide beside it, need seven rows where the place holds six.
const QStringList kNoRoom = {"Wexal24/Image2_13"};

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(Wexal2BContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(units2::makeWexal2B);
    h.start();
    const support::content::Course course{.pictures = ":/assets/units2",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/units2"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), kNoRoom);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
