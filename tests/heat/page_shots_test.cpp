#include "courses/heat/crossword.h"
#include "courses/heat/exam_content.h"
#include "courses/heat/matching_ge1.h"
#include "gorvel_harness.h"
#include "support/page_shots.h"

#include <gtest/gtest.h>

namespace {

// Not a check: saves the crossword, the matching exercise and the final test Th18 in each state a
// learner reaches, answered and graded, for looking at them (the folder in LP_SHOTS, /tmp/gorvel-pages by
// default). Run with --gtest_also_run_disabled_tests --gtest_filter='GorvelShots.*'.
TEST(GorvelShots, DISABLED_ExerciseWindowsAndFinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/gorvel-pages");
    support::Harness h = support::gorvel();
    h.start();
    support::saveCrosswordShots(h, heat::thKreuz1(), folder);
    support::saveMatchingShots(h, heat::ge1(), folder);
    support::saveTenTaskTestShots(h, heat::finalTest(), folder);
}

} // namespace
