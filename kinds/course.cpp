/*
 * Assembles a course's program by registering, under each window's name, a factory that builds the
 * window from the course's content rows. makeCourseProgram creates the program, lets the shell
 * register its forms and then hands the content to registerCourse. The program and the factories
 * keep pointers into the content, so the sets, specs and rows must stay in place as long as the
 * program lives; the CourseContent struct itself may go once registration is done.
 */
#include "course.h"

#include "crossword.h"
#include "exam.h"
#include "exam_choice.h"
#include "exam_ten.h"
#include "exam_typed.h"
#include "exercise_page.h"
#include "fill_in_page.h"
#include "info_page.h"
#include "matching.h"
#include "question_page.h"
#include "task_page.h"

namespace kinds {

namespace {
// The cast is unchecked: it holds because the factories are registered on a CourseProgram, and p
// must be that same program.
shell::CourseProgram& course(forms::Program& p) {
    return static_cast<shell::CourseProgram&>(p);
}

// Decides at grading time which final test counts. The two-part test comes first if a course has
// both, and with neither Zensieren does nothing.
class CourseProgramOf : public shell::CourseProgram {
  public:
    CourseProgramOf(const shell::ProgramParams& params, const QString& folder, forms::Services services,
                    const CourseContent& course)
        : shell::CourseProgram(params, folder, std::move(services)), twoPartTest_(course.finalTest),
          tenTaskTest_(course.tenTaskTest) {}
    void Zensieren() override {
        if (twoPartTest_)
            zensieren(*this, *twoPartTest_);
        else if (tenTaskTest_)
            zensieren(*this, tenTaskTest_->grade);
    }

  private:
    const FinalTestContent* twoPartTest_;
    const TenTaskTest* tenTaskTest_;
};
} // namespace

std::unique_ptr<shell::CourseProgram> makeCourseProgram(const shell::ProgramParams& params,
                                                        const QString& folder, forms::Services services,
                                                        const CourseContent& course) {
    // services is moved into the program here and must not be read afterwards.
    auto program = std::make_unique<CourseProgramOf>(params, folder, std::move(services), course);
    shell::registerShellForms(*program);
    registerCourse(*program, course);
    return program;
}

// A null set or an empty list registers nothing. chrome is dereferenced when a task, test,
// question or fill-in page is built, so it may be null only for a course without them; info and
// exercise pages, crosswords and matchings do without it.
void registerCourse(shell::CourseProgram& program, const CourseContent& c) {
    const CourseChrome* chrome = c.chrome;
    if (const TaskPageSet* set = c.taskPages)
        for (const TaskPageRow& row : set->rows) {
            // The factory keeps the row's address, so set->rows must not grow or shrink after
            // registration.
            const TaskPageRow* r = &row;
            program.registerForm(set->windowName(row.page), [set, r, chrome](forms::Program& p) {
                return std::make_unique<TaskPage>(course(p), *set, *r, *chrome);
            });
        }
    // One final test fills two windows, typed and choice, from the same content.
    if (const FinalTestContent* test = c.finalTest) {
        program.registerForm(test->typedForm, [test, chrome](forms::Program& p) {
            return std::make_unique<TypedTest>(course(p), *test, *chrome);
        });
        program.registerForm(test->choiceForm, [test, chrome](forms::Program& p) {
            return std::make_unique<ChoiceTest>(course(p), *test, *chrome);
        });
    }
    if (const TenTaskTest* test = c.tenTaskTest)
        program.registerForm(test->form, [test, chrome](forms::Program& p) {
            return std::make_unique<TenTaskPage>(course(p), *test, *chrome);
        });
    if (const QuestionPageSet* set = c.questionPages)
        for (const QuestionPageRow& row : set->rows) {
            const QuestionPageRow* r = &row;
            program.registerForm(set->windowName(row.page), [set, r, chrome](forms::Program& p) {
                return std::make_unique<QuestionPage>(course(p), *set, *r, *chrome);
            });
        }
    if (const InfoPageSet* set = c.infoPages)
        for (const InfoPageRow& row : set->rows) {
            const InfoPageRow* r = &row;
            program.registerForm(set->windowName(row.page), [set, r](forms::Program& p) {
                return std::make_unique<InfoPage>(course(p), *set, *r);
            });
        }
    if (const ExercisePageSet* set = c.exercisePages)
        for (const ExercisePageRow& row : set->rows) {
            const ExercisePageRow* r = &row;
            program.registerForm(set->windowName(row.page), [set, r](forms::Program& p) {
                return std::make_unique<ExercisePage>(course(p), *set, *r);
            });
        }
    if (const FillInPageSet* set = c.fillInPages)
        for (const FillInPageRow& row : set->rows) {
            const FillInPageRow* r = &row;
            program.registerForm(set->windowName(row.page), [set, r, chrome](forms::Program& p) {
                return std::make_unique<FillInPage>(course(p), *set, *r, *chrome);
            });
        }
    // def->form is also the name by which Crossword::compareIfOpen looks up the window.
    for (const CrosswordSpec* def : c.crosswords)
        program.registerForm(
            def->form, [def](forms::Program& p) { return std::make_unique<Crossword>(course(p), *def); });
    for (const MatchingSpec* def : c.matchings)
        program.registerForm(
            def->form, [def](forms::Program& p) { return std::make_unique<Matching>(course(p), *def); });
}

} // namespace kinds
