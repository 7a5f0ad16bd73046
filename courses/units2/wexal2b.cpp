/*
 * Creates the program object for part 2, registers the shell's forms and then the information and
 * exercise pages on it, and passes ownership to the caller.
 */
#include "wexal2b.h"

#include "kinds/course.h"
#include "pages.h"
#include "program_params.h"

namespace units2 {

std::unique_ptr<shell::CourseProgram> makeWexal2B(const QString& folder, forms::Services services) {
    auto program = std::make_unique<shell::CourseProgram>(programParams(), folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program,
                          {.chrome = nullptr, .infoPages = &infoPages(), .exercisePages = &exercisePages()});
    return program;
}

} // namespace units2
