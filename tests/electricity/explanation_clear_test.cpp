#include "courses/electricity/amvic.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. On page 27 it lies over the middle of the solutions and
// tips and, as drawn, over all of their right part, leaving too narrow a strip on either side; on page 31
// it lies, as drawn, over the whole of solution c).
const QStringList kNoRoom = {"Dalo_27/Image2_0", "Dalo_27/Image2_1", "Dalo_27/Image2_2",
                             "Dalo_27/Image3_0", "Dalo_27/Image3_1", "Dalo_31/Image2_2"};

LP_EXPLANATION_CHECK(Amvic, electricity::makeAmvic, "electricity", kNoRoom)

} // namespace
