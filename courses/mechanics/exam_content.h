#pragma once

#include "kinds/exam_rows.h"

namespace mechanics {

// The two-part final test on page 34, `Mech34` and `Mech34A`: its tasks, files and windows.
const kinds::FinalTestContent& finalTest();

} // namespace mechanics
