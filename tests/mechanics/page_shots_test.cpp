#include "courses/mechanics/crosswords.h"
#include "courses/mechanics/exam_content.h"
#include "courses/mechanics/matching_ge1.h"
#include "durel_harness.h"
#include "support/page_shots.h"

#include <gtest/gtest.h>

namespace {

// Not a check: saves the three crosswords, the matching exercise and both parts of the final test in
// each state a learner reaches, answered and graded, for looking at them (the folder in LP_SHOTS,
// /tmp/durel-pages by default). Run with --gtest_also_run_disabled_tests --gtest_filter='DurelShots.*'.
TEST(DurelShots, DISABLED_ExerciseWindowsAndFinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/durel-pages");
    support::Harness h = support::durel();
    h.start();
    for (const kinds::CrosswordSpec* crossword :
         {&mechanics::mech1(), &mechanics::mech2(), &mechanics::mech3()})
        support::saveCrosswordShots(h, *crossword, folder);
    support::saveMatchingShots(h, mechanics::ge1(), folder);
    support::saveTwoPartTestShots(h, mechanics::finalTest(), folder);
}

} // namespace
