#include "durel.h"

#include "crosswords.h"
#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "matching_ge1.h"
#include "pages.h"
#include "program_params.h"

namespace mechanics {

namespace {

class Durel : public shell::CourseProgram {
  public:
    Durel(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    void Zensieren() override { kinds::zensieren(*this, finalTest()); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeDurel(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Durel>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program, {.chrome = &chrome(),
                                     .taskPages = &taskPages(),
                                     .crosswords = {&mech1(), &mech2(), &mech3()},
                                     .matchings = {&ge1()},
                                     .finalTest = &finalTest()});
    return program;
}

} // namespace mechanics
