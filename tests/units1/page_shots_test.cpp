#include "courses/units1/exam_content.h"
#include "support/page_shots.h"
#include "wexal1b_harness.h"

#include <gtest/gtest.h>

namespace {

// Not a check: saves the final test in each state a learner reaches, answered and graded, for looking at them
// (the folder in LP_SHOTS, /tmp/wexal1b-pages by default). Run with --gtest_also_run_disabled_tests
// --gtest_filter='Wexal1BShots.*'.
TEST(Wexal1BShots, DISABLED_FinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/wexal1b-pages");
    support::Harness h = support::wexal1b();
    h.start();
    support::saveTenTaskTestShots(h, units1::finalTest(), folder);
}

} // namespace
