#include "fimbob_harness.h"
#include "support/course_checks.h"

#include <cstdio>

LP_COURSE_CHECKS(FimboB, circuits::makeFimboB)
