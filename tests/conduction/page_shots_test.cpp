#include "courses/conduction/exam_content.h"
#include "sorvi_harness.h"
#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

// Not a check: saves a picture of every question page with each question and its choices, and
// one with each remark (the folder in LP_SHOTS, /tmp/sorvi-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='*PageShots'.
TEST(SorviContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/sorvi-pages");
    QDir().mkpath(folder);
    support::Harness h = support::sorvi();
    h.start();
    for (int p = 1; p <= 10; ++p) {
        const QString window = support::lei(p);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        auto save = [&](const QString& name) {
            QCoreApplication::processEvents();
            page.window()->grab().save(QString("%1/%2_%3.png").arg(folder, window, name));
        };
        auto remarks = [&](int shown) {
            for (int i = 0; page.find("Image3", i); ++i)
                page.ctl<forms::Image>("Image3", i).setVisible(i == shown);
        };
        for (int q = 0; q < 5; ++q) {
            h.program().run([&] {
                for (int i = 0; i < 5; ++i) {
                    page.ctl<forms::Image>("Image1", i).setVisible(i == q);
                    page.ctl<forms::Image>("Image2", i).setVisible(i == q);
                }
                remarks(q);
            });
            save(QString("q%1").arg(q + 1));
            support::saveExplainedShot(h, page,
                                       QString("%1/%2_q%3_explained").arg(folder, window).arg(q + 1));
        }
        for (int r = 5; page.find("Image3", r); ++r) {
            h.program().run([&] { remarks(r); });
            save(QString("r%1").arg(r));
            support::saveExplainedShot(h, page, QString("%1/%2_r%3_explained").arg(folder, window).arg(r));
        }
        if (p == 1) {
            h.program().run([&] {
                page.ctl<forms::Frame>("Frame2").setVisible(true);
                page.ctl<forms::Shape>("Shape6").setVisible(true);
            });
            save("list");
        }
        h.program().run([&] { page.unload(); });
    }
    // The button explanation switched on from the menu while a remark shows, as a learner does it.
    {
        forms::Form& page = h.program().form(support::lei(2));
        h.program().run([&] { page.show(); });
        h.advance(30000);
        h.type(page.name() + ".Text1", "a");
        h.menu(page.name() + ".mnuSteuer");
        QCoreApplication::processEvents();
        page.window()->grab().save(QString("%1/%2_explanation_over_remark.png").arg(folder, page.name()));
        h.menu(page.name() + ".mnuSteuer");
        h.program().run([&] { page.unload(); });
    }
    // The start screen last: with no window left the program ends.
    for (const char* window : {"Lei11", "Steuerzentrum", "Lei50", "Start"}) {
        forms::Form& form = h.program().form(window);
        h.program().run([&] { form.show(); });
        QCoreApplication::processEvents();
        form.window()->grab().save(QString("%1/%2.png").arg(folder, window));
        if (QLatin1String(window) != QLatin1String("Start")) h.program().run([&] { form.unload(); });
    }
}

// Not a check: saves the final test in each state a learner reaches, answered and graded (the
// folder in LP_SHOTS, /tmp/sorvi-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='SorviShots.*'.
TEST(SorviShots, DISABLED_FinalTest) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/sorvi-pages");
    support::Harness h = support::sorvi();
    h.start();
    support::saveTenTaskTestShots(h, conduction::finalTest(), folder);
}

} // namespace
