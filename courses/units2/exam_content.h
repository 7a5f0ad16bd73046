#pragma once

#include "kinds/exam_ten_row.h"

namespace units2 {

// The final test `Wexal211`: ten conversions of four options each, with the page list.
const kinds::TenTaskTest& finalTest();

} // namespace units2
