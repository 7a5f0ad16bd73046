#include "nurbo.h"

#include "exam_content.h"
#include "fact_windows.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "pages.h"
#include "program_params.h"

namespace resistance {

namespace {

class Nurbo : public shell::CourseProgram {
  public:
    Nurbo(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    // The grade of the final test, shown on `Wid7` and written to "ZensurWid.txt".
    void Zensieren() override { kinds::zensieren(*this, finalTest().grade); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeNurbo(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Nurbo>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(
        *program, {.chrome = &chrome(), .tenTaskTest = &finalTest(), .questionPages = &questionPages()});
    registerFactWindows(*program);
    return program;
}

} // namespace resistance
