/*
 * Runs the shared course and shell window checks on Wexal3B.
 */
#include "support/course_checks.h"
#include "support/shell_window_checks.h"
#include "wexal3b_harness.h"

#include <cstdio>

LP_COURSE_CHECKS(Wexal3B, units3::makeWexal3B)
LP_SHELL_WINDOW_CHECKS(Wexal3B, units3::makeWexal3B)
