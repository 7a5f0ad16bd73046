#pragma once

#include "shell/course_program.h"

namespace heat {

// The page resets: each hides every overlay of its own page (the table of quantities and, on page
// 7, the second picture of worked calculation b) among them), the tree and the quit frame, and
// leaves `AufgNr` at 3. A page that is not loaded is loaded first and stays hidden.
void SeiteLeeren(shell::CourseProgram& program, int page);

// clang-format off
#define HEAT_RESETS(X)                                                                                       \
    X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17)
// clang-format on
#define HEAT_DECLARE_RESET(n) void SeiteLeeren##n(shell::CourseProgram& program);
HEAT_RESETS(HEAT_DECLARE_RESET)
#undef HEAT_DECLARE_RESET

} // namespace heat
