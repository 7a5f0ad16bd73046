#include "support/course_checks.h"
#include "wexal2b_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(Wexal2BCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(units2::makeWexal2B));
}

// The generic checks but the pictures' presence, which waits for the course's pictures (they are
// drawn as placeholders until then): the chain from page 1 through the test to the closing page is
// closed and every window a control opens is there.
TEST(Wexal2BCourseChecks, PageChainIsClosed) {
    support::expectNoFaults(support::pageChainFaults(units2::makeWexal2B));
}

TEST(Wexal2BCourseChecks, EveryOpenedWindowExists) {
    support::expectNoFaults(support::missingWindowFaults(units2::makeWexal2B));
}

// Every picture a window of the program names is counted; none is larger than its control.
TEST(Wexal2BPictures, PicturesCount) {
    const support::PictureCount count = support::pictureCount(units2::makeWexal2B);
    std::printf("Wexal2B: %d of %d pictures missing\n", int(count.missing.size()), count.total);
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.cut);
}

} // namespace
