#include "fimbob_harness.h"
#include "support/course_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(FimboBCourseChecks, PageChainIsClosed) {
    support::expectNoFaults(support::pageChainFaults(circuits::makeFimboB));
}

TEST(FimboBCourseChecks, EveryOpenedWindowExists) {
    support::expectNoFaults(support::missingWindowFaults(circuits::makeFimboB));
}

TEST(FimboBCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(circuits::makeFimboB));
}

// Every window of the program draws every picture it names, none cut by its control.
TEST(FimboBPictures, EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(circuits::makeFimboB);
    std::printf("FimboB: %d of %d pictures missing; %d larger than their control:\n%s\n",
                int(count.missing.size()), count.total, int(count.cut.size()),
                qPrintable(count.cut.join('\n')));
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}

} // namespace
