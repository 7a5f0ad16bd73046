/*
 * Runs the shared course checks and shell-window checks on Durel.
 */
#include "courses/mechanics/durel.h"
#include "support/course_checks.h"
#include "support/shell_window_checks.h"

#include <cstdio>

LP_COURSE_CHECKS(Durel, mechanics::makeDurel)
LP_SHELL_WINDOW_CHECKS(Durel, mechanics::makeDurel)
