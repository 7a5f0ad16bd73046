#pragma once

#include "shell/course_program.h"

namespace heat {

// The grade of the final test, shown on `Th18` when it is there and written to "ZensurThermo.txt".
void Zensieren(shell::CourseProgram& program);

} // namespace heat
