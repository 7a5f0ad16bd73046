#include "courses/conduction/sorvi.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. Remarks whose text, 344 px wide, needs more rows than their
// place holds.
const QStringList kNoRoom = {"Lei10/Image3_2", "Lei2/Image3_0", "Lei2/Image3_1",
                             "Lei2/Image3_10", "Lei2/Image3_9", "Lei3/Image3_0",
                             "Lei3/Image3_3",  "Lei8/Image3_1", "Lei8/Image3_5"};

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
