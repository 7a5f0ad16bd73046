#include "courses/resistance/exam_content.h"
#include "nurbo_harness.h"
#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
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

// Not a check: walks through the thirty questions as a learner does and saves each question page
// after a wrong letter and after the right one, with the figures that the answers bring (the
// folder in LP_SHOTS, /tmp/nurbo-pages by default).
TEST(NurboShots, DISABLED_Questions) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/nurbo-pages");
    QDir().mkpath(folder);
    const char* rightLetters = "CBBAA"
                               "CBACA"
                               "AAAAB"
                               "ACBBC"
                               "ABCAA"
                               "BCCCA";
    support::Harness h = support::nurbo();
    support::openWid1(h);
    for (int q = 0; q < 30; ++q) {
        const QString page = support::wid(q / 5 + 1);
        ASSERT_EQ(h.activeForm(), page) << q + 1;
        auto save = [&](const char* state) {
            QCoreApplication::processEvents();
            h.program().form(page).window()->grab().save(
                QString("%1/%2_walk_q%3_%4.png").arg(folder, page).arg(q + 1).arg(state));
        };
        const QChar right(rightLetters[q]);
        const QChar wrong(right == 'A' ? 'B' : 'A');
        h.advance(13000);
        h.type(page + ".Text1", QString(wrong));
        save("wrong");
        if (q % 5 == 1) {
            // The button explanation called up from the menu over the remark, and after the retry.
            h.menu(page + ".mnuSteuer");
            save("wrong_explanation");
        }
        h.click(page + ".Command5");
        if (q % 5 == 1) {
            save("retry_explanation");
            h.menu(page + ".mnuSteuer");
        }
        h.advance(13000);
        h.type(page + ".Text1", QString(right));
        save("right");
        h.click(page + ".Command1");
    }
}

} // namespace
