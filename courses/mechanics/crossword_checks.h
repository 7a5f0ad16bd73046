#pragma once

#include "shell/course_program.h"

namespace mechanics {

// The crossword checks: each colours the cells of its own crossword window right or wrong and
// moves the focus on from the cell `FeldNr`.
void KreuzVergleich1(shell::CourseProgram& program);
void KreuzVergleich2(shell::CourseProgram& program);
void KreuzVergleich3(shell::CourseProgram& program);

} // namespace mechanics
