#pragma once

#include "shell/course_program.h"

namespace mechanics {

// The final test's helpers, acting on part 1 `Mech34`: the current task into `AufgNr`, the
// blanks out of its answer box, one blank in front of the answer.
void AktTestAufg(shell::CourseProgram& program);
void LeerEntf(shell::CourseProgram& program);
void LeerVorn(shell::CourseProgram& program);

// The grade of the final test, shown on part 2 `Mech34A` and written to "ZensurMech.txt".
void Zensieren(shell::CourseProgram& program);

} // namespace mechanics
