#include "courses/ohm/pelda.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. Remarks whose text, 344 px wide, needs more rows than their
// place holds.
const QStringList kNoRoom = {"Ohm1/Image3_2", "Ohm1/Image3_3",  "Ohm1/Image3_4", "Ohm1/Image3_6",
                             "Ohm2/Image3_2", "Ohm3/Image3_3",  "Ohm5/Image3_4", "Ohm5/Image3_8",
                             "Ohm6/Image3_1", "Ohm6/Image3_14", "Ohm6/Image3_2", "Ohm6/Image3_5"};

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(PeldaContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(ohm::makePelda);
    h.start();
    const support::content::Course course{.pictures = ":/assets/ohm",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/ohm"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), kNoRoom);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
