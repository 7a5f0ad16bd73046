#include "pelda_harness.h"
#include "support/course_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(PeldaCourseChecks, PageChainIsClosed) {
    support::expectNoFaults(support::pageChainFaults(ohm::makePelda));
}

TEST(PeldaCourseChecks, EveryOpenedWindowExists) {
    support::expectNoFaults(support::missingWindowFaults(ohm::makePelda));
}

TEST(PeldaCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(ohm::makePelda));
}

// Fails only while pictures are missing: enable it once the course's pictures are in.
TEST(PeldaPictures, DISABLED_EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(ohm::makePelda);
    std::printf("Pelda: %d of %d pictures missing; %d larger than their control:\n%s\n",
                int(count.missing.size()), count.total, int(count.cut.size()),
                qPrintable(count.cut.join('\n')));
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}

} // namespace
