#include "courses/units2/wexal2b.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation, which covers the remarks' right edge over their whole
// height. Wexal24/Image2_13: its two-line heading and its bullets, 414 px wide beside it, need seven rows
// where the place holds six. Wexal29/Image2_22 and Image2_23: "Falsch!", three bullets and the solution
// line need eight rows 414 px wide beside it, and a remark's place above the button row holds seven.
//
// The tables of conversion numbers fill the place that the page gives its picture (the same picture as
// the picture window's); the explanation lies over the lower right corner of the table's panel and the
// rule under its columns, beside the table's text, which keeps clear of it.
const QStringList kNoRoom = {"Wexal24/Image2_13", "Wexal29/Image2_22", "Wexal29/Image2_23",
                             "Wexal2URZ1/Image1", "Wexal2URZ2/Image1"};

LP_EXPLANATION_CHECK(Wexal2B, units2::makeWexal2B, "units2", kNoRoom)

} // namespace
