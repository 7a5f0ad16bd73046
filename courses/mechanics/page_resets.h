#pragma once

#include "shell/course_program.h"

namespace mechanics {

// The page resets: each hides every overlay of its own page, the tree and the quit frame, and
// leaves `AufgNr` past what it counted. A reset acts on its page only while the page is loaded.
void SeiteLeeren(shell::CourseProgram& program, int page);

// clang-format off
#define MECHANICS_RESETS(X)                                                                                  \
    X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17)                  \
    X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33)
// clang-format on
#define MECHANICS_DECLARE_RESET(n) void SeiteLeeren##n(shell::CourseProgram& program);
MECHANICS_RESETS(MECHANICS_DECLARE_RESET)
#undef MECHANICS_DECLARE_RESET

} // namespace mechanics
