#pragma once

#include "kinds/exam_ten_row.h"

namespace resistance {

// The final test `Wid7`.
const kinds::TenTaskTest& finalTest();

} // namespace resistance
