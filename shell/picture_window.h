#pragma once

#include "course_program.h"
#include "forms/form.h"

namespace shell {

// A window with one picture and a close button.
class PictureWindow : public forms::Form {
  public:
    PictureWindow(CourseProgram& program, const PictureWindowRow& row);

  protected:
    void design() override;

  private:
    void designUnitConversion();
    void designTitled();

    CourseProgram& p_;
    const PictureWindowRow& row_;
};

} // namespace shell
