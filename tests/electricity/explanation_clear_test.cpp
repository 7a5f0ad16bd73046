#include "courses/electricity/amvic.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. On page 27 it lies over the middle of the solutions and
// tips and, as drawn, over all of their right part, leaving too narrow a strip on either side; on page 31
// it lies, as drawn, over the whole of solution c). The worked calculation b) of page 5 is listed because
// this check scales the picture into its wider place although the page draws it at its own size: as drawn,
// the explanation lies right of it, and its formula is too wide for the strip the check leaves.
const QStringList kNoRoom = {"Dalo_27/Image2_0", "Dalo_27/Image2_1", "Dalo_27/Image2_2", "Dalo_27/Image3_0",
                             "Dalo_27/Image3_1", "Dalo_31/Image2_2", "Dalo_5/Image4_1"};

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
