#pragma once

#include "shell/params.h"

namespace ohm {

// The Ohm's-law program's values for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace ohm
