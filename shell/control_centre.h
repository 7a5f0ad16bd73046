#pragma once

#include "course_program.h"
#include "forms/form.h"

namespace shell {

// The control centre `Steuerzentrum`: one option button per chapter and "Lernprogramm-Start".
class ControlCentre : public forms::Form {
  public:
    explicit ControlCentre(CourseProgram& program);

  protected:
    void design() override;
    void Form_Activate() override;

  private:
    CourseProgram& p_;
};

} // namespace shell
