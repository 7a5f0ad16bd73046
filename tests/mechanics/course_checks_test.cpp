#include "courses/mechanics/durel.h"
#include "support/course_checks.h"

#include <cstdio>

// The generic checks of every course. The pictures of Durel's pages are authored apart from its
// windows; their check runs once they are all in (then this file becomes
// `LP_COURSE_CHECKS(Durel, mechanics::makeDurel)`).
namespace {

TEST(DurelCourseChecks, PageChainIsClosed) {
    support::expectNoFaults(support::pageChainFaults(mechanics::makeDurel));
}

TEST(DurelCourseChecks, EveryOpenedWindowExists) {
    support::expectNoFaults(support::missingWindowFaults(mechanics::makeDurel));
}

TEST(DurelCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(mechanics::makeDurel));
}

TEST(DurelCourseChecks, DISABLED_EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(mechanics::makeDurel);
    std::printf("Durel: %d of %d pictures missing; %d larger than their control:\n%s\n",
                int(count.missing.size()), count.total, int(count.cut.size()),
                qPrintable(count.cut.join('\n')));
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}

} // namespace
