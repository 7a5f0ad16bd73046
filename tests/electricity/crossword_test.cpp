/*
 * Drives both electricity crosswords through the harness and compares cells, colours, focus and
 * clues with the table in `puzzles()`. Small helpers turn a puzzle's cell numbers into control
 * names. Each test makes a new harness and calls `openCrossword` first, which starts the program
 * and opens the window from a page's menu. Then keys and clicks change the cells, `Command1` runs
 * the check, and `FeldNr` holds the number of the cell used last.
 */
#include "amvic_harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

// Colours are 0x00BBGGRR with red in the lowest byte: 0x0080FFFF is full red and green with some
// blue.
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kYellow = 0x0080FFFF;
constexpr std::uint32_t kGrey = 0x00C0C0C0;

// One across word as the crossword's tables give it.
struct Row {
    // Cell numbers run on through the whole crossword, so this is the summed length of the words
    // above: 1 + 1 + 11 = 13 for AMPERE in Elek1.
    int firstCell;
    int top;
    // Counted from 0 at `x0` in steps of 240: AMPERE in Elek1 starts in column 9, at 3960 + 240 *
    // 9 = 6120.
    int firstColumn;
    const char* word;
    const char* clueLabel;
    int clueTop;
    const char* clue;
};

struct Puzzle {
    const char* form;
    const char* caption;
    const char* menu;
    int x0;
    int last;
    std::vector<Row> rows;
    std::vector<int> solutionCells; // the down word's cells
    const char* down;
    // Cells with dark grey text on the ordinary grey. Neither this list nor `solutionCells` may
    // hold cell 2, which the colour test takes as its ordinary cell.
    std::vector<int> darkCells;
};

// Rows must be complete and in order, because a test joins the words into one string whose
// position i is cell i. `solutionCells` follows from the rows: the down word stands in column 12
// of Elek1 and column 6 of Elek2, so WATTSEKUNDE in Elek1, from cell 2 in column 3, gives cell 2 +
// 12 - 3 = 11, its D.
std::vector<Puzzle> puzzles() {
    return {
        {"Elek1",
         "Größen und Einheiten der Elektrizitätslehre 1",
         "mnuKreuz1",
         3960,
         57,
         {
             {0, 2160, 12, "W", "Label1", 2160, "Formelzeichen für die elektrische Arbeit"},
             {1, 2445, 12, "I", "Label2(0)", 2460, "Formelzeichen für die Stromstärke"},
             {2, 2730, 3, "WATTSEKUNDE", "Label3", 2745, "Einheit für die elektrische Arbeit"},
             {13, 3015, 9, "AMPERE", "Label4", 3045, "Einheit für die Stromstärke"},
             {19, 3300, 12, "R", "Label5", 3330, "Formelzeichen für den Widerstand"},
             {20, 3585, 9, "LEISTUNG", "Label6", 3630, "Physikalische Größe, deren Einheit Watt ist"},
             {28, 3870, 9, "VOLT", "Label7", 3915, "Einheit für die Spannung"},
             {32, 4155, 11, "WATT", "Label8(0)", 4200, "Einheit für die Leistung"},
             {36, 4440, 8, "SPANNUNG", "Label9(0)", 4485, "Physikalische Größe, deren Einheit Volt ist"},
             {44, 4725, 0, "KILOWATTSTUNDE", "Label10", 4770, "Einheit für die elektrische Arbeit"},
         },
         {0, 1, 11, 16, 19, 23, 31, 33, 40, 56},
         "WIDERSTAND",
         {6, 20, 38, 39, 48}},
        {"Elek2",
         "Größen und Einheiten der Elektrizitätslehre 2",
         "mnuKreuz2",
         4560,
         78,
         {
             {0, 2160, 0, "WATTSEKUNDE", "Label1", 2160, "Einheit für die elektrische Arbeit"},
             {11, 2445, 6, "I", "Label2", 2460, "Formelzeichen für die Stromstärke"},
             {12, 2730, 4, "VOLT", "Label3", 2745, "Einheit für die Spannung"},
             {16, 3015, 6, "OHM", "Label4", 3045, "Einheit für den elektrischen Widerstand"},
             {19, 3300, 6, "W", "Label5", 3330, "Formelzeichen für die elektrische Arbeit"},
             {20, 3585, 6, "AMPERE", "Label6", 3630, "Einheit für die Stromstärke"},
             {26, 3870, 5, "STROMSTÄRKE", "Label7", 3915, "Physikalische Größe (Formelzeichen: I)"},
             {37, 4155, 1, "ARBEIT", "Label8", 4200, "Physikalische Größe (Formelzeichen: W)"},
             {43, 4440, 6, "SPANNUNG", "Label9", 4485, "Physikalische Größe (Formelzeichen: U)"},
             {51, 4725, 4, "WATT", "Label10", 4770, "Einheit für die elektrische Leistung"},
             {55, 5010, 6, "U", "Label11", 5055, "Formelzeichen für die Spannung "},
             {56, 5280, 0, "LEISTUNG", "Label12", 5340, "Physikalische Größe (Formelzeichen: P)"},
             {64, 5565, 4, "WIDERSTAND", "Label13", 5625, "Physikalische Größe (Formelzeichen: R)"},
             {74, 5850, 2, "JOULE", "Label14", 5910, "Einheit für die elektrische Arbeit"},
         },
         {6, 11, 14, 16, 19, 20, 27, 42, 43, 53, 55, 62, 66, 78},
         "KILOWATTSTUNDE",
         {0, 30, 45}},
    };
}

bool inSolutionColumn(const Puzzle& p, int i) {
    return std::find(p.solutionCells.begin(), p.solutionCells.end(), i) != p.solutionCells.end();
}

QString cell(const Puzzle& p, int i) {
    return QString("%1.Text1(%2)").arg(p.form).arg(i);
}

QString in(const Puzzle& p, const QString& control) {
    return QString(p.form) + "." + control;
}

// The start file is written before `start()` so that the program opens at `page`, whose menu is
// used next. The assertion leaves only this helper; the calling test runs on.
void openCrossword(Harness& h, const Puzzle& p, int page = 2) {
    h.writeFile("StartAmvic.txt", support::startFileBytes(QString::number(page)));
    h.start();
    h.menu(QString("Dalo_%1.%2").arg(page).arg(p.menu));
    ASSERT_EQ(h.activeForm(), p.form);
}

// Every word's cells follow each other in one row from the word's column on, cell numbers running
// on from row to row; the clue stands at the row's left.
TEST(Crossword, EachWordHasItsRowOfCellsAndItsClue) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.form);
        Harness h = support::amvic();
        openCrossword(h, p);
        int next = 0;
        for (const Row& row : p.rows) {
            SCOPED_TRACE(row.word);
            EXPECT_EQ(row.firstCell, next);
            // Decoded before counting: Ä is two bytes in UTF-8 but one QString character, so
            // STROMSTÄRKE gets 11 cells.
            const QString word = QString::fromUtf8(row.word);
            for (int j = 0; j < word.size(); ++j) {
                const forms::Rect r = h.control(cell(p, row.firstCell + j)).rect();
                EXPECT_EQ(r.left, p.x0 + 240 * (row.firstColumn + j)) << j;
                EXPECT_EQ(r.top, row.top) << j;
                EXPECT_EQ(r.width, 260);
                EXPECT_EQ(r.height, 300);
            }
            next = row.firstCell + int(word.size());
            EXPECT_EQ(h.caption(in(p, row.clueLabel)), QString::fromUtf8(row.clue));
            EXPECT_EQ(h.control(in(p, row.clueLabel)).rect().top, row.clueTop);
        }
        EXPECT_EQ(next, p.last + 1);
        EXPECT_EQ(h.program().existingForm(p.form)->findLoaded("Text1", p.last + 1), nullptr);
    }
}

TEST(Crossword, OpensWithEmptyCellsInTheirOwnColours) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.form);
        Harness h = support::amvic();
        openCrossword(h, p);
        EXPECT_EQ(h.focus(), cell(p, 0));
        EXPECT_EQ(h.caption(p.form), QString::fromUtf8(p.caption));
        EXPECT_EQ(h.caption(in(p, "Label20")), "Kreuzworträtsel");
        for (int i = 0; i <= p.last; ++i) {
            EXPECT_EQ(h.text(cell(p, i)), "");
            const bool down = inSolutionColumn(p, i);
            const bool dark = std::find(p.darkCells.begin(), p.darkCells.end(), i) != p.darkCells.end();
            EXPECT_EQ(h.backColor(cell(p, i)), down ? kYellow : kGrey) << i;
            EXPECT_EQ(h.control(cell(p, i)).foreColor(), down   ? 0x00C000C0u
                                                         : dark ? 0x00404040u
                                                                : h.control(cell(p, 2)).foreColor())
                << i;
        }
        // The loop compares ordinary cells only with cell 2, so it would also pass if all of them
        // were dark.
        EXPECT_NE(h.control(cell(p, 2)).foreColor(), 0x00404040u);
    }
}

// Typed in lower case ("ä" too) from the first cell on, each letter moves the cursor on; the last
// cell's key runs the check and puts the cursor on the close button. The solution column then
// reads the down word.
TEST(Crossword, SolvedRightEveryCellTurnsGreen) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.form);
        Harness h = support::amvic();
        openCrossword(h, p);
        QString all;
        for (const Row& row : p.rows)
            all += QString::fromUtf8(row.word);
        // All letters are sent to cell 0 and reach the others as the focus moves on. `Command1` is
        // not clicked, so the green below comes from the check that the last letter starts.
        h.keys(cell(p, 0), all.toLower());
        for (int i = 0; i <= p.last; ++i) {
            EXPECT_EQ(h.text(cell(p, i)), all.mid(i, 1));
            EXPECT_EQ(h.backColor(cell(p, i)), kGreen) << i;
        }
        EXPECT_EQ(h.focus(), in(p, "Command3"));
        EXPECT_EQ(h.vars().FeldNr, p.last);
        QString down;
        for (int i : p.solutionCells)
            down += h.text(cell(p, i));
        EXPECT_EQ(down, p.down);
        EXPECT_EQ(h.caption(in(p, "Label23")), QString(p.form) == "Elek1"
                                                   ? "Physikalische Größe der Elektrizitätslehre"
                                                   : "Einheit für die elektrische Arbeit");
    }
}

// Each word alone, with its last letter wrong: only that cell is red, the word's other cells green,
// every other cell keeps its own colour.
TEST(Crossword, EachWordIsCheckedLetterByLetter) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.form);
        Harness h = support::amvic();
        openCrossword(h, p);
        for (const Row& row : p.rows) {
            SCOPED_TRACE(row.word);
            const QString word = QString::fromUtf8(row.word);
            const int wrong = row.firstCell + int(word.size()) - 1;
            // No word ends in Q, so this letter is wrong in every row. For a one-letter word
            // `left(0)` is empty and no cell turns green.
            h.keys(cell(p, row.firstCell), word.left(word.size() - 1).toLower() + "q");
            h.click(in(p, "Command1"));
            for (int i = 0; i <= p.last; ++i) {
                std::uint32_t want = inSolutionColumn(p, i) ? kYellow : kGrey;
                if (i >= row.firstCell && i < wrong) want = kGreen;
                if (i == wrong) want = kRed;
                EXPECT_EQ(h.backColor(cell(p, i)), want) << i;
            }
            // Without this the next check would colour these letters again, and the loop above
            // expects cells outside the word in their own colours.
            for (int i = row.firstCell; i <= wrong; ++i)
                h.click(cell(p, i)); // empties it again
        }
    }
}

TEST(Crossword, WrongLettersTurnRedEmptyCellsKeepTheirColour) {
    // A copy, since the vector that `puzzles()` returns is gone after this statement.
    const Puzzle p = puzzles()[1];
    Harness h = support::amvic();
    openCrossword(h, p);
    // Row 6 is STROMSTÄRKE, cells 26 to 36: one wrong letter, the umlaut typed in lower case.
    h.keys(cell(p, 26), "strxmstärke");
    EXPECT_EQ(h.text(cell(p, 33)), "Ä");
    h.click(cell(p, 5)); // empties cell 5 and makes it the last cell used
    h.click("Elek2.Command1");
    for (int i = 0; i <= p.last; ++i) {
        std::uint32_t want = inSolutionColumn(p, i) ? kYellow : kGrey;
        // The x is in cell 26 + 3 = 29, where O belongs. Cell 27 is in the solution column, so
        // green replaces yellow as well as grey.
        if (i >= 26 && i <= 36) want = i == 29 ? kRed : kGreen;
        EXPECT_EQ(h.backColor(cell(p, i)), want) << i;
    }
    // The check moves the focus to the cell after the last one used, 5 + 1, not to the wrong one.
    EXPECT_EQ(h.focus(), cell(p, 6));
    // A corrected cell keeps its colour until the next check.
    h.keys(cell(p, 29), "o");
    EXPECT_EQ(h.backColor(cell(p, 29)), kRed);
    h.click("Elek2.Command1");
    EXPECT_EQ(h.backColor(cell(p, 29)), kGreen);
}

// An empty cell is not a wrong one. Before any key the last cell used counts as 0, so the focus
// goes to 0 + 1.
TEST(Crossword, CheckingBeforeAnyKeyLeavesEverythingInItsColourAndFocusesCellOne) {
    const Puzzle p = puzzles()[0];
    Harness h = support::amvic();
    openCrossword(h, p);
    h.click("Elek1.Command1");
    for (int i = 0; i <= p.last; ++i)
        EXPECT_NE(h.backColor(cell(p, i)), kRed) << i;
    EXPECT_EQ(h.focus(), "Elek1.Text1(1)");
}

TEST(Crossword, TypedLetterReplacesTheCellsLetter) {
    const Puzzle p = puzzles()[0];
    Harness h = support::amvic();
    openCrossword(h, p);
    h.keys("Elek1.Text1(3)", "x");
    EXPECT_EQ(h.focus(), "Elek1.Text1(4)");
    // The focus is on cell 4 by now, so the key is aimed at cell 3 again; the letter there becomes
    // A, not XA.
    h.keys("Elek1.Text1(3)", "a");
    EXPECT_EQ(h.text("Elek1.Text1(3)"), "A");
}

TEST(Crossword, BackspaceEmptiesTheCellBeforeAndGoesBack) {
    const Puzzle p = puzzles()[0];
    Harness h = support::amvic();
    openCrossword(h, p);
    h.keys("Elek1.Text1(2)", "wa");
    ASSERT_EQ(h.focus(), "Elek1.Text1(4)");
    // Cell 4 is still empty, so Backspace takes the A from cell 3; the W in cell 2 stays.
    h.key("Elek1.Text1(4)", Qt::Key_Backspace);
    EXPECT_EQ(h.text("Elek1.Text1(3)"), "");
    EXPECT_EQ(h.text("Elek1.Text1(2)"), "W");
    EXPECT_EQ(h.focus(), "Elek1.Text1(3)");
    EXPECT_EQ(h.vars().FeldNr, 3); // the release reached the cell that had the focus by then
    h.keys("Elek1.Text1(0)", "w");
    // No cell comes before cell 0, so Backspace empties that cell itself and the focus stays.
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
    // The click emptied cell 13, so the arrow stays there; cell 14 still holds M and lets the
    // focus go on to 15.
    h.key("Elek1.Text1(13)", Qt::Key_Right);
    EXPECT_EQ(h.focus(), "Elek1.Text1(13)");
    h.key("Elek1.Text1(14)", Qt::Key_Right);
    EXPECT_EQ(h.focus(), "Elek1.Text1(15)");
}

// The line break fills the cell, so the check compares it with W instead of passing over it as it
// does an empty cell.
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
    // 30 + 1, from the M typed in Elek2; a number kept for Elek1 alone would give 5 + 1 = 6.
    EXPECT_EQ(h.focus(), "Elek1.Text1(31)");
    // Closing unloads this window only, so Elek2 still has its M. Opened again, Elek1 is a new
    // window with empty cells and the focus on cell 0.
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
