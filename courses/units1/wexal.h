#pragma once

#include "shell/course_program.h"

// The course module `Wexal`: the current-task finders of the exercise pages, named after their
// windows, and the grade procedure.
namespace units1 {

void AktAufg4(shell::CourseProgram& program);
void AktAufg5(shell::CourseProgram& program);
void AktAufg6(shell::CourseProgram& program);
void AktAufg7(shell::CourseProgram& program);
void AktAufg8(shell::CourseProgram& program);
void AktAufg9(shell::CourseProgram& program);
void AktAufg10(shell::CourseProgram& program);
void AktAufg11(shell::CourseProgram& program);

// The grade of the final test, shown on `Wexal12` and written to "ZensurSkavor1.txt".
void Zensieren(shell::CourseProgram& program);

} // namespace units1
