#include "courses/resistance/nurbo.h"
#include "support/content_checks.h"

#include <gtest/gtest.h>

namespace {

// Pictures with no room beside the explanation. The explanation lies over the whole picture.
const QStringList kNoRoom = {"Wid6/Image5_1"};

LP_EXPLANATION_CHECK(Nurbo, resistance::makeNurbo, "resistance", kNoRoom)

} // namespace
