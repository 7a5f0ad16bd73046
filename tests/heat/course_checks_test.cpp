#include "gorvel_harness.h"
#include "support/course_checks.h"
#include "support/shell_window_checks.h"

#include <gtest/gtest.h>

namespace {

// From page 2 through the final test Th18 to the closing page, every window and picture there,
// every text in its box.
LP_COURSE_CHECKS(Gorvel, heat::makeGorvel)
LP_SHELL_WINDOW_CHECKS(Gorvel, heat::makeGorvel)

} // namespace
