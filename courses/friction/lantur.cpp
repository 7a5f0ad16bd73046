#include "lantur.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "pages.h"
#include "program_params.h"

namespace friction {

namespace {

class Lantur : public shell::CourseProgram {
  public:
    Lantur(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    // The grade of the final test, shown on `Reib3` and written to "ZensurReib.txt".
    void Zensieren() override { kinds::zensieren(*this, finalTest().grade); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeLantur(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Lantur>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program,
                          {.chrome = &chrome(), .tenTaskTest = &finalTest(), .fillInPages = &fillInPages()});
    return program;
}

} // namespace friction
