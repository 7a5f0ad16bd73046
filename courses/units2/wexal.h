#pragma once

#include "shell/course_program.h"

// The course module `Wexal`: the current-task finders of the exercise pages, named after their
// windows, and the grade procedure.
namespace units2 {

void AktAufg24(shell::CourseProgram& program);
void AktAufg25(shell::CourseProgram& program);
void AktAufg26(shell::CourseProgram& program);
void AktAufg27(shell::CourseProgram& program);
void AktAufg28(shell::CourseProgram& program);
void AktAufg29(shell::CourseProgram& program);
void AktAufg210(shell::CourseProgram& program);

} // namespace units2
