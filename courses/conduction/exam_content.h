#pragma once

#include "kinds/exam_ten_row.h"

namespace conduction {

// The final test `Lei11`.
const kinds::TenTaskTest& finalTest();

} // namespace conduction
