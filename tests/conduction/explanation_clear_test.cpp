#include "courses/conduction/sorvi.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The remark on the transistor needs all four rows of its
// place at the full width and more than four beside the explanation.
const QStringList kNoRoom = {"Lei10/Image3_2"};

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(SorviContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(conduction::makeSorvi);
    h.start();
    const support::content::Course course{.pictures = ":/assets/conduction",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/conduction"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), kNoRoom);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
