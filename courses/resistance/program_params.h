#pragma once

#include "shell/params.h"

namespace resistance {

// The resistance program's values for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace resistance
