#include "courses/resistance/nurbo.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The explanation lies over the whole picture.
const QStringList kNoRoom = {"Wid6/Image5_1"};

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(NurboContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(resistance::makeNurbo);
    h.start();
    const support::content::Course course{.pictures = ":/assets/resistance",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/resistance"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), kNoRoom);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
