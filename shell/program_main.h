#pragma once

#include "course_program.h"

#include <memory>

namespace shell {

// Makes a program with every window it has, in a program folder, on the given services.
using ProgramMaker = std::unique_ptr<CourseProgram> (*)(const QString& folder, forms::Services services);

// The main() of every program: runs the program that `make` builds in the folder that holds the
// executable, on the real services, until it ends.
int runProgram(int argc, char** argv, ProgramMaker make);

} // namespace shell
