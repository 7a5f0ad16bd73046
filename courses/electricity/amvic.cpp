#include "amvic.h"

#include "crosswords.h"
#include "exam_content.h"
#include "exam_procedures.h"
#include "kinds/exam_choice.h"
#include "kinds/exam_typed.h"
#include "kinds/task_page.h"
#include "matching_ge1.h"
#include "page_resets.h"
#include "pages.h"
#include "program_params.h"

namespace electricity {

namespace {

class Amvic : public shell::CourseProgram {
  public:
    Amvic(const QString& folder, forms::Services services)
        : shell::CourseProgram(programParams(), folder, std::move(services)) {}
    void Zensieren() override { electricity::Zensieren(*this); }
};

} // namespace

std::unique_ptr<shell::CourseProgram> makeAmvic(const QString& folder, forms::Services services) {
    auto program = std::make_unique<Amvic>(folder, std::move(services));
    shell::registerShellForms(*program);
    for (const auto& row : taskPages()) {
        const kinds::TaskPageRow* r = &row;
        program->registerForm(row.form, [r](forms::Program& p) {
            return std::make_unique<kinds::TaskPage>(static_cast<shell::CourseProgram&>(p), *r,
                                                     contentsTree());
        });
    }
    const kinds::FinalTestContent* test = &finalTest();
    program->registerForm(test->typedForm, [test](forms::Program& p) {
        return std::make_unique<kinds::TypedTest>(static_cast<shell::CourseProgram&>(p), *test);
    });
    program->registerForm(test->choiceForm, [test](forms::Program& p) {
        return std::make_unique<kinds::ChoiceTest>(static_cast<shell::CourseProgram&>(p), *test);
    });
    // The exercises that the task pages' menus open over the page.
    for (const kinds::CrosswordSpec* def : {&elek1(), &elek2()})
        program->registerForm(def->form, [def](forms::Program& p) {
            return std::make_unique<kinds::Crossword>(static_cast<shell::CourseProgram&>(p), *def);
        });
    program->registerForm("GE1", [](forms::Program& p) {
        return std::make_unique<kinds::Matching>(static_cast<shell::CourseProgram&>(p), ge1());
    });
    return program;
}

} // namespace electricity
