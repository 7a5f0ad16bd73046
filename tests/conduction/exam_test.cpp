/*
 * Drives the final test, page `Lei11`, and the course's start and end through a simulated program:
 * a test gets a fresh harness, clicks options or types letters, then reads captions, counters,
 * focus and stored files. The ten tasks live in one table, and a shared walk over it answers any
 * run of tasks, so tests can go straight to the state they need. Time comes from the harness's own
 * clock, which must be set or advanced before the step whose delay or time stamp matters. Answers
 * to message boxes are likewise queued before the click that opens the box. The files written on
 * the way, for the answers, the grade and the next start, are compared byte for byte.
 */
#include "forms/file_channels.h"
#include "forms/services.h"
#include "sorvi_harness.h"
#include "support/course_checks.h"
#include "support/file_lines.h"
#include "support/ten_task_walk.h"

#include <QDateTime>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using support::lei;
using support::openLei;

namespace {

using support::fileLines;

// First line of the answer protocol. The 15 leading blanks are part of the stored line and count
// in the comparison of the whole file.
const QString kHead = QString(15, ' ') + "Test Elektrische Leitungsvorgänge";

// The tasks of `Lei11` as the learner reads them, with a right option and its caption.
using Task = support::TenTaskCase;
// The number is the option's index across the whole test, four to a task: task t, counted from 0,
// owns 4t to 4t+3. The third task's 9 is therefore 4*2+1, its second option. The texts are
// compared with the labels character by character, so the runs of blanks after a hyphen must stay
// as they are. The last task also accepts 39, which this table cannot express; the tests that care
// name it themselves.
const Task kTasks[10] = {
    {0, "Welche Ladungsträger leiten in Metallen den Strom?", "freie Elektronen"},
    {7, "Welche Ladungsträger leiten nach Stoß-   ionisation in Gasen den Strom?",
     "Ionen und freie Elektronen"},
    {9, "Welche Ladungsträger leiten in Halbleitern den Strom?", "freie Elektronen und Löcher"},
    {14,
     "Wie heißt der Vorgang, bei dem in einem Gas massenhaft und schnell Ladungs-    träger erzeugt werden?",
     "Stoßionisation"},
    {17, "Selen sendet Elektronen aus, wenn es mit Licht bestrahlt wird. Wie heißt dieser Vorgang?",
     "Fotoemission"},
    {20, "Durch welchen Vorgang werden in einer Braunschen Röhre Ladungs- träger erzeugt?", "Glühemission"},
    {26, "Wie ändert sich der Widerstand von Halbleitern, wenn sie erwärmt werden?", "wird kleiner"},
    {29,
     "Welche Leitungsart entsteht in Halb- leitern, wenn Atome mit größerer An- zahl an Außenelektronen "
     "eingebaut werden?",
     "n-Leitung"},
    {33, "Welche Funktion hat eine Halbleiterdiode?", "Gleichrichten von Wechselstrom"},
    {38, "Welche Funktion hat ein Transistor?", "Verstärken von Signalen"},
};

// The 3000 equals the milliseconds that pass between the right answer to task 5 and the appearance
// of task 6.
const support::TenTaskWalk kWalk{"Lei11", kTasks, 3000};

// Must return void because it uses an ASSERT macro. A failing ASSERT leaves only this helper, so
// the calling test would still run on with the wrong page.
void openTest(Harness& h) {
    openLei(h, 11);
    ASSERT_EQ(h.activeForm(), "Lei11");
}

// Task 10 takes either of its two right options; the empty line before the points line comes twice
// only when the right option was the first answer to task 10.
TEST(SorviFinalTest, TaskTenTakesEitherRightOptionAndTheEmptyLinesFollowTheFirstAnswer) {
    // `emptyLines` counts the empty line that already closes the task's block, so 2 means one more
    // is added and 1 means none.
    struct Case {
        const char* what;
        std::vector<int> wrong; // options clicked on task 10 before the right one
        int right;
        const char* answer;
        int emptyLines;
    };
    const Case cases[] = {
        {"option 38 at once", {}, 38, "Verstärken von Signalen", 2},
        {"option 39 at once", {}, 39, "Schalter", 2},
        {"option 39 after a wrong answer", {37}, 39, "Schalter", 1},
        {"option 38 after two wrong answers", {36, 37}, 38, "Verstärken von Signalen", 1},
    };
    // Only the first two entries are filled, for options 36 and 37; the other two are null. The
    // index w - 36 stays within the filled part as long as `wrong` never names 38 or 39.
    const char* captions[4] = {"Erzeugen von Wechselstrom", "Gleichrichten von Wechselstrom"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h = support::sorvi();
        h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 0, 0)));
        openTest(h);
        // Nine tasks answered right at the first try give 9 points of 9, so only the clicks on
        // task 10 make the cases differ.
        kWalk.answerRight(h, 1, 9);
        QStringList wrong;
        for (int w : c.wrong) {
            h.click(kWalk.option(w));
            EXPECT_EQ(h.caption(QString("Lei11.Label16(%1)").arg(w)), "Falsch");
            wrong << captions[w - 36];
        }
        // Set again just before the deciding click: the time stamp at the end of the protocol is
        // that of the last right answer, not that of opening the page at 11:00.
        h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 30, 0)));
        h.click(kWalk.option(c.right));
        EXPECT_EQ(h.caption(QString("Lei11.Label16(%1)").arg(c.right)), "Richtig");
        EXPECT_TRUE(h.enabled("Lei11.Command5"));
        EXPECT_TRUE(h.enabled("Lei11.Command1"));
        EXPECT_TRUE(h.visible("Lei11.Command7"));
        EXPECT_EQ(h.focus(), "Lei11.Command5");
        // Each wrong click counts as an answer but earns no point: with 36 and 37 clicked first,
        // 10 of 12.
        const int given = 10 + int(c.wrong.size());
        EXPECT_EQ(h.vars().PktRichtig, 10);
        EXPECT_EQ(h.vars().PktGesamt, given);
        QStringList protocol{kHead, ""};
        for (int n = 1; n <= 9; ++n)
            protocol << kWalk.block(n);
        protocol << kWalk.block(10, wrong, c.answer);
        // Starts at 1 because the block brought the first empty line with it.
        for (int e = 1; e < c.emptyLines; ++e)
            protocol << "";
        protocol << QString(" 10 Punkte von %1 Punkten").arg(given) << "12.06.2026 11:30:00";
        EXPECT_EQ(h.fileBytes("TestergebnisLei.doc"), fileLines(protocol));
    }
}

TEST(SorviFinalTest, CaptionTasksAndInstruction) {
    Harness h = support::sorvi();
    openTest(h);
    EXPECT_EQ(h.program().form("Lei11").caption(),
              "Elektrische Leitungsvorgänge -  Abschlusstest" + QString(92, ' ') + "Seite 11");
    EXPECT_EQ(h.caption("Lei11.Label17"), "  Überlege und klicke dann die richtige" + QString(15, ' ') +
                                              "Lösung an." + QString(52, ' ') +
                                              "Überlege bei falscher Lösung noch einmal.");
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(h.caption(QString("Lei11.Label2(%1)").arg(n - 1)), QString::fromUtf8(kTasks[n - 1].text));
    // Samples of captions that `kTasks` doesn't hold: wrong options of tasks 2, 4, 7 and 8, and
    // the second right option of task 10.
    EXPECT_EQ(h.caption(kWalk.option(5)), "freie Elektronen und Löcher");
    EXPECT_EQ(h.caption(kWalk.option(15)), "Induktion");
    EXPECT_EQ(h.caption(kWalk.option(24)), "wird um ein Vielfaches größer");
    EXPECT_EQ(h.caption(kWalk.option(31)), "andere Leitungsart");
    EXPECT_EQ(h.caption(kWalk.option(39)), "Schalter");
}

// Every task with all four verdicts shown: the verdicts stand inside the frame, whose border shows
// whole, and the task text, broken at its hyphens, ends inside the frame (task 8 takes four lines).
TEST(SorviFinalTest, VerdictsAndTaskTextsStayInsideTheirFramesWhoseBordersShowWhole) {
    Harness h = support::sorvi();
    openTest(h);
    for (int t = 0; t < 10; ++t) {
        SCOPED_TRACE(t + 1);
        const int right = kTasks[t].right;
        // Wrong options first, the right one last, since that one solves the task and leads on.
        // For task 2 the order is 4, 5, 6, then 7. Option 39 is left out: it would solve task 10
        // before 38 is clicked, and so it has no verdict to look for below.
        for (int i = 4 * t; i < 4 * t + 4; ++i)
            if (i != right && !(t == 9 && i == 39)) h.click(kWalk.option(i));
        h.click(kWalk.option(right));
        for (int i = 4 * t; i < 4 * t + 4; ++i) {
            if (!(t == 9 && i == 39)) {
                EXPECT_TRUE(h.shown(QString("Lei11.Label16(%1)").arg(i))) << i;
            }
        }
        // An empty result means no gap. As a std::string a failure prints the text of the fault.
        EXPECT_EQ(support::frameBorderGaps(h.control(QString("Lei11.Frame1(%1)").arg(t))).toStdString(), "");
        auto& text = static_cast<forms::Label&>(h.control(QString("Lei11.Label2(%1)").arg(t)));
        EXPECT_EQ(support::labelFitFault(text).toStdString(), "");
        // After task 5 the next frame appears only when three seconds have passed; without this
        // the click on option 20 would come before task 6 is on show.
        if (t == 4) h.advance(3000);
    }
}

TEST(SorviFinalTest, TaskOneOpensTheRestartTaskTwoHidesTheExplanationTaskSixFollowsAfterThreeSeconds) {
    Harness h = support::sorvi();
    openTest(h);
    EXPECT_FALSE(h.enabled("Lei11.Command4"));
    // A wrong answer to task 1 doesn't release the restart button; only the right one does.
    h.click(kWalk.option(1));
    EXPECT_FALSE(h.enabled("Lei11.Command4"));
    h.click(kWalk.option(0));
    EXPECT_TRUE(h.enabled("Lei11.Command4"));
    EXPECT_EQ(h.backColor("Lei11.Command4"), 0x00E0E0E0u);
    EXPECT_TRUE(h.visible("Lei11.Image1"));
    h.click(kWalk.option(7));
    EXPECT_FALSE(h.visible("Lei11.Image1"));
    EXPECT_FALSE(h.checked("Lei11.mnuSteuer"));
    kWalk.answerRight(h, 3, 4);
    // Clicked directly instead of through the walk so that the wait can be split: at 2999 ms the
    // old frame still stands, one millisecond later the second half has replaced the first.
    h.click(kWalk.option(17));
    h.advance(2999);
    EXPECT_TRUE(h.visible("Lei11.Frame1(4)"));
    EXPECT_FALSE(h.visible("Lei11.Frame1(5)"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Lei11.Frame1(5)"));
    EXPECT_FALSE(h.visible("Lei11.Frame1(0)"));
    EXPECT_EQ(h.caption("Lei11.Label6"), "5");
}

TEST(SorviFinalTest, ElevenPageListRowsAndTheLastStartsTheTestAnew) {
    const char* captions[11] = {
        "Seite 1 (Frage 1 -  5)",   "Seite 2 (Frage 6 - 10)",  "Seite 3 (Frage 11 - 15)",
        "Seite 4 (Frage 16 - 20)",  "Seite 5 (Frage 21 - 25)", "Seite 6 (Frage 26 - 30)",
        "Seite 7 (Frage 31 - 35)",  "Seite 8 (Frage 36 - 40)", "Seite 9 (Frage 41 - 45)",
        "Seite 10 (Frage 46 - 50)", "Seite 11 (Abschlusstest)"};
    Harness h = support::sorvi();
    openTest(h);
    // One answer is given first, so that the counter and the restart button have something to lose
    // when row 11 loads the test anew.
    h.click(kWalk.option(0));
    h.menu("Lei11.mnuWo");
    EXPECT_TRUE(h.visible("Lei11.Shape4"));
    for (int row = 0; row < 11; ++row)
        EXPECT_EQ(h.caption(QString("Lei11.Label20(%1)").arg(row)), captions[row]);
    // Index 11 would be a twelfth row, and none may exist.
    EXPECT_EQ(h.program().existingForm("Lei11")->findLoaded("Label20", 11), nullptr);
    h.click("Lei11.Label20(10)");
    ASSERT_EQ(h.activeForm(), "Lei11");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_FALSE(h.enabled("Lei11.Command4"));
    h.menu("Lei11.mnuWo");
    h.click("Lei11.Label20(7)");
    EXPECT_EQ(h.activeForm(), "Lei8");
    EXPECT_FALSE(h.isLoaded("Lei11"));
}

TEST(SorviFinalTest, QuitFrameStoresElevenOrFiftyAndZero) {
    struct Case {
        const char* button;
        QByteArray bytes;
    };
    // The quit frame of the test writes two lines: the page value in quotes and a 0. The pages
    // before it write no such 0.
    const Case cases[] = {{"Lei11.Command11", QByteArray("\x22\x31\x31\x22\x0D\x0A\x30\x0D\x0A")},
                          {"Lei11.Command10", QByteArray("\x22\x35\x30\x22\x0D\x0A\x30\x0D\x0A")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Harness h = support::sorvi();
        openTest(h);
        h.click("Lei11.Command3");
        EXPECT_EQ(h.caption("Lei11.Label19"), "Ich möchte beim nächsten Programmstart ...");
        h.click(c.button);
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartGarnu.txt"), c.bytes);
        h.restart();
        // Position 0 is the quotation mark, so position 1 is the first digit: 1 leads back to the
        // test, 5 to the start screen.
        EXPECT_EQ(h.activeForm(), c.bytes.at(1) == '1' ? "Lei11" : "Start");
    }
}

// The grade from the counters and the thresholds: every test that holds overwrites the one before.
TEST(SorviGrade, GradesByTheThresholdsAndWritesTheGradeFile) {
    struct Case {
        int right;
        int given;
        std::array<std::int16_t, 5> thresholds; // Grenze5 to Grenze1
        const char* grade;
    };
    // Percentages from the lowest to the highest, each belonging to the better side. 10 of 25 is
    // exactly 40 and still earns a 4, while 10 of 26 is about 38.5 and gives a 5. In the same way
    // 10 of 50 meets the 20 and 10 of 51 misses it.
    const std::array<std::int16_t, 5> defaults{20, 40, 60, 80, 96};
    const Case cases[] = {
        {10, 10, defaults, "Zensur:   1"},
        {10, 11, defaults, "Zensur:   2"},
        {10, 12, defaults, "Zensur:   2"},
        {10, 25, defaults, "Zensur:   4"},
        {10, 26, defaults, "Zensur:   5"},
        {10, 50, defaults, "Zensur:   5"},
        {10, 51, defaults, "Zensur:   6"},
        // Out of order: the tests for 6 and 2 both hold, the later one decides.
        {10, 20, {90, 10, 10, 10, 95}, "Zensur:   2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " of " << c.given);
        Harness h = support::sorvi();
        openTest(h);
        // The counters are written after the page is open because loading the test sets its points
        // back to 0.
        auto& v = h.vars();
        v.PktRichtig = std::int16_t(c.right);
        v.PktGesamt = std::int16_t(c.given);
        v.Grenze5 = c.thresholds[0];
        v.Grenze4 = c.thresholds[1];
        v.Grenze3 = c.thresholds[2];
        v.Grenze2 = c.thresholds[3];
        v.Grenze1 = c.thresholds[4];
        h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 31, 0)));
        h.program().run([&] { h.program().Zensieren(); });
        EXPECT_EQ(h.caption("Lei11.Label15"), c.grade);
        EXPECT_TRUE(h.visible("Lei11.Label15"));
        // The file holds one byte per character, with E4 for the umlaut. The hex escape ends at
        // the n that follows; a hex digit there would be drawn into it.
        EXPECT_EQ(h.fileBytes("ZensurLei.txt"),
                  "Programm Elektrische Leitungsvorg\xE4nge:" + QByteArray(4, ' ') + QByteArray(c.grade) +
                      "\r\n\r\n12.06.2026 11:31:00\r\n");
    }
}

TEST(SorviGrade, NoAnswerNoGradeAndTheGradingPageNamesPageEleven) {
    Harness h = support::sorvi();
    openTest(h);
    kWalk.answerRight(h, 1, 10);
    h.click("Lei11.Command4"); // restart: no answer yet
    ASSERT_EQ(h.vars().PktGesamt, 0);
    // With no answer there is nothing to divide by: grading leaves the label empty and creates no
    // file.
    h.program().run([&] { h.program().Zensieren(); });
    EXPECT_FALSE(h.fileExists("ZensurLei.txt"));
    EXPECT_EQ(h.caption("Lei11.Label15"), "");
    kWalk.answerRight(h, 1, 10);
    // Yes opens the page with the thresholds before the grade is given; No, as in the walk below,
    // grades at once.
    h.answer(MsgResult::Yes);
    h.click("Lei11.Command5");
    ASSERT_EQ(h.activeForm(), "LeiZens");
    EXPECT_EQ(h.program().form("LeiZens").caption(),
              "Elektrische Leitungsvorgänge - Punktetabelle und Zensierung  ");
    EXPECT_TRUE(h.caption("LeiZens.Label1").contains("Seite 11"));
    h.click("LeiZens.Command1");
    EXPECT_EQ(h.caption("Lei11.Label15"), "Zensur:   1");
}

TEST(SorviWalk, FromTheStartScreenThroughTheQuestionsAndTheTestToTheEnd) {
    // The literals join into one string of 50 letters, five to a page, so question q counted from
    // 0 belongs to page q / 5 + 1. Where two letters are right, the first is used.
    const char* rightLetters = "CBAAA"
                               "CCBAA"
                               "BBACC"
                               "CACAB"
                               "BCACC"
                               "ABBCC"
                               "CABAB"
                               "CABBB"
                               "ACBBC"
                               "BBAAC";
    Harness h = support::sorvi();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    EXPECT_EQ(h.caption("Start.Label1"), "Elektrische Leitungsvorgänge");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    h.click("Steuerzentrum.Command2");
    for (int q = 0; q < 50; ++q) {
        const QString p = lei(q / 5 + 1);
        ASSERT_EQ(h.activeForm(), p) << q + 1;
        // Ten seconds exceed the longest reading time of nine, so no answer counts as too fast.
        h.advance(10000);
        h.type(p + ".Text1", QString(QChar(rightLetters[q])).toLower());
        ASSERT_TRUE(h.enabled(p + ".Command1")) << q + 1;
        h.click(p + ".Command1");
    }
    ASSERT_EQ(h.activeForm(), "Lei11");
    EXPECT_EQ(h.vars().SeitenPkt, 50);
    EXPECT_EQ(h.vars().SeitenAnz, 50);
    EXPECT_EQ(h.vars().Seite, 11);

    // One wrong answer makes it 10 of 11, about 90.9 percent: below the 96 needed for a 1, hence
    // the 2 further down.
    h.click(kWalk.option(2)); // "Ionen"
    kWalk.answerRight(h, 1, 10);
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 11);
    h.answer(MsgResult::No);
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 31, 0)));
    h.click("Lei11.Command5");
    EXPECT_EQ(h.caption("Lei11.Label15"), "Zensur:   2");
    EXPECT_FALSE(h.visible("Lei11.Image1"));
    EXPECT_EQ(h.fileBytes("ZensurLei.txt"),
              "Programm Elektrische Leitungsvorg\xE4nge:    Zensur:   2\r\n\r\n12.06.2026 11:31:00\r\n");
    EXPECT_EQ(h.focus(), "Lei11.Command1");

    h.click("Lei11.Command1");
    ASSERT_EQ(h.activeForm(), "Lei50");
    EXPECT_FALSE(h.isLoaded("Lei11"));
    h.click("Lei50.Command1");
    ASSERT_EQ(h.activeForm(), "Lei11");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    // Going back to page 10 and forward again loads a new test, which can be answered from task 1.
    h.click("Lei11.Command2");
    ASSERT_EQ(h.activeForm(), "Lei10");
    h.click("Lei10.Command4");
    kWalk.answerRight(h, 1, 10);
    h.click("Lei11.Command1");
    // No keeps the program running; only Yes ends it and stores 50, here without the second line
    // that the test's own quit frame adds.
    h.answer(MsgResult::No);
    h.click("Lei50.Command3");
    EXPECT_FALSE(h.ended());
    h.answer(MsgResult::Yes);
    h.click("Lei50.Command3");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartGarnu.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

} // namespace

namespace {

// A value that names no page keeps the start screen, as in every program of the shell: a damaged
// file must not keep the learner from starting.
TEST(SorviStart, TheStartFileDecidesWhereTheProgramOpens) {
    struct Case {
        const char* what;
        QByteArray file; // empty: no start file
        const char* opens;
    };
    // Pages 1 to 11 open directly whether or not further lines follow the value. 0 and 12 lie just
    // outside that range.
    const Case cases[] = {
        {"no file", {}, "Start"},
        {"50", support::startFileBytes("50"), "Start"},
        {"1 with its points", support::startFileBytes("1", {3, 4}), "Lei1"},
        {"7", support::startFileBytes("7"), "Lei7"},
        {"10", support::startFileBytes("10"), "Lei10"},
        {"11 with its second line", support::startFileBytes("11", {0}), "Lei11"},
        {"12", support::startFileBytes("12"), "Start"},
        {"0", support::startFileBytes("0"), "Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h = support::sorvi();
        // The file must be there before the start, which reads it.
        if (!c.file.isEmpty()) h.writeFile("StartGarnu.txt", c.file);
        h.start();
        ASSERT_FALSE(h.ended());
        EXPECT_EQ(h.activeForm(), QString(c.opens));
        // Exactly one window may be loaded: a start on a later page leaves no start screen behind
        // it.
        EXPECT_EQ(h.loadedForms(), QStringList{c.opens});
    }
}

} // namespace
