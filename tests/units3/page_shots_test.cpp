#include "courses/units3/exam_content.h"
#include "courses/units3/pages.h"
#include "support/page_shots.h"
#include "wexal3b_harness.h"

#include <gtest/gtest.h>

namespace {

// Not a check: saves every info page, every exercise page at each task with each remark, and the final
// test in each state a learner reaches, answered and graded, for looking at them (the folder in LP_SHOTS,
// /tmp/wexal3b-pages by default). Run with --gtest_also_run_disabled_tests --gtest_filter='Wexal3BShots.*'.
TEST(Wexal3BShots, DISABLED_PagesAndFinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/wexal3b-pages");
    support::Harness h = support::wexal3b();
    h.start();
    support::saveInfoPageShots(h, units3::infoPages(), folder);
    const auto& set = units3::exercisePages();
    for (const auto& row : set.rows) {
        forms::Form& page = h.program().form(set.windowName(row.page));
        h.program().run([&] { page.show(); });
        support::saveExerciseTaskShots(h, page, row, folder);
        h.program().run([&] { page.unload(); });
    }
    support::saveTenTaskTestShots(h, units3::finalTest(), folder);
}

} // namespace
