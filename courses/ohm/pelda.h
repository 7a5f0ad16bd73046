#pragma once

#include "shell/course_program.h"

#include <memory>

namespace ohm {

// The Ohm's-law program with every window it has.
std::unique_ptr<shell::CourseProgram> makePelda(const QString& folder, forms::Services services);

} // namespace ohm
