#include "courses/electricity/amvic.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. Their backdrops are as tall as their text: the lines that
// would move out from under the explanation's rectangle have no row left below.
const QStringList kNoRoom = {"Dalo_11/Image3_2", "Dalo_11/Image4_0", "Dalo_16/Image3_1", "Dalo_17/Image2_1",
                             "Dalo_17/Image3_0", "Dalo_17/Image3_2", "Dalo_25/Image5",   "Dalo_26/Image2_0",
                             "Dalo_27/Image2_0", "Dalo_27/Image2_1", "Dalo_27/Image2_2", "Dalo_27/Image3_0",
                             "Dalo_27/Image3_1", "Dalo_31/Image2_2", "Dalo_5/Image3_1",  "Dalo_5/Image4_1"};

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(AmvicContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(electricity::makeAmvic);
    h.start();
    const support::content::Course course{.pictures = ":/assets/electricity",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/electricity"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), kNoRoom);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
