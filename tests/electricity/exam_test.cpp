/*
 * Drives the final test of an electricity course through a simulated desktop and checks what the
 * learner sees and which bytes reach the disk. Dalo_34 takes five typed answers, Dalo_34A takes
 * five multiple-choice tasks, and Dalo_50 closes the run. The score lives in PktRichtig and
 * PktGesamt, which both parts update and the grading reads. Each check also adds to the protocol
 * file, so the order of the answers decides its contents. Apart from the grade table, each test
 * builds its own harness and opens the test through kWalk, so no score or file passes from one
 * test to another.
 */
#include "exam_walk.h"

#include "forms/file_channels.h"
#include "forms/pictures.h"
#include "kinds/exam.h"
#include "support/course_checks.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using namespace exam_walk;

namespace {

TEST(FinalTest, WholeWalkFromStartToClosingPageAndNextStart) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    EXPECT_EQ(h.caption("Dalo_34"), forms::spaced("Elektrizitätslehre: Abschlusstest", 112, "Seite 34"));
    // The title has 33 characters and the page number 8; with the 112 passed to forms::spaced that
    // makes 153, so the number is the count of blanks between the two and not the total width.
    EXPECT_EQ(h.caption("Dalo_34").size(), 153);
    EXPECT_EQ(h.vars().Seite, 34);
    EXPECT_EQ(h.vars().Kapitel, 8);

    // First test part: three right, two wrong.
    kWalk.answer(h, 0, "231 Ohm");
    // Wrong only because of the small unit letter; task 4 below is wrong only because of its
    // decimal point. Both stay in the protocol as typed, without their blanks.
    kWalk.answer(h, 1, "122 w");
    kWalk.answer(h, 2, "5,130 A");
    kWalk.answer(h, 3, "3.44 Ohm");
    kWalk.answer(h, 4, "R = 32 kOhm");
    EXPECT_EQ(h.caption("Dalo_34.Label7"), "3");
    EXPECT_EQ(h.caption("Dalo_34.Label9"), "5");
    // The second part is loaded but hidden from the first part on, because each check there
    // already writes its square and the totals into it. It becomes the active form only after the
    // two-second pause.
    EXPECT_TRUE(h.isLoaded("Dalo_34A"));
    EXPECT_FALSE(h.program().form("Dalo_34A").visible());
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Dalo_34A");
    EXPECT_FALSE(h.isLoaded("Dalo_34"));
    // The first part's squares and totals arrived in the second.
    const std::uint32_t squares[5] = {0x0080FF80, 0x000000FF, 0x0080FF80, 0x000000FF, 0x0080FF80};
    // Each task owns four consecutive squares on this page, so the typed tasks use the first of
    // each group: 0, 4, 8, 12 and 16. The options of tasks 6 to 10 follow from 20 on.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(h.backColor(QString("Dalo_34A.Label14(%1)").arg(4 * r)), squares[r]) << r;
    EXPECT_EQ(h.caption("Dalo_34A.Label9"), "5");

    // Second test part: a wrong try in tasks 6 and 9; an information window in the middle of task 9.
    kWalk.pick(h, 21);
    kWalk.pick(h, 20);
    kWalk.pick(h, 27);
    // The picture belongs to task 8 alone: the right answer to task 7 brings it up and the right
    // answer to task 8 takes it away.
    EXPECT_TRUE(h.shown("Dalo_34A.Picture1"));
    kWalk.pick(h, 31);
    EXPECT_FALSE(h.visible("Dalo_34A.Picture1"));
    kWalk.pick(h, 33);
    // Returning from the information window activates the page again in the middle of a task. The
    // right answer that follows must still join the lines of task 9, without a second heading in
    // the protocol.
    h.menu("Dalo_34A.mnuAutor");
    h.click("Autor.Command1");
    ASSERT_EQ(h.activeForm(), "Dalo_34A");
    kWalk.pick(h, 32);
    // The last right answer closes the protocol with the score and the time, so the clock has to
    // be set before this pick and not before the file is read.
    h.clock().set(QDateTime(QDate(2026, 3, 5), QTime(14, 31, 2)));
    kWalk.pick(h, 37);
    // Part one gave 3 right of 5. The seven picks add 5 right and 2 wrong, which makes 8 of 12.
    EXPECT_EQ(h.vars().PktRichtig, 8);
    EXPECT_EQ(h.vars().PktGesamt, 12);
    EXPECT_EQ(h.focus(), "Dalo_34A.Command5");
    EXPECT_TRUE(h.shown("Dalo_34A.Command7"));
    EXPECT_FALSE(h.visible("Dalo_34A.Label17"));
    EXPECT_FALSE(h.visible("Dalo_34A.Label15"));

    // The whole file is compared byte by byte, blank lines included. Typed answers are indented by
    // six blanks and chosen options by four. The score line has one blank between the 8 and
    // \"von\", while the grade file has two, so the two lines can't share one text.
    const QByteArray protocol = fileLines({
        blanks(12) + "Test Elektrizitätslehre",
        "",
        "Aufgabe 1",
        kText[0],
        blanks(6) + "231Ohm - Richtig",
        "",
        "Aufgabe 2",
        kText[1],
        blanks(6) + "122w - Falsch",
        "",
        "Aufgabe 3",
        kText[2],
        blanks(6) + "5,130A - Richtig",
        "",
        "Aufgabe 4",
        kText[3],
        blanks(6) + "3.44Ohm - Falsch",
        "",
        "Aufgabe 5",
        kText[4],
        blanks(6) + "R=32kOhm - Richtig",
        "",
        "Aufgabe 6",
        kText[5],
        "    gleiche Spannung - Falsch",
        "    halbe Spannung - Richtig",
        "",
        "Aufgabe 7",
        kText[6],
        "    das Vierfache - Richtig",
        "",
        "Aufgabe 8",
        kText[7],
        "    von einem Heißleiter (Halbleiter) - Richtig",
        "",
        "Aufgabe 9",
        kText[8],
        "    6 V - Falsch",
        "    3 V - Richtig",
        "",
        "Aufgabe 10",
        kText[9],
        "    p - Leitung - Richtig",
        "",
        "",
        " 8 von  12 ",
        "05.03.2026 14:31:02",
    });
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), protocol);

    // Grade with the default scale: 8 of 12 is 67 %.
    h.clock().set(QDateTime(QDate(2026, 3, 5), QTime(14, 32, 0)));
    // The reply has to be queued before the click, because the question comes up while the click
    // is being handled. No skips the scale window and grades at once.
    h.answer(MsgResult::No);
    h.click("Dalo_34A.Command5");
    ASSERT_EQ(h.boxes().asked.size(), 1u);
    EXPECT_EQ(h.boxes().asked[0].text, "Punkttabelle anzeigen bzw. ändern?");
    EXPECT_EQ(h.boxes().asked[0].title, "Punktetabelle für Zensierung");
    EXPECT_TRUE(h.boxes().asked[0].secondIsDefault);
    EXPECT_EQ(h.boxes().asked[0].icon, forms::MsgIcon::Question);
    // 8 of 12 is about 66.7 %, which reaches the limit of 60 for grade 3 but not the 80 for grade
    // 2.
    EXPECT_EQ(h.caption("Dalo_34A.Label15"), "Zensur:   3");
    EXPECT_TRUE(h.shown("Dalo_34A.Label15"));
    EXPECT_EQ(h.focus(), "Dalo_34A.Command1");
    const QByteArray gradeTitle = forms::toCp1252("Programm Elektrizitätslehre:");
    EXPECT_EQ(h.fileBytes("ZensurELehre.txt"),
              gradeTitle + QByteArray(14, ' ') +
                  "Zensur:   3\r\n\r\n 8  von  12 \r\n05.03.2026 14:32:00\r\n");

    // Grade again with a changed scale.
    h.answer(MsgResult::Yes);
    h.click("Dalo_34A.Command5");
    ASSERT_EQ(h.activeForm(), "ELehreZens");
    h.click("ELehreZens.Command4");
    // The boxes run from the limit for grade 5 to the limit for grade 1, so index 3 is Grenze2.
    // The percent sign in \"60%\" is tolerated and the value becomes 60. The same 66.7 % now
    // reaches 60 but not 90, which gives grade 2.
    const char* scale[5] = {"10", "20", "30", "60%", "90"};
    for (int i = 0; i < 5; ++i) {
        h.type(QString("ELehreZens.Text2(%1)").arg(i), scale[i]);
        h.click(QString("ELehreZens.Command2(%1)").arg(i));
    }
    EXPECT_EQ(h.vars().Grenze2, 60);
    h.clock().set(QDateTime(QDate(2026, 3, 6), QTime(8, 5, 7)));
    h.click("ELehreZens.Command1");
    EXPECT_FALSE(h.isLoaded("ELehreZens"));
    EXPECT_EQ(h.caption("Dalo_34A.Label15"), "Zensur:   2");
    EXPECT_EQ(h.focus(), "Dalo_34A.Command1");
    // Grading again replaces the file: only the new grade and the new time are in it, not the
    // earlier entry.
    EXPECT_EQ(h.fileBytes("ZensurELehre.txt"),
              gradeTitle + QByteArray(14, ' ') +
                  "Zensur:   2\r\n\r\n 8  von  12 \r\n06.03.2026 08:05:07\r\n");

    // Closing page, back to the first test part in its design state, then the end.
    h.click("Dalo_34A.Command1");
    ASSERT_EQ(h.activeForm(), "Dalo_50");
    EXPECT_FALSE(h.isLoaded("Dalo_34A"));
    h.click("Dalo_50.Command1");
    ASSERT_EQ(h.activeForm(), "Dalo_34");
    EXPECT_FALSE(h.isLoaded("Dalo_50"));
    EXPECT_TRUE(h.visible("Dalo_34.Frame1(0)"));
    EXPECT_FALSE(h.visible("Dalo_34.Frame1(1)"));
    // An empty box shows that the page was built anew, since the first run had left an evaluated
    // answer in it.
    EXPECT_EQ(h.text(kWalk.box(0)), "");
    h.click("Dalo_34.Command7");
    ASSERT_EQ(h.activeForm(), "Dalo_50");
    h.answer(MsgResult::Yes);
    h.click("Dalo_50.Command3");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), support::startFileBytes("50"));
    // The test was opened a second time and left without a check. The protocol is still the same,
    // so opening the page alone writes no heading; lines come only with an answer.
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), protocol);
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

TEST(FinalTestPartOne, DesignStateAndButtonExplanationTimers) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    EXPECT_TRUE(h.visible("Dalo_34.Frame1(0)"));
    for (int k = 1; k < 5; ++k)
        EXPECT_FALSE(h.visible(QString("Dalo_34.Frame1(%1)").arg(k)));
    EXPECT_FALSE(h.enabled("Dalo_34.Command6"));
    EXPECT_FALSE(h.enabled("Dalo_34.Command1"));
    EXPECT_TRUE(h.visible("Dalo_34.Image2"));
    EXPECT_TRUE(h.checked("Dalo_34.mnuSteuer"));
    EXPECT_EQ(h.caption("Dalo_34.Label2(1)"), kText[1]);
    // The picture stays for exactly 8000 ms. Stopping one millisecond short and then adding the
    // last one pins the limit from both sides.
    h.advance(7999);
    EXPECT_TRUE(h.visible("Dalo_34.Image2"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Dalo_34.Image2"));
    EXPECT_FALSE(h.checked("Dalo_34.mnuSteuer"));
    EXPECT_TRUE(h.visible("Dalo_34.Label20"));
    // The hint takes the picture's place for another 8000 ms. Only this first, automatic round
    // leads on to the hint; opening the explanation from the menu doesn't start it again.
    h.advance(8000);
    EXPECT_FALSE(h.visible("Dalo_34.Label20"));
    h.menu("Dalo_34.mnuSteuer");
    EXPECT_TRUE(h.visible("Dalo_34.Image2"));
    EXPECT_TRUE(h.checked("Dalo_34.mnuSteuer"));
    h.advance(60000); // the hint does not come back
    EXPECT_FALSE(h.visible("Dalo_34.Label20"));
}

using support::TypedCase;

class TypedAnswers : public testing::TestWithParam<TypedCase> {};

// A typed answer loses all its blanks and gets a single one in front, and that form must equal an
// accepted answer exactly: \" 2 3 1 O h m\" becomes \" 231Ohm\" and counts, \" 231ohm\" doesn't.
TEST_P(TypedAnswers, AreNormalisedAndComparedExactly) {
    const TypedCase c = GetParam();
    Harness h = support::amvic();
    kWalk.openTest(h);
    // Tasks open one after the other, so the earlier ones are passed first. \"x\" is wrong in each
    // of them, which keeps the count of right answers at zero until the task under test.
    for (int k = 0; k < c.task; ++k)
        kWalk.answer(h, k, "x");
    // The check button starts disabled and typing enables it. To check an empty box, a character
    // is typed and deleted again, which leaves the button usable. The result is the leading blank
    // alone, counted as wrong.
    if (QString(c.typed).isEmpty()) {
        h.type(kWalk.box(c.task), "x");
        h.key(kWalk.box(c.task), Qt::Key_Backspace);
        ASSERT_EQ(h.text(kWalk.box(c.task)), "");
        h.click("Dalo_34.Command6");
    } else {
        kWalk.answer(h, c.task, c.typed);
    }
    const QString task = QString::number(c.task);
    EXPECT_EQ(h.text(kWalk.box(c.task)), c.shownAfter);
    EXPECT_EQ(h.vars().Antwort, c.shownAfter);
    EXPECT_EQ(h.caption("Dalo_34.Label16(" + task + ")"), c.right ? "Richtig" : "Falsch");
    EXPECT_EQ(h.control("Dalo_34.Label16(" + task + ")").foreColor(), c.right ? 0x0000FF00u : 0x000000FFu);
    EXPECT_EQ(h.backColor("Dalo_34.Label14(" + task + ")"), c.right ? 0x0000FF00u : 0x000000FFu);
    EXPECT_EQ(h.caption("Dalo_34.Label10"), c.right ? "1" : "0");
    EXPECT_EQ(h.vars().PktRichtig, c.right ? 1 : 0);
    // Wrong answers count as given too, so for task index 4 the total is 5 whatever the outcome.
    EXPECT_EQ(h.vars().PktGesamt, c.task + 1);
}

// Every accepted answer of every task, typed with blanks as a learner may, and the near misses
// that differ in case, a character, a unit or the decimal sign.
INSTANTIATE_TEST_SUITE_P(
    FinalTestPartOne, TypedAnswers,
    testing::Values(
        // Task 1: " 231Ohm", " R=231Ohm", " 232Ohm", " R=232Ohm".
        TypedCase{0, "231 Ohm", true, " 231Ohm"}, TypedCase{0, "231Ohm", true, " 231Ohm"},
        TypedCase{0, " 2 3 1 O h m", true, " 231Ohm"}, TypedCase{0, "R = 231 Ohm", true, " R=231Ohm"},
        TypedCase{0, "232 Ohm", true, " 232Ohm"}, TypedCase{0, "R = 232 Ohm", true, " R=232Ohm"},
        TypedCase{0, "231 ohm", false, " 231ohm"}, TypedCase{0, "231 Ohms", false, " 231Ohms"},
        TypedCase{0, "231", false, " 231"}, TypedCase{0, "R=231 Ohm.", false, " R=231Ohm."},
        TypedCase{0, "", false, " "},
        // Task 2: " 122W", " P=122W", " P=122Watt", " 122Watt".
        TypedCase{1, "122 W", true, " 122W"}, TypedCase{1, "P = 122 W", true, " P=122W"},
        TypedCase{1, "P = 122 Watt", true, " P=122Watt"}, TypedCase{1, "122 Watt", true, " 122Watt"},
        TypedCase{1, "122", false, " 122"}, TypedCase{1, "122 w", false, " 122w"},
        // Task 3: " 5130mA", " I=5130mA", " 5130Milliampere", " I=5130Milliampere",
        // " 5,130A", " I=5,130A".
        TypedCase{2, "5130 mA", true, " 5130mA"}, TypedCase{2, "I = 5130 mA", true, " I=5130mA"},
        TypedCase{2, "5130 Milliampere", true, " 5130Milliampere"},
        TypedCase{2, "I = 5130 Milliampere", true, " I=5130Milliampere"},
        TypedCase{2, "5,130 A", true, " 5,130A"}, TypedCase{2, "I = 5,130 A", true, " I=5,130A"},
        TypedCase{2, "5.130 A", false, " 5.130A"}, TypedCase{2, "5130 MA", false, " 5130MA"},
        // Task 4: " 3,44Ohm", " R=3,44Ohm".
        TypedCase{3, "3,44 Ohm", true, " 3,44Ohm"}, TypedCase{3, "R = 3,44 Ohm", true, " R=3,44Ohm"},
        TypedCase{3, "3,440 Ohm", false, " 3,440Ohm"},
        // Task 5: " 32kOhm", " R=32kOhm", " 32Kiloohm", " 32000Ohm", " R=32000Ohm".
        TypedCase{4, "32 kOhm", true, " 32kOhm"}, TypedCase{4, "R = 32 kOhm", true, " R=32kOhm"},
        TypedCase{4, "32 Kiloohm", true, " 32Kiloohm"}, TypedCase{4, "32000 Ohm", true, " 32000Ohm"},
        TypedCase{4, "R = 32000 Ohm", true, " R=32000Ohm"}, TypedCase{4, "32 kohm", false, " 32kohm"},
        TypedCase{4, "32 KiloOhm", false, " 32KiloOhm"}));

// One check has effects in several places: the solution and the next frame appear, the focus moves
// on, the button goes back to disabled, and the counters change here and on the hidden second
// part.
TEST(FinalTestPartOne, ACheckShowsTheSolutionAndOpensTheNextTask) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    h.type(kWalk.box(0), "231 Ohm");
    EXPECT_TRUE(h.enabled("Dalo_34.Command6"));
    EXPECT_EQ(h.backColor("Dalo_34.Command6"), 0x00E0E0E0u);
    h.click("Dalo_34.Command6");
    EXPECT_TRUE(h.shown("Dalo_34.Label19(0)"));
    EXPECT_EQ(h.caption("Dalo_34.Label19(0)"), " R = 231 Ohm");
    EXPECT_TRUE(h.shown("Dalo_34.Frame1(1)"));
    EXPECT_EQ(h.focus(), "Dalo_34.Text1(1)");
    EXPECT_FALSE(h.enabled("Dalo_34.Command6"));
    EXPECT_EQ(h.backColor("Dalo_34.Command6"), forms::kButtonFace);
    EXPECT_EQ(h.caption("Dalo_34.Label6"), "1");
    EXPECT_EQ(h.caption("Dalo_34.Label12"), "1");
    EXPECT_EQ(h.caption("Dalo_34.Label7"), "1");
    EXPECT_EQ(h.caption("Dalo_34.Label9"), "1");
    // Read while the second part is still hidden. It uses a paler green than the first part,
    // 0x0080FF80 against 0x0000FF00, so the colour is chosen for each page and not copied.
    EXPECT_EQ(h.backColor("Dalo_34A.Label14(0)"), 0x0080FF80u);
    EXPECT_EQ(h.caption("Dalo_34A.Label7"), "1");

    // A click into an evaluated box leads back to the current task: its box while empty, then
    // the check button.
    h.click(kWalk.box(0));
    EXPECT_EQ(h.focus(), "Dalo_34.Text1(1)");
    h.type(kWalk.box(1), "1");
    h.click(kWalk.box(0));
    EXPECT_EQ(h.focus(), "Dalo_34.Command6");

    // Editing an earlier box and checking evaluates the current task.
    h.type(kWalk.box(0), "9");
    h.click("Dalo_34.Command6");
    EXPECT_EQ(h.caption("Dalo_34.Label16(1)"), "Falsch");
    EXPECT_EQ(h.text(kWalk.box(0)), " 231Ohm9");
    EXPECT_EQ(h.caption("Dalo_34.Label16(0)"), "Richtig");
}

// Each task frame of both parts shows its title "Aufgabe n" whole on its top border, the descender
// of its "g" too, though the task text's box inside the frame begins right under the title.
TEST(FinalTest, TaskFramesShowTheirTitlesWhole) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    // All five tasks have to be answered so that every frame is open. The frames are examined
    // before the two seconds pass, because the page is unloaded after that.
    for (int k = 0; k < 5; ++k)
        kWalk.answer(h, k, kRightAnswers[k]);
    for (int k = 0; k < 5; ++k) {
        const forms::Control& frame = h.control(QString("Dalo_34.Frame1(%1)").arg(k));
        EXPECT_EQ(static_cast<const forms::Frame&>(frame).caption, QString("Aufgabe %1").arg(k + 1));
        // The helper describes what it finds as text, so comparing with an empty string makes a
        // failure print the gaps themselves.
        EXPECT_EQ(support::frameTitleGaps(frame).toStdString(), "");
    }
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Dalo_34A");
    // Counts the frames that were really examined. Without it the loop would pass even if its
    // conditions filtered out every control.
    int frames = 0;
    for (const auto& c : h.program().form("Dalo_34A").controls()) {
        if (c->kind() != forms::Control::Kind::Frame || !c->shownOnScreen() ||
            !static_cast<const forms::Frame&>(*c).caption.startsWith("Aufgabe"))
            continue;
        ++frames;
        EXPECT_EQ(support::frameTitleGaps(*c).toStdString(), "");
    }
    EXPECT_GT(frames, 0);
}

TEST(FinalTestPartOne, AFifthCheckHandsOverAfterTwoSecondsAndAFurtherCheckCountsNothing) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    for (int k = 0; k < 4; ++k)
        kWalk.answer(h, k, kRightAnswers[k]);
    // Without its unit the answer is wrong. Adding \" kOhm\" below would turn it into an accepted
    // one, which is what makes the unchanged count of 4 out of 5 meaningful.
    kWalk.answer(h, 4, "32");
    EXPECT_EQ(h.caption("Dalo_34.Label6"), "5");
    EXPECT_EQ(h.caption("Dalo_34.Label9"), "5");
    EXPECT_TRUE(h.enabled("Dalo_34.Command1"));
    // The learner corrects task 5 and checks again: it stays counted once, as it was.
    h.type(kWalk.box(4), " kOhm");
    ASSERT_TRUE(h.enabled("Dalo_34.Command6"));
    h.click("Dalo_34.Command6");
    EXPECT_FALSE(h.enabled("Dalo_34.Command6"));
    EXPECT_EQ(h.vars().PktRichtig, 4);
    EXPECT_EQ(h.vars().PktGesamt, 5);
    EXPECT_EQ(h.caption("Dalo_34.Label16(4)"), "Falsch");
    // The change of page is due 2000 ms after the fifth check: at 1999 ms the first part is still
    // active, one millisecond later it is gone.
    h.advance(1999);
    EXPECT_EQ(h.activeForm(), "Dalo_34");
    h.advance(1);
    EXPECT_EQ(h.activeForm(), "Dalo_34A");
    EXPECT_FALSE(h.isLoaded("Dalo_34"));
    EXPECT_EQ(h.caption("Dalo_34A.Label6"), "1");

    // The protocol holds task 5 once.
    h.click("Dalo_34A.Command3");
    h.click("Dalo_34A.Command11");
    const QByteArray protocol = h.fileBytes("TestergebnisELehre.doc");
    // The second check of task 5 must leave no trace in the file either, so the heading occurs
    // once and the file ends with the first, wrong answer.
    EXPECT_EQ(protocol.count("Aufgabe 5"), 1);
    EXPECT_TRUE(protocol.endsWith(forms::toCp1252(kText[4]) + "\r\n      32 - Falsch\r\n\r\n"));
}

// Cancelling the quit frame sets the focus to the box whose index is the number of checks since
// the page was last activated, which isn't always the current task.
TEST(FinalTestPartOne, QuitFrameReturnsTheFocusByTheChecksSinceActivation) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "1");
    kWalk.answer(h, 1, "2");
    h.click("Dalo_34.Command3");
    EXPECT_TRUE(h.shown("Dalo_34.Frame10"));
    EXPECT_TRUE(h.visible("Dalo_34.Shape10"));
    EXPECT_TRUE(h.visible("Dalo_34.Label18"));
    h.click("Dalo_34.Command12");
    EXPECT_FALSE(h.visible("Dalo_34.Frame10"));
    EXPECT_FALSE(h.visible("Dalo_34.Shape10"));
    EXPECT_EQ(h.focus(), "Dalo_34.Text1(2)");
    // An information window activates the page again: the count starts anew.
    h.menu("Dalo_34.mnuAWeise");
    h.click("ArbWei.Command1");
    h.click("Dalo_34.Command3");
    h.click("Dalo_34.Command12");
    // Two tasks are already evaluated, but no check has happened since the activation, so the
    // focus goes to box 0.
    EXPECT_EQ(h.focus(), "Dalo_34.Text1(0)");
    for (int k = 2; k < 5; ++k)
        kWalk.answer(h, k, "x");
    h.click("Dalo_34.Command3");
    h.click("Dalo_34.Command12");
    // Three checks since the activation lead to box 3, although all five tasks are done by now.
    EXPECT_EQ(h.focus(), "Dalo_34.Text1(3)");
}

TEST(FinalTestPartOne, QuitFrameStoresThePageAndTheNextStartOpensPartOne) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "1");
    h.click("Dalo_34.Command3");
    h.click("Dalo_34.Command11");
    EXPECT_TRUE(h.ended());
    // Command11 stores the current page, so the next start goes straight back to it. Command10,
    // used further down, stores the closing page's number instead.
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), support::startFileBytes("34"));
    h.restart();
    ASSERT_EQ(h.activeForm(), "Dalo_34");
    // Only the page is remembered. The answer given before quitting isn't restored, and the part
    // begins with its first task.
    EXPECT_FALSE(h.visible("Dalo_34.Frame1(1)"));
    h.click("Dalo_34.Command3");
    h.click("Dalo_34.Command10");
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), support::startFileBytes("50"));
}

TEST(FinalTestPartOne, WhereAmISelectsNoNodeAndTheTestNodeStartsAgain) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "1");
    h.menu("Dalo_34.mnuWo");
    EXPECT_TRUE(h.shown("Dalo_34.TreeView1"));
    EXPECT_TRUE(h.shown("Dalo_34.Command9"));
    auto& tree = static_cast<forms::TreeView&>(h.control("Dalo_34.TreeView1"));
    EXPECT_EQ(tree.nodes().size(), 7u);
    // An index of 0 means that no node is selected. Nodes count from 1, which is why the last of
    // the seven is clicked as 7 below.
    EXPECT_EQ(tree.selectedIndex(), 0);
    EXPECT_EQ(h.focus(), "Dalo_34.TreeView1");
    h.click("Dalo_34.Command9");
    EXPECT_FALSE(h.visible("Dalo_34.TreeView1"));
    h.menu("Dalo_34.mnuWo");
    h.clickNode("Dalo_34.TreeView1", 7);
    ASSERT_EQ(h.activeForm(), "Dalo_34");
    // Choosing the test's own node while the test is open starts it from the beginning, so the
    // second frame, opened by the answer above, is closed again.
    EXPECT_FALSE(h.visible("Dalo_34.Frame1(1)"));
    EXPECT_FALSE(h.visible("Dalo_34.TreeView1"));
    h.menu("Dalo_34.mnuWo");
    h.clickNode("Dalo_34.TreeView1", 2);
    EXPECT_EQ(h.activeForm(), "Dalo_2");
    EXPECT_FALSE(h.isLoaded("Dalo_34"));
}

TEST(FinalTestPartOne, ANewRunStartsAFreshCountAfterTheLeftRunsProtocolLines) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "231 Ohm");
    kWalk.answer(h, 1, "1");
    h.click("Dalo_34.Command7"); // left in the middle of the test
    h.click("Dalo_50.Command1");
    kWalk.answer(h, 0, "7");
    // The score covers the new run only, while the file keeps the lines of the run that was left:
    // the new run adds its own heading and starts again at task 1.
    EXPECT_EQ(h.vars().PktRichtig, 0);
    EXPECT_EQ(h.vars().PktGesamt, 1);
    h.click("Dalo_34.Command3");
    h.click("Dalo_34.Command11");
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"),
              fileLines({blanks(12) + "Test Elektrizitätslehre", "", "Aufgabe 1", kText[0],
                         blanks(6) + "231Ohm - Richtig", "", "Aufgabe 2", kText[1], blanks(6) + "1 - Falsch",
                         "", blanks(12) + "Test Elektrizitätslehre", "", "Aufgabe 1", kText[0],
                         blanks(6) + "7 - Falsch", ""}));
}

TEST(FinalTestPartTwo, WrongOptionsCountAndLeaveTheTaskOpen) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    EXPECT_FALSE(h.visible("Dalo_34A.Frame1(1)"));
    // Each wrong option raises the number of answers given and leaves the task open, so a learner
    // can try all of them. Only the right option locks the frame and opens the next one.
    for (int option : {21, 22, 23}) {
        kWalk.pick(h, option);
        EXPECT_TRUE(h.visible(QString("Dalo_34A.Label16(%1)").arg(option)));
        EXPECT_EQ(h.caption(QString("Dalo_34A.Label16(%1)").arg(option)), "Falsch");
        EXPECT_TRUE(h.visible(QString("Dalo_34A.Label14(%1)").arg(option)));
        EXPECT_EQ(h.backColor(QString("Dalo_34A.Label14(%1)").arg(option)), 0x000000FFu);
        EXPECT_TRUE(h.enabled("Dalo_34A.Frame1(0)"));
        EXPECT_FALSE(h.visible("Dalo_34A.Frame1(1)"));
    }
    EXPECT_EQ(h.caption("Dalo_34A.Label10"), "0");
    EXPECT_EQ(h.caption("Dalo_34A.Label12"), "3");
    kWalk.pick(h, 20);
    // Label10 and Label12 count within one task, here 1 right of 4 tries. Label7 and Label9 carry
    // the totals, 5 + 1 = 6 right and 5 + 4 = 9 given. The next task sets the first pair back and
    // leaves the second running.
    EXPECT_EQ(h.caption("Dalo_34A.Label10"), "1");
    EXPECT_EQ(h.caption("Dalo_34A.Label12"), "4");
    EXPECT_EQ(h.caption("Dalo_34A.Label7"), "6");
    EXPECT_EQ(h.caption("Dalo_34A.Label9"), "9");
    EXPECT_EQ(h.backColor("Dalo_34A.Label14(20)"), 0x0080FF80u);
    EXPECT_FALSE(h.enabled("Dalo_34A.Frame1(0)"));
    EXPECT_TRUE(h.shown("Dalo_34A.Frame1(1)"));
    kWalk.pick(h, 27);
    EXPECT_EQ(h.caption("Dalo_34A.Label10"), "1");
    EXPECT_EQ(h.caption("Dalo_34A.Label12"), "1");
    EXPECT_EQ(h.caption("Dalo_34A.Label6"), "2");

    // The protocol holds the task's caption and text once, then its four answer lines.
    h.click("Dalo_34A.Command3");
    h.click("Dalo_34A.Command11");
    // Quitting in the second part stores the number of the first. There is no entry point in the
    // middle of the test.
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), support::startFileBytes("34"));
    EXPECT_TRUE(
        h.fileBytes("TestergebnisELehre.doc")
            .endsWith(fileLines({"Aufgabe 6", kText[5], "    gleiche Spannung - Falsch",
                                 "    doppelte Spannung - Falsch", "    Das ist nicht möglich. - Falsch",
                                 "    halbe Spannung - Richtig", "", "Aufgabe 7", kText[6],
                                 "    das Vierfache - Richtig", ""})));
}

TEST(FinalTestPartTwo, CountersStopAtTheirLargestValue) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    // Starts one below the largest 16-bit value: the first wrong pick reaches 32767 and the second
    // must stay there instead of wrapping to a negative number. The count of right answers is far
    // from the limit and goes on from 5 to 6.
    h.vars().PktGesamt = 32766;
    kWalk.pick(h, 21);
    kWalk.pick(h, 22);
    EXPECT_EQ(h.vars().PktGesamt, 32767);
    EXPECT_EQ(h.caption("Dalo_34A.Label9"), "32767");
    kWalk.pick(h, 20);
    EXPECT_EQ(h.vars().PktGesamt, 32767);
    EXPECT_EQ(h.vars().PktRichtig, 6);
}

TEST(FinalTestPartTwo, RestartOpensPartOneWithBothCountersAtZero) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.finishPartTwo(h);
    h.click("Dalo_34A.Command4");
    ASSERT_EQ(h.activeForm(), "Dalo_34");
    EXPECT_FALSE(h.isLoaded("Dalo_34A"));
    // The counters must already be zero when the page opens, before any answer, because a later
    // grading reads them as they stand.
    EXPECT_EQ(h.vars().PktRichtig, 0);
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_FALSE(h.visible("Dalo_34.Frame1(1)"));
}

TEST(FinalTestPartTwo, StartOverWritesFiftyAndAZeroLine) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    h.click("Dalo_34A.Command3");
    EXPECT_TRUE(h.shown("Dalo_34A.Frame10"));
    EXPECT_TRUE(h.visible("Dalo_34A.Picture10"));
    h.click("Dalo_34A.Command12");
    EXPECT_FALSE(h.visible("Dalo_34A.Frame10"));
    h.click("Dalo_34A.Command3");
    h.click("Dalo_34A.Command10");
    EXPECT_TRUE(h.ended());
    // Starting over from the second part stores an extra line with 0 after the page. The same
    // choice in the first part stores the page without it.
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), support::startFileBytes("50", {0}));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

TEST(FinalTestPartTwo, ButtonExplanationExchangesWithThePicture) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    EXPECT_FALSE(h.checked("Dalo_34A.mnuSteuer"));
    h.menu("Dalo_34A.mnuSteuer");
    EXPECT_TRUE(h.visible("Dalo_34A.Image1"));
    EXPECT_FALSE(h.visible("Dalo_34A.Image2"));
    kWalk.finishPartTwo(h);
    EXPECT_FALSE(h.visible("Dalo_34A.Image1")); // the last right answer hides it
    h.menu("Dalo_34A.mnuSteuer");
    // After the last answer has hidden the picture, it takes two choices of the menu entry to see
    // it again. Hiding it that way therefore doesn't set back the state the entry switches.
    h.menu("Dalo_34A.mnuSteuer");
    EXPECT_TRUE(h.visible("Dalo_34A.Image1"));
    h.answer(MsgResult::No);
    h.click("Dalo_34A.Command5");
    EXPECT_FALSE(h.visible("Dalo_34A.Image1"));
    EXPECT_FALSE(h.checked("Dalo_34A.mnuSteuer"));
    // Ten right answers of ten reach the 96 % needed for grade 1; a single wrong try would already
    // give 10 of 11, about 91 %, and grade 2.
    EXPECT_EQ(h.caption("Dalo_34A.Label15"), "Zensur:   1");
}

TEST(FinalTestPrinting, PrintsTheWholeProtocolAndEnds) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.finishPartTwo(h);
    const QByteArray protocol = h.fileBytes("TestergebnisELehre.doc");
    // Two lines for the heading, four for each of the ten tasks and three for the blank line, the
    // score and the time: 2 + 40 + 3 = 45. A wrong try would add a line.
    EXPECT_EQ(protocol.count("\r\n"), 45);
    h.click("Dalo_34A.Command7");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.printer().jobs, 1);
    EXPECT_EQ(h.printer().font, "Arial");
    EXPECT_EQ(h.printer().size, 10);
    EXPECT_EQ(h.printer().left, 20);
    EXPECT_EQ(h.printer().top, 10);
    // The printer gets text and the file holds Windows-1252 bytes, so the file is converted before
    // the two are compared.
    EXPECT_EQ(h.printer().printed.join("\r\n"), forms::fromCp1252(protocol));
    EXPECT_TRUE(h.boxes().asked.empty());
}

TEST(FinalTestPrinting, TellsTheLearnerWhenNothingWasPrinted) {
    // Both causes lead to the same message, and the program ends in either case. A new harness for
    // each round keeps the boxes and files of the first out of the second.
    for (const bool printerMissing : {true, false}) {
        SCOPED_TRACE(printerMissing ? "no printer" : "no protocol");
        Harness h = support::amvic();
        kWalk.openTest(h);
        kWalk.passPartOne(h);
        kWalk.finishPartTwo(h);
        if (printerMissing)
            h.printer().available = false;
        else
            ASSERT_TRUE(QFile::remove(h.path("TestergebnisELehre.doc")));
        h.click("Dalo_34A.Command7");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.printer().jobs, 0);
        ASSERT_EQ(h.boxes().asked.size(), 1u);
        EXPECT_TRUE(h.boxes().asked[0].text.contains("nicht gedruckt"));
    }
}

struct GradeCase {
    int right, given;
    std::int16_t thresholds[5]; // Grenze5 .. Grenze1
    int grade;
};

// The share of right answers is compared with the limits from grade 5 up to grade 1, and each
// limit reached replaces the grade before it. 40 % against 50, 30, 60, 80, 96 misses the first,
// reaches 30 and gives 4. The share isn't rounded: 1999 of 10000 is 19.99 % and stays a 6. With no
// answers the result is 0, which also avoids a division by zero. In the case of 32767 of 32767,
// multiplying by 100 would no longer fit into 16 bits.
TEST(Zensieren, GradeByTheThresholdsAsTheyStand) {
    const GradeCase cases[] = {
        {10, 10, {20, 40, 60, 80, 96}, 1},
        {24, 25, {20, 40, 60, 80, 96}, 1}, // exactly 96 %
        {8, 10, {20, 40, 60, 80, 96}, 2},
        {7, 10, {20, 40, 60, 80, 96}, 3},
        {2, 10, {20, 40, 60, 80, 96}, 5},
        {1, 10, {20, 40, 60, 80, 96}, 6},
        {0, 7, {0, 0, 0, 0, 0}, 1},
        {4, 10, {50, 30, 60, 80, 96}, 4}, // out of order: the later check wins
        {3, 5, {-10, 200, 60, 80, 96}, 3},
        {0, 0, {20, 40, 60, 80, 96}, 0},
        // Each default threshold reached exactly, and missed by the least share a count can miss it.
        {1, 5, {20, 40, 60, 80, 96}, 5},
        {1999, 10000, {20, 40, 60, 80, 96}, 6},
        {2, 5, {20, 40, 60, 80, 96}, 4},
        {3999, 10000, {20, 40, 60, 80, 96}, 5},
        {3, 5, {20, 40, 60, 80, 96}, 3},
        {5999, 10000, {20, 40, 60, 80, 96}, 4},
        {4, 5, {20, 40, 60, 80, 96}, 2},
        {7999, 10000, {20, 40, 60, 80, 96}, 3},
        {48, 50, {20, 40, 60, 80, 96}, 1},
        {9599, 10000, {20, 40, 60, 80, 96}, 2},
        {0, 1, {20, 40, 60, 80, 96}, 6},
        {32767, 32767, {20, 40, 60, 80, 96}, 1},
    };
    for (const GradeCase& c : cases)
        EXPECT_EQ(kinds::gradeFor(c.right, c.given, c.thresholds), c.grade) << c.right << "/" << c.given;
}

TEST(Zensieren, NoAnswersGiveNoGradeAndNoFile) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    h.program().run([&] { h.program().Zensieren(); });
    EXPECT_FALSE(h.fileExists("ZensurELehre.txt"));
    // Grading must not load the second part merely to write a grade into its label.
    EXPECT_FALSE(h.isLoaded("Dalo_34A"));
}

TEST(Zensieren, WithoutTheTestPageOnlyTheFileIsWritten) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "231 Ohm");
    // The first answer has loaded the page in the background, so it is unloaded here to leave a
    // score without a page to show it on.
    h.program().run([&] { h.program().form("Dalo_34A").unload(); });
    h.program().run([&] { h.program().Zensieren(); });
    EXPECT_FALSE(h.isLoaded("Dalo_34A"));
    // One right of one is 100 % and gives grade 1. The clock isn't set in this test, so the time
    // is the one the harness starts with.
    EXPECT_EQ(h.fileBytes("ZensurELehre.txt"),
              forms::toCp1252("Programm Elektrizitätslehre:") + QByteArray(14, ' ') +
                  "Zensur:   1\r\n\r\n 1  von  1 \r\n05.03.2026 14:07:09\r\n");
}

} // namespace

namespace {

TEST(FinalTestPictures, ButtonsAndExplanationsHaveTheirPictures) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    // The second part isn't loaded until an answer has been checked, and its controls are looked
    // up below.
    kWalk.answer(h, 0, "1");
    for (const char* path : {"Dalo_34.Command6", "Dalo_34.Command3", "Dalo_34.Command1", "Dalo_34A.Command3",
                             "Dalo_34A.Command4", "Dalo_34A.Command5", "Dalo_34A.Command1"})
        EXPECT_TRUE(forms::pictures::exists(static_cast<forms::CommandButton&>(h.control(path)).picture))
            << path;
    for (const char* path : {"Dalo_34.Image2", "Dalo_34A.Image1", "Dalo_34A.Image2"})
        EXPECT_TRUE(forms::pictures::exists(static_cast<forms::Image&>(h.control(path)).picture)) << path;
    EXPECT_TRUE(
        forms::pictures::exists(static_cast<forms::PictureBox&>(h.control("Dalo_34A.Picture1")).picture));
}

// What a picture button shows, in pixels: how many carry a colour, and how many are a dark grey.
struct ButtonLook {
    QImage image;
    int coloured = 0;
    int darkGrey = 0;
};

// Takes a copy of the drawn button and sorts its pixels by the distance between their largest and
// smallest colour channel. (200, 150, 120) has a distance of 80 and counts as coloured; (128, 128,
// 128) has none and counts as dark grey. Distances from 9 to 40 count as neither, which leaves
// room for blended edges. For a near grey the red channel alone can stand for the brightness.
ButtonLook look(Harness& h, const QString& path) {
    ButtonLook l;
    l.image = h.control(path).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < l.image.height(); ++y)
        for (int x = 0; x < l.image.width(); ++x) {
            const QColor c = l.image.pixelColor(x, y);
            const int spread =
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            if (spread > 40) ++l.coloured;
            if (spread <= 8 && c.red() >= 96 && c.red() <= 160) ++l.darkGrey;
        }
    return l;
}

// A disabled picture button shows its picture greyed, so that the learner sees that clicking it
// does nothing; enabled, the same button shows the picture in its colours.
void expectGreyedWhileDisabled(const ButtonLook& disabled, const ButtonLook& enabled) {
    EXPECT_NE(disabled.image, enabled.image);
    EXPECT_GT(enabled.coloured, 100);
    EXPECT_EQ(disabled.coloured, 0);
    EXPECT_GT(disabled.darkGrey, 50) << "the picture is still to be seen";
}

TEST(FinalTestPictures, DisabledPictureButtonsShowTheirPictureGreyed) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    {
        SCOPED_TRACE("check button");
        ASSERT_FALSE(h.enabled("Dalo_34.Command6"));
        // The disabled look must be taken before the typing, which enables the button.
        const ButtonLook disabled = look(h, "Dalo_34.Command6");
        h.type(kWalk.box(0), "231 Ohm");
        ASSERT_TRUE(h.enabled("Dalo_34.Command6"));
        expectGreyedWhileDisabled(disabled, look(h, "Dalo_34.Command6"));
        h.click("Dalo_34.Command6");
    }
    {
        SCOPED_TRACE("to part 2");
        const ButtonLook disabled = look(h, "Dalo_34.Command1");
        // Task 1 was checked in the block above, so the loop starts with the second. The button to
        // the second part becomes usable once all five are done.
        for (int k = 1; k < 5; ++k)
            kWalk.answer(h, k, kRightAnswers[k]);
        ASSERT_TRUE(h.enabled("Dalo_34.Command1"));
        expectGreyedWhileDisabled(disabled, look(h, "Dalo_34.Command1"));
    }
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Dalo_34A");
    const QString buttons[3] = {"Dalo_34A.Command4", "Dalo_34A.Command5", "Dalo_34A.Command1"};
    ButtonLook disabled[3];
    // These three buttons stay disabled until the second part is finished, so all their looks are
    // taken before that step.
    for (int b = 0; b < 3; ++b)
        disabled[b] = look(h, buttons[b]);
    kWalk.finishPartTwo(h);
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(buttons[b].toStdString());
        ASSERT_TRUE(h.enabled(buttons[b]));
        expectGreyedWhileDisabled(disabled[b], look(h, buttons[b]));
    }
}

TEST(FinalTestPartTwo, BackLeadsToPageThirtyThreeAndTheTreeRestartsPartOne) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    h.menu("Dalo_34A.mnuWo");
    EXPECT_TRUE(h.shown("Dalo_34A.TreeView1"));
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control("Dalo_34A.TreeView1")).selectedIndex(), 0);
    h.clickNode("Dalo_34A.TreeView1", 7);
    ASSERT_EQ(h.activeForm(), "Dalo_34");
    EXPECT_FALSE(h.isLoaded("Dalo_34A"));
    kWalk.passPartOne(h);
    // Back from the second part leads to the page before the whole test, not to the first part.
    // Going forward from there opens the first part.
    h.click("Dalo_34A.Command2");
    EXPECT_EQ(h.activeForm(), "Dalo_33");
    EXPECT_FALSE(h.isLoaded("Dalo_34A"));
    h.click("Dalo_33.Command1");
    ASSERT_EQ(h.activeForm(), "Dalo_34");
    h.click("Dalo_34.Command2");
    EXPECT_EQ(h.activeForm(), "Dalo_33");
}

} // namespace

namespace {

TEST(FinalTestPartOne, ClosingTheLastShownWindowEndsTheProgramDespiteTheHiddenSecondPart) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "231 Ohm");
    h.click("Dalo_34.Command7");
    ASSERT_EQ(h.activeForm(), "Dalo_50");
    // Guards the condition the test depends on: the second part is still loaded, only hidden.
    // Closing the one visible window must end the program even though a form remains.
    ASSERT_TRUE(h.isLoaded("Dalo_34A"));
    h.program().form("Dalo_50").learnerClosed(); // the window's close box
    EXPECT_TRUE(h.ended());
    // What the unfinished run wrote is kept.
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"),
              fileLines({blanks(12) + "Test Elektrizitätslehre", "", "Aufgabe 1", kText[0],
                         blanks(6) + "231Ohm - Richtig", ""}));
}

} // namespace
