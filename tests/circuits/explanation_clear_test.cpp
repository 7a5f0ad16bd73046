#include "courses/circuits/fimbob.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(FimboBContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(circuits::makeFimboB);
    h.start();
    const support::content::Course course{.pictures = ":/assets/circuits",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/circuits"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), {});
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
