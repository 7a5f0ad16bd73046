#pragma once

#include "course_program.h"
#include "forms/form.h"

namespace shell {

// The start screen `Start`: presence check, resume from the start file, "Weiter".
class StartScreen : public forms::Form {
  public:
    explicit StartScreen(CourseProgram& program);

    // Public member of the window: the presence check of the tree component.
    void Pruef3();
    // Position inside the page read from line 2 (position variant).
    std::int16_t Stelle = 0;

  protected:
    void design() override;
    void Form_Activate() override;

  private:
    void Fortsetzen();
    bool componentPresent();
    void readStartFile();

    CourseProgram& p_;
};

} // namespace shell
