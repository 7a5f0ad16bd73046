#include "support/course_checks.h"
#include "wexal1b_harness.h"

#include <cstdio>

LP_COURSE_CHECKS(Wexal1B, units1::makeWexal1B)
