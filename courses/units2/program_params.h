#pragma once

#include "shell/params.h"

namespace units2 {

// The values of the unit-conversion program part 2 for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace units2
