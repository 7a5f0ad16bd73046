#include "courses/mechanics/durel.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The worked calculation c) of page 32 needs nine rows where
// its backdrop holds eight: its last sentence, under the explanation, takes two.
const QStringList kNoRoom = {"Ferun_32/Image4_2"};

LP_EXPLANATION_CHECK(Durel, mechanics::makeDurel, "mechanics", kNoRoom)

} // namespace
