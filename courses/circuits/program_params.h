#pragma once

#include "shell/params.h"

namespace circuits {

// The values of the simple-circuits program for the shell's windows.
const shell::ProgramParams& programParams();

} // namespace circuits
