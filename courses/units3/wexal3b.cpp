#include "wexal3b.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "kinds/page_list.h"
#include "pages.h"
#include "program_params.h"

namespace units3 {

namespace {

class Wexal3B : public shell::CourseProgram {
  public:
    Wexal3B(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    void Zensieren() override { kinds::zensieren(*this, finalTest().grade); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeWexal3B(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Wexal3B>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program, {.chrome = &kinds::noContentsTree(),
                                     .tenTaskTest = &finalTest(),
                                     .infoPages = &infoPages(),
                                     .exercisePages = &exercisePages()});
    return program;
}

} // namespace units3
