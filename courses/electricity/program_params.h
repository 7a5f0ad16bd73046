#pragma once

#include "shell/params.h"

namespace electricity {

// The electricity program's values for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace electricity
