/*
 * Builds the ready-to-use program for this course. A small subclass of the shell's program
 * supplies the grading step, and the factory creates it, registers the shell's forms and then the
 * course's pages and test on the same object, and hands ownership to the caller.
 */
#include "wexal1b.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "kinds/page_list.h"
#include "pages.h"
#include "program_params.h"

namespace units1 {

namespace {

class Wexal1B : public shell::CourseProgram {
  public:
    Wexal1B(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    // Reads the same finalTest() object that makeWexal1B registers, so grading and test window
    // share one description.
    void Zensieren() override { kinds::zensieren(*this, finalTest().grade); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeWexal1B(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Wexal1B>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program, {.chrome = &kinds::noContentsTree(),
                                     .tenTaskTest = &finalTest(),
                                     .infoPages = &infoPages(),
                                     .exercisePages = &exercisePages()});
    return program;
}

} // namespace units1
