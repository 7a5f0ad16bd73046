#include "amvic_harness.h"
#include "courses/electricity/crosswords.h"
#include "courses/electricity/exam_content.h"
#include "courses/electricity/matching_ge1.h"
#include "support/page_shots.h"

#include <gtest/gtest.h>

namespace {

// Not a check: saves both crosswords, the matching exercise and both parts of the final test in
// each state a learner reaches, answered and graded, for looking at them (the folder in LP_SHOTS,
// /tmp/amvic-pages by default). Run with --gtest_also_run_disabled_tests --gtest_filter='AmvicShots.*'.
TEST(AmvicShots, DISABLED_ExerciseWindowsAndFinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/amvic-pages");
    support::Harness h = support::amvic();
    h.start();
    support::saveCrosswordShots(h, electricity::elek1(), folder);
    support::saveCrosswordShots(h, electricity::elek2(), folder);
    support::saveMatchingShots(h, electricity::ge1(), folder);
    support::saveTwoPartTestShots(h, electricity::finalTest(), folder);
}

} // namespace
