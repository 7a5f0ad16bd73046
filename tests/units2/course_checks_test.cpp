/*
 * Runs the shared course and shell window checks on Wexal2B.
 */
#include "support/course_checks.h"
#include "support/shell_window_checks.h"
#include "wexal2b_harness.h"

#include <cstdio>

LP_COURSE_CHECKS(Wexal2B, units2::makeWexal2B)
LP_SHELL_WINDOW_CHECKS(Wexal2B, units2::makeWexal2B)
