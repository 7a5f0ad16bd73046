#include "wexal.h"

#include "exam_content.h"
#include "kinds/exam.h"
#include "kinds/exercise_page.h"

namespace units3 {

// Every exercise page of this course has five tasks.
void AktAufg34(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal34", 5);
}
void AktAufg35(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal35", 5);
}
void AktAufg36(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal36", 5);
}
void AktAufg37(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal37", 5);
}
void AktAufg38(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal38", 5);
}
void AktAufg39(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal39", 5);
}
void AktAufg310(shell::CourseProgram& p) {
    kinds::findCurrentTask(p, "Wexal310", 5);
}

void Zensieren(shell::CourseProgram& p) {
    kinds::zensieren(p, finalTest().grade);
}

} // namespace units3
