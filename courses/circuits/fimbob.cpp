/*
 * Joins the course's tables and hands them to the shared builder; test and pages go by address and
 * have static lifetime, services are moved.
 */
#include "fimbob.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/page_list.h"
#include "pages.h"
#include "program_params.h"

namespace circuits {

std::unique_ptr<shell::CourseProgram> makeFimboB(const QString& folder, forms::Services services) {
    return kinds::makeCourseProgram(
        programParams(), folder, std::move(services),
        {.chrome = &kinds::noContentsTree(), .tenTaskTest = &finalTest(), .exercisePages = &exercisePages()});
}

} // namespace circuits
