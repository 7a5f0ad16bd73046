#include "courses/resistance/nurbo.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation, which lies over the whole picture: the figure beside the
// remarks of pages 5 and 6, and the sign of a wrong answer on every page.
const QStringList kNoRoom = {"Wid5/Image5_3",  "Wid6/Image5_1",  "Wid1/Image3_20", "Wid2/Image3_20",
                             "Wid3/Image3_20", "Wid4/Image3_20", "Wid5/Image3_20", "Wid6/Image3_20"};

LP_EXPLANATION_CHECK(Nurbo, resistance::makeNurbo, "resistance", kNoRoom)

} // namespace
