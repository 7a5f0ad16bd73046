#include "courses/resistance/exam_content.h"
#include "nurbo_harness.h"
#include "support/page_shots.h"

#include <gtest/gtest.h>

namespace {

// Not a check: saves the final test in each state a learner reaches, answered and graded, for looking at them
// (the folder in LP_SHOTS, /tmp/nurbo-pages by default). Run with --gtest_also_run_disabled_tests
// --gtest_filter='NurboShots.*'.
TEST(NurboShots, DISABLED_FinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/nurbo-pages");
    support::Harness h = support::nurbo();
    h.start();
    support::saveTenTaskTestShots(h, resistance::finalTest(), folder);
}

} // namespace
