/*
 * Runs the shared course checks and shell window checks on the program from `makeNurbo`.
 */
#include "nurbo_harness.h"
#include "support/course_checks.h"
#include "support/shell_window_checks.h"

#include <gtest/gtest.h>

namespace {

LP_COURSE_CHECKS(Nurbo, resistance::makeNurbo)
LP_SHELL_WINDOW_CHECKS(Nurbo, resistance::makeNurbo)

} // namespace
