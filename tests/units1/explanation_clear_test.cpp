#include "courses/units1/wexal1b.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The tables of conversion numbers fill the place that the
// page gives its picture (the same picture as the picture window's); the explanation lies over the lower
// right corner of the table's panel and the rule under its columns, beside the table's text, which keeps
// clear of it.
const QStringList kNoRoom = {"WexalURZ1/Image1", "WexalURZ2/Image1"};

LP_EXPLANATION_CHECK(Wexal1B, units1::makeWexal1B, "units1", kNoRoom)

} // namespace
