/*
 * Drives the course's three crossword windows through the harness and compares cells, clues,
 * colours, focus and the shared `FeldNr` with a table of expected puzzles. A test takes a puzzle
 * from the table, opens its window from a task page's menu, fills cells by their path and reads
 * back what the check did. A check turns a right letter green and a wrong one red, and gives an
 * empty cell its design colour. Harnesses are built inside the tests, so letters and counters do
 * not carry over from one test to the next.
 */
#include "durel_harness.h"
#include "forms/controls.h"

#include <gtest/gtest.h>

using support::durel;
using support::Harness;

namespace {

// Colours hold blue, green and red from the high byte down: 0x0000FF is pure red, and the yellow
// 0x80FFFF is full red and green with half blue.
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kRed = 0x000000FF;
// Yellow and grey are the cells' design backgrounds and purple is the text colour in the down
// word's column; green and red appear only through a check.
constexpr std::uint32_t kYellow = 0x0080FFFF;
constexpr std::uint32_t kGrey = 0x00C0C0C0;
constexpr std::uint32_t kPurple = 0x00C000C0;

// One across word as the crossword's tables give it.
struct Row {
    // Index into the `Text1` array; the word's letters follow without a gap, so KILOGRAMM at 0
    // fills cells 0 to 8 and the next word starts at 9.
    int firstCell;
    int left; // of its first cell
    // UTF-8, so a length has to be taken after conversion to QString: LÄNGE is six bytes but five
    // cells.
    const char* word;
    const char* clueLabel;
    // Stored per row because the clues do not follow the cells' even spacing: the fourth row's
    // cells start at 2160 + 3 * 285 = 3015, its clue at 3045.
    int clueTop;
    const char* clue;
};

// One window's expected content. The fields depend on each other: the rows must cover cells 0 to
// `last` without gaps, and the letters at `solutionCells` must spell `down`.
struct Puzzle {
    const char* form;
    const char* caption;
    const char* menu;
    // Index of the last cell, not the number of cells: in Mech1 LEISTUNG starts at 86 and has
    // eight letters, so it ends at 93.
    int last;
    std::vector<Row> rows;
    int downLeft;                   // the column of the down word
    std::vector<int> solutionCells; // the down word's cells, top to bottom
    const char* down;
    const char* downClue;
    int downClueLeft, downClueTop;
};

// Built once on the first call and kept until the program ends, so the references that `puzzle`
// and the tests hold stay valid.
const std::vector<Puzzle>& puzzles() {
    static const std::vector<Puzzle> all{
        {"Mech1",
         "Größen und Einheiten der Mechanik 1",
         "mnuKreuz1",
         93,
         {
             {0, 6120, "KILOGRAMM", "Label1", 2160, "Einheit für die Masse"},
             {9, 6120, "MASSE", "Label2", 2460, "Physikalische Größe (Formelzeichen: m)"},
             {14, 7080, "STUNDE", "Label3", 2745, "Einheit für die Zeit"},
             {20, 6360, "BESCHLEUNIGUNG", "Label4", 3045, "Physikalische Größe (Formelzeichen: a)"},
             {34, 6360, "DICHTE", "Label5", 3330, "Physikalische Größe (Formelzeichen: \"rho\")"},
             {40, 7080, "W", "Label6", 3600, "Formelzeichen für die mechanische Arbeit"},
             {41, 6120, "ARBEIT", "Label7", 3915, "Physikalische Größe (Formelzeichen: W)"},
             {47, 7080, "NEWTON", "Label8", 4200, "Einheit für die Kraft"},
             {53, 5880, "SEKUNDE", "Label9", 4485, "Einheit für die Zeit"},
             {60, 6600, "ZEIT", "Label10", 4770, "Physikalische Größe (Formelzeichen: t)"},
             {64, 6360, "LÄNGE", "Label11", 5055, "Physikalische Größe (Formelzeichen: l)"},
             {69, 7080, "KRAFT", "Label12", 5340, "Physikalische Größe (Formelzeichen: F)"},
             {74, 6840, "WEG", "Label13", 5625, "Physikalische Größe (Formelzeichen: s)"},
             {77, 6840, "KILOMETER", "Label14", 5910, "Einheit für den Weg"},
             {86, 6120, "LEISTUNG", "Label15", 6195, "Physikalische Größe (Formelzeichen: P)"},
         },
         7080,
         {4, 13, 14, 23, 37, 40, 45, 47, 58, 62, 67, 69, 75, 78, 90},
         "GESCHWINDIGKEIT",
         "Physikalische Größe",
         6240,
         1605},
        {"Mech2",
         "Größen und Einheiten der Mechanik 2",
         "mnuKreuz2",
         59,
         {
             {0, 5400, "NEWTON", "Label1", 2160, "Einheit für die Kraft"},
             {6, 5160, "WEG", "Label2(0)", 2460, "Physikalische Größe (Einheit: m)"},
             {9, 5400, "WATT", "Label3", 2745, "Einheit für die Leistung"},
             {13, 4200, "ARBEIT", "Label4", 3045, "Physikalische Größe (Einheit: J)"},
             {19, 4680, "KILOGRAMM", "Label5", 3330, "Einheit für die Masse"},
             {28, 3960, "LEISTUNG", "Label6", 3630, "Physikalische Größe (Einheit: W)"},
             {36, 5400, "MASSE", "Label7", 3915, "Physikalische Größe (Einheit: kg)"},
             {41, 5160, "METER", "Label8(0)", 4200, "Einheit für den Weg"},
             {46, 4680, "WATT", "Label9(0)", 4485, "Einheit für die Leistung"},
             {50, 4440, "JOULE", "Label10", 4770, "Einheit für die mechanische Arbeit"},
             {55, 5160, "KRAFT", "Label11(0)", 5055, "Physikalische Größe (Einheit: N)"},
         },
         5400,
         {0, 7, 9, 18, 22, 34, 36, 42, 49, 54, 56},
         "NEWTONMETER",
         "Einheit für die mechanische Arbeit",
         6240,
         1605},
        {"Mech3",
         "Größen und Einheiten der Mechanik 3",
         "mnuKreuz3",
         101,
         {
             {0, 6600, "ARBEIT", "Label1", 2160, "Physikalische Größe (Einheit: J, Nm oder Ws)"},
             {6, 6840, "METER", "Label2", 2460, "Einheit für den Weg"},
             {11, 6600, "MASSE", "Label3", 2745, "Physikalische Größe (Einheit: kg)"},
             {16, 6600, "DICHTE", "Label4", 3045, "Physikalische Größe (Einheit: g/cm³)"},
             {22, 6120, "GESCHWINDIGKEIT", "Label5", 3330, "Physikalische Größe (Einheit: m/s)"},
             {37, 6360, "JOULE", "Label6", 3600, "Einheit für die mechanische Arbeit"},
             {42, 5880, "KILOMETER", "Label7", 3915, "Einheit für den Weg"},
             {51, 6600, "STUNDE", "Label8", 4200, "Einheit für die Zeit"},
             {57, 5880, "NEWTONMETER", "Label9", 4485, "Einheit für die mechanische Arbeit"},
             {68, 6600, "ZEIT", "Label10", 4770, "Physikalische Größe (Formelzeichen: t)"},
             {72, 6120, "KILOGRAMM", "Label11", 5055, "Einheit für die Masse"},
             {81, 6360, "SEKUNDE", "Label12", 5340, "Einheit für die Zeit"},
             {88, 5880, "NEWTON", "Label13", 5625, "Einheit für die Kraft"},
             {94, 5400, "LEISTUNG", "Label14", 5910, "Physikalische Größe (Einheit: W)"},
         },
         7080,
         {2, 7, 13, 18, 26, 40, 47, 53, 62, 70, 76, 84, 93, 101},
         "BESCHLEUNIGUNG",
         "Physikalische Größe",
         6360,
         1575},
    };
    return all;
}

// Looks a puzzle up by its form name. A name that is not in the table throws, which fails the
// running test instead of letting it go on with the wrong puzzle.
const Puzzle& puzzle(const char* form) {
    for (const Puzzle& p : puzzles())
        if (QString(p.form) == form) return p;
    throw std::logic_error("no such crossword");
}

// Decides both design colours of a cell, the background through `designColour` and the text colour
// in the opening test.
bool inSolutionColumn(const Puzzle& p, int i) {
    return std::find(p.solutionCells.begin(), p.solutionCells.end(), i) != p.solutionCells.end();
}

// The background of a cell that has never been checked, and the one a check gives back to a cell
// that is empty.
std::uint32_t designColour(const Puzzle& p, int i) {
    return inSolutionColumn(p, i) ? kYellow : kGrey;
}

// Builds the harness path of a cell, for example "Mech1.Text1(4)" for the G of KILOGRAMM.
QString cell(const Puzzle& p, int i) {
    return QString("%1.Text1(%2)").arg(p.form).arg(i);
}

// The same for any other control of the window; the name may carry its own index, as in
// "Mech2.Label2(0)".
QString in(const Puzzle& p, const QString& control) {
    return QString(p.form) + "." + control;
}

// Needs task page `page` to be showing, because the menu belongs to that page. The ASSERT leaves
// only this helper when it fails; the calling test runs on.
void open(Harness& h, const Puzzle& p, int page) {
    h.menu(QString("Ferun_%1.%2").arg(page).arg(p.menu));
    ASSERT_EQ(h.activeForm(), p.form);
}

// For the first crossword of a test, since it also starts the program; further windows in the same
// run go through `open` alone.
void openCrossword(Harness& h, const Puzzle& p, int page = 2) {
    support::openFerun(h, page);
    open(h, p, page);
}

// Every row is one word in consecutive cells, 240 apart from its first cell's left, the rows
// 285 apart from 2160; the down word's cells all lie in one column; clues at the left.
TEST(MechCrossword, EachWordHasItsRowOfCellsAndItsClue) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.form);
        Harness h = durel();
        openCrossword(h, p);
        EXPECT_EQ(h.caption(p.form), QString::fromUtf8(p.caption));
        // `next` is the cell where the coming word must start and `r` the row number that gives
        // the cells' top.
        int next = 0, r = 0;
        for (const Row& row : p.rows) {
            SCOPED_TRACE(row.word);
            // Checks the table itself: a word must start right after the previous one, or the
            // later cell indices would all be shifted.
            EXPECT_EQ(row.firstCell, next);
            const QString word = QString::fromUtf8(row.word);
            for (int j = 0; j < word.size(); ++j) {
                const forms::Rect at = h.control(cell(p, row.firstCell + j)).rect();
                // The pitch of 240 places the fifth letter of KILOGRAMM at 6120 + 4 * 240 = 7080,
                // which is the down word's column in Mech1.
                EXPECT_EQ(at.left, row.left + 240 * j) << j;
                EXPECT_EQ(at.top, 2160 + 285 * r) << j;
                // Cells are larger than their pitch, 260 against 240 across and 300 against 285
                // down, so neighbours overlap by 20 and 15.
                EXPECT_EQ(at.width, 260);
                EXPECT_EQ(at.height, 300);
            }
            next = row.firstCell + int(word.size());
            const forms::Rect clue = h.control(in(p, row.clueLabel)).rect();
            EXPECT_EQ(h.caption(in(p, row.clueLabel)), QString::fromUtf8(row.clue));
            EXPECT_EQ(clue.left, 1200);
            EXPECT_EQ(clue.top, row.clueTop);
            EXPECT_EQ(clue.width, 4695);
            ++r;
        }
        // After the last row `next` counts all the letters, 94 in Mech1, which ties `last` to the
        // rows.
        EXPECT_EQ(next, p.last + 1);
        // The window must not hold a cell beyond the last word either; the lookup gives null for
        // an index that is not loaded.
        EXPECT_EQ(h.program().existingForm(p.form)->findLoaded("Text1", p.last + 1), nullptr);
        // Every crossing has to come out at the same left, for example 6600 + 2 * 240 = 7080 for
        // cell 2 of Mech3.
        for (int i : p.solutionCells)
            EXPECT_EQ(h.control(cell(p, i)).rect().left, p.downLeft) << i;
        EXPECT_EQ(h.caption(in(p, "Label23")), QString::fromUtf8(p.downClue));
        EXPECT_EQ(h.control(in(p, "Label23")).rect().left, p.downClueLeft);
        EXPECT_EQ(h.control(in(p, "Label23")).rect().top, p.downClueTop);
    }
}

// The window's fixed parts and the cells' design colours; no cell is dark.
TEST(MechCrossword, OpensMaximisedWithEmptyCellsInTheirColours) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.form);
        Harness h = durel();
        openCrossword(h, p);
        const forms::Form& w = h.program().form(p.form);
        EXPECT_TRUE(w.maximized());
        EXPECT_EQ(w.clientWidth(), 11880);
        EXPECT_EQ(w.clientHeight(), 8595);
        const auto at = [&](const char* c) { return h.control(in(p, c)).rect(); };
        EXPECT_EQ(at("Command1").left, 9240);
        EXPECT_EQ(at("Command1").top, 7560);
        EXPECT_EQ(at("Command3").left, 10920);
        EXPECT_EQ(at("Command3").top, 7560);
        EXPECT_EQ(at("Shape1").left, 120);
        EXPECT_EQ(at("Shape1").width, 11750);
        EXPECT_EQ(at("Shape1").height, 8075);
        EXPECT_EQ(h.caption(in(p, "Command1")), "Vergleich");
        EXPECT_EQ(h.caption(in(p, "Label20")), "Kreuzworträtsel");
        EXPECT_EQ(h.caption(in(p, "Label21")), "Waagerecht");
        EXPECT_EQ(h.caption(in(p, "Label22")), "Senkrecht:");
        // The cursor waits in the first cell, so a learner can type without clicking first.
        EXPECT_EQ(h.focus(), cell(p, 0));
        for (int i = 0; i <= p.last; ++i) {
            EXPECT_EQ(h.text(cell(p, i)), "");
            EXPECT_EQ(h.backColor(cell(p, i)), designColour(p, i)) << i;
            // The down word's column differs in its text colour too, so it stays recognisable once
            // a check has recoloured the backgrounds.
            EXPECT_EQ(h.control(cell(p, i)).foreColor(),
                      inSolutionColumn(p, i) ? kPurple : forms::kWindowText)
                << i;
        }
    }
}

// Typed in lower case from the first cell on, each letter moves the cursor on, across rows; the
// last cell's key runs the check and puts the cursor on the close button. The down column then
// reads the down word.
TEST(MechCrossword, SolvedRightEveryCellTurnsGreen) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.form);
        Harness h = durel();
        openCrossword(h, p);
        // The words joined in row order put the letter of cell i at position i, because the rows
        // are consecutive. That makes `mid(i, 1)` below the expected capital of each cell.
        QString all;
        for (const Row& row : p.rows)
            all += QString::fromUtf8(row.word);
        h.keys(cell(p, 0), all.toLower());
        for (int i = 0; i <= p.last; ++i) {
            EXPECT_EQ(h.text(cell(p, i)), all.mid(i, 1));
            // Nobody clicked the check button here; the green comes from the check that the last
            // cell's key started.
            EXPECT_EQ(h.backColor(cell(p, i)), kGreen) << i;
        }
        EXPECT_EQ(h.focus(), in(p, "Command3"));
        // `FeldNr` stays at the last cell used even though the focus has moved on to a button.
        EXPECT_EQ(h.vars().FeldNr, p.last);
        QString down;
        for (int i : p.solutionCells)
            down += h.text(cell(p, i));
        EXPECT_EQ(down, QString::fromUtf8(p.down));
    }
}

// Every row typed with its first letter wrong and the last row left empty: the wrong letters
// turn red, the rest of the filled cells green, and the empty cells keep their design colour.
TEST(MechCrossword, SolvedWrongShowsEachWrongLetterRed) {
    for (const Puzzle& p : puzzles()) {
        SCOPED_TRACE(p.form);
        Harness h = durel();
        openCrossword(h, p);
        // Identified by address in the loops below, so `lastRow` must be a reference into the
        // table and not a copy.
        const Row& lastRow = p.rows.back();
        for (const Row& row : p.rows) {
            if (&row == &lastRow) break;
            const QString word = QString::fromUtf8(row.word);
            // No word in the tables starts with Q, so this letter is wrong in each row. The
            // single-cell row W of Mech1 becomes just "q", since `mid(1)` of a one-letter word is
            // empty.
            h.keys(cell(p, row.firstCell), "q" + word.mid(1).toLower());
        }
        h.click(in(p, "Command1"));
        for (int i = 0; i <= p.last; ++i) {
            // The rules are applied from weak to strong: green by default, design colour for the
            // untouched last row, red for the first cell of the other rows.
            std::uint32_t want = kGreen;
            if (i >= lastRow.firstCell) want = designColour(p, i);
            for (const Row& row : p.rows)
                if (i == row.firstCell && &row != &lastRow) want = kRed;
            EXPECT_EQ(h.backColor(cell(p, i)), want) << i;
        }
        // Checking again gives the same colours; a click empties a cell but leaves its colour
        // until the next check gives it back its design colour.
        h.click(in(p, "Command1"));
        EXPECT_EQ(h.backColor(cell(p, 0)), kRed);
        // The second crossing is a right letter in all three puzzles: 13 in Mech1, 7 in Mech2 and
        // 7 in Mech3 lie inside their words. The first would not do, because in Mech2 it is cell
        // 0, which holds the wrong Q.
        const int crossing = p.solutionCells[1];
        h.click(cell(p, crossing));
        EXPECT_EQ(h.text(cell(p, crossing)), "");
        EXPECT_EQ(h.backColor(cell(p, crossing)), kGreen);
        h.click(in(p, "Command1"));
        EXPECT_EQ(h.backColor(cell(p, crossing)), kYellow);
        // The click made the crossing the cell used last, so the check sends the cursor to the one
        // after it.
        EXPECT_EQ(h.focus(), cell(p, crossing + 1));
    }
}

// Uses LÄNGE in cells 64 to 68, a word with an umlaut inside, so capitalising has to work beyond
// plain ASCII letters.
TEST(MechCrossword, TypedUmlautBecomesCapitalAndCountsRight) {
    const Puzzle& p = puzzle("Mech1");
    Harness h = durel();
    openCrossword(h, p);
    h.keys(cell(p, 64), "länge");
    EXPECT_EQ(h.text(cell(p, 65)), "Ä");
    // The cursor has gone past the end of LÄNGE to cell 69, the K of KRAFT.
    EXPECT_EQ(h.focus(), cell(p, 69));
    h.click(in(p, "Command1"));
    for (int i = 64; i <= 68; ++i)
        EXPECT_EQ(h.backColor(cell(p, i)), kGreen) << i;
    // A plain A is not accepted for Ä: the cell that was just green has to turn red.
    h.keys(cell(p, 65), "a");
    h.click(in(p, "Command1"));
    EXPECT_EQ(h.backColor(cell(p, 65)), kRed);
}

// Only the cell's exact capital letter is right: a pasted lower-case letter, two letters or a
// line break are wrong.
TEST(MechCrossword, AnythingButTheCapitalLetterIsWrong) {
    const Puzzle& p = puzzle("Mech2");
    Harness h = durel();
    openCrossword(h, p);
    // Sets the text directly in the box instead of sending keys, because typed letters are turned
    // into capitals and a lower-case one could never get in that way.
    auto paste = [&](int i, const QString& text) {
        h.program().run([&] { static_cast<forms::TextBox&>(h.control(cell(p, i))).setText(text); });
    };
    // Cells 0 to 4 stand for N, E, W, T and O. The first four get something else and must turn
    // red, not fall back to yellow or grey as an empty cell would; a single blank counts as filled
    // too.
    paste(0, "n");
    paste(1, "EE");
    paste(2, " ");
    h.keys(cell(p, 3), "\n");
    // The control case: the right capital, pasted the same way, is accepted, so the red cells are
    // due to their content and not to the pasting.
    paste(4, "O");
    h.click(in(p, "Command1"));
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(h.backColor(cell(p, i)), kRed) << i;
    EXPECT_EQ(h.backColor(cell(p, 4)), kGreen);
    EXPECT_EQ(h.text(cell(p, 0)), "n"); // a check never changes a letter
}

// With no cell used yet the check goes on as if cell 0 had been the last one, so the cursor lands
// on cell 1.
TEST(MechCrossword, CheckOfAnUntouchedGridLeavesTheColoursAndGoesToCellOne) {
    const Puzzle& p = puzzle("Mech3");
    Harness h = durel();
    openCrossword(h, p);
    h.click(in(p, "Command1"));
    for (int i = 0; i <= p.last; ++i)
        EXPECT_EQ(h.backColor(cell(p, i)), designColour(p, i)) << i;
    EXPECT_EQ(h.focus(), cell(p, 1));
}

// A key in an empty cell (after Backspace, say) leaves the cursor there; the last cell checks
// at once, even when the grid is nearly empty.
TEST(MechCrossword, LastCellChecksAtOnceAndMovesToTheCloseButton) {
    const Puzzle& p = puzzle("Mech2");
    Harness h = durel();
    openCrossword(h, p);
    // KRAFT fills cells 55 to 59, and 59 is the last cell of Mech2, so its T starts the check.
    h.keys(cell(p, 55), "kraft");
    EXPECT_EQ(h.focus(), in(p, "Command3"));
    // Cell 56 belongs to the down word and still turns green: a right letter overrides the yellow.
    for (int i = 0; i <= p.last; ++i)
        EXPECT_EQ(h.backColor(cell(p, i)), i >= 55 ? kGreen : designColour(p, i)) << i;
    // After this letter the cursor stands in cell 11, which is empty; Backspace there goes back to
    // 10.
    h.keys(cell(p, 10), "a");
    h.key(cell(p, 11), Qt::Key_Backspace);
    EXPECT_EQ(h.focus(), cell(p, 10));
    // The arrow key must not move the cursor on from the cell that Backspace went back to.
    h.key(cell(p, 10), Qt::Key_Right);
    EXPECT_EQ(h.focus(), cell(p, 10));
}

// `FeldNr` is one for the three windows: the check of one goes on from the cell used last in
// another, and moves no focus when that cell lies at or past its own last cell.
TEST(MechCrossword, LastCellUsedIsSharedByTheThreeWindows) {
    const Puzzle& m1 = puzzle("Mech1");
    const Puzzle& m2 = puzzle("Mech2");
    const Puzzle& m3 = puzzle("Mech3");
    Harness h = durel();
    openCrossword(h, m3, 5);
    // Nine letters from cell 72 on end in cell 80, which is more than Mech2 has: its last cell is
    // 59.
    h.keys(cell(m3, 72), "kilogramm");
    EXPECT_EQ(h.vars().FeldNr, 80);
    open(h, m2, 5);
    h.click(in(m2, "Command1"));
    // With 80 carried over there is no next cell in this window, so the cursor stays in cell 0,
    // where it stood on opening.
    EXPECT_EQ(h.focus(), cell(m2, 0));
    open(h, m1, 5);
    // DICHTE takes cells 34 to 39 and the extra w the one-cell row at 40, so the last cell used is
    // now one that Mech2 has as well.
    h.keys(cell(m1, 34), "dichtew");
    EXPECT_EQ(h.vars().FeldNr, 40);
    open(h, m2, 5);
    h.click(in(m2, "Command1"));
    // The check goes on from cell 40 of the other window: the next cell is 41, although nothing
    // was typed here.
    EXPECT_EQ(h.focus(), cell(m2, 41));
}

// The windows keep their letters while the learner moves from page to page; closing one
// throws its letters away.
TEST(MechCrossword, StaysOpenAcrossPagesUntilClosed) {
    const Puzzle& m1 = puzzle("Mech1");
    Harness h = durel();
    openCrossword(h, m1, 6);
    // Fills cells 0 to 8 and stops before the next word, so cell 8 with its M can tell later
    // whether the letters were kept.
    h.keys(cell(m1, 0), "kilogramm");
    EXPECT_EQ(h.focus(), cell(m1, 9));
    // Leaves page 6 for page 7 while the crossword is open; the next `open` must therefore use the
    // menu of page 7.
    h.click("Ferun_6.Command1");
    ASSERT_EQ(h.activeForm(), "Ferun_7");
    EXPECT_TRUE(h.isLoaded("Mech1"));
    open(h, m1, 7);
    EXPECT_EQ(h.text(cell(m1, 8)), "M");
    // Closing returns to page 7, the page now showing, not to page 6 where the window was first
    // opened.
    h.click(in(m1, "Command3"));
    EXPECT_FALSE(h.isLoaded("Mech1"));
    EXPECT_EQ(h.activeForm(), "Ferun_7");
    open(h, m1, 7);
    EXPECT_EQ(h.text(cell(m1, 8)), "");
    EXPECT_EQ(h.backColor(cell(m1, 8)), kGrey);
}

} // namespace
