#pragma once

#include "shell/course_program.h"

// The course module `Fimbo`: the current-task finders of the eight exercise pages and the grade
// procedure.
namespace circuits {

void AktAufg1(shell::CourseProgram& program);
void AktAufg2(shell::CourseProgram& program);
void AktAufg3(shell::CourseProgram& program);
void AktAufg4(shell::CourseProgram& program);
void AktAufg5(shell::CourseProgram& program);
void AktAufg6(shell::CourseProgram& program);
void AktAufg7(shell::CourseProgram& program);
void AktAufg8(shell::CourseProgram& program);

// The grade of the final test, shown on `Fimbo9` and written to "ZensurFimbo.txt".
void Zensieren(shell::CourseProgram& program);

} // namespace circuits
