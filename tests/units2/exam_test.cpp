/*
 * Drives the final test of Wexal2B by its option clicks and checks what follows from them: the
 * next task, the counted points, the protocol file, the grade and the grade file. Time comes from
 * the harness clock, which the tests move on themselves, so the pause after task 5 and the written
 * time stamps are exact. The grade formula is also checked by itself, without a window. The last
 * tests cover leaving the test through the page list and the quit frame, and coming back to it.
 */
#include "kinds/exam.h"
#include "support/file_lines.h"
#include "wexal2b_harness.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;
using support::openWexal;

namespace {

using support::fileLines;

// The right option of each task, 0 to 39.
const int kRight[10] = {0, 5, 8, 14, 17, 21, 26, 30, 34, 36};

// Option1 is a single control array for all ten tasks, four options each: index 17 belongs to task
// 5, which has 16 to 19.
QString option(int i) {
    return QString("Wexal211.Option1(%1)").arg(i);
}

// Both ends count from 1 and are included, and task `from` must already be open. Task 6 opens only
// 3000 ms after the right answer to task 5, so a range that passes 5 moves the clock on before it
// clicks further.
void answerRight(Harness& h, int from, int to) {
    for (int n = from; n <= to; ++n) {
        h.click(option(kRight[n - 1]));
        if (n == 5) h.advance(3000);
    }
}

// What single right answers do besides opening the next task.
TEST(Wexal2BFinalTest, RightAnswersOfTasksOneTwoAndFive) {
    Harness h = support::wexal2b();
    openWexal(h, 11);
    EXPECT_EQ(h.caption("Wexal211"),
              "Das Dudovozir uro Zavuzevad 2 -  Abschlusstest" + QString(88, ' ') + "Seite 11");
    EXPECT_TRUE(h.visible("Wexal211.Image1"));
    EXPECT_TRUE(h.checked("Wexal211.mnuSteuer"));
    EXPECT_FALSE(h.enabled("Wexal211.Command4"));
    // Option 1 belongs to task 1 and is wrong. The task stays open, so the right option can still
    // be clicked after it.
    h.click(option(1));
    EXPECT_FALSE(h.enabled("Wexal211.Command4")) << "a wrong answer opens nothing";
    h.click(option(0));
    EXPECT_TRUE(h.enabled("Wexal211.Command4"));
    EXPECT_EQ(h.backColor("Wexal211.Command4"), 0x00E0E0E0u);
    EXPECT_TRUE(h.visible("Wexal211.Image1"));
    // The second right answer hides Image1 and clears the tick of mnuSteuer with it; the first one
    // left the picture standing.
    h.click(option(5));
    EXPECT_FALSE(h.visible("Wexal211.Image1"));
    EXPECT_FALSE(h.checked("Wexal211.mnuSteuer"));
    answerRight(h, 3, 4);
    h.click(option(17));
    EXPECT_FALSE(h.visible("Wexal211.Frame1(5)"));
    // 2999 ms and 1 ms more pin the pause to exactly 3000 ms. Until then the frame of task 5 stays
    // on the screen.
    h.advance(2999);
    EXPECT_FALSE(h.visible("Wexal211.Frame1(5)"));
    EXPECT_TRUE(h.visible("Wexal211.Frame1(4)"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Wexal211.Frame1(5)"));
    for (int t = 0; t < 5; ++t)
        EXPECT_FALSE(h.visible(QString("Wexal211.Frame1(%1)").arg(t)));
}

// A run with two wrong answers: the protocol of every answer, the points and the grade.
TEST(Wexal2BFinalTest, ProtocolAndGradeFile) {
    Harness h = support::wexal2b();
    openWexal(h, 11);
    // The protocol and the grade file end in 10:04:08, not 10:04:05, because answerRight moves the
    // clock on by 3 seconds after task 5.
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(10, 4, 5)));
    h.click(option(0));  // task 1 right
    h.click(option(4));  // task 2 wrong: "0,000 75 Pa"
    h.click(option(5));  // right
    h.click(option(11)); // task 3 "andere Lösung", wrong
    // Tasks 3 to 10 add eight right answers to the two given above. With the two wrong ones that
    // makes 10 right of 12 given, as the two labels then show.
    answerRight(h, 3, 10);
    EXPECT_EQ(h.caption("Wexal211.Label7"), "10");
    EXPECT_EQ(h.caption("Wexal211.Label9"), "12");
    const QStringList expected{
        QString(15, ' ') + "Test Das Dudovozir uro Zavuzevad 2",
        "",
        "Aufgabe 1",
        "Rechne 900 hPa (Hektopascal) in bar um.",
        "    0,9 bar - Richtig",
        "",
        "Aufgabe 2",
        "Rechne 0,75 hPa (Hektopascal) in Pa (Pascal) um.",
        "    0,000 75 Pa - Falsch",
        "    75 Pa - Richtig",
        "",
        "Aufgabe 3",
        "Rechne 17 000 N (Newton) in kN (Kilonewton) um.",
        "    andere Lösung - Falsch",
        "    17 kN - Richtig",
        "",
        "Aufgabe 4",
        "Rechne 0,4 MN (Meganewton) in N um.",
        "    400 000 N - Richtig",
        "",
        "Aufgabe 5",
        "Rechne 100 km/h in m/s um.",
        "    27,8 m/s - Richtig",
        "",
        "Aufgabe 6",
        "Rechne 4 m/s in km/h um.",
        "    14,4 km/h - Richtig",
        "",
        "Aufgabe 7",
        "Rechne 16 Ws (Wattsekunden) in J (Joule) um.",
        "    16 J - Richtig",
        "",
        "Aufgabe 8",
        "Rechne 0,14 kJ (Kilojoule) in J um.",
        "    140 J - Richtig",
        "",
        "Aufgabe 9",
        "Rechne 3 kWh (Kilowattstunden) in Ws (Wattsekunden) um.",
        "    10 800 000 Ws - Richtig",
        "",
        "Aufgabe 10",
        "Rechne 22 000 mW (Milliwatt) in kW (Kilowatt) um.",
        "    0,022 kW - Richtig",
        "",
        "",
        " 10 Punkte von 12 Punkten",
        "12.06.2026 10:04:08",
    };
    // Latin-1 turns each byte into one character, so this still compares the files byte by byte
    // and prints a difference as text.
    EXPECT_EQ(QString::fromLatin1(h.fileBytes("TestergebnisWexal2.doc")),
              QString::fromLatin1(fileLines(expected)));

    EXPECT_EQ(h.focus(), "Wexal211.Command5");
    // No grades at once, Yes opens the grading page first; either reply must be set before the
    // click. 10 of 12 is 83.3 percent, which reaches 80 but not 96 and so gives grade 2.
    h.answer(forms::MsgResult::No);
    h.click("Wexal211.Command5");
    EXPECT_EQ(h.caption("Wexal211.Label15"), "Zensur:   2");
    EXPECT_TRUE(h.shown("Wexal211.Label15"));
    EXPECT_EQ(h.focus(), "Wexal211.Command1");
    EXPECT_EQ(h.fileBytes("ZensurWexal2.txt"), "Programm Dudovozir uro Zavuzevad 2:" + QByteArray(7, ' ') +
                                                   "Zensur:   2\r\n\r\n12.06.2026 10:04:08\r\n");

    // The grading page: its close button grades with the thresholds it leaves.
    h.answer(forms::MsgResult::Yes);
    h.click("Wexal211.Command5");
    ASSERT_EQ(h.activeForm(), "Wexal2Zens");
    // The test stays loaded under the grading page, so its counts are still there to be graded
    // again.
    EXPECT_TRUE(h.isLoaded("Wexal211"));
    h.click("Wexal2Zens.Command1");
    EXPECT_EQ(h.activeForm(), "Wexal211");
    EXPECT_EQ(h.caption("Wexal211.Label15"), "Zensur:   2");
}

// The grade by right answers of answers given with the thresholds 20, 40, 60, 80 and 96.
TEST(Wexal2BFinalTest, GradeScale) {
    const std::int16_t usual[5] = {20, 40, 60, 80, 96};
    struct Case {
        int right, given, grade;
    };
    // A threshold counts as reached when it is met exactly: 24 of 25 is 96 percent and gives 1,
    // while 23 of 25 is 92 and gives 2. Below 20 percent the grade is 6. With nothing given the
    // result is 0, which stands for no grade.
    for (const Case& c : {Case{10, 10, 1}, Case{24, 25, 1}, Case{23, 25, 2}, Case{8, 10, 2}, Case{7, 10, 3},
                          Case{1, 10, 6}, Case{2, 10, 5}, Case{0, 5, 6}, Case{0, 0, 0}})
        EXPECT_EQ(kinds::gradeFor(c.right, c.given, usual), c.grade) << c.right << "/" << c.given;
    // Thresholds out of order: the last test that holds decides.
    const std::int16_t mixed[5] = {50, 40, 60, 80, 96};
    // 9 of 20 is 45 percent: it misses the first threshold, 50, but reaches the second, 40, and
    // that one gives grade 4.
    EXPECT_EQ(kinds::gradeFor(9, 20, mixed), 4);
}

// No answer given: no grade, no file.
TEST(Wexal2BFinalTest, NoAnswerNoGrade) {
    Harness h = support::wexal2b();
    openWexal(h, 11);
    // Called directly, with no click on the grade button, to reach the case of zero answers.
    h.program().Zensieren();
    EXPECT_EQ(h.caption("Wexal211.Label15"), "");
    EXPECT_FALSE(h.fileExists("ZensurWexal2.txt"));
}

// The test's page list: the course's rows under its own names; the test's own row starts anew.
TEST(Wexal2BFinalTest, PageListRows) {
    Harness h = support::wexal2b();
    openWexal(h, 11);
    // One right answer first, so that the points and Command4 have something to lose when the test
    // starts anew.
    h.click(option(0));
    h.menu("Wexal211.mnuWo");
    EXPECT_TRUE(h.shown("Wexal211.Frame2"));
    EXPECT_EQ(h.caption("Wexal211.Label20(10)"), "     Abschlusstest");
    EXPECT_EQ(h.caption("Wexal211.Label20(3)"), "     Kraft (Aufg. 1 -  5)");
    EXPECT_EQ(h.caption("Wexal211.Label18"), "(Durch Anklicken einer Zeile kannst du dorthin springen.)");
    EXPECT_EQ(h.control("Wexal211.Shape5").rect().top, 2790);
    h.click("Wexal211.Label20(10)");
    EXPECT_EQ(h.activeForm(), "Wexal211");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_FALSE(h.enabled("Wexal211.Command4"));
    h.menu("Wexal211.mnuWo");
    // Rows count from 0 and pages from 1, so row 8 opens page 9, and the test is unloaded on the
    // way.
    h.click("Wexal211.Label20(8)");
    EXPECT_EQ(h.loadedForms(), QStringList{"Wexal29"});
}

// The quit frame on the test stores 11 and the position; the next start opens a new run.
TEST(Wexal2BFinalTest, QuitFrameStoresTheTest) {
    Harness h = support::wexal2b();
    // The stored position 3 is not used: the test opens at its first frame.
    openWexal(h, 11, 3);
    EXPECT_TRUE(h.visible("Wexal211.Frame1(0)"));
    h.click(option(0));
    h.click("Wexal211.Command3");
    h.click("Wexal211.Command11");
    // Position 0 is written although task 1 has been answered, so a broken-off run is not
    // continued.
    EXPECT_EQ(h.fileBytes("StartPirox2B.txt"), support::startFileBytes("11", {0}));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Wexal211");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    h.click("Wexal211.Command2");
    EXPECT_EQ(h.activeForm(), "Wexal210");
}

} // namespace
