#include "fake_course.h"

#include "kinds/crossword.h"

#include <gtest/gtest.h>

using support::Harness;
using support::startAt;

namespace {

constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kSolutionBack = 0x0080FFFF;
constexpr std::uint32_t kCellBack = 0x00C0C0C0;

// NEBEL (cells 0 to 4), WIND (5 to 8), SONNE (9 to 13); the down word EIS in cells 1, 6, 9.
const char* const kSolution = "NEBELWINDSONNE";
const int kSolutionCells[] = {1, 6, 9};

QString cell(int i) {
    return QString("Wolk1.Text1(%1)").arg(i);
}

void open(Harness& h) {
    startAt(h, 2);
    h.menu("Wolke_2.mnuKreuz");
    ASSERT_EQ(h.activeForm(), "Wolk1");
}

bool inSolution(int i) {
    return std::find(std::begin(kSolutionCells), std::end(kSolutionCells), i) != std::end(kSolutionCells);
}

TEST(Crossword, GridFollowsTheRows) {
    Harness h = support::tulmo();
    open(h);
    EXPECT_EQ(h.caption("Wolk1"), "Wetterrätsel");
    EXPECT_EQ(h.program().form("Wolk1").find("Text1", 14), nullptr);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(h.backColor(cell(i)), inSolution(i) ? kSolutionBack : kCellBack) << i;
    // Cells of a row stand side by side from the row's first column; the solution column lines up.
    EXPECT_EQ(h.control(cell(0)).rect().left, 3960 + 240);
    EXPECT_EQ(h.control(cell(9)).rect().left, 3960 + 2 * 240);
    EXPECT_EQ(h.control(cell(6)).rect().left, h.control(cell(1)).rect().left);
    EXPECT_EQ(h.control(cell(5)).rect().top, 2445);
    EXPECT_EQ(h.caption("Wolk1.Label3(0)"), "Sie scheint am Tag");
    EXPECT_EQ(h.caption("Wolk1.Label23"), "Gefrorenes Wasser");
}

// Lower-case letters come out as capitals, each moves the cursor on; the last cell's key runs
// the check and goes to the close button.
TEST(Crossword, SolvedEveryCellTurnsGreen) {
    Harness h = support::tulmo();
    open(h);
    h.keys(cell(0), "nebelwindsonne");
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(h.text(cell(i)), QString(kSolution[i])) << i;
        EXPECT_EQ(h.backColor(cell(i)), kGreen) << i;
    }
    EXPECT_EQ(h.focus(), "Wolk1.Command3");
    EXPECT_EQ(h.vars().FeldNr, 13);
}

// A typed letter stands in its capital where Windows-1252 has one; a letter whose capital it
// lacks stays as typed instead of turning into a stand-in character.
TEST(Crossword, TypedLettersBecomeCapitals) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"n", "N"}, {"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"},
                 {"ß", "ß"}, {"µ", "µ"}, {"ÿ", "Ÿ"}, {"7", "7"}};
    for (const auto& c : cases) {
        Harness h = support::tulmo();
        open(h);
        h.keys(cell(2), QString::fromUtf8(c.typed));
        EXPECT_EQ(h.text(cell(2)), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(Crossword, CheckColoursWrongRedAndLeavesEmptyCells) {
    Harness h = support::tulmo();
    open(h);
    h.keys(cell(5), "wund");
    h.click(cell(2)); // the last cell used: the check goes on from the cell after it
    h.click("Wolk1.Command1");
    for (int i = 0; i < 14; ++i) {
        std::uint32_t want = inSolution(i) ? kSolutionBack : kCellBack;
        if (i >= 5 && i <= 8) want = i == 6 ? kRed : kGreen;
        EXPECT_EQ(h.backColor(cell(i)), want) << i;
    }
    EXPECT_EQ(h.focus(), cell(3));
    // Backspace empties the cell before and goes back to it.
    h.keys(cell(0), "ne");
    h.key(cell(2), Qt::Key_Backspace);
    EXPECT_EQ(h.text(cell(1)), "");
    EXPECT_EQ(h.text(cell(0)), "N");
    EXPECT_EQ(h.focus(), cell(1));
}

// A crossword with its own layout: buttons, border, width and the down clue where the course
// puts them, and no dark cells.
TEST(Crossword, LayoutOptionPlacesTheFixedParts) {
    Harness h = support::tulmo();
    startAt(h, 2);
    h.menu("Wolke_2.mnuKreuz2");
    ASSERT_EQ(h.activeForm(), "Wolk2");
    EXPECT_EQ(h.program().form("Wolk2").clientWidth(), 11880);
    const auto at = [&](const QString& c) { return h.control("Wolk2." + c).rect(); };
    EXPECT_EQ(at("Command1").left, 9240);
    EXPECT_EQ(at("Command1").top, 7560);
    EXPECT_EQ(at("Command3").left, 10920);
    EXPECT_EQ(at("Shape1").width, 11750);
    EXPECT_EQ(at("Shape1").height, 8075);
    EXPECT_EQ(at("Label23").left, 6360);
    EXPECT_EQ(at("Label23").top, 1575);
    EXPECT_EQ(at("Text1(5)").left, 4800 + 3 * 240);
    EXPECT_EQ(h.caption("Wolk2.Label23"), "Außerirdischer, kurz");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(h.control(QString("Wolk2.Text1(%1)").arg(i)).foreColor(),
                  i == 3 || i == 5 ? 0x00C000C0u : forms::kWindowText)
            << i;
}

// Two words in one row under one clue, and a window with a fixed border, taller, with its
// buttons, title and heading in places of its own.
TEST(Crossword, RowOfTwoWordsAndTheTallerLayout) {
    Harness h = support::tulmo();
    startAt(h, 2);
    h.menu("Wolke_2.mnuKreuz3");
    ASSERT_EQ(h.activeForm(), "Wolk3");
    const forms::Form& w = h.program().form("Wolk3");
    EXPECT_TRUE(w.maximized());
    EXPECT_EQ(w.borderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_EQ(w.clientHeight(), 8925);
    const auto at = [&](const QString& c) { return h.control("Wolk3." + c).rect(); };
    EXPECT_EQ(at("Command1").top, 7920);
    EXPECT_EQ(at("Command3").top, 7920);
    EXPECT_EQ(at("Label20").top, 840);
    EXPECT_EQ(h.caption("Wolk3.Label21"), "Waagerecht:");
    // Cells 3 to 5 and 6 to 8 share a row; column 3 between them stays free.
    EXPECT_EQ(at("Text1(5)").left, 4440 + 2 * 240);
    EXPECT_EQ(at("Text1(6)").left, 4440 + 4 * 240);
    EXPECT_EQ(at("Text1(6)").top, at("Text1(3)").top);
    EXPECT_EQ(w.findLoaded("Label3"), nullptr);
    EXPECT_EQ(w.findLoaded("Text1", 9), nullptr);
    h.keys("Wolk3.Text1(0)", "eistauund");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(h.backColor(QString("Wolk3.Text1(%1)").arg(i)), 0x0000FF00u) << i;
    EXPECT_EQ(h.focus(), "Wolk3.Command3");
}

// `FeldNr` is one for all crosswords of a course: the check of one window goes on from the cell
// used last in another, and moves no focus when that cell lies past its own last cell.
TEST(Crossword, LastCellUsedIsSharedByTheCrosswords) {
    Harness h = support::tulmo();
    open(h);
    h.keys(cell(0), "ne");
    h.menu("Wolke_2.mnuKreuz2");
    h.click("Wolk2.Command1");
    EXPECT_EQ(h.focus(), "Wolk2.Text1(2)");
    h.menu("Wolke_2.mnuKreuz");
    h.click(cell(10));
    h.menu("Wolke_2.mnuKreuz2");
    h.click("Wolk2.Command1");
    EXPECT_EQ(h.focus(), "Wolk2.Text1(2)");
    EXPECT_EQ(h.vars().FeldNr, 10);
}

// The named check procedure of a course: acts on the open window only.
TEST(Crossword, CheckOfAClosedWindowDoesNothing) {
    Harness h = support::tulmo();
    startAt(h, 2);
    const kinds::CrosswordSpec crossword{.form = "Wolk1",
                                         .caption = "",
                                         .x0 = 0,
                                         .solutionColumn = 0,
                                         .rows = {},
                                         .downClue = "",
                                         .darkCells = {}};
    h.program().run([&] { kinds::Crossword::compareIfOpen(h.program(), crossword); });
    EXPECT_FALSE(h.isLoaded("Wolk1"));
    EXPECT_EQ(h.activeForm(), "Wolke_2");
}

} // namespace
