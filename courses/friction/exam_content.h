#pragma once

#include "kinds/exam_ten_row.h"

namespace friction {

// The final test `Reib3`.
const kinds::TenTaskTest& finalTest();

} // namespace friction
