/*
 * Clears a task page by its number and passes the commands of the final test on to the kinds code
 * that carries them out; no state is kept here, so each call looks its form up anew.
 */
#include "module1.h"

#include "final_test.h"
#include "kinds/task_page.h"
#include "kinds/typed_test.h"
#include "pages.h"

namespace electricity {

// A page without a row, or a form that does not exist or is not loaded, ends the call quietly, so
// callers need not check first.
void SeiteLeeren(shell::CourseProgram& program, int page) {
    const kinds::TaskPageRow* row = taskPageRow(page);
    if (!row) return;
    forms::Form* form = program.existingForm(row->form);
    if (!form || !form->loaded()) return;
    kinds::TaskPage::hideOverlays(*form, *row, program);
}

// With n = 5 this defines SeiteLeeren5, which calls SeiteLeeren(program, 5).
#define ELECTRICITY_DEFINE_RESET(n)                                                                          \
    void SeiteLeeren##n(shell::CourseProgram& program) {                                                     \
        SeiteLeeren(program, n);                                                                             \
    }
ELECTRICITY_RESETS(ELECTRICITY_DEFINE_RESET)
#undef ELECTRICITY_DEFINE_RESET

namespace {
kinds::TypedTest& partOne(shell::CourseProgram& program) {
    return program.form<kinds::TypedTest>(finalTest().typedForm);
}
} // namespace

void AktTestAufg(shell::CourseProgram& program) {
    partOne(program).AktTestAufg();
}

void LeerEntf(shell::CourseProgram& program) {
    partOne(program).LeerEntf();
}

void LeerVorn(shell::CourseProgram& program) {
    partOne(program).LeerVorn();
}

void Zensieren(shell::CourseProgram& program) {
    kinds::zensieren(program, finalTest());
}

} // namespace electricity
