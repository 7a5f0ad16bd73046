#include "courses/friction/lantur.h"
#include "support/content_checks.h"
#include "support/harness.h"

#include <gtest/gtest.h>

namespace {

// The learner may switch the button explanation on at any time, in front of the pictures that the
// windows draw behind it: no line of theirs lies under it.
TEST(LanturContent, TheButtonExplanationCoversNoLine) {
    support::Harness h(friction::makeLantur);
    h.start();
    const support::content::Course course{.pictures = ":/assets/friction",
                                          .sourceFolder = LP_SOURCE_DIR "/assets/friction"};
    const QStringList faults = support::content::explanationCoverFaults(course, h.program(), {});
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
