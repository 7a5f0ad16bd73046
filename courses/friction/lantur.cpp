/*
 * Assembles the friction program by passing its parameters, chrome, final test and fill-in pages
 * to the shared kinds::makeCourseProgram.
 */
#include "lantur.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "pages.h"
#include "program_params.h"

namespace friction {

std::unique_ptr<shell::CourseProgram> makeLantur(const QString& folder, forms::Services services) {
    return kinds::makeCourseProgram(
        programParams(), folder, std::move(services),
        {.chrome = &chrome(), .tenTaskTest = &finalTest(), .fillInPages = &fillInPages()});
}

} // namespace friction
