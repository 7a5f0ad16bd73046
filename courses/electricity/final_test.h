#pragma once

#include "kinds/final_test.h"

namespace electricity {

// The two-part final test on page 34: its tasks, files and windows.
const kinds::FinalTestContent& finalTest();

} // namespace electricity
