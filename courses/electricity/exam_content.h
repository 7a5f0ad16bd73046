#pragma once

#include "kinds/exam_rows.h"

namespace electricity {

// The two-part final test on page 34: its tasks, files and windows.
const kinds::FinalTestContent& finalTest();

} // namespace electricity
