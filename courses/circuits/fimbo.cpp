/*
 * Binds the shared task finder to the eight exercise pages, one function for each. The 5 they pass
 * is the number of tasks on a page and has to agree with the task lists in pages.cpp. Zensieren
 * reads its settings from the final test's own grade record.
 */
#include "fimbo.h"

#include "exam_content.h"
#include "kinds/exam.h"
#include "kinds/exercise_page.h"

namespace circuits {

void AktAufg1(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Fimbo1", 5);
}
void AktAufg2(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Fimbo2", 5);
}
void AktAufg3(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Fimbo3", 5);
}
void AktAufg4(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Fimbo4", 5);
}
void AktAufg5(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Fimbo5", 5);
}
void AktAufg6(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Fimbo6", 5);
}
void AktAufg7(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Fimbo7", 5);
}
void AktAufg8(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Fimbo8", 5);
}

void Zensieren(shell::CourseProgram& p) {
    kinds::zensieren(p, finalTest().grade);
}

} // namespace circuits
