/*
 * Drives the final test Ohm7 through the harness as a learner would, by clicks, typed letters and
 * a clock the tests set, and compares controls, counters and written files with expected values.
 * The table kTasks supplies the expected texts and right options; answerRight uses it to solve
 * tasks, and block turns it into the protocol lines a run should leave behind. Tasks have to be
 * answered in order, because a right answer brings up what follows. The last test covers the whole
 * course, including a break, a restart and a second pass through the final test.
 */
#include "forms/file_channels.h"
#include "forms/services.h"
#include "pelda_harness.h"
#include "support/file_lines.h"

#include <QDateTime>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using support::openOhm;

namespace {

using support::fileLines;

// First line of the expected protocol, which the tests follow with an empty line. The protocol is
// compared as a whole file, so the 15 leading spaces count as much as the words.
const QString kHead = QString(15, ' ') + "Test Das ohmsche Gesetz";

// The tasks of `Ohm7` as the learner reads them: the text, the four options and the right ones.
struct Task {
    const char* text;
    const char* options[4];
    // Numbered through the whole page, four to a task: option k of task n has index 4 * (n - 1) +
    // k, with k from 0. The front entry is the one answerRight clicks, so the list must not be
    // empty.
    std::vector<int> right; // option indexes of the page
};
const Task kTasks[10] = {
    {"Welcher der folgenden Zusammenhänge gilt für das ohmsche Gesetz?",
     {"I ~ R", "U ~ I", "I = konstant", "U = konstant"},
     {1}},
    {"Welches Diagramm drückt das ohmsche Gesetz aus?", {"A", "B", "C", "keins"}, {7}},
    {"Welches Diagramm drückt das ohmsche Gesetz aus?", {"A", "B", "C", "keins"}, {10}},
    {"Wie groß ist der fehlende Messwert, wenn das ohmsche Gesetz gilt?", {"31", "124", "248", "496"}, {15}},
    {"Wie muss sich in einem Stromkreis die Spannung ändern, wenn bei konstantem Widerstand die Stromstärke "
     "halbiert werden soll?",
     {"auf ein Viertel", "auf die Hälfte", "gleich bleiben", "auf das Doppelte"},
     {17}},
    {"Warum gilt bei Halbleitern das ohmsche Gesetz nicht, wenn sich die Temperatur ändert? Bei Halbleitern "
     "...",
     {"ändert sich der Widerstand.", "bleibt der Widerstand konstant.", "gilt das ohmsche Gesetz doch.",
      "andere Antwort"},
     {20}},
    {"I = 60 mA; R = 20 Ohm                              Berechne U.",
     {"U = 1,2 V", "U = 12 V", "U = 1200 Ohm", "U = 1200 V"},
     {24}},
    {"U = 4,5 V; I = 15 mA   Berechne R.", {"R = 0,3 V", "R = 0,3 Ohm", "R = 30 Ohm", "R = 300 Ohm"}, {31}},
    {"I = 0,9 A; U = 27,9 V  Berechne R.",
     {"R = 0,31 Ohm", "R = 3,1 Ohm", "R = 31 Ohm", "andere Antwort"},
     {34}},
    {"U = 12,6 V; R = 3 kOhm  Berechne I.",
     {"I = 0,0042 mA", "I = 0,0042 A", "I = 4,2 mA", "I = 4,2 A"},
     {37, 38}},
};

QString option(int i) {
    return QString("Ohm7.Option1(%1)").arg(i);
}

// Caption of option i by its page index: 31 gives task entry 31 / 4 = 7 and option 31 % 4 = 3, "R
// = 300 Ohm". Valid for 0 to 39 only; nothing checks the range.
QString caption(int i) {
    return QString::fromUtf8(kTasks[i / 4].options[i % 4]);
}

// Answers tasks `from` to `to` (1-based) right; the second screen comes three seconds after task 5.
void answerRight(Harness& h, int from, int to) {
    // Starting past task 1 needs the earlier tasks solved already. Ranges that include task 5 move
    // the clock on by 3000 ms, so a test that expects a certain time stamp sets the clock after
    // this call.
    for (int n = from; n <= to; ++n) {
        h.click(option(kTasks[n - 1].right.front()));
        if (n == 5) h.advance(3000);
    }
}

// The protocol lines of task n: the wrong options chosen, then the right option `right`.
QStringList block(int n, const std::vector<int>& wrong, int right) {
    // The wrong options come out in the order given, so callers list them in the order they were
    // clicked.
    QStringList out{QString("Aufgabe %1").arg(n), QString::fromUtf8(kTasks[n - 1].text)};
    for (int w : wrong)
        out << "    " + caption(w) + " - Falsch";
    // The closing empty string is the line that parts this block from the next. After task 10 it
    // is the one empty line before the points.
    out << "    " + caption(right) + " - Richtig"
        << "";
    return out;
}

// Left, top, width and height in one array, so that a single comparison covers all four and a
// failure prints them together.
std::array<int, 4> place(Harness& h, const QString& control) {
    const forms::Rect r = h.control(control).rect();
    return {r.left, r.top, r.width, r.height};
}

TEST(PeldaFinalTest, CaptionsVerdictsAndSquaresOfEveryOption) {
    Harness h = support::pelda();
    openOhm(h, 7);
    ASSERT_EQ(h.activeForm(), "Ohm7");
    EXPECT_EQ(h.vars().Seite, 7);
    EXPECT_EQ(h.program().existingForm("Ohm7")->caption(),
              "Das ohmsche Gesetz -  Abschlusstest" + QString(105, ' ') + "Seite 7");
    EXPECT_EQ(h.caption("Ohm7.Label17"), "  Überlege und rechne und klicke dann die" + QString(8, ' ') +
                                             "richtige Lösung an." + QString(39, ' ') +
                                             "Überlege bei falscher Lösung noch einmal.");
    // No task is answered here: texts, verdicts and colours are read straight after the page
    // opens, so they have to be set from the start and not on a click.
    for (int t = 0; t < 10; ++t) {
        SCOPED_TRACE(t + 1);
        EXPECT_EQ(h.caption(QString("Ohm7.Label2(%1)").arg(t)), QString::fromUtf8(kTasks[t].text));
        for (int k = 0; k < 4; ++k) {
            const int i = 4 * t + k;
            // Looked up in the list and not compared with one index, since task 10 has two right
            // options: with t = 9, both k = 1 (37) and k = 2 (38) must read "Richtig".
            const bool right =
                std::find(kTasks[t].right.begin(), kTasks[t].right.end(), i) != kTasks[t].right.end();
            // The cast is needed to reach the caption of an option button through the general
            // control; it is unchecked, so Option1 must hold option buttons only.
            EXPECT_EQ(static_cast<forms::OptionButton&>(h.control(option(i))).caption, caption(i));
            EXPECT_EQ(h.caption(QString("Ohm7.Label16(%1)").arg(i)), right ? "Richtig" : "Falsch");
            EXPECT_EQ(h.backColor(QString("Ohm7.Label14(%1)").arg(i)), right ? 0x0080FF80u : 0x000000FFu);
        }
    }
}

TEST(PeldaFinalTest, TheDiagramsOfTasksTwoAndThreeAndTheTableOfTaskFour) {
    Harness h = support::pelda();
    openOhm(h, 7);
    EXPECT_EQ(place(h, "Ohm7.Picture1(0)"), (std::array<int, 4>{480, 3600, 3135, 3015}));
    EXPECT_EQ(place(h, "Ohm7.Picture1(1)"), (std::array<int, 4>{480, 4920, 3015, 3015}));
    // The table picture lies inside the frame of task 4 and so comes and goes with it, while the
    // two diagrams are switched by themselves.
    EXPECT_EQ(h.control("Ohm7.Image4").container(), &h.control("Ohm7.Frame1(3)"));
    EXPECT_FALSE(h.visible("Ohm7.Picture1(0)"));
    EXPECT_FALSE(h.visible("Ohm7.Picture1(1)"));
    // A wrong answer to task 1 opens nothing: the first diagram stays hidden and Command4 stays
    // disabled until option 1 is clicked.
    h.click(option(0));
    EXPECT_FALSE(h.visible("Ohm7.Picture1(0)"));
    EXPECT_FALSE(h.enabled("Ohm7.Command4"));
    h.click(option(1));
    EXPECT_TRUE(h.visible("Ohm7.Picture1(0)"));
    EXPECT_FALSE(h.visible("Ohm7.Picture1(1)"));
    EXPECT_TRUE(h.enabled("Ohm7.Command4"));
    EXPECT_EQ(h.backColor("Ohm7.Command4"), 0x00E0E0E0u);
    EXPECT_TRUE(h.visible("Ohm7.Image1"));
    h.click(option(5)); // wrong: the diagram stays
    EXPECT_TRUE(h.visible("Ohm7.Picture1(0)"));
    // Solving task 2 swaps the diagrams, and solving task 3 then hides both and leaves the table
    // of task 4 in view.
    h.click(option(7));
    EXPECT_FALSE(h.visible("Ohm7.Picture1(0)"));
    EXPECT_TRUE(h.visible("Ohm7.Picture1(1)"));
    EXPECT_FALSE(h.visible("Ohm7.Image1"));
    EXPECT_FALSE(h.checked("Ohm7.mnuSteuer"));
    h.click(option(10));
    EXPECT_FALSE(h.visible("Ohm7.Picture1(0)"));
    EXPECT_FALSE(h.visible("Ohm7.Picture1(1)"));
    EXPECT_TRUE(h.visible("Ohm7.Frame1(3)"));
    EXPECT_TRUE(h.visible("Ohm7.Image4"));
    h.click(option(15));
    h.click(option(17));
    // Pins the delay after task 5 to the millisecond: at 2999 the second screen is still hidden,
    // at 3000 Frame1(5) is there and Frame1(3) is gone.
    h.advance(2999);
    EXPECT_FALSE(h.visible("Ohm7.Frame1(5)"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Ohm7.Frame1(5)"));
    EXPECT_FALSE(h.visible("Ohm7.Frame1(3)"));
}

// Task 10 is solved by either of its two right options. Solved at the first answer, two empty
// lines stand before the points; after a wrong answer, one.
TEST(PeldaFinalTest, TaskTenWithEitherRightOptionAndTheEmptyLinesBeforeThePoints) {
    struct Case {
        int right;
        std::vector<int> wrong;
        int emptyLines;
    };
    // The last case clicks 39 before 36, so it also shows that the protocol keeps the order of the
    // clicks and doesn't sort the options.
    const Case cases[] = {
        {37, {}, 2},
        {38, {}, 2},
        {37, {36}, 1},
        {38, {39, 36}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " after " << c.wrong.size() << " wrong");
        // A new harness for each case, as the expected points start from nothing: 10 right
        // answers, and a total of 10, 11 or 12 depending on the wrong clicks.
        Harness h = support::pelda();
        openOhm(h, 7);
        answerRight(h, 1, 9);
        for (int w : c.wrong)
            h.click(option(w));
        // Set just before the answer that finishes the test, because the last protocol line
        // carries this time to the second. Set any earlier, the pause after task 5 would shift it.
        h.clock().set(QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30)));
        h.click(option(c.right));
        EXPECT_EQ(h.vars().PktRichtig, 10);
        EXPECT_EQ(h.vars().PktGesamt, 10 + int(c.wrong.size()));
        EXPECT_FALSE(h.enabled("Ohm7.Frame1(9)"));
        EXPECT_TRUE(h.enabled("Ohm7.Command1"));
        EXPECT_TRUE(h.enabled("Ohm7.Command5"));
        EXPECT_EQ(h.focus(), "Ohm7.Command5");
        EXPECT_TRUE(h.visible("Ohm7.Command7"));
        EXPECT_FALSE(h.visible("Ohm7.Label17"));
        QStringList protocol{kHead, ""};
        for (int n = 1; n <= 9; ++n)
            protocol << block(n, {}, kTasks[n - 1].right.front());
        protocol << block(10, c.wrong, c.right);
        // Block 10 already ends with one empty line, so only the cases solved at the first answer
        // add another.
        if (c.emptyLines == 2) protocol << "";
        protocol << QString(" 10 Punkte von %1 Punkten").arg(10 + c.wrong.size()) << "04.05.2026 10:20:30";
        EXPECT_EQ(h.fileBytes("TestergebnisOhm.doc"), fileLines(protocol));
    }
}

TEST(PeldaFinalTest, TheGradeFileHasTheGradeInTheZoneAfterTheTitle) {
    Harness h = support::pelda();
    openOhm(h, 7);
    // Both clicks are wrong options of task 1, which stays open for the right one; they raise the
    // total to 12.
    h.click(option(0));
    h.click(option(2));
    answerRight(h, 1, 10);
    h.clock().set(QDateTime(QDate(2026, 5, 4), QTime(11, 0, 0)));
    // The reply has to be ready before the click that asks for it. With No the grade appears on
    // this page at once; the walk below answers Yes and lands on the grading page OhmZens.
    h.answer(MsgResult::No);
    h.click("Ohm7.Command5");
    // 10 of 12 is 83 %: a 2.
    EXPECT_EQ(h.caption("Ohm7.Label15"), "Zensur:   2");
    EXPECT_TRUE(h.visible("Ohm7.Label15"));
    EXPECT_EQ(h.focus(), "Ohm7.Command1");
    EXPECT_EQ(h.fileBytes("ZensurOhm.txt"), "Programm Das ohmsche Gesetz:" + QByteArray(14, ' ') +
                                                "Zensur:   2\r\n\r\n04.05.2026 11:00:00\r\n");
}

// Two ways of ending from the quit frame, each in its own block and harness because the program is
// over afterwards. Command11 keeps the place, so the restart opens Ohm7 again; Command10 leaves
// other contents in StartPelda.txt.
TEST(PeldaFinalTest, QuitFrameAndPageList) {
    {
        Harness h = support::pelda();
        openOhm(h, 7);
        h.click("Ohm7.Command3");
        EXPECT_TRUE(h.visible("Ohm7.Frame10"));
        EXPECT_TRUE(h.visible("Ohm7.Picture10"));
        h.click("Ohm7.Command11");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartPelda.txt"), QByteArray("\x22\x37\x22\x0D\x0A\x30\x0D\x0A"));
        h.restart();
        EXPECT_EQ(h.activeForm(), "Ohm7");
    }
    {
        Harness h = support::pelda();
        openOhm(h, 7);
        h.click("Ohm7.Command3");
        h.click("Ohm7.Command10");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartPelda.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A\x30\x0D\x0A"));
    }
    const char* rows[7] = {"Seite 1 (Frage 1 -  5)",  "Seite 2 (Frage 6 - 10)",  "Seite 3 (Frage 11 - 15)",
                           "Seite 4 (Frage 16 - 20)", "Seite 5 (Frage 21 - 25)", "Seite 6 (Frage 26 - 30)",
                           "Seite 7 (Abschlusstest)"};
    Harness h = support::pelda();
    openOhm(h, 7);
    // Solves task 1 first, so that there is a point, an open second task and a visible diagram for
    // the page list to clear.
    h.click(option(1));
    h.menu("Ohm7.mnuWo");
    EXPECT_TRUE(h.visible("Ohm7.Frame2"));
    EXPECT_TRUE(h.visible("Ohm7.Shape4"));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(h.caption(QString("Ohm7.Label20(%1)").arg(i)), rows[i]);
    // Row i leads to page i + 1, so row 6 is the page already open. Choosing it starts the test
    // afresh, with no points and task 2 hidden again.
    h.click("Ohm7.Label20(6)");
    EXPECT_EQ(h.activeForm(), "Ohm7");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_FALSE(h.visible("Ohm7.Frame1(1)"));
    EXPECT_FALSE(h.visible("Ohm7.Picture1(0)"));
    h.menu("Ohm7.mnuWo");
    h.click("Ohm7.Label20(5)");
    EXPECT_EQ(h.activeForm(), "Ohm6");
    EXPECT_FALSE(h.isLoaded("Ohm7"));
}

// From the start screen through the control centre, all thirty questions, the final test with its
// protocol and grade, and the closing page, to the next start.
TEST(PeldaWalk, FromTheStartScreenThroughTheQuestionsAndTheTestToTheEnd) {
    // One letter for each question, joined into a single string: q = 17 is question 18, the third
    // letter of the fourth row, "A", on page 17 / 5 + 1 = 4.
    const char* rightLetters = "BBCBB"
                               "CBCAA"
                               "CBBAA"
                               "BBAAC"
                               "CBACA"
                               "ABBCB";
    Harness h = support::pelda();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    EXPECT_EQ(h.caption("Start.Label1"), "Das ohmsche Gesetz");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_EQ(h.caption("Steuerzentrum"), "Das ohmsche Gesetz" + QString(119, ' ') + "Steuerzentrum");
    // The number is the count of spaces between the chapter's name and its "- Seite" part; it
    // differs from row to row and is compared exactly.
    const std::pair<const char*, int> chapters[7] = {{"Fragen 1 bis 5", 79},   {"Fragen 6 bis 10", 77},
                                                     {"Fragen 11 bis 15", 75}, {"Fragen 16 bis 20", 75},
                                                     {"Fragen 21 bis 25", 75}, {"Fragen 26 bis 30", 75},
                                                     {"Abschlusstest", 80}};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(
            static_cast<forms::OptionButton&>(h.control(QString("Steuerzentrum.Option1(%1)").arg(i))).caption,
            QString::fromUtf8(chapters[i].first) + QString(chapters[i].second, ' ') +
                QString("- Seite %1").arg(i + 1));
    h.click("Steuerzentrum.Command2");
    for (int q = 0; q < 30; ++q) {
        const QString p = support::ohmPage(q / 5 + 1);
        ASSERT_EQ(h.activeForm(), p) << q + 1;
        h.advance(28000);
        // Typed in lower case here and in capitals after the restart, so both spellings have to be
        // accepted.
        h.type(p + ".Text1", QString(QChar(rightLetters[q])).toLower());
        ASSERT_TRUE(h.enabled(p + ".Command1")) << q + 1;
        if (q == 17) {
            // A break in the middle of page 4: the next start opens it again, with fresh points.
            h.click(p + ".Command3");
            h.click(p + ".Command11");
            ASSERT_TRUE(h.ended());
            EXPECT_EQ(h.fileBytes("StartPelda.txt"),
                      QByteArray("\x22\x34\x22\x0D\x0A\x31\x38\x0D\x0A\x31\x38\x0D\x0A"));
            h.restart();
            ASSERT_EQ(h.activeForm(), "Ohm4");
            EXPECT_EQ(h.caption("Ohm4.Label9"), " 0 von 0");
            // Questions 16 to 18 are answered a second time, since the page begins again at its
            // first question.
            for (int again = 15; again <= 17; ++again) {
                h.advance(28000);
                h.type("Ohm4.Text1", QString(QChar(rightLetters[again])));
                h.click("Ohm4.Command1");
            }
            // The inner loop has already clicked on from question 18, so the click at the end of
            // the outer loop must be skipped.
            continue;
        }
        h.click(p + ".Command1");
    }
    ASSERT_EQ(h.activeForm(), "Ohm7");
    // Only answers since the restart count: three repeated, two more on page 4 and ten on pages 5
    // and 6 make 15. The fifteen from pages 1 to 3 are gone.
    EXPECT_EQ(h.vars().SeitenPkt, 15);
    EXPECT_EQ(h.vars().SeitenAnz, 15);

    // One wrong click here and one in task 10 give 10 right answers out of 12, which the grading
    // below relies on.
    h.click(option(0)); // "I ~ R"
    answerRight(h, 1, 9);
    h.click(option(36));
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 30, 0)));
    h.click(option(38));
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 12);
    QStringList protocol{kHead, ""};
    protocol << block(1, {0}, 1);
    for (int n = 2; n <= 9; ++n)
        protocol << block(n, {}, kTasks[n - 1].right.front());
    protocol << block(10, {36}, 38) << " 10 Punkte von 12 Punkten"
             << "12.06.2026 11:30:00";
    EXPECT_EQ(h.fileBytes("TestergebnisOhm.doc"), fileLines(protocol));

    // 10 of 12 with 80 % for a 2, and with 85 % for a 3 on the grading page.
    h.answer(MsgResult::Yes);
    h.click("Ohm7.Command5");
    ASSERT_EQ(h.activeForm(), "OhmZens");
    h.click("OhmZens.Command4");
    // 10 of 12 is about 83 %, between the old limit of 80 and the new one of 85, so this change
    // alone moves the grade from 2 to 3.
    h.type("OhmZens.Text2(3)", "85");
    h.click("OhmZens.Command2(3)");
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 31, 0)));
    h.click("OhmZens.Command1");
    ASSERT_EQ(h.activeForm(), "Ohm7");
    EXPECT_EQ(h.caption("Ohm7.Label15"), "Zensur:   3");
    EXPECT_EQ(h.fileBytes("ZensurOhm.txt"), "Programm Das ohmsche Gesetz:" + QByteArray(14, ' ') +
                                                "Zensur:   3\r\n\r\n12.06.2026 11:31:00\r\n");

    h.click("Ohm7.Command1");
    ASSERT_EQ(h.activeForm(), "Ohm50");
    EXPECT_FALSE(h.isLoaded("Ohm7"));
    // Going back from the closing page loads the test anew: the old points are dropped and all ten
    // tasks must be solved again.
    h.click("Ohm50.Command1");
    ASSERT_EQ(h.activeForm(), "Ohm7");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_FALSE(h.enabled("Ohm7.Command1")); // the way on opens only when the test is done
    answerRight(h, 1, 10);
    h.click("Ohm7.Command1");
    h.answer(MsgResult::Yes);
    h.click("Ohm50.Command3");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartPelda.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    // Unlike the break on page 4, an end from the closing page makes the next start open at the
    // start screen.
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
    // The 85 typed on the grading page doesn't carry over to the new start.
    EXPECT_EQ(h.vars().Grenze2, 80);
}

} // namespace
