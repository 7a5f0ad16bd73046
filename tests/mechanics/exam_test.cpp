/*
 * Walks through the course's final test: five typed tasks in `Mech34`, then five tasks with four
 * options each in `Mech34A`. Part 1 hands over to part 2 two seconds after its fifth check, and
 * `PktRichtig` and `PktGesamt` run on across both. The tests compare screen state, the protocol in
 * TestergebnisMech.doc, the grade in ZensurMech.txt and the resume page in StartDurel.txt. Time
 * comes from the harness, so a test must set the clock before the step that writes a date, and
 * must give the answer to a message box before the click that raises it.
 */
#include "exam_walk.h"
#include "kinds/exam_typed.h"
#include "support/course_checks.h"

#include "forms/file_channels.h"
#include "forms/services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using namespace mech_exam;

namespace {

// Part 1 marks a right answer in full green; part 2 uses the pale green for its squares, including
// those that stand for part 1's tasks.
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kPaleGreen = 0x0080FF80;
constexpr std::uint32_t kRed = 0x000000FF;

// Puts a control's left, top, width and height, in that order, into one array, so that a single
// comparison covers the place and prints all four numbers when it fails.
std::array<int, 4> place(Harness& h, const QString& path) {
    const forms::Rect r = h.control(path).rect();
    return {r.left, r.top, r.width, r.height};
}

// Builds the whole expected content of ZensurMech.txt: title and grade on one line, an empty line,
// the count, then date and time, with CRLF line ends. `counted` is passed with its exact blanks,
// since the count is spaced differently here than in the protocol.
QByteArray gradeFile(const char* grade, const char* counted, const char* date) {
    return QByteArray("Programm Mechanik:") + QByteArray(10, ' ') + grade + "\r\n\r\n" + counted + "\r\n" +
           date + "\r\n";
}

// From the start screen through the control centre, the last chapter's pages and both test
// parts to the grade, the closing page, its end and the next start.
TEST(DurelFinalTest, WholeWalkFromStartToGradeClosingPageAndNextStart) {
    Harness h = support::durel();
    h.start();
    h.click("Start.Command1");
    // Option 7 leads to page 30, the first of the four pages before the test; `Kapitel` is 8 once
    // the test is open.
    h.click("Steuerzentrum.Option1(7)");
    for (int page = 30; page <= 33; ++page) {
        ASSERT_EQ(h.activeForm(), QString("Ferun_%1").arg(page));
        h.click(QString("Ferun_%1.Command1").arg(page));
    }
    ASSERT_EQ(h.activeForm(), "Mech34");
    EXPECT_EQ(h.caption("Mech34"), "Mechanik: Abschlusstest" + blanks(122) + "Seite 34");
    // 23 characters of title, 122 blanks and the 8 of "Seite 34" make 153.
    EXPECT_EQ(h.caption("Mech34").size(), 153);
    EXPECT_EQ(h.vars().Seite, 34);
    EXPECT_EQ(h.vars().Kapitel, 8);
    EXPECT_EQ(h.focus(), "Mech34.Text1(0)");

    // First part: three right (one of them 185 Ws, the same energy as 185 J), two wrong.
    kWalk.answer(h, 0, "  1 677 mg ");
    kWalk.answer(h, 1, "1.067 kN");
    kWalk.answer(h, 2, "61 , 8 km / h");
    kWalk.answer(h, 3, "185 Ws");
    kWalk.answer(h, 4, "77KW");
    EXPECT_EQ(h.caption("Mech34.Label7"), "3");
    EXPECT_EQ(h.caption("Mech34.Label9"), "5");
    // Part 2 is already loaded during the wait, but hidden; it takes over when the two seconds are
    // up.
    EXPECT_TRUE(h.isLoaded("Mech34A"));
    EXPECT_FALSE(h.program().form("Mech34A").visible());
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Mech34A");
    EXPECT_FALSE(h.isLoaded("Mech34"));
    // Part 1's results in task order: right, wrong, right, right, wrong. The squares are numbered
    // four to a task, so task r has square 4 * r and part 2's own options start at 20.
    const std::uint32_t squares[5] = {kPaleGreen, kRed, kPaleGreen, kPaleGreen, kRed};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(h.backColor(QString("Mech34A.Label14(%1)").arg(4 * r)), squares[r]) << r;
    EXPECT_EQ(h.caption("Mech34A.Label7"), "3");
    EXPECT_EQ(h.caption("Mech34A.Label9"), "5");
    // Part 2 keeps the page values of part 1.
    EXPECT_EQ(h.vars().Seite, 34);
    EXPECT_EQ(h.vars().Kapitel, 8);

    // Second part: one wrong try in task 6, two in task 7.
    kWalk.pick(h, 20);
    kWalk.pick(h, 21);
    kWalk.pick(h, 27);
    kWalk.pick(h, 25);
    kWalk.pick(h, 24);
    EXPECT_FALSE(h.visible("Mech34A.Picture1"));
    kWalk.pick(h, 30);
    EXPECT_TRUE(h.shown("Mech34A.Picture1"));
    kWalk.pick(h, 33);
    EXPECT_FALSE(h.visible("Mech34A.Picture1"));
    // Set before the last pick, because the right answer to task 10 closes the protocol with the
    // count and this time.
    h.clock().set(QDateTime(QDate(2026, 5, 11), QTime(10, 4, 9)));
    kWalk.pick(h, 39);
    // Part 1 gave 3 of 5. Part 2 adds five right answers in 2 + 3 + 1 + 1 + 1 = 8 tries, which
    // makes 8 of 13.
    EXPECT_EQ(h.vars().PktRichtig, 8);
    EXPECT_EQ(h.vars().PktGesamt, 13);

    // The verdicts differ between the parts: typed answers stand after six blanks and end in
    // "Richtig!" or "Falsch!", options after four blanks without the exclamation mark. Each try in
    // part 2 has a line of its own, so a task with wrong tries gets longer. One extra empty line
    // comes before the count.
    const QByteArray protocol = fileLines({
        blanks(12) + "Test Mechanik",
        "",
        "Aufgabe 1",
        kText[0],
        blanks(6) + "1677mg - Richtig!",
        "",
        "Aufgabe 2",
        kText[1],
        blanks(6) + "1.067kN - Falsch!",
        "",
        "Aufgabe 3",
        kText[2],
        blanks(6) + "61,8km/h - Richtig!",
        "",
        "Aufgabe 4",
        kText[3],
        blanks(6) + "185Ws - Richtig!",
        "",
        "Aufgabe 5",
        kText[4],
        blanks(6) + "77KW - Falsch!",
        "",
        "Aufgabe 6",
        kText[5],
        "    Sie ist kleiner. - Falsch",
        "    Sie ist gleichgroß. - Richtig",
        "",
        "Aufgabe 7",
        kText[6],
        "    Es hat dort kein Gewicht. - Falsch",
        "    Es ist gleichgroß. - Falsch",
        "    Es ist kleiner. - Richtig",
        "",
        "Aufgabe 8",
        kText[7],
        "    Gleitreibung - Richtig",
        "",
        "Aufgabe 9",
        kText[8],
        "    gleichmäßig beschleunigte Bewegung - Richtig",
        "",
        "Aufgabe 10",
        kText[9],
        "    Kraft - Richtig",
        "",
        "",
        " 8 von  13 ",
        "11.05.2026 10:04:09",
    });
    EXPECT_EQ(h.fileBytes("TestergebnisMech.doc"), protocol);

    // Grade with the default scale: 8 of 13 is 62 %.
    h.clock().set(QDateTime(QDate(2026, 5, 11), QTime(10, 5, 0)));
    // Declines to see the scale, so the grade is worked out at once with the default one.
    h.answer(MsgResult::No);
    h.click("Mech34A.Command5");
    ASSERT_EQ(h.boxes().asked.size(), 1u);
    EXPECT_EQ(h.boxes().asked[0].text, "Punkttabelle anzeigen bzw. ändern?");
    EXPECT_EQ(h.boxes().asked[0].title, "Punktetabelle für Zensierung");
    EXPECT_EQ(h.caption("Mech34A.Label15"), "Zensur:   3");
    EXPECT_TRUE(h.shown("Mech34A.Label15"));
    EXPECT_EQ(h.focus(), "Mech34A.Command1");
    // The file has two blanks on both sides of "von", while the protocol's last lines have one
    // before and two after.
    EXPECT_EQ(h.fileBytes("ZensurMech.txt"), gradeFile("Zensur:   3", " 8  von  13 ", "11.05.2026 10:05:00"));

    // Grade again with a changed scale: 60 % now reaches the grade 2.
    h.answer(MsgResult::Yes);
    h.click("Mech34A.Command5");
    ASSERT_EQ(h.activeForm(), "MechZens");
    h.click("MechZens.Command4");
    // 8 of 13 is 62 %, which passes the 60 but not the 90, so the result improves from 3 to 2.
    const char* scale[5] = {"20", "40", "50", "60", "90"};
    for (int i = 0; i < 5; ++i) {
        h.type(QString("MechZens.Text2(%1)").arg(i), scale[i]);
        // Each limit is confirmed by the button with the same index before the next one is typed.
        h.click(QString("MechZens.Command2(%1)").arg(i));
    }
    // A new day shows that the second grade replaces the first: the file must then hold just one
    // record with the later date.
    h.clock().set(QDateTime(QDate(2026, 5, 12), QTime(7, 0, 1)));
    h.click("MechZens.Command1");
    EXPECT_FALSE(h.isLoaded("MechZens"));
    EXPECT_EQ(h.caption("Mech34A.Label15"), "Zensur:   2");
    EXPECT_EQ(h.focus(), "Mech34A.Command1");
    EXPECT_EQ(h.fileBytes("ZensurMech.txt"), gradeFile("Zensur:   2", " 8  von  13 ", "12.05.2026 07:00:01"));

    // Closing page, back to part 1 in its design state, then the end.
    h.click("Mech34A.Command1");
    ASSERT_EQ(h.activeForm(), "Ferun_50");
    EXPECT_FALSE(h.isLoaded("Mech34A"));
    h.click("Ferun_50.Command1");
    ASSERT_EQ(h.activeForm(), "Mech34");
    EXPECT_FALSE(h.visible("Mech34.Frame1(1)"));
    // The new part 1 holds nothing of the finished run, neither an opened second task nor the old
    // answer.
    EXPECT_EQ(h.text(kWalk.box(0)), "");
    h.click("Mech34.Command7");
    ASSERT_EQ(h.activeForm(), "Ferun_50");
    h.answer(MsgResult::Yes);
    h.click("Ferun_50.Command3");
    EXPECT_TRUE(h.ended());
    // The resume file names page 50, the closing page, yet the next start opens the start screen
    // instead of that page.
    EXPECT_EQ(h.fileBytes("StartDurel.txt"), support::startFileBytes("50"));
    // Opening part 1 once more and leaving it without an answer must not touch the finished
    // protocol.
    EXPECT_EQ(h.fileBytes("TestergebnisMech.doc"), protocol);
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

// Where part 1 differs from the other course's first test part: places, captions, focus.
TEST(DurelFinalTestPartOne, DesignState) {
    Harness h = support::durel();
    kWalk.openTest(h);
    EXPECT_EQ(h.focus(), "Mech34.Text1(0)");
    EXPECT_TRUE(h.visible("Mech34.Frame1(0)"));
    for (int k = 1; k < 5; ++k)
        EXPECT_FALSE(h.visible(QString("Mech34.Frame1(%1)").arg(k)));
    EXPECT_EQ(place(h, "Mech34.Frame1(3)"), (std::array<int, 4>{360, 4920, 6975, 1215}));
    EXPECT_EQ(place(h, "Mech34.Frame1(4)"), (std::array<int, 4>{360, 6240, 6975, 1225}));
    // The task texts start at slightly different heights inside their frames, so they are listed
    // rather than computed.
    const int textTops[5] = {360, 300, 315, 330, 360};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const QString n = QString::number(k);
        EXPECT_EQ(h.caption("Mech34.Frame1(" + n + ")"), "Aufgabe " + QString::number(k + 1));
        EXPECT_EQ(h.caption("Mech34.Label2(" + n + ")"), kText[k]);
        const forms::Rect text = h.control("Mech34.Label2(" + n + ")").rect();
        EXPECT_EQ(text.left, 120);
        EXPECT_EQ(text.top, textTops[k]);
        // Task 4's text is wider: 120 + 4575 = 4695 reaches 15 past the solution box's left edge
        // at 4680, while the others end at 4575. The border test further down watches over this
        // spot.
        EXPECT_EQ(text.width, k == 3 ? 4575 : 4455);
        // The height is checked as a range, unlike the other measures, so small differences in
        // text height are allowed.
        EXPECT_GE(text.height, 735);
        EXPECT_LE(text.height, 855);
        EXPECT_EQ(place(h, "Mech34.Text1(" + n + ")"), (std::array<int, 4>{4680, 240, 1215, 285}));
        // The first two tasks have the longer solutions and get a box of 2175 by 525; the others
        // make do with 1215 by 285.
        EXPECT_EQ(place(h, "Mech34.Label19(" + n + ")"), (k < 2 ? std::array<int, 4>{4680, 600, 2175, 525}
                                                                : std::array<int, 4>{4680, 600, 1215, 285}));
        EXPECT_EQ(place(h, "Mech34.Label16(" + n + ")"), (std::array<int, 4>{6240, 240, 615, 255}));
    }
    EXPECT_EQ(place(h, "Mech34.Label17"), (std::array<int, 4>{7560, 5640, 4095, 765}));
    // The runs of blanks are part of the caption and are compared character by character.
    EXPECT_EQ(h.caption("Mech34.Label17"), " Rechne aus (evtl. auch schriftlich) und gib" + blanks(8) +
                                               "dann die richtige Lösung ein. Klicke danach" + blanks(5) +
                                               "den Schaltknopf Eingabe.");
    EXPECT_EQ(place(h, "Mech34.Label20"), (std::array<int, 4>{7560, 6390, 4095, 750}));
    EXPECT_EQ(h.caption("Mech34.Label20"), "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht /" +
                                               blanks(9) + "Erklärung Steuerbuttons");
    // The three lines share the end point (8040, 7080): a long shaft and two short strokes that
    // form the arrow's head.
    const int arrow[3][4] = {{8760, 6480, 8040, 7080}, {8160, 6840, 8040, 7080}, {8400, 6960, 8040, 7080}};
    for (int i = 0; i < 3; ++i) {
        // A line has two end points instead of a rectangle, so `place` cannot be used and the
        // control is cast to its own type.
        auto& l = static_cast<forms::Line&>(h.control(QString("Mech34.Line1(%1)").arg(i)));
        EXPECT_EQ((std::array<int, 4>{l.x1, l.y1, l.x2, l.y2}),
                  (std::array<int, 4>{arrow[i][0], arrow[i][1], arrow[i][2], arrow[i][3]}));
    }
    EXPECT_EQ(place(h, "Mech34.Label10").at(1), 5340);
    EXPECT_EQ(place(h, "Mech34.Label12").at(0), 8520);
    EXPECT_EQ(place(h, "Mech34.Label7").at(1), 5040);
    EXPECT_EQ(place(h, "Mech34.TreeView1"), (std::array<int, 4>{360, 840, 11295, 4575}));
    EXPECT_EQ(place(h, "Mech34.Picture2"), (std::array<int, 4>{600, 4440, 2895, 735}));
    EXPECT_EQ(place(h, "Mech34.Command9"), (std::array<int, 4>{9840, 4800, 1575, 375}));
    EXPECT_EQ(place(h, "Mech34.Frame10"), (std::array<int, 4>{8160, 480, 3375, 2775}));
    EXPECT_EQ(place(h, "Mech34.Shape10"), (std::array<int, 4>{8040, 360, 3615, 3015}));
    // "Wo bin ich?" marks the tenth node, the final test.
    h.menu("Mech34.mnuWo");
    // The selected index counts from 1, so the tenth node has index 10.
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control("Mech34.TreeView1")).selectedIndex(), 10);
}

using support::TypedCase;

// Each `TypedCase` runs as a separate test with a fresh harness, so the counters start at 0 every
// time.
class DurelTypedAnswers : public testing::TestWithParam<TypedCase> {};

// Checks one typed answer from the box to the counters: blanks are taken out, one is put in front,
// and the result must match an accepted answer to the letter.
TEST_P(DurelTypedAnswers, AreNormalisedAndComparedExactly) {
    const TypedCase c = GetParam();
    Harness h = support::durel();
    kWalk.openTest(h);
    // Tasks open one after the other, so the earlier ones are answered first, and deliberately
    // wrong. Any point in `PktRichtig` then comes from the answer under test.
    for (int k = 0; k < c.task; ++k)
        kWalk.answer(h, k, "x");
    kWalk.answer(h, c.task, c.typed);
    const QString task = QString::number(c.task);
    // The box itself is rewritten: "  1 677 mg " is shown as " 1677mg" after the check, and
    // `Antwort` holds the same text.
    EXPECT_EQ(h.text(kWalk.box(c.task)), c.shownAfter);
    EXPECT_EQ(h.vars().Antwort, c.shownAfter);
    EXPECT_EQ(h.caption("Mech34.Label16(" + task + ")"), c.right ? "Richtig!" : "Falsch!");
    EXPECT_EQ(h.control("Mech34.Label16(" + task + ")").foreColor(), c.right ? kGreen : kRed);
    EXPECT_EQ(h.backColor("Mech34.Label14(" + task + ")"), c.right ? kGreen : kRed);
    // The result is marked at once on part 2's page as well, while part 1 is still in use.
    EXPECT_EQ(h.backColor("Mech34A.Label14(" + QString::number(4 * c.task) + ")"),
              c.right ? kPaleGreen : kRed);
    EXPECT_EQ(h.vars().PktRichtig, c.right ? 1 : 0);
    // Wrong answers count as tries too: for task index 3 there are three wrong ones and the tested
    // one, 4 in all.
    EXPECT_EQ(h.vars().PktGesamt, c.task + 1);
}

// The accepted answers of each task typed with blanks as a learner may, and the near misses that
// differ in case, the decimal sign, the unit or the number. 185 Ws and 185 Nm are 185 J.
INSTANTIATE_TEST_SUITE_P(
    DurelFinalTestPartOne, DurelTypedAnswers,
    testing::Values(TypedCase{0, "1677 mg", true, " 1677mg"}, TypedCase{0, "1.677 mg", true, " 1.677mg"},
                    TypedCase{0, "1,677 g", true, " 1,677g"}, TypedCase{0, "  1 677 mg ", true, " 1677mg"},
                    TypedCase{0, "1,677 mg", false, " 1,677mg"}, TypedCase{0, "1677", false, " 1677"},
                    TypedCase{0, "1677MG", false, " 1677MG"}, TypedCase{1, "1 067 000 N", true, " 1067000N"},
                    TypedCase{1, "1067 kN", true, " 1067kN"}, TypedCase{1, "1,067 MN", true, " 1,067MN"},
                    TypedCase{1, "1.067 kN", false, " 1.067kN"},
                    TypedCase{2, "61 , 8 km / h", true, " 61,8km/h"},
                    TypedCase{2, "61,9 km/h", true, " 61,9km/h"},
                    TypedCase{2, "61.8 km/h", false, " 61.8km/h"}, TypedCase{3, "184 J", true, " 184J"},
                    TypedCase{3, "185 J", true, " 185J"}, TypedCase{3, "184 Ws", true, " 184Ws"},
                    TypedCase{3, "184 Nm", true, " 184Nm"}, TypedCase{3, "185 Ws", true, " 185Ws"},
                    TypedCase{3, "185 Nm", true, " 185Nm"}, TypedCase{3, "183 J", false, " 183J"},
                    TypedCase{3, "184j", false, " 184j"}, TypedCase{4, "77 kW", true, " 77kW"},
                    TypedCase{4, "77000 W", false, " 77000W"}, TypedCase{4, "77KW", false, " 77KW"}));

// Each check shows the task's solution in its own box, and every solution fits it.
TEST(DurelFinalTestPartOne, SolutionsAreShownAndFitTheirBoxes) {
    Harness h = support::durel();
    kWalk.openTest(h);
    const char* solutions[5] = {" 1 677 mg = 1,677 g", " 1 067 000 N = 1 067 kN = 1,067 MN", " 61,8 km/h",
                                " 184 J", " 77 kW"};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const QString label = QString("Mech34.Label19(%1)").arg(k);
        EXPECT_FALSE(h.visible(label));
        kWalk.answer(h, k, "x");
        EXPECT_TRUE(h.shown(label));
        EXPECT_EQ(h.caption(label), solutions[k]);
        // An empty string from the fit check means that the caption fits its label.
        EXPECT_EQ(support::labelFitFault(static_cast<forms::Label&>(h.control(label))), "");
        // `Label6` shows the number of tasks done so far, right or wrong.
        EXPECT_EQ(h.caption("Mech34.Label6"), QString::number(k + 1));
        // The cursor moves to the next task's box after a check; the fifth task has none after it.
        if (k < 4) {
            EXPECT_EQ(h.focus(), QString("Mech34.Text1(%1)").arg(k + 1));
        }
    }
    EXPECT_TRUE(h.enabled("Mech34.Command1"));
}

// Task 2 shows its acceleration "22m/s²" and its mass "48,5 t" whole on their lines, and the solution
// its numbers with their units; the texts stay as written, on the page and in the protocol.
TEST(DurelFinalTestPartOne, TaskTwoBreaksNoUnitOnScreen) {
    Harness h = support::durel();
    kWalk.openTest(h);
    // The first answer is needed to open task 2, the second to show its solution.
    kWalk.answer(h, 0, kRightAnswers[0]);
    kWalk.answer(h, 1, kRightAnswers[1]);
    auto& text = static_cast<forms::Label&>(h.control("Mech34.Label2(1)"));
    // The line breaks are measured on the drawn label, so the test stops here if the label is not
    // on screen.
    ASSERT_TRUE(text.shownOnScreen());
    EXPECT_EQ(text.caption(), kText[1]);
    EXPECT_EQ(support::lineBreakFault(text).toStdString(), "");
    // Lines are joined with " | ", so a break inside "22m/s²" or "48,5 t" would put a bar into the
    // text and the searches below would fail.
    const QString lines = support::drawnLines(text).join(" | ");
    EXPECT_TRUE(lines.contains("22m/s² betragen soll?")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("48,5 t)")) << lines.toStdString();

    auto& solution = static_cast<forms::Label&>(h.control("Mech34.Label19(1)"));
    // The caption keeps its ordinary blanks, so whatever holds the units together must not change
    // the text itself.
    EXPECT_EQ(solution.caption(), " 1 067 000 N = 1 067 kN = 1,067 MN");
    EXPECT_EQ(support::lineBreakFault(solution).toStdString(), "");
    EXPECT_TRUE(h.fileBytes("TestergebnisMech.doc").contains(fileLines({"Aufgabe 2", kText[1]})));
}

// With all five tasks checked, every task frame and every solution box shows its border whole: no
// task text is drawn over the last frame's lower edge or over the left edge of task 4's solution.
TEST(DurelFinalTestPartOne, FramesAndSolutionBoxesShowTheirBordersWhole) {
    Harness h = support::durel();
    kWalk.openTest(h);
    for (int k = 0; k < 5; ++k)
        kWalk.answer(h, k, kRightAnswers[k]);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Each of these helpers returns a description of what is wrong; an empty string means
        // nothing was found.
        EXPECT_EQ(support::frameBorderGaps(h.control(QString("Mech34.Frame1(%1)").arg(k))).toStdString(), "");
        auto& solution = static_cast<forms::Label&>(h.control(QString("Mech34.Label19(%1)").arg(k)));
        EXPECT_EQ(support::labelBorderGaps(solution).toStdString(), "");
        auto& text = static_cast<forms::Label&>(h.control(QString("Mech34.Label2(%1)").arg(k)));
        EXPECT_EQ(support::labelFitFault(text).toStdString(), "");
    }
}

// After the fifth check part 2 takes over 2000 ms later; checking task 5 again in between
// changes neither the count nor the protocol.
TEST(DurelFinalTestPartOne, HandsOverTwoSecondsAfterTheFifthCheck) {
    Harness h = support::durel();
    kWalk.openTest(h);
    for (int k = 0; k < 4; ++k)
        kWalk.answer(h, k, kRightAnswers[k]);
    // Wrong without its unit. The check after the correction must still leave 4 of 5 and the
    // verdict "Falsch!", since a task counts once.
    kWalk.answer(h, 4, "77");
    h.type(kWalk.box(4), " kW");
    h.click("Mech34.Command6");
    EXPECT_EQ(h.vars().PktRichtig, 4);
    EXPECT_EQ(h.vars().PktGesamt, 5);
    EXPECT_EQ(h.caption("Mech34.Label16(4)"), "Falsch!");
    // One millisecond before the end of the wait part 1 must still be showing; the next one brings
    // the change.
    h.advance(1999);
    EXPECT_EQ(h.activeForm(), "Mech34");
    h.advance(1);
    ASSERT_EQ(h.activeForm(), "Mech34A");
    EXPECT_FALSE(h.isLoaded("Mech34"));
    h.click("Mech34A.Command3");
    h.click("Mech34A.Command11");
    // Leaving from part 2 stores page 34, the number both parts share, so the learner begins again
    // with part 1.
    EXPECT_EQ(h.fileBytes("StartDurel.txt"), support::startFileBytes("34"));
    const QByteArray protocol = h.fileBytes("TestergebnisMech.doc");
    EXPECT_EQ(protocol.count("Aufgabe 5"), 1);
    // The file ends with task 5: opening part 2 has written nothing yet, and its first heading
    // comes with the first pick.
    EXPECT_TRUE(protocol.endsWith(forms::toCp1252(kText[4]) + "\r\n      77 - Falsch!\r\n\r\n"));
    // The next start opens part 1 afresh.
    h.restart();
    ASSERT_EQ(h.activeForm(), "Mech34");
    EXPECT_FALSE(h.visible("Mech34.Frame1(1)"));
}

// A test begun again while the protocol is still open follows the abandoned run in the file.
TEST(DurelFinalTestPartOne, ANewRunFollowsTheAbandonedRunInTheProtocol) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "1677 mg");
    // Going back to page 33 ends the run without a count or a date in the protocol.
    h.click("Mech34.Command2");
    ASSERT_EQ(h.activeForm(), "Ferun_33");
    h.click("Ferun_33.Command1");
    kWalk.answer(h, 0, "7");
    // The first run's point is gone: the new run starts its counters at 0, and "7" is one wrong
    // try.
    EXPECT_EQ(h.vars().PktRichtig, 0);
    EXPECT_EQ(h.vars().PktGesamt, 1);
    h.click("Mech34.Command3");
    h.click("Mech34.Command11");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartDurel.txt"), support::startFileBytes("34"));
    // The second heading follows directly after the first run's only task; nothing marks the break
    // and nothing of the first run is lost.
    EXPECT_EQ(h.fileBytes("TestergebnisMech.doc"),
              fileLines({blanks(12) + "Test Mechanik", "", "Aufgabe 1", kText[0],
                         blanks(6) + "1677mg - Richtig!", "", blanks(12) + "Test Mechanik", "", "Aufgabe 1",
                         kText[0], blanks(6) + "7 - Falsch!", ""}));
}

// The course's named helpers act on part 1's current task.
TEST(DurelFinalTestPartOne, HelpersFindTheTaskAndNormaliseItsAnswer) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "x");
    kWalk.answer(h, 1, "x");
    h.type(kWalk.box(2), "  6 1 ,8 km/h ");
    auto& partOne = h.program().form<kinds::TypedTest>("Mech34");
    partOne.AktTestAufg();
    // Two tasks are answered, so the third is current; `AufgNr` counts from 0.
    EXPECT_EQ(h.vars().AufgNr, 2);
    // Order matters: `LeerEntf` removes blanks anywhere in the text, so the leading one has to be
    // added by `LeerVorn` afterwards.
    partOne.LeerEntf();
    EXPECT_EQ(h.text(kWalk.box(2)), "61,8km/h");
    partOne.LeerVorn();
    EXPECT_EQ(h.text(kWalk.box(2)), " 61,8km/h");
}

// Where part 2 differs from the other course's second test part.
TEST(DurelFinalTestPartTwo, DesignState) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    EXPECT_EQ(h.caption("Mech34A"), "Mechanik: Abschlusstest" + blanks(122) + "Seite 34");
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        const QString n = QString::number(t);
        EXPECT_EQ(place(h, "Mech34A.Frame1(" + n + ")"),
                  (std::array<int, 4>{360, 960 + 1320 * t, 7095, 1245}));
        EXPECT_EQ(h.caption("Mech34A.Frame1(" + n + ")"), "Aufgabe " + QString::number(t + 6));
        // The task texts of both parts share one array, so part 2 starts at entry 5.
        EXPECT_EQ(h.caption("Mech34A.Label2(" + n + ")"), kText[5 + t]);
        const forms::Rect text = h.control("Mech34A.Label2(" + n + ")").rect();
        EXPECT_EQ(text.left, 120);
        EXPECT_EQ(text.top, 360);
        EXPECT_EQ(text.width, t == 4 ? 2775 : 3015);
        EXPECT_GE(text.height, 735);
        EXPECT_LE(text.height, 855);
        EXPECT_EQ(h.visible("Mech34A.Frame1(" + n + ")"), t == 0);
    }
    // Four options per task in index order: entry i belongs to option 20 + i, and entries 0 to 3
    // are the choices of task 6.
    const char* options[20] = {"Sie ist kleiner.",
                               "Sie ist gleichgroß.",
                               "Sie ist größer.",
                               "Es hat dort keine Masse.",
                               "Es ist kleiner.",
                               "Es ist gleichgroß.",
                               "Es ist größer.",
                               "Es hat dort kein Gewicht.",
                               "Rollreibung",
                               "Haftreibung",
                               "Gleitreibung",
                               "Es tritt keine Reibung auf.",
                               "gleichförmige Bewegung",
                               "gleichmäßig beschleunigte Bewegung",
                               "gleichförmige Kreisbewegung",
                               "Schwingung",
                               "Arbeit",
                               "Energie",
                               "Weg",
                               "Kraft"};
    for (int i = 0; i < 20; ++i) {
        const QString n = QString::number(20 + i);
        EXPECT_EQ(h.caption("Mech34A.Option1(" + n + ")"), options[i]) << i;
        // The verdict label next to an option has its text from the beginning and is merely hidden
        // until the option is picked, so it can be compared before any pick.
        const bool right =
            std::find(std::begin(kRightOptions), std::end(kRightOptions), 20 + i) != std::end(kRightOptions);
        EXPECT_EQ(h.caption("Mech34A.Label16(" + n + ")"), right ? "Richtig" : "Falsch") << i;
    }
    EXPECT_EQ(place(h, "Mech34A.Picture1"), (std::array<int, 4>{360, 2400, 4215, 2415}));
    EXPECT_EQ(h.backColor("Mech34A.Picture1"), 0x00003F7Fu);
    EXPECT_FALSE(h.visible("Mech34A.Picture1"));
    // Listed from left to right, 840 apart; the order on screen does not follow the numbers in the
    // names.
    const std::pair<const char*, int> buttons[] = {
        {"Command3", 7560}, {"Command2", 8400}, {"Command4", 9240}, {"Command5", 10080}, {"Command1", 10920}};
    for (const auto& [name, left] : buttons)
        EXPECT_EQ(place(h, QString("Mech34A.") + name), (std::array<int, 4>{left, 7200, 735, 375})) << name;
    EXPECT_EQ(place(h, "Mech34A.Command7"), (std::array<int, 4>{7560, 6720, 4095, 375}));
    EXPECT_EQ(place(h, "Mech34A.Image1"), (std::array<int, 4>{7560, 5100, 4140, 2025}));
    EXPECT_EQ(place(h, "Mech34A.Label17"), (std::array<int, 4>{7680, 5850, 3975, 795}));
    EXPECT_EQ(h.caption("Mech34A.Label17"), blanks(2) + "Überlege und klicke dann die richtige" + blanks(13) +
                                                "Lösung an." + blanks(50) +
                                                "Überlege bei falscher Lösung noch einmal.");
    EXPECT_EQ(place(h, "Mech34A.Label15"), (std::array<int, 4>{7800, 6000, 3375, 615}));
    EXPECT_EQ(place(h, "Mech34A.Frame10"), (std::array<int, 4>{8160, 480, 3375, 2775}));
    EXPECT_EQ(place(h, "Mech34A.Picture10"), (std::array<int, 4>{8040, 360, 3615, 3015}));
    EXPECT_EQ(place(h, "Mech34A.TreeView1"), (std::array<int, 4>{360, 960, 9975, 5175}));
    EXPECT_EQ(place(h, "Mech34A.Picture2").at(0), 600);
    EXPECT_EQ(place(h, "Mech34A.Picture2").at(1), 5040);
    EXPECT_EQ(place(h, "Mech34A.Command9"), (std::array<int, 4>{8520, 5400, 1575, 375}));
    EXPECT_EQ(place(h, "Mech34A.Label10").at(1), 5520);
    EXPECT_EQ(place(h, "Mech34A.Label7").at(1), 5160);
    EXPECT_EQ(place(h, "Mech34A.Label14(39)"), (std::array<int, 4>{8640, 4320, 255, 255}));

    // The button explanation has no picture to exchange with.
    EXPECT_EQ(h.program().form("Mech34A").find("Image2"), nullptr);
    // The explanation starts switched off. The menu item then turns the picture and its check mark
    // on and off together.
    EXPECT_FALSE(h.checked("Mech34A.mnuSteuer"));
    EXPECT_FALSE(h.visible("Mech34A.Image1"));
    h.menu("Mech34A.mnuSteuer");
    EXPECT_TRUE(h.visible("Mech34A.Image1"));
    EXPECT_TRUE(h.checked("Mech34A.mnuSteuer"));
    h.menu("Mech34A.mnuSteuer");
    EXPECT_FALSE(h.visible("Mech34A.Image1"));
    h.menu("Mech34A.mnuWo");
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control("Mech34A.TreeView1")).selectedIndex(), 10);
}

// Wrong options count and leave their verdicts and squares; the diagram belongs to task 9 alone;
// the end of the test opens the grade, the restart and the print.
TEST(DurelFinalTestPartTwo, CountingDiagramAndEndState) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.pick(h, 20);
    kWalk.pick(h, 21);
    kWalk.pick(h, 27);
    kWalk.pick(h, 26);
    kWalk.pick(h, 27); // chosen again: a further try
    // `Label12` and `Label10` count tries and right answers of the current task: 27, 26 and 27
    // again are three tries at task 7, none of them right.
    EXPECT_EQ(h.caption("Mech34A.Label12"), "3");
    EXPECT_EQ(h.caption("Mech34A.Label10"), "0");
    kWalk.pick(h, 24);
    // `Label6` counts the tasks of part 2 that are solved, here 6 and 7.
    EXPECT_EQ(h.caption("Mech34A.Label6"), "2");
    EXPECT_EQ(h.caption("Mech34A.Label10"), "1");
    EXPECT_EQ(h.caption("Mech34A.Label12"), "4");
    // The totals include part 1 with 5 of 5: 5 + 2 = 7 right, and 5 + 2 + 4 = 11 tries.
    EXPECT_EQ(h.caption("Mech34A.Label7"), "7");
    EXPECT_EQ(h.caption("Mech34A.Label9"), "11");
    // Option 27 was picked twice but has one verdict and one square, so five options are marked
    // after six tries.
    for (int option : {20, 21, 24, 26, 27}) {
        const QString n = QString::number(option);
        EXPECT_TRUE(h.visible("Mech34A.Label16(" + n + ")")) << option;
        EXPECT_TRUE(h.visible("Mech34A.Label14(" + n + ")")) << option;
        EXPECT_EQ(h.backColor("Mech34A.Label14(" + n + ")"),
                  option == 21 || option == 24 ? kPaleGreen : kRed);
    }
    // A solved task stays readable but takes no more clicks, so its count cannot change.
    EXPECT_FALSE(h.enabled("Mech34A.Frame1(1)"));
    EXPECT_TRUE(h.visible("Mech34A.Frame1(1)"));

    EXPECT_FALSE(h.visible("Mech34A.Picture1"));
    // The diagram is wanted for task 9, and task 9 opens when task 8 is solved with option 30. It
    // stays through the wrong try 32 and goes with the right answer 33.
    kWalk.pick(h, 28);
    EXPECT_FALSE(h.visible("Mech34A.Picture1")); // a wrong try on task 8 does not show it
    kWalk.pick(h, 30);
    EXPECT_TRUE(h.shown("Mech34A.Picture1"));
    kWalk.pick(h, 32);
    EXPECT_TRUE(h.shown("Mech34A.Picture1"));
    kWalk.pick(h, 33);
    EXPECT_FALSE(h.visible("Mech34A.Picture1"));
    // Leaving, restarting and grading stay locked as long as task 10 is open.
    for (const char* b : {"Command1", "Command4", "Command5"})
        EXPECT_FALSE(h.enabled(QString("Mech34A.") + b)) << b;
    // Switched on just before the last answer, so that the hiding checked below really has
    // something to hide.
    h.menu("Mech34A.mnuSteuer");
    kWalk.pick(h, 39);
    EXPECT_EQ(h.caption("Mech34A.Label6"), "5");
    for (const char* b : {"Command1", "Command4", "Command5"}) {
        EXPECT_TRUE(h.enabled(QString("Mech34A.") + b)) << b;
        EXPECT_EQ(h.backColor(QString("Mech34A.") + b), 0x00E0E0E0u) << b;
    }
    EXPECT_EQ(h.focus(), "Mech34A.Command5");
    EXPECT_TRUE(h.shown("Mech34A.Command7"));
    EXPECT_FALSE(h.visible("Mech34A.Label17"));
    EXPECT_FALSE(h.enabled("Mech34A.Frame1(4)"));
    EXPECT_FALSE(h.visible("Mech34A.Image1"));   // the last right answer hides the explanation
    EXPECT_TRUE(h.checked("Mech34A.mnuSteuer")); // and leaves its check mark

    // The restart opens part 1 with both counters at 0.
    h.click("Mech34A.Command4");
    // The restart leads straight to part 1, and part 2 is unloaded, so none of its marks can
    // reappear.
    ASSERT_EQ(h.activeForm(), "Mech34");
    EXPECT_FALSE(h.isLoaded("Mech34A"));
    EXPECT_EQ(h.vars().PktRichtig, 0);
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_FALSE(h.visible("Mech34.Frame1(1)"));
}

// Coming back from an information window in the middle of a task writes no heading again.
TEST(DurelFinalTestPartTwo, AnInformationWindowDoesNotRepeatTheHeading) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.pick(h, 20);
    h.menu("Mech34A.mnuAutor");
    h.click("Autor.Command1");
    ASSERT_EQ(h.activeForm(), "Mech34A");
    kWalk.pick(h, 21);
    h.click("Mech34A.Command3");
    h.click("Mech34A.Command11");
    const QByteArray protocol = h.fileBytes("TestergebnisMech.doc");
    // One heading followed by both tries shows that the second pick continued the same entry.
    EXPECT_EQ(protocol.count("Aufgabe 6"), 1);
    EXPECT_TRUE(protocol.endsWith(fileLines(
        {"Aufgabe 6", kText[5], "    Sie ist kleiner. - Falsch", "    Sie ist gleichgroß. - Richtig", ""})));
}

// Follows two ways out of the leave frame: `Command12` closes it and writes no resume file,
// `Command10` writes one and ends the program.
TEST(DurelFinalTestPartTwo, StartOverWritesFiftyAndAZeroLine) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    h.click("Mech34A.Command3");
    h.click("Mech34A.Command12");
    EXPECT_FALSE(h.visible("Mech34A.Frame10"));
    EXPECT_FALSE(h.fileExists("StartDurel.txt"));
    h.click("Mech34A.Command3");
    h.click("Mech34A.Command10");
    EXPECT_TRUE(h.ended());
    // Page 50 with an extra 0 line, in contrast to the plain 34 that `Command11` stores: the next
    // start shows the start screen instead of the test.
    EXPECT_EQ(h.fileBytes("StartDurel.txt"), support::startFileBytes("50", {0}));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

// Going back from part 2 skips part 1 and opens the page before the whole test.
TEST(DurelFinalTestPartTwo, BackLeadsToPageThirtyThree) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    h.click("Mech34A.Command2");
    EXPECT_EQ(h.activeForm(), "Ferun_33");
    EXPECT_FALSE(h.isLoaded("Mech34A"));
}

// Reads a PDF's text with the external program pdftotext, which must be on the PATH. If it cannot
// be started or takes longer than 30 seconds the result is empty, and the caller treats that as a
// failure.
QString pdfText(const QString& pdf) {
    QProcess p;
    // "-layout" keeps the arrangement of the page, and the final "-" sends the text to standard
    // output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every answer right at the first try: 45 lines; the print holds them all, and a print to a PDF
// reads back with its umlauts.
TEST(DurelFinalTestProtocol, AllRightAtTheFirstTryIsPrintedWhole) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    h.clock().set(QDateTime(QDate(2026, 5, 11), QTime(9, 0, 0)));
    kWalk.finishPartTwo(h);
    const QByteArray protocol = h.fileBytes("TestergebnisMech.doc");
    // Two lines of heading, ten tasks of four lines each, an empty line, the count and the date: 2
    // + 40 + 3 = 45.
    EXPECT_EQ(protocol.count("\r\n"), 45);
    // The same count for bare line feeds proves that none occurs without its carriage return.
    EXPECT_EQ(protocol.count('\n'), 45);
    EXPECT_TRUE(protocol.endsWith("\r\n\r\n 10 von  10 \r\n11.05.2026 09:00:00\r\n"));
    EXPECT_TRUE(protocol.startsWith(forms::toCp1252(blanks(12) + "Test Mechanik\r\n\r\nAufgabe 1\r\n")));
    h.click("Mech34A.Command7");
    // Printing is also a way out: the program ends after the job.
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.printer().jobs, 1);
    // The printer gets the protocol as separate lines; joined with CRLF they must give the file
    // again, including its final line end.
    EXPECT_EQ(h.printer().printed.join("\r\n"), forms::fromCp1252(protocol));
    EXPECT_TRUE(h.boxes().asked.empty());

    QTemporaryDir dir;
    const QString pdf = dir.filePath("protocol.pdf");
    // Prints the recorded lines for real, with the font, size and margins the program had asked
    // for, so the PDF shows what a learner would get on paper.
    ASSERT_TRUE(forms::makeQtPrinter(pdf)->printText(h.printer().printed, h.printer().font, h.printer().size,
                                                     h.printer().left, h.printer().top));
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    EXPECT_TRUE(text.contains("Test Mechanik"));
    EXPECT_TRUE(text.contains("1677mg - Richtig!"));
    EXPECT_TRUE(text.contains("Sie ist gleichgroß. - Richtig"));
    EXPECT_TRUE(text.contains("gleichmäßig beschleunigte Bewegung - Richtig"));
    // The file has two blanks before the second 10; in the text read back from the PDF there is
    // one.
    EXPECT_TRUE(text.contains("10 von 10"));
    // Checks that the tasks keep their order down to the end of the print.
    EXPECT_LT(text.indexOf("Aufgabe 9"), text.indexOf("Aufgabe 10"));
}

TEST(DurelFinalTestProtocol, AFailedPrintIsToldToTheLearner) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.finishPartTwo(h);
    // The printer is taken away after the test is finished, so the print is the step that fails.
    h.printer().available = false;
    h.click("Mech34A.Command7");
    // The program ends as it does after a good print, with one message box for the learner and no
    // job counted.
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.printer().jobs, 0);
    ASSERT_EQ(h.boxes().asked.size(), 1u);
    EXPECT_TRUE(h.boxes().asked[0].text.contains("nicht gedruckt"));
}

} // namespace

namespace {

// Pictures of both test parts in the middle and at the end of a test, for looking at:
// --gtest_also_run_disabled_tests --gtest_filter='*TestShots'; LP_SHOTS names the folder.
TEST(DurelFinalTest, DISABLED_TestShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/durel-test");
    QDir().mkpath(folder);
    Harness h = support::durel();
    kWalk.openTest(h);
    auto save = [&](const QString& window, const QString& name) {
        // Lets pending paint and layout events run first, so the picture shows the state after the
        // last step.
        QCoreApplication::processEvents();
        h.program().form(window).window()->grab().save(QString("%1/%2%3.png").arg(folder, window, name));
    };
    save("Mech34", "_open");
    kWalk.answer(h, 0, "1 677 mg");
    // The unit is wrong, since 1,067 belongs to MN, so the pictures show a red verdict beside the
    // green ones.
    kWalk.answer(h, 1, "1,067 kN");
    // Typed but not checked yet, to catch a task in the middle of its answer.
    h.type(kWalk.box(2), "61,8 km/h");
    save("Mech34", "_checked");
    kWalk.answer(h, 2, "61,8 km/h");
    kWalk.answer(h, 3, "184 J");
    kWalk.answer(h, 4, "77 kW");
    save("Mech34", "_done");
    // Part 2 has to take over before its options can be picked.
    h.advance(2000);
    kWalk.pick(h, 20);
    kWalk.pick(h, 21);
    kWalk.pick(h, 24);
    // Solving task 8 brings up the diagram, which the next picture is meant to show.
    kWalk.pick(h, 30);
    save("Mech34A", "_diagram");
    kWalk.pick(h, 33);
    kWalk.pick(h, 39);
    h.answer(MsgResult::No);
    h.click("Mech34A.Command5");
    save("Mech34A", "_graded");
}

} // namespace
