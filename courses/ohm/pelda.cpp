/*
 * Puts the Ohm's-law program together by handing its parameters and the addresses of its static
 * tables to the factory shared by the courses.
 */
#include "pelda.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "pages.h"
#include "program_params.h"

namespace ohm {

std::unique_ptr<shell::CourseProgram> makePelda(const QString& folder, forms::Services services) {
    return kinds::makeCourseProgram(
        programParams(), folder, std::move(services),
        {.chrome = &chrome(), .tenTaskTest = &finalTest(), .questionPages = &questionPages()});
}

} // namespace ohm
