#pragma once

#include "course_program.h"
#include "forms/form.h"
#include "params.h"

namespace shell {

// A page of a course: a window that the start file can name. The page says what its quit
// frame writes after line 1 and how it opens at a position stored in the start file.
class CoursePage : public forms::Form {
  public:
    // `lines`, where given, lives as long as the program (a page row).
    CoursePage(CourseProgram& program, QString name, const StartFileLines* lines = nullptr);

    // The further lines after 50 ("... von vorn beginnen") and after the page value ("... hier
    // weiterarbeiten"); by default those of the page's row.
    virtual std::vector<long long> startOverLines() const;
    virtual std::vector<long long> carryOnLines() const;
    // On resume, after the page is shown: opens it at the position `stelle` (not 0) read from
    // the start file. Pages without positions stay as they open.
    virtual void restorePosition(int stelle);

  private:
    CourseProgram& course_;
    const StartFileLines* lines_;
};

} // namespace shell
