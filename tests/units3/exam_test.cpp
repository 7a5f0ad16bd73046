/*
 * Takes the final test in window Wexal311 and checks what it leaves behind: the points on screen,
 * the protocol file, the grade and the grade file. Answers raise the counts of right and given
 * answers, and Zensieren turns their ratio into a grade, which is shown in Label15 and written to
 * the file. One case answers the whole test by clicks, while the threshold cases set the two
 * counts directly and call Zensieren. The files carry the time of day, so the full run sets the
 * clock itself.
 */
#include "wexal3b_harness.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;
using support::openWexal3;

namespace {

// The right option of task n is at index n - 1. The options are numbered through the whole test
// and not per task: option 6 is the right one of task 2, option 8 that of task 3.
const int kRight[10] = {0, 6, 8, 14, 17, 22, 24, 28, 34, 37};

QString option(int i) {
    return QString("Wexal311.Option1(%1)").arg(i);
}

// A run with two wrong answers: the protocol byte for byte (µ and ° in the files' code page), the
// points and the grade file.
TEST(Wexal3BFinalTest, ProtocolAndGradeFile) {
    Harness h = support::wexal3b();
    openWexal3(h, 11);
    EXPECT_EQ(h.caption("Wexal311"),
              "Das Dudovozir uro Zavuzevad 3 -  Abschlusstest" + QString(88, ' ') + "Seite 11");
    // The clock is set only once the test is open. The 3 s added after task 5 make the protocol
    // end with 10:04:08, so a time taken at the first answer would fail.
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(10, 4, 5)));
    h.click(option(0));  // task 1 right
    h.click(option(5));  // task 2 wrong: "22 000 mV"
    h.click(option(6));  // right
    h.click(option(11)); // task 3 "andere Lösung", wrong
    // Starts at task 3, which is still open after its wrong answer and takes option 8 now.
    for (int n = 3; n <= 10; ++n) {
        h.click(option(kRight[n - 1]));
        if (n == 5) h.advance(3000);
    }
    // Ten right answers out of twelve given: a wrong answer adds to the given ones only, and its
    // task can still earn its point afterwards.
    EXPECT_EQ(h.caption("Wexal311.Label7"), "10");
    EXPECT_EQ(h.caption("Wexal311.Label9"), "12");
    // A wrong answer stays in the protocol, with the right one on the line below it. The literals
    // are split after \xB5 and \xB0 because a hex escape takes in every hex digit that follows,
    // and the "A" or "C" of the unit would become part of it. \xF6 needs no split, as "s" is no
    // hex digit.
    const QByteArray expected = QByteArray(15, ' ') + "Test Das Dudovozir uro Zavuzevad 3\r\n"
                                                      "\r\n"
                                                      "Aufgabe 1\r\n"
                                                      "Rechne 3,1 V in kV um.\r\n"
                                                      "    0,003 1 kV - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 2\r\n"
                                                      "Rechne 22 kV in mV um.\r\n"
                                                      "    22 000 mV - Falsch\r\n"
                                                      "    22 000 000 mV - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 3\r\n"
                                                      "Rechne 4,7 \xB5"
                                                      "A in mA um.\r\n"
                                                      "    andere L\xF6sung - Falsch\r\n"
                                                      "    0,004 7 mA - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 4\r\n"
                                                      "Rechne 37 A in mA um.\r\n"
                                                      "    37 000 mA - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 5\r\n"
                                                      "Rechne 0,07 kW in W um.\r\n"
                                                      "    70 W - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 6\r\n"
                                                      "Rechne 0,4 MOhm (Megaohm) in kOhm (Kiloohm) um.\r\n"
                                                      "    400 kOhm - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 7\r\n"
                                                      "Rechne 320 mW in W um\r\n"
                                                      "    0,320 W - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 8\r\n"
                                                      "Rechne 0,08 Ws in J um.\r\n"
                                                      "    0,08 J - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 9\r\n"
                                                      "Rechne 2 kWh (Kilowattstunden) in kJ um.\r\n"
                                                      "    7200 kJ - Richtig\r\n"
                                                      "\r\n"
                                                      "Aufgabe 10\r\n"
                                                      "Rechne 500 K in \xB0"
                                                      "C um.\r\n"
                                                      "    227 \xB0"
                                                      "C - Richtig\r\n"
                                                      "\r\n"
                                                      "\r\n"
                                                      " 10 Punkte von 12 Punkten\r\n"
                                                      "12.06.2026 10:04:08\r\n";
    EXPECT_EQ(h.fileBytes("TestergebnisWexal3.doc"), expected);

    // The reply is set before the click, because the question comes up while the click is handled.
    // No stays in the test window and shows the grade there; Yes, further down, leads to the
    // grading page.
    h.answer(forms::MsgResult::No);
    h.click("Wexal311.Command5");
    // 10 of 12 is about 83 percent, which lies between the thresholds 80 and 96 and gives a 2.
    EXPECT_EQ(h.caption("Wexal311.Label15"), "Zensur:   2");
    EXPECT_TRUE(h.shown("Wexal311.Label15"));
    EXPECT_EQ(h.focus(), "Wexal311.Command1");
    // The file ends with 10:04:08 again, since the clock has not moved since the last answer.
    EXPECT_EQ(h.fileBytes("ZensurWexal3.txt"), "Programm Dudovozir uro Zavuzevad 3:" + QByteArray(7, ' ') +
                                                   "Zensur:   2\r\n\r\n12.06.2026 10:04:08\r\n");

    // The grading page: its close button grades again.
    h.answer(forms::MsgResult::Yes);
    h.click("Wexal311.Command5");
    ASSERT_EQ(h.activeForm(), "Wexal3Zens");
    h.click("Wexal3Zens.Command1");
    EXPECT_EQ(h.activeForm(), "Wexal311");
    EXPECT_EQ(h.caption("Wexal311.Label15"), "Zensur:   2");
}

// The grade procedure at the thresholds 20, 40, 60, 80 and 96; no answer, no grade.
TEST(Wexal3BFinalTest, GradesAtTheThresholds) {
    // right and given stand in for a finished test: they go straight into PktRichtig and
    // PktGesamt.
    struct Case {
        int right, given;
        const char* grade;
    };
    // A threshold belongs to the better grade: 1 of 5 is exactly 20 percent and gives a 5, while
    // 19 of 100 still gives a 6. At the top, 24 of 25 is 96 percent and gives a 1, 23 of 25 is 92
    // percent and gives a 2.
    const Case cases[] = {{0, 5, "Zensur:   6"},   {1, 5, "Zensur:   5"},   {2, 5, "Zensur:   4"},
                          {3, 5, "Zensur:   3"},   {4, 5, "Zensur:   2"},   {5, 5, "Zensur:   1"},
                          {24, 25, "Zensur:   1"}, {23, 25, "Zensur:   2"}, {19, 100, "Zensur:   6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        Harness h = support::wexal3b();
        openWexal3(h, 11);
        h.vars().PktRichtig = c.right;
        h.vars().PktGesamt = c.given;
        h.program().Zensieren();
        EXPECT_EQ(h.caption("Wexal311.Label15"), c.grade);
        EXPECT_TRUE(
            h.fileBytes("ZensurWexal3.txt")
                .startsWith("Programm Dudovozir uro Zavuzevad 3:       " + QByteArray(c.grade) + "\r\n\r\n"));
    }
    // With nothing answered there is no ratio to grade, so the label stays empty and no file is
    // written.
    Harness h = support::wexal3b();
    openWexal3(h, 11);
    h.program().Zensieren();
    EXPECT_EQ(h.caption("Wexal311.Label15"), "");
    EXPECT_FALSE(h.fileExists("ZensurWexal3.txt"));
}

// The test's page list: the course's rows with the two-line row; the marker beside the test.
TEST(Wexal3BFinalTest, PageListAndPlaces) {
    Harness h = support::wexal3b();
    openWexal3(h, 11);
    h.menu("Wexal311.mnuWo");
    EXPECT_EQ(h.caption("Wexal311.Label20(6)"), "     Leistung (Aufg. 16 - 20)");
    // Row 10 is the test's own row; the marker Shape5 sits 15 units below its top.
    EXPECT_EQ(h.control("Wexal311.Label20(10)").rect().top, 3000);
    EXPECT_EQ(h.control("Wexal311.Shape5").rect().top, 3015);
    EXPECT_EQ(h.control("Wexal311.Shape5").rect().left, 120);
    EXPECT_EQ(h.control("Wexal311.Label17").rect().top, 5160);
    EXPECT_EQ(h.control("Wexal311.Label21").rect().left, 7500);
    // Row 9 opens page 10, and the test window must be gone afterwards.
    h.click("Wexal311.Label20(9)");
    EXPECT_EQ(h.loadedForms(), QStringList{"Wexal310"});
}

} // namespace
