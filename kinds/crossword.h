#pragma once

#include "forms/form.h"
#include "shell/course_program.h"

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
    const char* form;    // "Elek1"
    const char* caption; // window caption
    int x0;              // left edge of grid column 0
    int solutionColumn;
    std::vector<CrosswordRow> rows;
    const char* downClue;
    std::vector<int> darkCells;                     // cells with dark grey letters
    void (*check)(shell::CourseProgram&) = nullptr; // the course's check of this crossword

    // Derived from the rows: the solution letter of every cell, and where each cell lies.
    QString solution() const;
    int lastCell() const;
    bool inSolutionColumn(int cell) const;
    int columnOf(int cell) const;
    int rowOf(int cell) const;
};

// The crossword window: a grid of one-letter cells `Text1(i)`, "Vergleich" (`Command1`) and the
// close button (`Command3`).
class Crossword : public forms::Form {
  public:
    Crossword(shell::CourseProgram& program, const CrosswordSpec& def);

    // Colours every cell right, wrong or (empty) its own colour, then moves the focus to the cell
    // after `FeldNr` unless that was the last one.
    static void compare(forms::Form& window, const CrosswordSpec& def, int feldNr);

    static constexpr std::uint32_t kRight = 0x0000FF00;
    static constexpr std::uint32_t kWrong = 0x000000FF;
    static constexpr std::uint32_t kSolutionBack = 0x0080FFFF;
    static constexpr std::uint32_t kCellBack = 0x00C0C0C0;

  protected:
    void design() override;

  private:
    forms::TextBox& cell(int i) { return ctl<forms::TextBox>("Text1", i); }
    void keyPress(int i, int& keyAscii);
    void keyUp(int i);
    void check();

    shell::CourseProgram& p_;
    const CrosswordSpec& spec_;
};

} // namespace kinds
