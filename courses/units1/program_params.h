#pragma once

#include "shell/params.h"

namespace units1 {

// The values of the unit-conversion program part 1 for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace units1
