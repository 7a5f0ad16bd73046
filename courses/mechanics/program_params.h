#pragma once

#include "shell/params.h"

namespace mechanics {

// The mechanics program's values for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace mechanics
