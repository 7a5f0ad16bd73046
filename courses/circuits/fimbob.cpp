#include "fimbob.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "kinds/page_list.h"
#include "pages.h"
#include "program_params.h"

namespace circuits {

namespace {

class FimboB : public shell::CourseProgram {
  public:
    FimboB(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    void Zensieren() override { kinds::zensieren(*this, finalTest().grade); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeFimboB(const QString& folder, forms::Services services) {
    auto program = std::make_unique<FimboB>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(
        *program,
        {.chrome = &kinds::noContentsTree(), .tenTaskTest = &finalTest(), .exercisePages = &exercisePages()});
    return program;
}

} // namespace circuits
