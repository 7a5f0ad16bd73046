#pragma once

#include "course_program.h"
#include "forms/form.h"

#include <optional>

namespace shell {

// Converts a grading field's text to a whole percentage as the learner's German number format
// reads it, a half rounded to the even neighbour; nothing when it is no number or lies outside
// the 16-bit range.
std::optional<std::int16_t> percentFromText(const QString& text);

// The grading page: explains the scoring, shows the grade scale `Grenze5`..`Grenze1`, lets the
// learner change it, and runs the course's `Zensieren` when it closes.
class GradingPage : public forms::Form {
  public:
    explicit GradingPage(CourseProgram& program);

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

  private:
    std::int16_t& threshold(int field);
    void fieldChanged(int i);
    void okClicked(int i);
    void changeTable();
    void setOk(int i, bool enabled);

    CourseProgram& p_;
    bool editing_ = false;
};

} // namespace shell
