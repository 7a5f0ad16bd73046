#pragma once

#include "shell/params.h"

namespace friction {

// The friction program's values for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace friction
