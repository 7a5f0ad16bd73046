/*
 * Gives the default answers of a course page: its further start-file lines are computed by the
 * program from the page's row, none without a row, and a stored position is ignored.
 */
#include "course_page.h"

namespace shell {

CoursePage::CoursePage(CourseProgram& program, QString name, const StartFileLines* lines)
    : forms::Form(program, std::move(name)), course_(program), lines_(lines) {}

std::vector<long long> CoursePage::startOverLines() const {
    return lines_ ? course_.startLineValues(lines_->startOver) : std::vector<long long>{};
}

std::vector<long long> CoursePage::carryOnLines() const {
    return lines_ ? course_.startLineValues(lines_->carryOn) : std::vector<long long>{};
}

void CoursePage::restorePosition(int) {}

} // namespace shell
