/*
 * Forwards the test's helper calls to the form of part 1, which is looked up anew each time under
 * the name in finalTest(); the grading gets the program and the whole content instead.
 */
#include "exam_procedures.h"

#include "exam_content.h"
#include "kinds/exam_typed.h"

namespace mechanics {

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

} // namespace mechanics
