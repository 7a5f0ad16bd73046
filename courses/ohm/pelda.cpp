#include "pelda.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "pages.h"
#include "program_params.h"

namespace ohm {

namespace {

class Pelda : public shell::CourseProgram {
  public:
    Pelda(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    // The grade of the final test, shown on `Ohm7` and written to "ZensurOhm.txt".
    void Zensieren() override { kinds::zensieren(*this, finalTest().grade); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makePelda(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Pelda>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(
        *program, {.chrome = &chrome(), .tenTaskTest = &finalTest(), .questionPages = &questionPages()});
    return program;
}

} // namespace ohm
