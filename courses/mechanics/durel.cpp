#include "durel.h"

#include "kinds/course.h"
#include "pages.h"
#include "program_params.h"

namespace mechanics {

std::unique_ptr<shell::CourseProgram> makeDurel(const QString& folder, forms::Services services) {
    auto program = std::make_unique<shell::CourseProgram>(programParams(), folder, std::move(services));
    shell::registerShellForms(*program);
    // Crosswords Mech1 to Mech3 and the matching window GE1 join here once they are built:
    //   .crosswords = {&mech1(), &mech2(), &mech3()}, .matchings = {&ge1()}
    kinds::registerCourse(*program, {.chrome = &chrome(), .taskPages = &taskPages()});
    return program;
}

} // namespace mechanics
