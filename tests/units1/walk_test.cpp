/*
 * Walks one program through a whole course by clicks, each page having to lead to the next. A stop
 * and restart on the way shows that the start file carries the position; the final test is then
 * answered, graded, left and reopened.
 */
#include "wexal1b_harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

// From the start screen through the control centre, the info pages, every exercise page (the
// picture tasks answered by their pictures) and the test to the closing page; a break on page 9
// comes back at the stored task.
TEST(Wexal1BWalk, FromTheStartScreenThroughEveryPage) {
    Harness h = support::wexal1b();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    h.click("Steuerzentrum.Command2");
    ASSERT_EQ(h.activeForm(), "Wexal1");
    h.click("Wexal1.Command1");
    h.click("Wexal2.Command1");
    h.click("Wexal3.Command1");
    for (int page = 4; page <= 11; ++page) {
        SCOPED_TRACE(page);
        const QString w = QString("Wexal%1").arg(page);
        ASSERT_EQ(h.activeForm(), w);
        EXPECT_EQ(h.loadedForms(), QStringList{w});
        EXPECT_EQ(h.vars().Seite, page);
        for (int t = 0; t < 5; ++t) {
            // Page 9 answers its last three tasks by picture: t + 2 turns t = 2, 3, 4 into Image4,
            // Image5 and Image6.
            if (page == 9 && t >= 2)
                h.click(QString("Wexal9.Image%1(1)").arg(t + 2));
            else if (page == 10 && t == 3)
                h.click("Wexal10.Image5(2)");
            else
                h.click(QString("%1.Option%2(0)").arg(w).arg(t + 1));
            if (page == 9 && t == 2) {
                h.click("Wexal9.Command3");
                h.click("Wexal9.Command11");
                ASSERT_TRUE(h.ended());
                // The file keeps the page and the task, counted from 0, but no answer: Image11(0)
                // stays hidden after the restart until a picture is clicked.
                EXPECT_EQ(h.fileBytes("StartPiroxB.txt"), support::startFileBytes("9", {2}));
                h.restart();
                ASSERT_EQ(h.activeForm(), "Wexal9");
                EXPECT_FALSE(h.visible("Wexal9.Image11(0)"));
                h.click("Wexal9.Image4(3)");
                EXPECT_TRUE(h.visible("Wexal9.Image11(0)"));
            }
            h.click(w + ".Command1");
        }
    }
    ASSERT_EQ(h.activeForm(), "Wexal12");
    // Option1 runs through the whole test, four options to a task: 10 lies in 8 to 11, the third
    // task.
    const int right[10] = {2, 4, 10, 13, 16, 21, 24, 29, 34, 38};
    for (int t = 0; t < 10; ++t) {
        h.click(QString("Wexal12.Option1(%1)").arg(right[t]));
        if (t == 4) h.advance(3000);
    }
    // The reply must be set before the click that asks for it.
    h.answer(forms::MsgResult::No);
    h.click("Wexal12.Command5");
    EXPECT_EQ(h.caption("Wexal12.Label15"), "Zensur:   1");
    h.click("Wexal12.Command1");
    ASSERT_EQ(h.activeForm(), "Wexal50");
    h.click("Wexal50.Command1");
    ASSERT_EQ(h.activeForm(), "Wexal12");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    h.click("Wexal12.Command2");
    EXPECT_EQ(h.activeForm(), "Wexal11");
}

} // namespace
