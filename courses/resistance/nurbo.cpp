/*
 * Creates the resistance program from its parameters and static tables through the shared factory,
 * then registers the fact sheets on it before the caller gets it.
 */
#include "nurbo.h"

#include "exam_content.h"
#include "fact_windows.h"
#include "kinds/course.h"
#include "pages.h"
#include "program_params.h"

namespace resistance {

std::unique_ptr<shell::CourseProgram> makeNurbo(const QString& folder, forms::Services services) {
    auto program = kinds::makeCourseProgram(
        programParams(), folder, std::move(services),
        {.chrome = &chrome(), .tenTaskTest = &finalTest(), .questionPages = &questionPages()});
    registerFactWindows(*program);
    return program;
}

} // namespace resistance
