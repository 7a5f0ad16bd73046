#pragma once

#include "kinds/exam_ten_row.h"

namespace circuits {

// The final test `Fimbo9`: ten tasks of four options each, with circuit figures beside the tasks
// and the page list.
const kinds::TenTaskTest& finalTest();

} // namespace circuits
