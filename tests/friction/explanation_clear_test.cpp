/*
 * Applies the shared explanation check to friction::makeLantur, passing an empty last argument.
 */
#include "courses/friction/lantur.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

LP_EXPLANATION_CHECK(Lantur, friction::makeLantur, "friction", {})

} // namespace
