#include "courses/conduction/sorvi.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The remark on the transistor needs all four rows of its
// place at the full width and more than four beside the explanation.
const QStringList kNoRoom = {"Lei10/Image3_2"};

LP_EXPLANATION_CHECK(Sorvi, conduction::makeSorvi, "conduction", kNoRoom)

} // namespace
