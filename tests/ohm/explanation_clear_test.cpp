/*
 * Applies the shared explanation check to the program that `ohm::makePelda` builds.
 */
#include "courses/ohm/pelda.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

LP_EXPLANATION_CHECK(Pelda, ohm::makePelda, "ohm", {})

} // namespace
