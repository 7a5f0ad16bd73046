/*
 * Applies the shared text rule checks to the "units2" course.
 */
#include "support/text_rules.h"

#include <gtest/gtest.h>

namespace {

LP_TEXT_RULE_CHECKS(Wexal2B, "units2")

} // namespace
