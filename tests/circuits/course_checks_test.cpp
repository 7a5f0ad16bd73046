/*
 * Applies the shared course and shell-window checks to FimboB, passing makeFimboB uncalled.
 */
#include "fimbob_harness.h"
#include "support/course_checks.h"
#include "support/shell_window_checks.h"

#include <cstdio>

LP_COURSE_CHECKS(FimboB, circuits::makeFimboB)
LP_SHELL_WINDOW_CHECKS(FimboB, circuits::makeFimboB)
