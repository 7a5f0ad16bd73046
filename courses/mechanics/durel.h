#pragma once

#include "shell/course_program.h"

#include <memory>

namespace mechanics {

// The mechanics program with every window it has.
std::unique_ptr<shell::CourseProgram> makeDurel(const QString& folder, forms::Services services);

} // namespace mechanics
