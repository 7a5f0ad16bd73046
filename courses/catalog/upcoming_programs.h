#pragma once

#include "shell/params.h"

#include <vector>

namespace catalog {

// The programs without a course folder yet, in the order they are delivered.
std::vector<const shell::ProgramParams*> upcomingPrograms();

} // namespace catalog
