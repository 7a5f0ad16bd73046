/*
 * Applies the shared text rule checks to Wexal1B under the name units1.
 */
#include "support/text_rules.h"

#include <gtest/gtest.h>

namespace {

LP_TEXT_RULE_CHECKS(Wexal1B, "units1")

} // namespace
