#include "nurbo_harness.h"
#include "support/course_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(NurboCourseChecks, PageChainIsClosed) {
    support::expectNoFaults(support::pageChainFaults(resistance::makeNurbo));
}

TEST(NurboCourseChecks, EveryOpenedWindowExists) {
    support::expectNoFaults(support::missingWindowFaults(resistance::makeNurbo));
}

TEST(NurboCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(resistance::makeNurbo));
}

// Fails only while pictures are missing: enable it once the course's pictures are in.
TEST(NurboPictures, DISABLED_EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(resistance::makeNurbo);
    std::printf("Nurbo: %d of %d pictures missing; %d larger than their control:\n%s\n",
                int(count.missing.size()), count.total, int(count.cut.size()),
                qPrintable(count.cut.join('\n')));
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}

} // namespace
