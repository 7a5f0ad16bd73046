/*
 * Applies the shared course and shell-window check macros to ohm::makePelda.
 */
#include "pelda_harness.h"
#include "support/course_checks.h"
#include "support/shell_window_checks.h"

#include <gtest/gtest.h>

namespace {

LP_COURSE_CHECKS(Pelda, ohm::makePelda)
LP_SHELL_WINDOW_CHECKS(Pelda, ohm::makePelda)

} // namespace
