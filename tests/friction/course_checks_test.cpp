/*
 * Applies the shared course and shell window checks to the program from friction::makeLantur.
 */
#include "lantur_harness.h"
#include "support/course_checks.h"
#include "support/shell_window_checks.h"

#include <gtest/gtest.h>

namespace {

LP_COURSE_CHECKS(Lantur, friction::makeLantur)
LP_SHELL_WINDOW_CHECKS(Lantur, friction::makeLantur)

} // namespace
