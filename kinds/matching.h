#pragma once

#include "forms/form.h"
#include "matching_row.h"
#include "shell/course_program.h"
#include "word_placing.h"

#include <vector>

namespace kinds {

// The matching exercise: the blanks over the text picture are filled strictly in order by
// clicking the word that belongs to the blank whose turn it is.
class Matching : public forms::Form {
  public:
    Matching(shell::CourseProgram& program, const MatchingSpec& def);

    int Ziel = 0;   // the blank of the word clicked last
    int Luecke = 0; // the blank whose turn it is; the number of blanks once all are filled

  protected:
    void design() override;
    void Form_Load() override;

  private:
    forms::TextBox& blank(int k) { return ctl<forms::TextBox>("Text1", k); }
    void blankKeyUp(int k);

    shell::CourseProgram& p_;
    const MatchingSpec& spec_;
    WordPlacing placing_;
};

} // namespace kinds
