/*
 * Runs the shared course and shell window checks on units1::makeWexal1B.
 */
#include "support/course_checks.h"
#include "support/shell_window_checks.h"
#include "wexal1b_harness.h"

#include <cstdio>

LP_COURSE_CHECKS(Wexal1B, units1::makeWexal1B)
LP_SHELL_WINDOW_CHECKS(Wexal1B, units1::makeWexal1B)
