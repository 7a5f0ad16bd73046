#include "support/course_checks.h"
#include "wexal2b_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(Wexal2BCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(units2::makeWexal2B));
}

// The final test Wexal211 is the one page the program does not have yet: the chain from page 1
// reaches page 10 and stops there, and only that window is missing.
TEST(Wexal2BCourseChecks, OnlyTheFinalTestIsStillMissing) {
    EXPECT_EQ(support::pageChainFaults(units2::makeWexal2B).join('\n').toStdString(),
              "the pages' buttons never lead from Wexal21 to Wexal50\n"
              "Wexal210 is a dead end: no button leads on towards Wexal50");
    EXPECT_EQ(support::missingWindowFaults(units2::makeWexal2B).join('\n').toStdString(),
              "Steuerzentrum.Option1(10) opens Wexal211, which the program lacks\n"
              "Wexal210.Command4 opens Wexal211, which the program lacks\n"
              "Wexal50.Command1 opens Wexal211, which the program lacks\n"
              "the closing page's way back Wexal211 is missing\n"
              "the page that start-file value \"11\" resumes, Wexal211 is missing\n"
              "chapter 10's page Wexal211 is missing");
}

// Every picture a window of the program names is counted; none is larger than its control.
TEST(Wexal2BPictures, PicturesCount) {
    const support::PictureCount count = support::pictureCount(units2::makeWexal2B);
    std::printf("Wexal2B: %d of %d pictures missing\n", int(count.missing.size()), count.total);
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.cut);
}

} // namespace
