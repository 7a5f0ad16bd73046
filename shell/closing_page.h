#pragma once

#include "course_program.h"
#include "forms/form.h"

namespace shell {

// The closing page (page 50): "Zurück" to the final test, "Ende" to store 50 and stop.
class ClosingPage : public forms::Form {
  public:
    explicit ClosingPage(CourseProgram& program);

  protected:
    void design() override;

  private:
    void Beenden();
    CourseProgram& p_;
};

} // namespace shell
