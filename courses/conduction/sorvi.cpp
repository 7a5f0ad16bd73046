/*
 * Assembles the conduction program by handing its parameters, page chrome, question pages and
 * final test to the shared course builder. The content is passed by address; the accessors return
 * function-local statics, so these pointers stay valid after makeSorvi returns.
 */
#include "sorvi.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "pages.h"
#include "program_params.h"

namespace conduction {

std::unique_ptr<shell::CourseProgram> makeSorvi(const QString& folder, forms::Services services) {
    return kinds::makeCourseProgram(
        programParams(), folder, std::move(services),
        {.chrome = &chrome(), .tenTaskTest = &finalTest(), .questionPages = &questionPages()});
}

} // namespace conduction
