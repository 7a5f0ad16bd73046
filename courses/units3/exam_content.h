#pragma once

#include "kinds/exam_ten_row.h"

namespace units3 {

// The final test `Wexal311`: ten conversions of four options each, with the page list.
const kinds::TenTaskTest& finalTest();

} // namespace units3
