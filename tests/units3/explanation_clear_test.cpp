#include "courses/units3/wexal3b.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation, which covers the remark's right edge over its whole height:
// its two-line heading and its bullets, 414 px wide beside it, need seven rows where the place holds six.
const QStringList kNoRoom = {"Wexal35/Image2_9"};

LP_EXPLANATION_CHECK(Wexal3B, units3::makeWexal3B, "units3", kNoRoom)

} // namespace
