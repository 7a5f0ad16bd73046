#pragma once

// Every program's shell values and maker in one list, for the tests that check the shell over all
// of them. The programs themselves never use this list: each hands its own values to the shell.

#include "shell/params.h"
#include "shell/program_main.h"

#include <QString>
#include <vector>

namespace catalog {

struct Program {
    const shell::ProgramParams& (*params)();
    shell::ProgramMaker make;
};

// The programs in the order they are delivered, as courses/CMakeLists.txt lists them.
const std::vector<Program>& programs();

// The values of every program, in the same order.
std::vector<const shell::ProgramParams*> allPrograms();

// The values of a program by its executable name; throws std::invalid_argument for an unknown name.
const shell::ProgramParams& paramsFor(const QString& program);

} // namespace catalog
