#pragma once

#include "kinds/exam_ten_row.h"

namespace heat {

// The final test on page 18, `Th18`: its ten tasks, files and neighbours.
const kinds::TenTaskTest& finalTest();

} // namespace heat
