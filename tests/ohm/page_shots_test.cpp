#include "courses/ohm/exam_content.h"
#include "pelda_harness.h"
#include "support/page_shots.h"

#include <gtest/gtest.h>

namespace {

// Not a check: saves the final test in each state a learner reaches, answered and graded, for looking at them
// (the folder in LP_SHOTS, /tmp/pelda-pages by default). Run with --gtest_also_run_disabled_tests
// --gtest_filter='PeldaShots.*'.
TEST(PeldaShots, DISABLED_FinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/pelda-pages");
    support::Harness h = support::pelda();
    h.start();
    support::saveTenTaskTestShots(h, ohm::finalTest(), folder);
}

} // namespace
