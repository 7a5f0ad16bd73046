#pragma once

#include "shell/params.h"

namespace conduction {

// The conduction program's values for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace conduction
