#include "courses/mechanics/durel.h"
#include "support/course_checks.h"

#include <cstdio>

LP_COURSE_CHECKS(Durel, mechanics::makeDurel)
