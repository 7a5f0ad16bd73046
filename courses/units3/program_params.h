#pragma once

#include "shell/params.h"

namespace units3 {

// The values of the unit-conversion program part 3 for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace units3
