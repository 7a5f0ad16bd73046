#include "gorvel_harness.h"
#include "support/course_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(GorvelCourseChecks, EveryTextFitsItsBox) {
    support::expectNoFaults(support::textFitFaults(heat::makeGorvel));
}

// The final test Th18 is the one page the program does not have yet: the chain from page 2
// reaches page 17 and stops there, and only that window is missing.
TEST(GorvelCourseChecks, OnlyTheFinalTestIsStillMissing) {
    EXPECT_EQ(support::pageChainFaults(heat::makeGorvel).join('\n').toStdString(),
              "the pages' buttons never lead from Th2 to Th50\n"
              "Th17 is a dead end: no button leads on towards Th50");
    EXPECT_EQ(support::missingWindowFaults(heat::makeGorvel).join('\n').toStdString(),
              "Steuerzentrum.Option1(5) opens Th18, which the program lacks\n"
              "Th17.Command1 opens Th18, which the program lacks\n"
              "Th50.Command1 opens Th18, which the program lacks\n"
              "the closing page's way back Th18 is missing\n"
              "the page that start-file value \"18\" resumes, Th18 is missing\n"
              "chapter 5's page Th18 is missing");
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
