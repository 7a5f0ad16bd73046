#pragma once

#include "shell/course_program.h"

// The course module `Wexal`: the current-task finders of the exercise pages, named after their
// windows, and the grade procedure.
namespace units3 {

void AktAufg34(shell::CourseProgram& program);
void AktAufg35(shell::CourseProgram& program);
void AktAufg36(shell::CourseProgram& program);
void AktAufg37(shell::CourseProgram& program);
void AktAufg38(shell::CourseProgram& program);
void AktAufg39(shell::CourseProgram& program);
void AktAufg310(shell::CourseProgram& program);

// The grade of the final test, shown on `Wexal311` when it is there and written to "ZensurWexal3.txt".
void Zensieren(shell::CourseProgram& program);

} // namespace units3
