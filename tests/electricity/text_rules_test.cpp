/*
 * Instantiates the shared text rule checks for Amvic, passing "electricity" along.
 */
#include "support/text_rules.h"

#include <gtest/gtest.h>

namespace {

LP_TEXT_RULE_CHECKS(Amvic, "electricity")

} // namespace
