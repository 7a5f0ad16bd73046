#pragma once

#include "course_program.h"
#include "forms/form.h"

namespace shell {

// The display-resolution dialog `Auflösung`: lists the display's modes, marks the one in force
// and switches to the chosen width and height.
class ResolutionDialog : public forms::Form {
  public:
    explicit ResolutionDialog(CourseProgram& program);

  protected:
    void design() override;
    void Form_Load() override;

  private:
    void List1_Click();
    void Command1_Click();

    CourseProgram& p_;
};

} // namespace shell
