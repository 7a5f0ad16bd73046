/*
 * Drives the final test on `Wid7` through the harness and compares controls, point counters and
 * written files with fixed expectations. `kWalk`, built over the ten tasks, supplies the option
 * names to click and the text blocks expected in the protocol. The short tests resume straight at
 * page 7, while the long walk begins at the start screen and keeps one harness through two
 * restarts. Points, clock and start file carry over from step to step there, so its steps can't be
 * reordered.
 */
#include "forms/file_channels.h"
#include "forms/services.h"
#include "nurbo_harness.h"
#include "support/file_lines.h"
#include "support/ten_task_walk.h"

#include <QDateTime>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using support::openWid;
using support::wid;

namespace {

using support::fileLines;

// Heads the expected protocol, which is compared byte for byte: the fifteen blanks count as much
// as the words.
const QString kHead = QString(15, ' ') + "Test Der elektrische Widerstand";

// The tasks of `Wid7` as the learner reads them, with the caption of each right option.
using Task = support::TenTaskCase;
// The leading number is an option index counted over the whole page, not within the task: option 3
// solves task 1, option 6 solves task 2. Blanks inside a text, as in `Wider-  stand`, belong to
// it.
const Task kTasks[10] = {
    {3, "U = 25 V; I = 0,1 mA  Berechne R.", "250 kOhm"},
    {6, "U = 1,6 kV; I = 40 A  Berechne R.", "40 Ohm"},
    {8, "U = 25 mV; I = 5 mA  Berechne R.", "5 Ohm"},
    {15, "Rechne 0,02 MOhm in Ohm um.", "20 000 Ohm"},
    {18, "Wie ändert sich bei Halbleitern der Wider-  stand, wenn sie abgekühlt werden?", "wird größer"},
    {21, "Wie ändert sich bei Metallen der Widerstand, wenn sie abgekühlt werden?", "wird kleiner"},
    {27, "Zwei Widerstände von je 20 Ohm sind in Reihe geschaltet. Wie groß ist ihr Gesamtwiderstand?",
     "40 Ohm"},
    {28, "Zwei Widerstände von je 20 Ohm sind parallel geschaltet. Wie groß ist ihr Gesamtwiderstand?",
     "10 Ohm"},
    {34,
     "Wie ändert sich der Widerstand eines Drahtes, dessen Länge und Quer-     schnittsfläche verdoppelt "
     "werden?",
     "bleibt gleich"},
    {36, "In einem Stromkreis gibt es Kurz- schluss. Ist dort der Widerstand ...", "besonders klein"},
};

// The 3000 matches the pause in milliseconds between tasks 5 and 6 that is measured below.
const support::TenTaskWalk kWalk{"Wid7", kTasks, 3000};

TEST(NurboFinalTest, RestartAfterTaskOneAndTaskTwoHidesTheExplanation) {
    Harness h = support::nurbo();
    openWid(h, 7);
    ASSERT_EQ(h.activeForm(), "Wid7");
    EXPECT_EQ(h.vars().Seite, 7);
    EXPECT_FALSE(h.enabled("Wid7.Command4"));
    // Option 1 is a wrong answer to task 1, so the restart button stays locked; option 3 then
    // unlocks it.
    h.click(kWalk.option(1));
    EXPECT_FALSE(h.enabled("Wid7.Command4"));
    h.click(kWalk.option(3));
    EXPECT_TRUE(h.enabled("Wid7.Command4"));
    EXPECT_TRUE(h.visible("Wid7.Image1"));
    h.click(kWalk.option(6));
    EXPECT_FALSE(h.visible("Wid7.Image1"));
    EXPECT_FALSE(h.checked("Wid7.mnuSteuer"));
    h.click("Wid7.Command4");
    EXPECT_EQ(h.activeForm(), "Wid7");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_TRUE(h.visible("Wid7.Frame1(0)"));
    EXPECT_FALSE(h.visible("Wid7.Frame1(1)"));
    EXPECT_FALSE(h.enabled("Wid7.Command4"));
}

TEST(NurboFinalTest, TaskSixFollowsThreeSecondsAfterTaskFive) {
    Harness h = support::nurbo();
    openWid(h, 7);
    for (int n = 1; n <= 5; ++n)
        h.click(kWalk.option(kTasks[n - 1].right));
    // The frame index is the task number less one, so `Frame1(5)` is task 6. One millisecond short
    // of the pause it must still be hidden.
    h.advance(2999);
    EXPECT_FALSE(h.visible("Wid7.Frame1(5)"));
    EXPECT_TRUE(h.visible("Wid7.Frame1(0)"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Wid7.Frame1(5)"));
    EXPECT_FALSE(h.visible("Wid7.Frame1(4)"));
}

TEST(NurboFinalTest, ThePageListHasSevenRowsAndTheLastStartsTheTestAnew) {
    const char* rows[7] = {"Seite 1 (Frage 1 -  5)",  "Seite 2 (Frage 6 - 10)",  "Seite 3 (Frage 11 - 15)",
                           "Seite 4 (Frage 16 - 20)", "Seite 5 (Frage 21 - 25)", "Seite 6 (Frage 26 - 30)",
                           "Seite 7 (Abschlusstest)"};
    Harness h = support::nurbo();
    openWid(h, 7);
    // Solving task 1 first gives the restart from the list something to reset.
    h.click(kWalk.option(3));
    h.menu("Wid7.mnuWo");
    EXPECT_TRUE(h.visible("Wid7.Frame2"));
    EXPECT_TRUE(h.visible("Wid7.Shape4"));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(h.caption(QString("Wid7.Label20(%1)").arg(i)), rows[i]);
    EXPECT_EQ(h.control("Wid7.Shape5").rect().top, 1830);
    h.click("Wid7.Label20(6)");
    EXPECT_EQ(h.activeForm(), "Wid7");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_FALSE(h.visible("Wid7.Frame1(1)"));
    h.menu("Wid7.mnuWo");
    h.click("Wid7.Label20(2)");
    EXPECT_EQ(h.activeForm(), "Wid3");
    EXPECT_FALSE(h.isLoaded("Wid7"));
}

TEST(NurboFinalTest, CarryOnStoresSevenAndZero) {
    Harness h = support::nurbo();
    openWid(h, 7);
    h.click("Wid7.Command3");
    h.click("Wid7.Command11");
    EXPECT_TRUE(h.ended());
    // The 7 stands in quotation marks, then a bare 0, each line ended by CR LF. A question page
    // writes two counts after its number.
    EXPECT_EQ(h.fileBytes("StartNurbo.txt"), QByteArray("\x22\x37\x22\x0D\x0A\x30\x0D\x0A"));
}

// From the start screen through the control centre, all thirty questions, the final test with its
// protocol and grade, and the closing page, to the next start.
TEST(NurboWalk, FromTheStartScreenThroughTheQuestionsAndTheTestToTheEnd) {
    // One row per page; the literals join into one string of thirty, so index 12 is question 13,
    // the third on page 3.
    const char* rightLetters = "CBBAA"
                               "CBACA"
                               "AAAAB"
                               "ACBBC"
                               "ABCAA"
                               "BCCCA";
    Harness h = support::nurbo();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    h.click("Steuerzentrum.Command2");
    for (int q = 0; q < 30; ++q) {
        const QString p = wid(q / 5 + 1);
        ASSERT_EQ(h.activeForm(), p) << q + 1;
        // Twelve seconds reach the longest reading time of the thirty questions, so the answers
        // don't bring the lock that disables the break button.
        h.advance(12000);
        h.type(p + ".Text1", QString(QChar(rightLetters[q])).toLower());
        ASSERT_TRUE(h.enabled(p + ".Command1")) << q + 1;
        if (q == 12) {
            // A break in the middle of page 3: the next start opens it again, with fresh points.
            h.click(p + ".Command3");
            h.click(p + ".Command11");
            ASSERT_TRUE(h.ended());
            EXPECT_EQ(h.fileBytes("StartNurbo.txt"),
                      QByteArray("\x22\x33\x22\x0D\x0A\x31\x33\x0D\x0A\x31\x33\x0D\x0A"));
            h.restart();
            ASSERT_EQ(h.activeForm(), "Wid3");
            EXPECT_EQ(h.caption("Wid3.Label9"), " 0 von 0");
            // Page 3 starts again at its first question, so questions 11 to 13 (indices 10 to 12)
            // are answered a second time.
            for (int again = 10; again <= 12; ++again) {
                h.advance(12000);
                h.type("Wid3.Text1", QString(QChar(rightLetters[again])));
                h.click("Wid3.Command1");
            }
            // The inner loop has already gone on to question 14; another click on `Command1` would
            // be one too many.
            continue;
        }
        h.click(p + ".Command1");
    }
    ASSERT_EQ(h.activeForm(), "Wid7");
    // Three repeated answers and seventeen from question 14 on make 20; the thirteen before the
    // break were dropped by the restart.
    EXPECT_EQ(h.vars().SeitenPkt, 20);
    EXPECT_EQ(h.vars().SeitenAnz, 20);

    h.click(kWalk.option(1)); // "2,5 kOhm"
    kWalk.answerRight(h, 1, 8);
    h.click(kWalk.option(32));
    h.click(kWalk.option(33));
    // Set after the timed pause behind task 5, so that the time stamp closing the protocol is
    // exact.
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 30, 0)));
    kWalk.answerRight(h, 9, 10);
    EXPECT_EQ(h.vars().PktRichtig, 10);
    // Ten right answers and three wrong ones: one at task 1, two at task 9.
    EXPECT_EQ(h.vars().PktGesamt, 13);
    EXPECT_EQ(h.focus(), "Wid7.Command5");
    QStringList protocol{kHead, ""};
    protocol << kWalk.block(1, {"2,5 kOhm"});
    for (int n = 2; n <= 8; ++n)
        protocol << kWalk.block(n);
    protocol << kWalk.block(9, {"sinkt auf ein Viertel", "sinkt auf die Hälfte"}) << kWalk.block(10);
    protocol << ""
             << " 10 Punkte von 13 Punkten"
             << "12.06.2026 11:30:00";
    EXPECT_EQ(h.fileBytes("TestergebnisWid.doc"), fileLines(protocol));

    // 10 of 13 with 75 % for a 2.
    h.answer(MsgResult::Yes);
    h.click("Wid7.Command5");
    ASSERT_EQ(h.activeForm(), "WidZens");
    h.click("WidZens.Command4");
    // 10 of 13 is about 76.9 %, which reaches the 75 % typed here.
    h.type("WidZens.Text2(3)", "75");
    h.click("WidZens.Command2(3)");
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 31, 0)));
    h.click("WidZens.Command1");
    ASSERT_EQ(h.activeForm(), "Wid7");
    EXPECT_EQ(h.caption("Wid7.Label15"), "Zensur:   2");
    EXPECT_TRUE(h.visible("Wid7.Label15"));
    EXPECT_EQ(h.fileBytes("ZensurWid.txt"), "Programm Der elektrische Widerstand:" + QByteArray(6, ' ') +
                                                "Zensur:   2\r\n\r\n12.06.2026 11:31:00\r\n");
    // Grading with No hides the explanation picture again.
    h.menu("Wid7.mnuSteuer");
    h.answer(MsgResult::No);
    h.click("Wid7.Command5");
    EXPECT_FALSE(h.visible("Wid7.Image1"));
    EXPECT_FALSE(h.checked("Wid7.mnuSteuer"));

    h.click("Wid7.Command1");
    ASSERT_EQ(h.activeForm(), "Wid50");
    EXPECT_FALSE(h.isLoaded("Wid7"));
    h.click("Wid50.Command1");
    ASSERT_EQ(h.activeForm(), "Wid7");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    kWalk.answerRight(h, 1, 10);
    h.click("Wid7.Command1");
    h.answer(MsgResult::Yes);
    h.click("Wid50.Command3");
    EXPECT_TRUE(h.ended());
    // A stored 50 is no page to resume, so the next start opens `Start`.
    EXPECT_EQ(h.fileBytes("StartNurbo.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

} // namespace
