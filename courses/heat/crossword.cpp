/*
 * Describes the heat course's crossword as data: twelve rows of words with their clues, a solution
 * word read downwards, and the window's layout. The tops of the rows and clues are computed from
 * the row number, so the grid keeps an even spacing. Start columns and words depend on each other
 * through the solution column.
 */
#include "crossword.h"

#include "kinds/crossword.h"

namespace heat {

namespace {

// The cells of row r (from 1) stand at this top.
constexpr int rowTop(int r) {
    // Rows are 285 apart: row 1 stands at 2160 and row 12 at 2160 + 285 * 11 = 5295.
    return 2160 + 285 * (r - 1);
}

// A clue stands beside its row, clear of the cells of the rows above and below it.
constexpr int clueTop(int r) {
    // Follows rowTop, so moving the grid moves the clues with it; the clue of row 1 stands at 2160
    // + 30 = 2190.
    return rowTop(r) + 30;
}

} // namespace

const kinds::CrosswordSpec& thKreuz1() {
    // Columns count from 0, and a word's letter in column 8 is the one at index 8 minus its start
    // column. JOULE starts in column 7 and gives its letter 1, the O; in row 7 it is CELSIUS, from
    // column 5, that gives its letter 3, the S. Read from row 1 to row 12 the letters spell
    // KONDENSIEREN, the answer to the down clue. A changed word or start column must keep its
    // letter there.
    static const kinds::CrosswordSpec def{
        .form = "ThKreuz1",
        .caption = "Größen, Einheiten und Begriffe der Wärmelehre",
        .x0 = 4440,
        .solutionColumn = 8,
        .rows =
            {
                {rowTop(1), 8, "KELVIN", "Einheit für die Temperatur", "Label1", -1, clueTop(1)},
                {rowTop(2), 7, "JOULE", "Einheit für die Wärmemenge", "Label2", -1, clueTop(2)},
                {rowTop(3), 0, "SCHMELZEN", "Vorgang (fester Körper ---> flüssig)", "Label3", -1, clueTop(3)},
                {rowTop(4), 5, "VERDAMPFEN", "Vorgang (flüssiger Körper ---> gasförmig)", "Label4", -1,
                 clueTop(4)},
                {rowTop(5), 7, "TEMPERATUR", "Physikalische Größe (Einheit: K oder °C)", "Label5", -1,
                 clueTop(5)},
                {rowTop(6), 0, "ERSTARREN", "Vorgang (flüssiger Körper ---> fest)", "Label6", -1, clueTop(6)},
                // Two words in one row under one clue; column 4 between them stays free.
                {rowTop(7), 0, "GRAD", "Einheit für die Temperatur", "Label7", -1, clueTop(7)},
                {rowTop(7), 5, "CELSIUS", nullptr, nullptr},
                {rowTop(8), 7, "BIMETALLSTREIFEN", "Streifen, der sich bei Erwärmung verbiegt", "Label8", -1,
                 clueTop(8)},
                {rowTop(9), 6, "THERMOMETER", "Messgerät für die Temperatur", "Label9", -1, clueTop(9)},
                {rowTop(10), 6, "WÄRMEMENGE", "Physikalische Größe (Einheit: J)", "Label10", -1, clueTop(10)},
                {rowTop(11), 6, "SIEDEN", "Vorgang (flüssiger Körper ---> gasförmig)", "Label11", -1,
                 clueTop(11)},
                {rowTop(12), 3, "VERDUNSTEN", "Vorgang (flüssiger Körper ---> gasförmig)", "Label12", -1,
                 clueTop(12)},
            },
        .downClue = "Vorgang, bei dem ein gasförmiger Körper flüssig wird",
        .darkCells = {},
        .layout = {.clientWidth = 11970,
                   .frame = {120, 120, 11775, 8385},
                   .compareLeft = 9240,
                   .closeLeft = 10920,
                   .downClueLeft = 6480,
                   .downClueTop = 1560,
                   .clientHeight = 8925,
                   .buttonTop = 7920,
                   .titleTop = 840,
                   .acrossHeading = "Waagerecht:",
                   .fixedDialog = true},
    };
    return def;
}

} // namespace heat
