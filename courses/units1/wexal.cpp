/*
 * Gives the exercise pages and the final test of this course their entry points by name. The
 * finders pass their page's window name and the number 5 to one shared routine, and the grade
 * procedure passes on the grade description of the final test.
 */
#include "wexal.h"

#include "exam_content.h"
#include "kinds/exam.h"
#include "kinds/exercise_page.h"

namespace units1 {

void AktAufg4(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal4", 5);
}
void AktAufg5(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal5", 5);
}
void AktAufg6(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal6", 5);
}
void AktAufg7(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal7", 5);
}
void AktAufg8(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal8", 5);
}
void AktAufg9(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal9", 5);
}
void AktAufg10(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal10", 5);
}
void AktAufg11(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal11", 5);
}

// Takes the grade description from finalTest(), so the final test stays the one source of these
// values.
void Zensieren(shell::CourseProgram& p) {
    kinds::zensieren(p, finalTest().grade);
}

} // namespace units1
