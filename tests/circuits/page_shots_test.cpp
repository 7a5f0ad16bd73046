#include "courses/circuits/exam_content.h"
#include "courses/circuits/pages.h"
#include "fimbob_harness.h"
#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <gtest/gtest.h>

using support::Harness;

namespace {

// Not a check: saves a screenshot of every exercise page at every task with each of its remarks,
// of the final test with each figure, and of the picture and shell windows, for looking at them.
// Run with --gtest_also_run_disabled_tests --gtest_filter='*FimboB*PageShots'.
TEST(FimboBContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/fimbob-pages");
    QDir().mkpath(folder);
    Harness h = support::fimbob();
    h.start();
    auto save = [&](forms::Form& form, const QString& name) {
        QCoreApplication::processEvents();
        form.window()->grab().save(QString("%1/%2.png").arg(folder, name));
    };
    const auto& set = circuits::exercisePages();
    for (const auto& row : set.rows) {
        const QString window = set.windowName(row.page);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        support::saveExerciseTaskShots(h, page, row, folder);
        h.program().run([&] { page.unload(); });
    }
    // The final test with the frame of each task and its figure.
    forms::Form& test = h.program().form("Fimbo9");
    h.program().run([&] { test.show(); });
    const int figureOf[10] = {0, 1, 2, 3, -1, 4, 5, 6, 7, 8};
    for (int t = 0; t < 10; ++t) {
        h.program().run([&] {
            for (int k = 0; k < 10; ++k)
                test.ctl<forms::Frame>("Frame1", k).setVisible(t < 5 ? k <= t && k < 5 : k >= 5 && k <= t);
            for (int f = 0; f < 9; ++f)
                test.find("Picture1", f)->setVisible(f == figureOf[t]);
        });
        save(test, QString("Fimbo9_task%1").arg(t + 1));
    }
    h.program().run([&] { test.unload(); });
    support::saveWindowShots(
        h, {"Rei1", "Par1", "Ver1", "ArbWei", "Autor", "Voraus", "Steuerzentrum", "Fimbo50", "FimboZens"},
        folder);
}

// Not a check: saves the final test in each state a learner reaches, answered and graded (the
// folder in LP_SHOTS, /tmp/fimbob-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='FimboBShots.*'.
TEST(FimboBShots, DISABLED_FinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/fimbob-pages");
    support::Harness h = support::fimbob();
    h.start();
    support::saveTenTaskTestShots(h, circuits::finalTest(), folder);
}

} // namespace
