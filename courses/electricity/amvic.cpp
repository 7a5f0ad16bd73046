#include "amvic.h"

#include "crosswords.h"
#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/exam.h"
#include "matching_ge1.h"
#include "pages.h"
#include "program_params.h"

namespace electricity {

namespace {

class Amvic : public shell::CourseProgram {
  public:
    Amvic(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    void Zensieren() override { kinds::zensieren(*this, finalTest()); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeAmvic(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Amvic>(folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program, {.chrome = &chrome(),
                                     .taskPages = &taskPages(),
                                     .crosswords = {&elek1(), &elek2()},
                                     .matchings = {&ge1()},
                                     .finalTest = &finalTest()});
    return program;
}

} // namespace electricity
