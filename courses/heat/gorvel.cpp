#include "gorvel.h"

#include "crossword.h"
#include "kinds/course.h"
#include "pages.h"
#include "program_params.h"

namespace heat {

std::unique_ptr<shell::CourseProgram> makeGorvel(const QString& folder, forms::Services services) {
    auto program = std::make_unique<shell::CourseProgram>(programParams(), folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program,
                          {.chrome = &chrome(), .taskPages = &taskPages(), .crosswords = {&thKreuz1()}});
    return program;
}

} // namespace heat
