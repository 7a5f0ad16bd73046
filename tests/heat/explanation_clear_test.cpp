#include "courses/heat/gorvel.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The laws of pages 2 and 3 need seven and six rows of text
// beside the explanation, where four rows are left.
const QStringList kNoRoom = {"Th2/Image5", "Th3/Image5"};

LP_EXPLANATION_CHECK(Gorvel, heat::makeGorvel, "heat", kNoRoom)

} // namespace
