/*
 * Drives the crossword window through the test harness and checks its layout, colours, typing,
 * checking and closing. A table of across words is the single source: it yields the expected cell
 * positions, the clue labels and the string of letters to type. The tests open the window from a
 * course page's menu, then send keys or clicks and read back text, colours and focus. The program
 * variable FeldNr links these steps, since it holds the cell used last and decides where the
 * cursor goes after a check.
 */
#include "courses/heat/crossword.h"
#include "forms/controls.h"
#include "gorvel_harness.h"
#include "kinds/crossword.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openTh;

namespace {

// Colours hold blue in the high byte and red in the lowest, so 0x000000FF is pure red and
// 0x0080FFFF a light yellow.
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kYellow = 0x0080FFFF;
constexpr std::uint32_t kGrey = 0x00C0C0C0;
constexpr std::uint32_t kPurple = 0x00C000C0;

// One across word as the crossword's table gives it.
struct Row {
    // Index of the first letter in the Text1 control array; the following letters take the next
    // indices.
    int firstCell;
    int row;    // from 1
    int column; // of its first letter
    const char* word;
    const char* clue; // nullptr: the second word of its row, under the row's clue
};
// Rows must stay in cell order without gaps: each firstCell is the previous one plus the previous
// word's length, as 0 + 6 for KELVIN gives 6 for JOULE. The last word starts at 103 and has 10
// letters, so the cells run from 0 to 112.
const Row kRows[] = {
    {0, 1, 8, "KELVIN", "Einheit für die Temperatur"},
    {6, 2, 7, "JOULE", "Einheit für die Wärmemenge"},
    {11, 3, 0, "SCHMELZEN", "Vorgang (fester Körper ---> flüssig)"},
    {20, 4, 5, "VERDAMPFEN", "Vorgang (flüssiger Körper ---> gasförmig)"},
    {30, 5, 7, "TEMPERATUR", "Physikalische Größe (Einheit: K oder °C)"},
    {40, 6, 0, "ERSTARREN", "Vorgang (flüssiger Körper ---> fest)"},
    {49, 7, 0, "GRAD", "Einheit für die Temperatur"},
    {53, 7, 5, "CELSIUS", nullptr},
    {60, 8, 7, "BIMETALLSTREIFEN", "Streifen, der sich bei Erwärmung verbiegt"},
    {76, 9, 6, "THERMOMETER", "Messgerät für die Temperatur"},
    {87, 10, 6, "WÄRMEMENGE", "Physikalische Größe (Einheit: J)"},
    {97, 11, 6, "SIEDEN", "Vorgang (flüssiger Körper ---> gasförmig)"},
    {103, 12, 3, "VERDUNSTEN", "Vorgang (flüssiger Körper ---> gasförmig)"},
};
// Cells lying in column 8, from top to bottom. Each is firstCell + (8 - column) of its row: for
// JOULE 6 + (8 - 7) = 7, for SCHMELZEN 11 + (8 - 0) = 19. A change to kRows must be carried over
// here by hand.
const int kColumnEight[] = {0, 7, 19, 23, 31, 48, 56, 61, 78, 89, 99, 108};

QString cell(int i) {
    return QString("ThKreuz1.Text1(%1)").arg(i);
}

bool inColumnEight(int i) {
    return std::find(std::begin(kColumnEight), std::end(kColumnEight), i) != std::end(kColumnEight);
}

std::uint32_t designColour(int i) {
    return inColumnEight(i) ? kYellow : kGrey;
}

// Because the rows are contiguous, character i of the result is the solution of cell i.
QString allWords() {
    QString all;
    for (const Row& r : kRows)
        all += QString::fromUtf8(r.word);
    return all;
}

// The ASSERT leaves only this helper when it fails; the calling test runs on.
void openCrossword(Harness& h, int page = 4) {
    openTh(h, page);
    h.menu(support::th(page) + ".mnuKreuz1");
    ASSERT_EQ(h.activeForm(), "ThKreuz1");
}

TEST(ThKreuz1, EachWordHasItsCellsAndItsClue) {
    Harness h = support::gorvel();
    openCrossword(h);
    EXPECT_EQ(h.caption("ThKreuz1"), "Größen, Einheiten und Begriffe der Wärmelehre");
    int label = 1;
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.word);
        // Decoded before counting, since Ä takes two bytes in UTF-8 but must count as one cell.
        const QString word = QString::fromUtf8(r.word);
        for (int j = 0; j < word.size(); ++j) {
            // Cells step by 240 across and 285 down but measure 260 by 300, so neighbours overlap
            // slightly. The second letter of JOULE, in column 8 of row 2, stands at left 4440 +
            // 240 * 8 = 6360 and top 2160 + 285 = 2445.
            const forms::Rect at = h.control(cell(r.firstCell + j)).rect();
            EXPECT_EQ(at.left, 4440 + 240 * (r.column + j)) << j;
            EXPECT_EQ(at.top, 2160 + 285 * (r.row - 1)) << j;
            EXPECT_EQ(at.width, 260);
            EXPECT_EQ(at.height, 300);
        }
        // Skipping after the cell loop still checks the cells of CELSIUS, yet uses up no label
        // number: GRAD has Label7 and BIMETALLSTREIFEN Label8.
        if (!r.clue) continue;
        const QString name = QString("ThKreuz1.Label%1").arg(label++);
        EXPECT_EQ(h.caption(name), QString::fromUtf8(r.clue));
        EXPECT_EQ(h.control(name).rect().left, 1200);
        EXPECT_EQ(h.control(name).rect().width, 4695);
    }
    // Thirteen words less the one without a clue make 12 labels, leaving the counter at 13. The
    // next two lines make sure that neither a further label nor a cell 113 exists.
    EXPECT_EQ(label, 13);
    EXPECT_EQ(h.program().form("ThKreuz1").findLoaded("Label13"), nullptr);
    EXPECT_EQ(h.program().form("ThKreuz1").findLoaded("Text1", 113), nullptr);
    for (int i : kColumnEight)
        EXPECT_EQ(h.control(cell(i)).rect().left, 4440 + 240 * 8) << i;
    EXPECT_EQ(h.caption("ThKreuz1.Label23"), "Vorgang, bei dem ein gasförmiger Körper flüssig wird");
    EXPECT_EQ(h.control("ThKreuz1.Label23").rect().left, 6480);
    EXPECT_EQ(h.control("ThKreuz1.Label23").rect().top, 1560);
}

TEST(ThKreuz1, OpensMaximisedWithEmptyCellsInTheirColours) {
    Harness h = support::gorvel();
    openCrossword(h);
    const forms::Form& w = h.program().form("ThKreuz1");
    EXPECT_TRUE(w.maximized());
    EXPECT_EQ(w.borderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_EQ(w.clientWidth(), 11970);
    EXPECT_EQ(w.clientHeight(), 8925);
    EXPECT_EQ(w.backColor(), 0x00808080u);
    // Gathers a control's rectangle into one array, so that a single comparison covers all four
    // values.
    const auto at = [&](const char* c) {
        const forms::Rect r = h.control(QString("ThKreuz1.") + c).rect();
        return std::array<int, 4>{r.left, r.top, r.width, r.height};
    };
    // The parentheses around the array are needed: the macro would otherwise split its arguments
    // at the commas inside the braces.
    EXPECT_EQ(at("Command1"), (std::array<int, 4>{9240, 7920, 1575, 375}));
    EXPECT_EQ(at("Command3"), (std::array<int, 4>{10920, 7920, 735, 375}));
    EXPECT_EQ(at("Shape1"), (std::array<int, 4>{120, 120, 11775, 8385}));
    EXPECT_EQ(at("Label20"), (std::array<int, 4>{720, 840, 8295, 1335}));
    EXPECT_EQ(at("Label21"), (std::array<int, 4>{1200, 1800, 2415, 375}));
    EXPECT_EQ(at("Label22"), (std::array<int, 4>{4920, 1560, 2415, 375}));
    EXPECT_EQ(h.caption("ThKreuz1.Command1"), "Vergleich");
    EXPECT_EQ(h.caption("ThKreuz1.Label20"), "Kreuzworträtsel");
    EXPECT_EQ(h.caption("ThKreuz1.Label21"), "Waagerecht:");
    EXPECT_EQ(h.caption("ThKreuz1.Label22"), "Senkrecht:");
    EXPECT_EQ(h.focus(), cell(0));
    for (int i = 0; i <= 112; ++i) {
        EXPECT_EQ(h.text(cell(i)), "");
        EXPECT_EQ(h.backColor(cell(i)), designColour(i)) << i;
        EXPECT_EQ(h.control(cell(i)).foreColor(), inColumnEight(i) ? kPurple : forms::kWindowText) << i;
    }
    // A check with every cell empty leaves the design colours.
    h.click("ThKreuz1.Command1");
    for (int i = 0; i <= 112; ++i)
        EXPECT_EQ(h.backColor(cell(i)), designColour(i)) << i;
}

// Typed in lower case from cell 0, the cursor runs on across rows; the key in cell 112 runs the
// check and puts the cursor on the close button; column 8 reads the down word.
TEST(ThKreuz1, SolvedRightEveryCellTurnsGreen) {
    Harness h = support::gorvel();
    openCrossword(h);
    const QString all = allWords();
    ASSERT_EQ(all.size(), 113);
    // Only the first cell is addressed; the other 112 letters arrive through the cursor's own
    // advance. The capitals expected below come from the window, as the input is lower case.
    h.keys(cell(0), all.toLower());
    for (int i = 0; i <= 112; ++i) {
        EXPECT_EQ(h.text(cell(i)), all.mid(i, 1));
        EXPECT_EQ(h.backColor(cell(i)), kGreen) << i;
    }
    // Second letter of WÄRMEMENGE, 87 + 1, showing that the umlaut is capitalised as well.
    EXPECT_EQ(h.text(cell(88)), "Ä");
    EXPECT_EQ(h.focus(), "ThKreuz1.Command3");
    EXPECT_EQ(h.vars().FeldNr, 112);
    QString down;
    for (int i : kColumnEight)
        down += h.text(cell(i));
    EXPECT_EQ(down, "KONDENSIEREN");
}

TEST(ThKreuz1, WrongLettersTurnRedAndOnlyAUmlautIsRightInCell88) {
    Harness h = support::gorvel();
    openCrossword(h);
    h.keys(cell(0), "k");
    EXPECT_EQ(h.text(cell(0)), "K");
    EXPECT_EQ(h.focus(), cell(1));
    // The "a" lands in cell 88 by the advance from 87. Cell 40 is typed last on purpose, since
    // that sets FeldNr for the check below.
    h.keys(cell(87), "wa");
    h.keys(cell(40), "x");
    h.click("ThKreuz1.Command1");
    EXPECT_EQ(h.backColor(cell(0)), kGreen);
    EXPECT_EQ(h.backColor(cell(87)), kGreen);
    EXPECT_EQ(h.backColor(cell(88)), kRed);
    EXPECT_EQ(h.backColor(cell(40)), kRed);
    // An empty cell counts as neither right nor wrong.
    EXPECT_EQ(h.backColor(cell(1)), kGrey);
    // After "Vergleich" with FeldNr = 40 the cursor stands in cell 41.
    EXPECT_EQ(h.vars().FeldNr, 40);
    EXPECT_EQ(h.focus(), cell(41));
    // Clicking a filled cell empties it, but only a check recolours it.
    h.click(cell(88));
    EXPECT_EQ(h.text(cell(88)), "");
    EXPECT_EQ(h.backColor(cell(88)), kRed); // until the next check
    h.keys(cell(88), "ä");
    EXPECT_EQ(h.text(cell(88)), "Ä");
    EXPECT_EQ(h.focus(), cell(89));
    h.click("ThKreuz1.Command1");
    EXPECT_EQ(h.backColor(cell(88)), kGreen);
    // An emptied cell returns to its own colour at the next check, in column 8 too.
    h.click(cell(0));
    h.click(cell(40));
    h.click("ThKreuz1.Command1");
    EXPECT_EQ(h.backColor(cell(0)), kYellow);
    EXPECT_EQ(h.backColor(cell(40)), kGrey);
    // Backspace empties the cell before and moves there.
    h.keys(cell(5), "n");
    EXPECT_EQ(h.focus(), cell(6));
    h.key(cell(6), Qt::Key_Backspace);
    EXPECT_EQ(h.text(cell(5)), "");
    EXPECT_EQ(h.focus(), cell(5));
}

// `FeldNr` outlives the window: the first check after the start moves to cell 1; after
// reopening, the check moves on from the cell used last.
TEST(ThKreuz1, CheckMovesOnFromTheCellUsedLast) {
    Harness h = support::gorvel();
    openCrossword(h);
    EXPECT_EQ(h.vars().FeldNr, 0);
    h.click("ThKreuz1.Command1");
    EXPECT_EQ(h.focus(), cell(1));
    // A click alone makes 60 the cell used last, without any typing.
    h.click(cell(60));
    h.click("ThKreuz1.Command3");
    EXPECT_FALSE(h.isLoaded("ThKreuz1"));
    // Closing returns to the page, which sets its values again.
    EXPECT_EQ(h.activeForm(), "Th4");
    EXPECT_EQ(h.vars().Seite, 4);
    EXPECT_EQ(h.vars().SeitenIndex, 2);
    h.menu("Th4.mnuKreuz1");
    EXPECT_EQ(h.text(cell(60)), "");
    // Runs the comparison directly instead of through the button. The cells are new and empty
    // after reopening, so the move to 61 can come only from the FeldNr kept from before.
    h.program().run([&] { kinds::Crossword::compareIfOpen(h.program(), heat::thKreuz1()); });
    EXPECT_EQ(h.focus(), cell(61));
    h.click("ThKreuz1.Command3");
    h.click("Th4.Command3");
    h.click("Th4.Command11");
    EXPECT_EQ(h.fileBytes("startGorvel.txt"), QByteArray("\x22\x34\x22\x0D\x0A"));
}

} // namespace
