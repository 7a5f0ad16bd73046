#pragma once

// Every program's shell values in one list, for the tests that check the shell over all of them. The
// programs themselves never use this list: each hands its own values to the shell.

#include "shell/params.h"

#include <QString>
#include <vector>

namespace catalog {

// The eleven programs in the order they are delivered.
std::vector<const shell::ProgramParams*> allPrograms();

// The values of a program by its executable name; throws std::invalid_argument for an unknown name.
const shell::ProgramParams& paramsFor(const QString& program);

} // namespace catalog
