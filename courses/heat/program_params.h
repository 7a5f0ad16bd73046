#pragma once

#include "shell/params.h"

namespace heat {

// The heat program's values for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace heat
