#include "support/course_checks.h"
#include "wexal3b_harness.h"

#include <cstdio>

// The checks of every course, one by one; the pictures in a test of their own, switched on (and
// replaced by LP_COURSE_CHECKS) once the info pages' and picture windows' pictures are there.
TEST(Wexal3BCourseChecks, PageChainIsClosed) {
    support::expectNoFaults(support::pageChainFaults(units3::makeWexal3B));
}
TEST(Wexal3BCourseChecks, EveryOpenedWindowExists) {
    support::expectNoFaults(support::missingWindowFaults(units3::makeWexal3B));
}
TEST(Wexal3BCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(units3::makeWexal3B));
}
TEST(Wexal3BPictures, DISABLED_EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(units3::makeWexal3B);
    std::printf("Wexal3B: %d of %d pictures missing; %d larger than their control:\n%s\n",
                int(count.missing.size()), count.total, int(count.cut.size()),
                qPrintable(count.cut.join('\n')));
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}
