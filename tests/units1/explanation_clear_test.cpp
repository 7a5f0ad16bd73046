#include "courses/units1/wexal1b.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

LP_EXPLANATION_CHECK(Wexal1B, units1::makeWexal1B, "units1", {})

} // namespace
