/*
 * Runs the shared explanation check on the FimboB program under "circuits".
 */
#include "courses/circuits/fimbob.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

LP_EXPLANATION_CHECK(FimboB, circuits::makeFimboB, "circuits", {})

} // namespace
