#pragma once

#include "crossword_row.h"
#include "forms/form.h"
#include "shell/course_program.h"

#include <vector>

namespace kinds {

// The crossword window: a grid of one-letter cells `Text1(i)`, "Vergleich" (`Command1`) and the
// close button (`Command3`).
class Crossword : public forms::Form {
  public:
    Crossword(shell::CourseProgram& program, const CrosswordSpec& def);

    // Colours every cell right, wrong or (empty) its own colour, then moves the focus to the cell
    // after `FeldNr` unless that was the last one.
    static void compare(forms::Form& window, const CrosswordSpec& def, int feldNr);
    // The check of the crossword window of `def` from the cell `FeldNr`, when the window is loaded.
    static void compareIfOpen(shell::CourseProgram& program, const CrosswordSpec& def);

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
