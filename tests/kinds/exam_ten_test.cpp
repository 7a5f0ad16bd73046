#include "fake_course.h"
#include "support/course_checks.h"
#include "support/file_lines.h"

#include "forms/file_channels.h"

#include <QDateTime>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using support::startAt;
using support::TenTaskVariant;

namespace {

using support::fileLines;

// The right option of each made-up task: task n asks for n + n.
constexpr int kRight[10] = {0, 5, 10, 12, 17, 22, 24, 29, 34, 36};

QString option(int i) {
    return QString("Wolke_6.Option1(%1)").arg(i);
}

// Answers tasks `from` to `to` (1-based) right at the first try; waits for the second screen.
void answerRight(Harness& h, int from, int to, int secondScreenAfter = 2000) {
    for (int n = from; n <= to; ++n) {
        h.click(option(kRight[n - 1]));
        if (n == 5) h.advance(secondScreenAfter);
    }
}

// The protocol lines of task n answered right at the first try.
QStringList rightBlock(int n, const QString& verdict = "Richtig") {
    return {QString("Aufgabe %1").arg(n), QString("Wie viel ist %1 + %1?").arg(n),
            QString("    %1 - %2").arg(2 * n).arg(verdict), ""};
}

// Eight tasks right, two wrong answers on task 9, then the rest: every click counts, a wrong answer
// leaves the task open, the second screen follows after two seconds, and the protocol holds every
// answer with the points and the time of the last one.
TEST(TenTaskTest, CountsEveryAnswerAndWritesTheProtocol) {
    Harness h = support::tulmoTen(TenTaskVariant::Reference);
    startAt(h, 6);
    EXPECT_EQ(h.caption("Wolke_6"), "Wetterkunde - Abschlusstest" + QString(12, ' ') + "Seite 6");
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(0)"));
    EXPECT_FALSE(h.visible("Wolke_6.Frame1(1)"));
    EXPECT_TRUE(h.visible("Wolke_6.Image3"));
    EXPECT_FALSE(h.enabled("Wolke_6.Command4"));

    h.click(option(1)); // "3": wrong
    EXPECT_TRUE(h.enabled("Wolke_6.Frame1(0)"));
    EXPECT_TRUE(h.visible("Wolke_6.Image3"));
    EXPECT_EQ(h.caption("Wolke_6.Label16(1)"), "Falsch");
    EXPECT_EQ(h.backColor("Wolke_6.Label14(1)"), 0x000000FFu);
    EXPECT_TRUE(h.visible("Wolke_6.Label14(1)"));
    EXPECT_FALSE(h.visible("Wolke_6.Frame1(1)"));
    EXPECT_EQ(h.caption("Wolke_6.Label12"), "1");
    h.click(option(0));
    EXPECT_FALSE(h.enabled("Wolke_6.Frame1(0)"));
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(1)"));
    EXPECT_FALSE(h.visible("Wolke_6.Image3")); // the picture below task 1 is gone
    EXPECT_EQ(h.backColor("Wolke_6.Label14(0)"), 0x0080FF80u);
    EXPECT_EQ(h.caption("Wolke_6.Label10"), "1");
    EXPECT_EQ(h.caption("Wolke_6.Label12"), "2");
    EXPECT_FALSE(h.enabled("Wolke_6.Command4")); // the restart waits for the end here

    answerRight(h, 2, 4);
    h.click(option(17));
    EXPECT_FALSE(h.visible("Wolke_6.Frame1(5)"));
    h.advance(1999);
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(4)"));
    EXPECT_FALSE(h.visible("Wolke_6.Frame1(5)"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(5)"));
    for (int t = 0; t < 5; ++t)
        EXPECT_FALSE(h.visible(QString("Wolke_6.Frame1(%1)").arg(t))) << t;
    EXPECT_EQ(h.control("Wolke_6.Frame1(5)").rect().top, 960);
    EXPECT_FALSE(h.program().form("Wolke_6").ctl<forms::Timer>("Timer1").timerEnabled());
    EXPECT_EQ(h.vars().AufgNr, 5);

    answerRight(h, 6, 8);
    EXPECT_EQ(h.caption("Wolke_6.Label7"), "8");
    EXPECT_EQ(h.caption("Wolke_6.Label9"), "9");
    h.click(option(32));
    EXPECT_EQ(h.caption("Wolke_6.Label7"), "8");
    EXPECT_EQ(h.caption("Wolke_6.Label9"), "10");
    h.click(option(33));
    EXPECT_EQ(h.caption("Wolke_6.Label9"), "11");
    h.click(option(34));
    EXPECT_EQ(h.caption("Wolke_6.Label7"), "9");
    EXPECT_EQ(h.caption("Wolke_6.Label9"), "12");
    EXPECT_EQ(h.caption("Wolke_6.Label6"), "9");
    EXPECT_EQ(h.caption("Wolke_6.Label12"), "3");

    h.clock().set(QDateTime(QDate(2026, 4, 1), QTime(9, 15, 30)));
    h.click(option(36));
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 13);
    EXPECT_FALSE(h.enabled("Wolke_6.Frame1(9)"));
    EXPECT_EQ(h.focus(), "Wolke_6.Command5");
    for (const char* b : {"Command1", "Command4", "Command5"}) {
        EXPECT_TRUE(h.enabled(QString("Wolke_6.") + b)) << b;
        EXPECT_EQ(h.backColor(QString("Wolke_6.") + b), 0x00E0E0E0u) << b;
    }
    EXPECT_TRUE(h.shown("Wolke_6.Command7"));
    EXPECT_FALSE(h.visible("Wolke_6.Label17"));

    QStringList expected = {QString(15, ' ') + "Test Wetterkunde",
                            "",
                            "Aufgabe 1",
                            "Wie viel ist 1 + 1?",
                            "    3 - Falsch",
                            "    2 - Richtig",
                            ""};
    for (int n = 2; n <= 8; ++n)
        expected << rightBlock(n);
    expected << "Aufgabe 9"
             << "Wie viel ist 9 + 9?"
             << "    16 - Falsch"
             << "    17 - Falsch"
             << "    18 - Richtig"
             << "";
    expected << rightBlock(10) << ""
             << " 10 Punkte von 13 Punkten"
             << "01.04.2026 09:15:30";
    EXPECT_EQ(h.fileBytes("TestergebnisWetter.doc"), fileLines(expected));
}

// The protocol is a log on one channel: a test left unfinished keeps it open, so the next attempt
// follows it in the same file; a window closed over the page repeats nothing; after the end a new
// test empties the file.
TEST(TenTaskTest, ProtocolChannelKeepsAbandonedAttemptsAndEmptiesAfterTheEnd) {
    Harness h = support::tulmoTen(TenTaskVariant::Reference);
    startAt(h, 6);
    h.click(option(0));
    h.click(option(4)); // wrong on task 2
    h.menu("Wolke_6.mnuAWeise");
    h.click("ArbWei.Command1");
    ASSERT_EQ(h.activeForm(), "Wolke_6");
    h.click(option(5));
    const QStringList firstAttempt = {QString(15, ' ') + "Test Wetterkunde",
                                      "",
                                      "Aufgabe 1",
                                      "Wie viel ist 1 + 1?",
                                      "    2 - Richtig",
                                      "",
                                      "Aufgabe 2",
                                      "Wie viel ist 2 + 2?",
                                      "    3 - Falsch",
                                      "    4 - Richtig",
                                      ""};
    EXPECT_EQ(h.fileBytes("TestergebnisWetter.doc"), fileLines(firstAttempt));

    // Leaving with "<<" and coming back by the tree starts a new test after the old lines.
    h.click("Wolke_6.Command2");
    ASSERT_EQ(h.activeForm(), "Wolke_4");
    h.menu("Wolke_4.mnuWo");
    h.clickNode("Wolke_4.TreeView1", 4);
    ASSERT_EQ(h.activeForm(), "Wolke_6");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_EQ(h.caption("Wolke_6.Label9"), "0");
    h.click(option(0));
    QStringList both = firstAttempt;
    both << QString(15, ' ') + "Test Wetterkunde"
         << "" << rightBlock(1);
    EXPECT_EQ(h.fileBytes("TestergebnisWetter.doc"), fileLines(both));

    answerRight(h, 2, 10);
    h.click("Wolke_6.Command4");
    ASSERT_EQ(h.activeForm(), "Wolke_6");
    EXPECT_FALSE(h.enabled("Wolke_6.Command4"));
    EXPECT_EQ(h.vars().PktRichtig, 0);
    h.click(option(1));
    EXPECT_EQ(h.fileBytes("TestergebnisWetter.doc"),
              fileLines({QString(15, ' ') + "Test Wetterkunde", "", "Aufgabe 1", "Wie viel ist 1 + 1?",
                         "    3 - Falsch"}));
}

// The grade: "Nein" grades at once, "Ja" opens the grading page, whose closing grades; the grade
// file holds the title, the grade in the next print zone and the date.
TEST(TenTaskTest, GradesOnThePageAndInTheGradeFile) {
    Harness h = support::tulmoTen(TenTaskVariant::Reference);
    startAt(h, 6);
    h.click(option(1));
    h.click(option(2));
    answerRight(h, 1, 10); // 10 right of 12
    h.answer(MsgResult::No);
    h.click("Wolke_6.Command5");
    ASSERT_EQ(h.boxes().asked.size(), 1u);
    EXPECT_EQ(h.boxes().asked[0].text, "Punkttabelle anzeigen bzw. ändern?");
    EXPECT_EQ(h.boxes().asked[0].title, "Punktetabelle für Zensierung");
    EXPECT_TRUE(h.boxes().asked[0].secondIsDefault);
    EXPECT_EQ(h.caption("Wolke_6.Label15"), "Zensur:   2");
    EXPECT_TRUE(h.shown("Wolke_6.Label15"));
    EXPECT_FALSE(h.visible("Wolke_6.Image1"));
    EXPECT_FALSE(h.checked("Wolke_6.mnuSteuer"));
    EXPECT_EQ(h.focus(), "Wolke_6.Command1");
    // "Programm Wetterkunde: " ends in column 22; the grade begins in column 29.
    EXPECT_EQ(h.fileBytes("ZensurWetter.txt"),
              "Programm Wetterkunde: " + QByteArray(6, ' ') + "Zensur:   2\r\n05.03.2026 14:07:11\r\n");

    h.vars().Grenze2 = 85; // 83 % is below it now
    h.answer(MsgResult::Yes);
    h.click("Wolke_6.Command5");
    ASSERT_EQ(h.activeForm(), "WolkeZens");
    h.click("WolkeZens.Command1");
    ASSERT_EQ(h.activeForm(), "Wolke_6");
    EXPECT_EQ(h.caption("Wolke_6.Label15"), "Zensur:   3");
    EXPECT_TRUE(h.fileBytes("ZensurWetter.txt").contains("Zensur:   3\r\n"));

    // On to the closing page; a grade asked for now shows on no page and creates none.
    h.click("Wolke_6.Command1");
    ASSERT_EQ(h.activeForm(), "Wolke_50");
    EXPECT_FALSE(h.isLoaded("Wolke_6"));
    h.vars().Grenze2 = 80;
    h.program().Zensieren();
    EXPECT_FALSE(h.isLoaded("Wolke_6"));
    EXPECT_TRUE(h.fileBytes("ZensurWetter.txt").contains("Zensur:   2\r\n"));
    // "Zurück" brings a fresh test.
    h.click("Wolke_50.Command1");
    ASSERT_EQ(h.activeForm(), "Wolke_6");
    EXPECT_FALSE(h.visible("Wolke_6.Label15"));
    EXPECT_TRUE(h.visible("Wolke_6.Image3"));
    EXPECT_EQ(h.vars().PktGesamt, 0);
    // With no answer there is no grade.
    h.program().Zensieren();
    EXPECT_FALSE(h.visible("Wolke_6.Label15"));
}

// The counters stop at the largest 16-bit value instead of turning negative.
TEST(TenTaskTest, CountersStopAtTheirLargestValue) {
    Harness h = support::tulmoTen(TenTaskVariant::Reference);
    startAt(h, 6);
    h.vars().PktGesamt = 32767;
    h.vars().PktRichtig = 32767;
    h.click(option(0));
    EXPECT_EQ(h.vars().PktGesamt, 32767);
    EXPECT_EQ(h.vars().PktRichtig, 32767);
    EXPECT_EQ(h.caption("Wolke_6.Label9"), "32767");
}

// Printing sends the whole protocol to the printer and ends; without a printer the learner is told
// before the end.
TEST(TenTaskTest, PrintsTheProtocolAndEnds) {
    for (bool printer : {true, false}) {
        Harness h = support::tulmoTen(TenTaskVariant::Reference);
        startAt(h, 6);
        h.printer().available = printer;
        answerRight(h, 1, 10);
        if (!printer) h.answer(MsgResult::Ok);
        h.click("Wolke_6.Command7");
        EXPECT_TRUE(h.ended());
        if (printer) {
            EXPECT_EQ(h.printer().printed.size(), 46) << "45 lines and the final line end";
            EXPECT_EQ(h.printer().printed.first(), QString(15, ' ') + "Test Wetterkunde");
            EXPECT_EQ(h.printer().font, "Arial");
            EXPECT_EQ(h.printer().left, 20);
            EXPECT_EQ(h.printer().top, 10);
            EXPECT_TRUE(h.boxes().asked.empty());
        } else {
            ASSERT_EQ(h.boxes().asked.size(), 1u);
            EXPECT_TRUE(h.boxes().asked[0].text.contains("nicht gedruckt"));
        }
    }
}

// Once the test is done the print button shows and stays, in front of the button explanation and
// of its hint where their places meet: the end of the test leaves the explanation and its tick as
// they are, the menu switches the explanation alone, and "Nein" to the grade question hides the
// explanation and clears its tick, never the button.
TEST(TenTaskTest, ThePrintButtonStaysOnceTheTestIsDone) {
    Harness h = support::tulmoTen(TenTaskVariant::Reference);
    startAt(h, 6);
    EXPECT_TRUE(h.shown("Wolke_6.Image1"));
    answerRight(h, 1, 10);
    EXPECT_TRUE(h.shown("Wolke_6.Command7"));
    EXPECT_TRUE(h.shown("Wolke_6.Image1"));
    EXPECT_TRUE(h.checked("Wolke_6.mnuSteuer"));
    EXPECT_TRUE(h.inFront("Wolke_6.Command7", "Wolke_6.Image1"));
    EXPECT_TRUE(h.inFront("Wolke_6.Command7", "Wolke_6.Label21"));

    h.menu("Wolke_6.mnuSteuer");
    EXPECT_FALSE(h.visible("Wolke_6.Image1"));
    EXPECT_FALSE(h.checked("Wolke_6.mnuSteuer"));
    EXPECT_TRUE(h.shown("Wolke_6.Command7"));
    h.menu("Wolke_6.mnuSteuer");
    EXPECT_TRUE(h.shown("Wolke_6.Image1"));
    EXPECT_TRUE(h.checked("Wolke_6.mnuSteuer"));
    EXPECT_TRUE(h.shown("Wolke_6.Command7"));

    // Explanation on, grade, "Nein": the grade shows, the explanation goes, the button stays.
    h.answer(MsgResult::No);
    h.click("Wolke_6.Command5");
    EXPECT_TRUE(h.shown("Wolke_6.Label15"));
    EXPECT_FALSE(h.visible("Wolke_6.Image1"));
    EXPECT_FALSE(h.checked("Wolke_6.mnuSteuer"));
    EXPECT_TRUE(h.shown("Wolke_6.Command7"));
    h.menu("Wolke_6.mnuSteuer");
    EXPECT_TRUE(h.shown("Wolke_6.Image1"));
    EXPECT_TRUE(h.shown("Wolke_6.Command7"));
}

// The explanation's timers run after the end of the test as before it: the explanation goes and
// the hint shows for its time, behind the print button.
TEST(TenTaskTest, TheButtonHintShowsBehindThePrintButton) {
    Harness h = support::tulmoTen(TenTaskVariant::Reference);
    startAt(h, 6);
    answerRight(h, 1, 10);
    h.advance(8000);
    EXPECT_FALSE(h.visible("Wolke_6.Image1"));
    EXPECT_FALSE(h.checked("Wolke_6.mnuSteuer"));
    EXPECT_TRUE(h.shown("Wolke_6.Label21"));
    EXPECT_TRUE(h.shown("Wolke_6.Command7"));
    h.advance(8000);
    EXPECT_FALSE(h.visible("Wolke_6.Label21"));
    EXPECT_TRUE(h.shown("Wolke_6.Command7"));
}

// The quit frame writes the page value alone, or 50 and a 0; the later courses also the position.
TEST(TenTaskTest, QuitFrameWritesTheStartFile) {
    struct Case {
        TenTaskVariant variant;
        const char* button;
        QByteArray bytes;
    };
    const Case cases[] = {
        {TenTaskVariant::Reference, "Command10", QByteArray("\"50\"\r\n0\r\n")},
        {TenTaskVariant::Reference, "Command11", QByteArray("\"6\"\r\n")},
        {TenTaskVariant::Later, "Command10", QByteArray("\"50\"\r\n0\r\n")},
        {TenTaskVariant::Later, "Command11", QByteArray("\"9\"\r\n3\r\n")},
    };
    for (const Case& c : cases) {
        Harness h = support::tulmoTen(c.variant);
        startAt(h, 6);
        h.vars().AbbrAufg = 3;
        h.click("Wolke_6.Command3");
        EXPECT_TRUE(h.shown("Wolke_6.Frame10"));
        EXPECT_TRUE(h.visible("Wolke_6.Picture10"));
        h.click(QString("Wolke_6.") + c.button);
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartTulmo.txt"), c.bytes) << c.button;
    }
}

// The options of the later courses on one page: a page list of label rows, the second screen
// after three seconds, the restart after task 1, the explanation gone after task 2, figures that
// follow the tasks, pictures as options with names of their own, a picture in a task frame, two
// right options in one task, lower-case verdicts, other names and places, their own menus, a
// shorter protocol ending and a grade file with an empty line.
TEST(TenTaskTest, LaterCoursesOptions) {
    Harness h = support::tulmoTen(TenTaskVariant::Later);
    startAt(h, 6);
    EXPECT_EQ(h.program().form("Wolke_6").find("TreeView1"), nullptr);
    EXPECT_NE(h.program().form("Wolke_6").menu("mnuWo"), nullptr);
    EXPECT_EQ(h.menuItem("Wolke_6.mnuAns").caption(), "&Ansicht");
    EXPECT_EQ(h.caption("Wolke_6.Label18"), "Abschlusstest");
    EXPECT_EQ(h.caption("Wolke_6.Label19"), "Ich möchte beim nächsten Programmstart ...");
    EXPECT_EQ(h.caption("Wolke_6.Label11(1)"), "von");
    EXPECT_EQ(h.control("Wolke_6.Option1(0)").rect().left, 3240);
    EXPECT_EQ(h.control("Wolke_6.Option1(20)").rect().left, 3960);
    EXPECT_TRUE(h.visible("Wolke_6.Image4")); // in the frame of task 4
    EXPECT_EQ(h.control("Wolke_6.Image4").container(), &h.control("Wolke_6.Frame1(3)"));
    // The menu bar: "Ansicht", an item that opens a window, a menu of windows, "Wo bin ich?", "Info".
    QStringList bar;
    for (const auto& m : h.program().form("Wolke_6").menus())
        if (!m->parent()) bar << m->name();
    EXPECT_EQ(bar, QStringList({"mnuAns", "mnuPr", "mnuURZ", "mnuWo", "mnuInfo"}));
    h.menu("Wolke_6.mnuPr");
    EXPECT_EQ(h.activeForm(), "Voraus");
    h.click("Voraus.Command1");
    h.menu("Wolke_6.mnuURZ1");
    EXPECT_EQ(h.activeForm(), "Autor");
    h.click("Autor.Command1");

    EXPECT_TRUE(h.visible("Wolke_6.Picture1(0)"));
    h.click(option(1));
    EXPECT_EQ(h.caption("Wolke_6.Label16(1)"), "falsch");
    EXPECT_FALSE(h.enabled("Wolke_6.Command4"));
    h.click(option(0));
    EXPECT_EQ(h.caption("Wolke_6.Label16(0)"), "richtig");
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(1)"));
    EXPECT_TRUE(h.enabled("Wolke_6.Command4"));
    EXPECT_EQ(h.backColor("Wolke_6.Command4"), 0x00E0E0E0u);
    EXPECT_FALSE(h.visible("Wolke_6.Picture1(0)"));
    EXPECT_TRUE(h.visible("Wolke_6.Picture1(1)"));
    EXPECT_TRUE(h.visible("Wolke_6.Image1"));
    h.click(option(5));
    EXPECT_FALSE(h.visible("Wolke_6.Image1"));
    EXPECT_FALSE(h.checked("Wolke_6.mnuSteuer"));
    EXPECT_FALSE(h.visible("Wolke_6.Picture1(1)"));
    h.click(option(10));
    h.click(option(12));
    h.click(option(17));
    h.advance(2999);
    EXPECT_FALSE(h.visible("Wolke_6.Frame1(5)"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(5)"));
    EXPECT_TRUE(h.visible("Wolke_6.Picture1(2)"));
    h.advance(10000); // the timer stopped itself: nothing comes again
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(5)"));
    h.click(option(22));
    h.click(option(24));

    // Task 8: the picture stands for its option; the protocol names it.
    EXPECT_EQ(h.control("Wolke_6.Option1(30)").rect().width, 240);
    h.click("Wolke_6.Image3(0)");
    EXPECT_TRUE(static_cast<forms::OptionButton&>(h.control("Wolke_6.Option1(29)")).value());
    EXPECT_EQ(h.caption("Wolke_6.Label16(29)"), "richtig");
    h.click(option(34));
    h.clock().set(QDateTime(QDate(2026, 4, 1), QTime(9, 15, 30)));
    h.click(option(37)); // the second of two right options
    EXPECT_EQ(h.focus(), "Wolke_6.Command5");
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 11);

    QStringList expected = {QString(15, ' ') + "Test Wetterkunde",
                            "",
                            "Aufgabe 1",
                            "Wie viel ist 1 + 1?",
                            "    3 - falsch",
                            "    2 - richtig",
                            ""};
    for (int n = 2; n <= 7; ++n)
        expected << rightBlock(n, "richtig");
    expected << "Aufgabe 8"
             << "Wie viel ist 8 + 8?"
             << "     I2 - richtig"
             << "";
    expected << rightBlock(9, "richtig");
    expected << "Aufgabe 10"
             << "Wie viel ist 10 + 10?"
             << "    21 - richtig"
             << "";
    expected << " 10 Punkte von 11 Punkten"
             << "01.04.2026 09:15:30";
    EXPECT_EQ(h.fileBytes("TestergebnisWetter.doc"), fileLines(expected));

    h.answer(MsgResult::No);
    h.click("Wolke_6.Command5");
    EXPECT_EQ(h.fileBytes("ZensurWetter.txt"),
              "Programm Wetterkunde: " + QByteArray(6, ' ') + "Zensur:   2\r\n\r\n01.04.2026 09:15:30\r\n");
}

// A figure box stands in front of the task frames: task 4's figure lies over the solved frames of
// tasks 2 and 3 and reaches into its own, and every frame stays shown under it.
TEST(TenTaskTest, AFigureStandsInFrontOfTheFramesItCovers) {
    Harness h = support::tulmoTen(TenTaskVariant::Later);
    startAt(h, 6);
    answerRight(h, 1, 3, 3000);
    EXPECT_TRUE(h.shown("Wolke_6.Picture1(3)"));
    for (int t = 0; t < 4; ++t) {
        const QString frame = QString("Wolke_6.Frame1(%1)").arg(t);
        EXPECT_TRUE(h.shown(frame)) << t;
        EXPECT_EQ(h.enabled(frame), t == 3) << t;
        if (t > 0) {
            EXPECT_TRUE(h.inFront("Wolke_6.Picture1(3)", frame)) << t;
        }
    }

    h.click(option(13)); // wrong: the task and its figure stay
    EXPECT_TRUE(h.visible("Wolke_6.Picture1(3)"));
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(1)"));

    h.click(option(12));
    EXPECT_FALSE(h.visible("Wolke_6.Picture1(3)"));
    for (int t = 0; t < 5; ++t)
        EXPECT_TRUE(h.visible(QString("Wolke_6.Frame1(%1)").arg(t))) << t;
    EXPECT_EQ(h.vars().PktRichtig, 4);
    EXPECT_EQ(h.vars().PktGesamt, 5);

    // The second screen hides the first screen's frames for good.
    h.click(option(17));
    h.advance(3000);
    for (int t = 0; t < 5; ++t)
        EXPECT_FALSE(h.visible(QString("Wolke_6.Frame1(%1)").arg(t))) << t;
    EXPECT_TRUE(h.visible("Wolke_6.Frame1(5)"));
}

// A picture option chosen after a wrong answer is written under the task head no more: four
// blanks; a course without a page list has no "Wo bin ich?".
TEST(TenTaskTest, PictureOptionAfterAWrongAnswerAndNoPageList) {
    Harness h = support::tulmoTen(TenTaskVariant::NoList);
    startAt(h, 6);
    EXPECT_EQ(h.program().form("Wolke_6").menu("mnuWo"), nullptr);
    EXPECT_EQ(h.program().form("Wolke_6").find("TreeView1"), nullptr);
    for (int i : {0, 5, 10, 12, 17})
        h.click(option(i));
    h.advance(3000);
    for (int i : {22, 24})
        h.click(option(i));
    h.click("Wolke_6.Image3(1)"); // "Iges": wrong
    h.click(option(28));          // "15": wrong
    h.click("Wolke_6.Image3(0)");
    const QByteArray protocol = h.fileBytes("TestergebnisWetter.doc");
    EXPECT_TRUE(protocol.endsWith(fileLines({"Aufgabe 8", "Wie viel ist 8 + 8?", "    Iges - falsch",
                                             "    15 - falsch", "    I2 - richtig", ""})))
        << protocol.toStdString();
}

} // namespace
