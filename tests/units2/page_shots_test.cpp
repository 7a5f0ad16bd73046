#include "courses/units2/exam_content.h"
#include "wexal2b_harness.h"

#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using support::Harness;
using support::openWexal;
using support::wexal;

namespace {

// Not a check: saves a picture of every page as it opens, of page 4 with a remark, its page list
// and its quit frame, and of the three picture windows, for looking at them (the folder in
// LP_SHOTS, /tmp/wexal2b-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='*Wexal2BShots*'.
TEST(Wexal2BShots, DISABLED_ListsQuitFrameAndWindows) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/wexal2b-pages");
    QDir().mkpath(folder);
    auto save = [&](Harness& h, const QString& window, const QString& name) {
        QCoreApplication::processEvents();
        h.program().form(window).window()->grab().save(QString("%1/%2%3.png").arg(folder, window, name));
    };
    for (int page = 1; page <= 10; ++page) {
        Harness h = support::wexal2b();
        openWexal(h, page);
        save(h, wexal(page), "");
        support::saveExplainedShot(h, h.program().form(wexal(page)),
                                   QString("%1/%2_explained").arg(folder, wexal(page)));
    }
    Harness h = support::wexal2b();
    openWexal(h, 4);
    h.advance(5000);
    h.click("Wexal24.Option1(0)");
    save(h, "Wexal24", "_remark");
    h.menu("Wexal24.mnuWo");
    save(h, "Wexal24", "_list");
    h.click("Wexal24.Command6");
    h.click("Wexal24.Command3");
    save(h, "Wexal24", "_quit");
    h.click("Wexal24.Command12");
    Harness test = support::wexal2b();
    openWexal(test, 11);
    save(test, "Wexal211", "");
    test.menu("Wexal211.mnuWo");
    save(test, "Wexal211", "_list");
    for (const char* item : {"mnuPr", "mnuURZ1", "mnuURZ2"}) {
        h.menu(QString("Wexal24.") + item);
        const QString window = h.activeForm();
        save(h, window, "");
        h.click(window + ".Command1");
    }
}

// Not a check: saves the final test in each state a learner reaches, answered and graded (the
// folder in LP_SHOTS, /tmp/wexal2b-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='Wexal2BShots.*'.
TEST(Wexal2BShots, DISABLED_FinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/wexal2b-pages");
    support::Harness h = support::wexal2b();
    h.start();
    support::saveTenTaskTestShots(h, units2::finalTest(), folder);
}

} // namespace
