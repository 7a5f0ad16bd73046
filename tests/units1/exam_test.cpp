/*
 * Drives the final test page Wexal12 through the harness and checks what a run leaves behind:
 * captions, the protocol and grade files, and the stored position. The first test answers by
 * clicks, so counters, time stamp and both files come from one continuous run. The grading tests
 * skip the clicks: they set the counters in h.vars(), or leave them untouched, and call Zensieren
 * directly. File contents are compared as bytes, because the encoding and the line ends are part
 * of what is checked.
 */
#include "forms/file_channels.h"
#include "kinds/exam.h"
#include "support/file_lines.h"
#include "wexal1b_harness.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;

namespace {

using support::fileLines;

// The right option of each task, 0 to 39.
const int kRight[10] = {2, 4, 10, 13, 16, 21, 24, 29, 34, 38};

// The index runs on through the options of all ten tasks instead of starting again at each: 2 and
// 3 belong to task 1, 4 and 5 to task 2.
QString option(int i) {
    return QString("Wexal12.Option1(%1)").arg(i);
}

// A run with two wrong answers: the protocol with the lower-case verdicts, the grade file.
TEST(Wexal1BFinalTest, ProtocolAndGradeFile) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "12");
    EXPECT_EQ(h.caption("Wexal12"),
              "Das Dudovozir uro Zavuzevad 1 - Abschlusstest" + QString(89, ' ') + "Seite 12");
    // Both files end with a time stamp, so the clock needs a known start: 10:04:05 plus the 3000
    // ms advanced after the fifth task gives the expected 10:04:08.
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(10, 4, 5)));
    h.click(option(3)); // task 1 "andere Lösung", wrong
    EXPECT_EQ(h.caption("Wexal12.Label16(3)"), "falsch");
    h.click(option(2));
    EXPECT_TRUE(h.enabled("Wexal12.Command4"));
    h.click(option(5)); // task 2 wrong
    // Task 1 is already solved by option 2, so the loop begins at the second task. Ten right
    // answers and two wrong ones make the 10 and 12 in the labels below.
    for (int t = 1; t < 10; ++t) {
        h.click(option(kRight[t]));
        if (t == 4) h.advance(3000);
    }
    EXPECT_EQ(h.caption("Wexal12.Label7"), "10");
    EXPECT_EQ(h.caption("Wexal12.Label9"), "12");
    // A question is written once, and each answer given to it follows on its own line in the order
    // of the clicks. Tasks 1 and 2 therefore have two verdicts, the others one.
    const QStringList expected{
        QString(15, ' ') + "Test Dudovozir uro Zavuzevad 1",
        "",
        "Aufgabe 1",
        "Rechne 19 l (Liter) in ml (Milliliter) um.",
        "    andere Lösung - falsch",
        "    19 000 ml - richtig",
        "",
        "Aufgabe 2",
        "Rechne 97 cm³ in m³ um.",
        "    0,097 m³ - falsch",
        "    0,000 097 m³ - richtig",
        "",
        "Aufgabe 3",
        "Rechne 1 300 € (EUR) in Ct um.",
        "    130 000 Ct - richtig",
        "",
        "Aufgabe 4",
        "Rechne 7 m² in a um.",
        "    0,07 a - richtig",
        "",
        "Aufgabe 5",
        "Rechne 24 m in km um.",
        "    0,024 km - richtig",
        "",
        "Aufgabe 6",
        "Rechne 3,5 d (Tage) in h um.",
        "    84 h - richtig",
        "",
        "Aufgabe 7",
        "Rechne 2 200 mg in g um.",
        "    2,2 g - richtig",
        "",
        "Aufgabe 8",
        "Rechne 3 ha in km² um.",
        "    0,03 km² - richtig",
        "",
        "Aufgabe 9",
        "Rechne 14 min in s um.",
        "    840 s - richtig",
        "",
        "Aufgabe 10",
        "Rechne 0,3 dm in mm um.",
        "    30 mm - richtig",
        "",
        "",
        " 10 Punkte von 12 Punkten",
        "12.06.2026 10:04:08",
    };
    EXPECT_EQ(h.fileBytes("TestergebnisSkavor1.doc"), fileLines(expected));
    // The euro sign and the superscripts as single bytes, the "ö" of "Lösung" as F6.
    EXPECT_TRUE(h.fileBytes("TestergebnisSkavor1.doc").contains("Rechne 1 300 \x80 (EUR) in Ct um.\r\n"));
    EXPECT_TRUE(h.fileBytes("TestergebnisSkavor1.doc").contains("    andere L\xF6sung - falsch\r\n"));

    // The reply to the message box is set before the click that brings it up. 10 of 12 is 83.3
    // percent, at least 80 but under 96, hence grade 2.
    h.answer(forms::MsgResult::No);
    h.click("Wexal12.Command5");
    EXPECT_EQ(h.caption("Wexal12.Label15"), "Zensur:   2");
    EXPECT_TRUE(h.shown("Wexal12.Label15"));
    EXPECT_EQ(h.focus(), "Wexal12.Command1");
    EXPECT_EQ(h.fileBytes("ZensurSkavor1.txt"), "Programm Umrechnen Einheiten 1:" + QByteArray(11, ' ') +
                                                    "Zensur:   2\r\n\r\n12.06.2026 10:04:08\r\n");
    // Grading the same run again, now with Yes, leads to Wexal1Zens; the grade on the test page
    // must still stand afterwards.
    h.answer(forms::MsgResult::Yes);
    h.click("Wexal12.Command5");
    ASSERT_EQ(h.activeForm(), "Wexal1Zens");
    h.click("Wexal1Zens.Command1");
    EXPECT_EQ(h.caption("Wexal12.Label15"), "Zensur:   2");
}

// With ten right answers, the answers given at and around the thresholds 20, 40, 60, 80 and 96.
TEST(Wexal1BFinalTest, GradesAtTheThresholds) {
    struct Case {
        int given;
        const char* grade;
    };
    // The shares are 100, 83.3, 76.9, 40, 20 and 19.6 percent. The cases at exactly 40 and 20 show
    // that a share equal to a threshold still gets the better grade.
    for (const Case& c : {Case{10, "Zensur:   1"}, Case{12, "Zensur:   2"}, Case{13, "Zensur:   3"},
                          Case{25, "Zensur:   4"}, Case{50, "Zensur:   5"}, Case{51, "Zensur:   6"}}) {
        SCOPED_TRACE(c.given);
        Harness h = support::wexal1b();
        support::openWexal1(h, "12");
        h.vars().PktRichtig = 10;
        h.vars().PktGesamt = std::int16_t(c.given);
        h.program().Zensieren();
        EXPECT_EQ(h.caption("Wexal12.Label15"), c.grade);
        // 31 characters of title, 11 blanks and 11 of grade make 53; the time stamp after them is
        // left out because no clock is set here.
        EXPECT_EQ(h.fileBytes("ZensurSkavor1.txt").left(53),
                  "Programm Umrechnen Einheiten 1:" + QByteArray(11, ' ') + c.grade);
    }
    // Thresholds out of order: 60, 40, 60, 80, 96 with a share of 0.5 give a 4.
    Harness h = support::wexal1b();
    support::openWexal1(h, "12");
    // A share of 50 percent is now below Grenze5 but still above 40. Testing the lowest threshold
    // first would give a 6, so this case pins the order of the comparisons.
    h.vars().Grenze5 = 60;
    h.vars().PktRichtig = 5;
    h.vars().PktGesamt = 10;
    h.program().Zensieren();
    EXPECT_EQ(h.caption("Wexal12.Label15"), "Zensur:   4");
}

// With nothing answered the share would have zero as its divisor, so Zensieren must write neither
// a caption nor a file.
TEST(Wexal1BFinalTest, NoAnswerNoGrade) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "12");
    h.program().Zensieren();
    EXPECT_EQ(h.caption("Wexal12.Label15"), "");
    EXPECT_FALSE(h.fileExists("ZensurSkavor1.txt"));
}

// The test's page list and picture-window menus.
TEST(Wexal1BFinalTest, PageListAndPictureWindows) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "12");
    h.menu("Wexal12.mnuURZ2");
    EXPECT_TRUE(h.isLoaded("WexalURZ2"));
    h.click("WexalURZ2.Command1");
    EXPECT_EQ(h.activeForm(), "Wexal12");
    h.menu("Wexal12.mnuWo");
    EXPECT_TRUE(h.shown("Wexal12.Frame2"));
    EXPECT_EQ(h.caption("Wexal12.Label19(9)"), "Gemischt (Aufg. 31-40)");
    EXPECT_EQ(h.control("Wexal12.Shape5").rect().top, 2790);
    h.click("Wexal12.Label19(9)");
    EXPECT_EQ(h.activeForm(), "Wexal10");
}

// The quit frame on the test stores "12" and 0; the next start opens a new run.
TEST(Wexal1BFinalTest, QuitFrameStoresTheTest) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "12", 3);
    h.click(option(2));
    h.click("Wexal12.Command3");
    h.click("Wexal12.Command11");
    // The length is given explicitly: four bytes for the quoted page, one for the 0 and two for
    // each line end make 9.
    EXPECT_EQ(h.fileBytes("StartPiroxB.txt"), QByteArray("\x22\x31\x32\x22\x0D\x0A\x30\x0D\x0A", 9));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Wexal12");
    // The answer clicked before quitting is not carried into the new run.
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_FALSE(h.enabled("Wexal12.Command4"));
}

} // namespace
