#include "sorvi.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "pages.h"
#include "program_params.h"

namespace conduction {

namespace {

class Sorvi : public shell::CourseProgram {
  public:
    Sorvi(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    // The grade of the final test, shown on `Lei11` and written to "ZensurLei.txt".
    void Zensieren() override { kinds::zensieren(*this, finalTest().grade); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeSorvi(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Sorvi>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(
        *program, {.chrome = &chrome(), .tenTaskTest = &finalTest(), .questionPages = &questionPages()});
    return program;
}

} // namespace conduction
