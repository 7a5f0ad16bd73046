#include "courses/units2/wexal2b.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation, which covers the remark's right edge over its whole height:
// its two-line heading and its bullets, 414 px wide beside it, need seven rows where the place holds six.
const QStringList kNoRoom = {"Wexal24/Image2_13"};

LP_EXPLANATION_CHECK(Wexal2B, units2::makeWexal2B, "units2", kNoRoom)

} // namespace
