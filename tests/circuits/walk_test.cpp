/*
 * Plays one long session on a single harness, so each step relies on the state the step before it
 * left. The window checks that later clicks depend on are ASSERTs, which stop the walk at the
 * first wrong window. Both restarts resume from the start file written just before them.
 */
#include "fimbob_harness.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;

namespace {

// From the start screen through the control centre, every exercise page (answered by option
// buttons and choice pictures in turn, with a break on page 6) and the final test to its grade,
// the closing page and the next start.
TEST(FimboBWalk, FromTheStartScreenThroughEveryPageToTheNextStart) {
    Harness h = support::fimbob();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    h.click("Steuerzentrum.Command2");
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(page);
        const QString w = QString("Fimbo%1").arg(page);
        ASSERT_EQ(h.activeForm(), w);
        EXPECT_EQ(h.loadedForms(), QStringList{w});
        // The page value runs three ahead of the page number: page 6 gives 9, the value its break
        // stores below.
        EXPECT_EQ(h.vars().Seite, page + 3);
        for (int t = 0; t < 5; ++t) {
            // An odd sum picks the choice picture, so page 1 begins with Image3(1) and page 2 with
            // Option1(2).
            if ((page + t) % 2)
                h.click(QString("%1.Image%2(1)").arg(w).arg(t + 3));
            else
                h.click(QString("%1.Option%2(2)").arg(w).arg(t + 1));
            if (page == 6 && t == 2) {
                h.click("Fimbo6.Command3");
                h.click("Fimbo6.Command11");
                ASSERT_TRUE(h.ended());
                // The break falls in the third task (t = 2), yet the stored index is still 1.
                EXPECT_EQ(h.fileBytes("StartFimboB.txt"), support::startFileBytes("9", {1}));
                h.restart();
                ASSERT_EQ(h.activeForm(), "Fimbo6");
                EXPECT_TRUE(h.visible("Fimbo6.Image1(0)"));
                // The page starts again at its first task.
                for (int k = 0; k <= 2; ++k) {
                    h.click(QString("Fimbo6.Option%1(0)").arg(k + 1));
                    h.click("Fimbo6.Command1");
                }
                h.click("Fimbo6.Option4(0)");
                h.click("Fimbo6.Command1");
                h.click("Fimbo6.Option5(0)");
                // All five tasks are answered by now, so the outer loop must not go on with t = 3.
                break;
            }
            h.click(w + ".Command1");
        }
        // Confirms the fifth answer, whose click the break skipped; this opens page 7.
        if (page == 6) h.click("Fimbo6.Command1");
    }
    ASSERT_EQ(h.activeForm(), "Fimbo9");
    // Set before the first answer: the 3000 ms advance below turns 14:30:00 into the 14:30:03
    // expected in the grade file.
    h.clock().set(QDateTime(QDate(2026, 11, 30), QTime(14, 30, 0)));
    const int right[10] = {2, 7, 8, 14, 16, 20, 26, 30, 35, 36};
    for (int t = 0; t < 10; ++t) {
        // Task 8 is answered through its picture instead of option 30.
        if (t == 7)
            h.click("Fimbo9.Image3(2)");
        else
            h.click(QString("Fimbo9.Option1(%1)").arg(right[t]));
        if (t == 4) h.advance(3000);
    }
    EXPECT_TRUE(h.visible("Fimbo9.Command7"));
    // The reply must be set before the click that brings up the question.
    h.answer(forms::MsgResult::Yes);
    h.click("Fimbo9.Command5");
    ASSERT_EQ(h.activeForm(), "FimboZens");
    h.click("FimboZens.Command1");
    ASSERT_EQ(h.activeForm(), "Fimbo9");
    EXPECT_EQ(h.caption("Fimbo9.Label15"), "Zensur:   1");
    EXPECT_EQ(h.fileBytes("ZensurFimbo.txt"),
              "Programm Reihen- und Parallelschaltung:   Zensur:   1\r\n\r\n30.11.2026 14:30:03\r\n");
    EXPECT_TRUE(h.fileBytes("TestergebnisFimbo.doc").contains("\r\n    Iges - Richtig\r\n\r\n"));
    h.click("Fimbo9.Command1");
    ASSERT_EQ(h.activeForm(), "Fimbo50");
    h.answer(forms::MsgResult::No);
    h.click("Fimbo50.Command3");
    EXPECT_EQ(h.activeForm(), "Fimbo50");
    EXPECT_FALSE(h.ended());
    h.answer(forms::MsgResult::Yes);
    h.click("Fimbo50.Command3");
    ASSERT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartFimboB.txt"), support::startFileBytes("50", {0}));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
    EXPECT_EQ(h.vars().Grenze2, 80);
}

} // namespace
