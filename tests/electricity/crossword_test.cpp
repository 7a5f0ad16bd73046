#include "amvic_harness.h"
#include "courses/electricity/crosswords.h"
#include "kinds/crossword.h"

#include <gtest/gtest.h>

using kinds::Crossword;
using support::Harness;

namespace {

constexpr std::uint32_t kGreen = Crossword::kRight;
constexpr std::uint32_t kRed = Crossword::kWrong;
constexpr std::uint32_t kYellow = Crossword::kSolutionBack;
constexpr std::uint32_t kGrey = Crossword::kCellBack;

struct Puzzle {
    const kinds::CrosswordSpec& def;
    const char* menu;
    int last;
    std::vector<int> firstCells;    // of each row
    std::vector<int> solutionCells; // the down word's cells
    const char* down;
};

std::vector<Puzzle> puzzles() {
    return {
        {electricity::elek1(),
         "mnuKreuz1",
         57,
         {0, 1, 2, 13, 19, 20, 28, 32, 36, 44},
         {0, 1, 11, 16, 19, 23, 31, 33, 40, 56},
         "WIDERSTAND"},
        {electricity::elek2(),
         "mnuKreuz2",
         78,
         {0, 11, 12, 16, 19, 20, 26, 37, 43, 51, 55, 56, 64, 74},
         {6, 11, 14, 16, 19, 20, 27, 42, 43, 53, 55, 62, 66, 78},
         "KILOWATTSTUNDE"},
    };
}

QString cell(const kinds::CrosswordSpec& def, int i) {
    return QString("%1.Text1(%2)").arg(def.form).arg(i);
}

void openCrossword(Harness& h, const Puzzle& p, int page = 2) {
    h.writeFile("StartAmvic.txt", support::startFileBytes(QString::number(page)));
    h.start();
    h.menu(QString("Dalo_%1.%2").arg(page).arg(p.menu));
    ASSERT_EQ(h.activeForm(), p.def.form);
}

TEST(Crossword, GridsMatchTheirSolutionsAndTheDownWord) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.def.form);
        EXPECT_EQ(p.def.lastCell(), p.last);
        std::vector<int> firsts, column;
        QString down;
        for (int i = 0; i <= p.last; ++i) {
            if (i == 0 || p.def.rowOf(i) != p.def.rowOf(i - 1)) firsts.push_back(i);
            if (p.def.inSolutionColumn(i)) {
                column.push_back(i);
                down += p.def.solution()[i];
            }
        }
        EXPECT_EQ(firsts, p.firstCells);
        EXPECT_EQ(column, p.solutionCells);
        EXPECT_EQ(down, p.down);
    }
}

TEST(Crossword, OpensWithEmptyCellsInTheirOwnColours) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.def.form);
        Harness h = support::amvic();
        openCrossword(h, p);
        EXPECT_EQ(h.focus(), cell(p.def, 0));
        EXPECT_EQ(h.caption(p.def.form), QString::fromUtf8(p.def.caption));
        EXPECT_EQ(h.caption(QString(p.def.form) + ".Label20"), "Kreuzworträtsel");
        for (int i = 0; i <= p.last; ++i) {
            EXPECT_EQ(h.text(cell(p.def, i)), "");
            const bool down = p.def.inSolutionColumn(i);
            EXPECT_EQ(h.backColor(cell(p.def, i)), down ? kYellow : kGrey) << i;
            EXPECT_EQ(h.control(cell(p.def, i)).foreColor() == 0x00C000C0, down) << i;
        }
        EXPECT_EQ(h.control(cell(p.def, p.def.darkCells.front())).foreColor(), 0x00404040u);
    }
}

// Typed in lower case ("ä" too) from the first cell on, each letter moves the cursor on; the last
// cell's key runs the check and puts the cursor on the close button.
TEST(Crossword, SolvedRightEveryCellTurnsGreen) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.def.form);
        Harness h = support::amvic();
        openCrossword(h, p);
        h.keys(cell(p.def, 0), p.def.solution().toLower());
        for (int i = 0; i <= p.last; ++i) {
            EXPECT_EQ(h.text(cell(p.def, i)), p.def.solution().mid(i, 1));
            EXPECT_EQ(h.backColor(cell(p.def, i)), kGreen) << i;
        }
        EXPECT_EQ(h.focus(), QString(p.def.form) + ".Command3");
        EXPECT_EQ(h.vars().FeldNr, p.last);
    }
}

TEST(Crossword, WrongLettersTurnRedEmptyCellsKeepTheirColour) {
    const Puzzle p = puzzles()[1];
    Harness h = support::amvic();
    openCrossword(h, p);
    // Row 6 is STROMSTÄRKE, cells 26 to 36: one wrong letter, the umlaut typed in lower case.
    h.keys(cell(p.def, 26), "strxmstärke");
    EXPECT_EQ(h.text(cell(p.def, 33)), "Ä");
    h.click(cell(p.def, 5)); // empties cell 5 and makes it the last cell used
    h.click("Elek2.Command1");
    for (int i = 0; i <= p.last; ++i) {
        std::uint32_t want = p.def.inSolutionColumn(i) ? kYellow : kGrey;
        if (i >= 26 && i <= 36) want = i == 29 ? kRed : kGreen;
        EXPECT_EQ(h.backColor(cell(p.def, i)), want) << i;
    }
    EXPECT_EQ(h.focus(), cell(p.def, 6));
    // A corrected cell keeps its colour until the next check.
    h.keys(cell(p.def, 29), "o");
    EXPECT_EQ(h.backColor(cell(p.def, 29)), kRed);
    h.click("Elek2.Command1");
    EXPECT_EQ(h.backColor(cell(p.def, 29)), kGreen);
}

TEST(Crossword, CheckingBeforeAnyKeyLeavesEverythingInItsColourAndFocusesCellOne) {
    const Puzzle p = puzzles()[0];
    Harness h = support::amvic();
    openCrossword(h, p);
    h.click("Elek1.Command1");
    for (int i = 0; i <= p.last; ++i)
        EXPECT_NE(h.backColor(cell(p.def, i)), kRed) << i;
    EXPECT_EQ(h.focus(), "Elek1.Text1(1)");
}

TEST(Crossword, TypedLetterReplacesTheCellsLetter) {
    const Puzzle p = puzzles()[0];
    Harness h = support::amvic();
    openCrossword(h, p);
    h.keys("Elek1.Text1(3)", "x");
    EXPECT_EQ(h.focus(), "Elek1.Text1(4)");
    h.keys("Elek1.Text1(3)", "a");
    EXPECT_EQ(h.text("Elek1.Text1(3)"), "A");
}

TEST(Crossword, BackspaceEmptiesTheCellBeforeAndGoesBack) {
    const Puzzle p = puzzles()[0];
    Harness h = support::amvic();
    openCrossword(h, p);
    h.keys("Elek1.Text1(2)", "wa");
    ASSERT_EQ(h.focus(), "Elek1.Text1(4)");
    h.key("Elek1.Text1(4)", Qt::Key_Backspace);
    EXPECT_EQ(h.text("Elek1.Text1(3)"), "");
    EXPECT_EQ(h.text("Elek1.Text1(2)"), "W");
    EXPECT_EQ(h.focus(), "Elek1.Text1(3)");
    EXPECT_EQ(h.vars().FeldNr, 3); // the release reached the cell that had the focus by then
    h.keys("Elek1.Text1(0)", "w");
    h.key("Elek1.Text1(0)", Qt::Key_Backspace);
    EXPECT_EQ(h.text("Elek1.Text1(0)"), "");
    EXPECT_EQ(h.focus(), "Elek1.Text1(0)");
}

TEST(Crossword, ClickEmptiesACellAndArrowKeysMoveOnOnlyFromAFilledCell) {
    const Puzzle p = puzzles()[0];
    Harness h = support::amvic();
    openCrossword(h, p);
    h.keys("Elek1.Text1(13)", "am");
    h.click("Elek1.Text1(13)");
    EXPECT_EQ(h.text("Elek1.Text1(13)"), "");
    EXPECT_EQ(h.vars().FeldNr, 13);
    h.key("Elek1.Text1(13)", Qt::Key_Right);
    EXPECT_EQ(h.focus(), "Elek1.Text1(13)");
    h.key("Elek1.Text1(14)", Qt::Key_Right);
    EXPECT_EQ(h.focus(), "Elek1.Text1(15)");
}

TEST(Crossword, EnterLeavesALineBreakThatCountsAsWrong) {
    const Puzzle p = puzzles()[0];
    Harness h = support::amvic();
    openCrossword(h, p);
    h.keys("Elek1.Text1(0)", "\n");
    EXPECT_EQ(h.text("Elek1.Text1(0)"), "\n");
    h.click("Elek1.Command1");
    EXPECT_EQ(h.backColor("Elek1.Text1(0)"), kRed);
}

// The windows are not the page's: they keep their letters while the learner moves on, the same
// menu item on the next page brings them back, and `FeldNr` is shared between both crosswords.
TEST(Crossword, StaysOpenWithItsLettersAcrossPagesAndSharesTheLastCell) {
    Harness h = support::amvic();
    openCrossword(h, puzzles()[0], 5);
    h.keys("Elek1.Text1(2)", "watt");
    h.menu("Dalo_5.mnuKreuz2");
    h.keys("Elek2.Text1(30)", "m");
    h.click("Dalo_5.Command1");
    EXPECT_EQ(h.activeForm(), "Dalo_6");
    EXPECT_TRUE(h.isLoaded("Elek1"));
    h.menu("Dalo_6.mnuKreuz1");
    EXPECT_EQ(h.activeForm(), "Elek1");
    EXPECT_EQ(h.text("Elek1.Text1(4)"), "T");
    h.click("Elek1.Command1");
    EXPECT_EQ(h.focus(), "Elek1.Text1(31)");
    h.click("Elek1.Command3");
    EXPECT_FALSE(h.isLoaded("Elek1"));
    EXPECT_EQ(h.activeForm(), "Dalo_6");
    h.menu("Dalo_6.mnuKreuz2");
    EXPECT_EQ(h.text("Elek2.Text1(30)"), "M");
    h.click("Elek2.Command3");
    EXPECT_EQ(h.activeForm(), "Dalo_6");
    h.menu("Dalo_6.mnuKreuz1");
    EXPECT_EQ(h.text("Elek1.Text1(4)"), "");
    EXPECT_EQ(h.backColor("Elek1.Text1(4)"), kGrey);
    EXPECT_EQ(h.focus(), "Elek1.Text1(0)");
}

} // namespace
