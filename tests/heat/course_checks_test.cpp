#include "gorvel_harness.h"
#include "support/course_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(GorvelCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(heat::makeGorvel));
}

// From page 2 through the final test Th18 to the closing page.
TEST(GorvelCourseChecks, PageChainIsClosed) {
    support::expectNoFaults(support::pageChainFaults(heat::makeGorvel));
}

TEST(GorvelCourseChecks, EveryOpenedWindowExists) {
    support::expectNoFaults(support::missingWindowFaults(heat::makeGorvel));
}

// Every picture a window of the program names is there, and no text of it is cut.
TEST(GorvelPictures, EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(heat::makeGorvel);
    std::printf("Gorvel: %d of %d pictures missing\n", int(count.missing.size()), count.total);
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}

} // namespace
