#pragma once

#include <QString>
#include <vector>

namespace kinds {

// One across word: its row of letter cells and its clue at the left.
struct CrosswordRow {
    int top;             // top of the row's cells
    int firstColumn;     // grid column of the word's first letter
    const char* word;    // the solution, one capital letter per cell
    const char* clue;    // clue text
    const char* label;   // clue label, "Label2"
    int labelIndex = -1; // its index where the label is a control array member
    int clueTop = 0;     // top of the clue label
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

    // Derived from the rows: the solution letter of every cell, and where each cell lies.
    QString solution() const;
    int lastCell() const;
    bool inSolutionColumn(int cell) const;
    int columnOf(int cell) const;
    int rowOf(int cell) const;
};

} // namespace kinds
