#include "wexal3b.h"

#include "kinds/course.h"
#include "kinds/page_list.h"
#include "pages.h"
#include "program_params.h"

namespace units3 {

std::unique_ptr<shell::CourseProgram> makeWexal3B(const QString& folder, forms::Services services) {
    auto program = std::make_unique<shell::CourseProgram>(programParams(), folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(
        *program,
        {.chrome = &kinds::noContentsTree(), .infoPages = &infoPages(), .exercisePages = &exercisePages()});
    return program;
}

} // namespace units3
