#include "durel.h"

#include "crosswords.h"
#include "kinds/course.h"
#include "matching_ge1.h"
#include "pages.h"
#include "program_params.h"

namespace mechanics {

std::unique_ptr<shell::CourseProgram> makeDurel(const QString& folder, forms::Services services) {
    auto program = std::make_unique<shell::CourseProgram>(programParams(), folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program, {.chrome = &chrome(),
                                     .taskPages = &taskPages(),
                                     .crosswords = {&mech1(), &mech2(), &mech3()},
                                     .matchings = {&ge1()}});
    return program;
}

} // namespace mechanics
