#include "lantur_harness.h"
#include "support/content_checks.h"
#include "support/course_checks.h"

#include <gtest/gtest.h>

namespace {

using support::content::Course;

Course lanturContent() {
    return Course{.pictures = ":/assets/friction",
                  .sourceFolder = LP_SOURCE_DIR "/assets/friction",
                  .taskPages = nullptr,
                  .buttonRowTop = 7320,
                  .textSizes = {9, 13, 14}};
}

// Both texts with gaps, the explanation and the shell's pictures are made from their sources as
// they stand and keep their lines 8 px inside their boxes.
TEST(LanturContent, TextPicturesAreMadeFromTheirSourcesAndFit) {
    const QStringList faults = support::content::textPictureFaults(lanturContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every picture a window of the program names is there and no larger than its control.
TEST(LanturContent, EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(friction::makeLantur);
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}

} // namespace
