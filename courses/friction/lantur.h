#pragma once

#include "shell/course_program.h"

#include <memory>

namespace friction {

// The friction program with every window it has.
std::unique_ptr<shell::CourseProgram> makeLantur(const QString& folder, forms::Services services);

} // namespace friction
