#pragma once

#include "forms/types.h"

#include <QString>
#include <vector>

namespace kinds {

// One across word: its row of letter cells and its clue at the left.
struct CrosswordRow {
    int top;             // top of the row's cells
    int firstColumn;     // grid column of the word's first letter
    const char* word;    // the solution, one capital letter per cell
    const char* clue;    // clue text
    const char* label;   // clue label, "Label2"; nullptr: a second word of the row, under its clue
    int labelIndex = -1; // its index where the label is a control array member
    int clueTop = 0;     // top of the clue label
};

// Where a crossword window's fixed parts lie; the defaults are the first course's.
struct CrosswordLayout {
    int clientWidth = 11850;
    forms::Rect frame{120, 120, 11655, 8025}; // `Shape1`, the white border
    int compareLeft = 9120;                   // `Command1` "Vergleich"
    int closeLeft = 10800;                    // `Command3`
    int downClueLeft = 6240;                  // `Label23`
    int downClueTop = 1605;
    int clientHeight = 8595;
    int buttonTop = 7560;                     // "Vergleich" and the close button
    int titleTop = 600;                       // `Label20` "Kreuzworträtsel"
    const char* acrossHeading = "Waagerecht"; // `Label21`
    bool fixedDialog = false;                 // a fixed dialog border in place of a sizable one
};

// A crossword: across words in rows, one down word in the solution column.
struct CrosswordSpec {
    const char* form;    // window name
    const char* caption; // window caption
    int x0;              // left edge of grid column 0
    int solutionColumn;
    std::vector<CrosswordRow> rows;
    const char* downClue;
    std::vector<int> darkCells; // cells with dark grey letters
    CrosswordLayout layout{};

    // Derived from the rows: the solution letter of every cell, and where each cell lies.
    QString solution() const;
    int lastCell() const;
    bool inSolutionColumn(int cell) const;
    int columnOf(int cell) const;
    int rowOf(int cell) const;
};

} // namespace kinds
