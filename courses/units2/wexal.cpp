/*
 * Lets the shared task finder work on the exercise pages of part 2. The number passed is the count
 * of tasks on that page in pages.cpp, from 3 on page 6 to 7 on pages 8 and 9.
 */
#include "wexal.h"

#include "kinds/exercise_page.h"

namespace units2 {

void AktAufg24(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal24", 5);
}
void AktAufg25(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal25", 5);
}
void AktAufg26(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal26", 3);
}
void AktAufg27(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal27", 5);
}
void AktAufg28(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal28", 7);
}
void AktAufg29(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal29", 7);
}
void AktAufg210(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal210", 6);
}

} // namespace units2
