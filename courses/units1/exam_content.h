#pragma once

#include "kinds/exam_ten_row.h"

namespace units1 {

// The final test `Wexal12`: ten conversions of four options each, with the page list.
const kinds::TenTaskTest& finalTest();

} // namespace units1
