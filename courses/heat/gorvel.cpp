#include "gorvel.h"

#include "crossword.h"
#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "matching_ge1.h"
#include "pages.h"
#include "program_params.h"

namespace heat {

namespace {

class Gorvel : public shell::CourseProgram {
  public:
    Gorvel(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    void Zensieren() override { kinds::zensieren(*this, finalTest().grade); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeGorvel(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Gorvel>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program, {.chrome = &chrome(),
                                     .taskPages = &taskPages(),
                                     .crosswords = {&thKreuz1()},
                                     .matchings = {&ge1()},
                                     .tenTaskTest = &finalTest()});
    return program;
}

} // namespace heat
