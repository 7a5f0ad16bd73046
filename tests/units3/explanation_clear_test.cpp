#include "courses/units3/wexal3b.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation, which covers the remark's right edge over its whole height:
// its two-line heading and its bullets, 414 px wide beside it, need seven rows where the place holds six.
//
// The tables of conversion numbers fill the place that the page gives its picture (the same picture as
// the picture window's); the explanation lies over the lower right corner of the table's panel and the
// rule under its columns, beside the table's text, which keeps clear of it.
const QStringList kNoRoom = {"Wexal35/Image2_9", "Wexal3URZ1/Image1", "Wexal3URZ2/Image1"};

LP_EXPLANATION_CHECK(Wexal3B, units3::makeWexal3B, "units3", kNoRoom)

} // namespace
