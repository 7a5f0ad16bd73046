#pragma once

#include "kinds/exam_ten_row.h"

namespace ohm {

// The final test `Ohm7`.
const kinds::TenTaskTest& finalTest();

} // namespace ohm
