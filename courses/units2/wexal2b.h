#pragma once

#include "shell/course_program.h"

#include <memory>

namespace units2 {

// The unit-conversion program part 2 with every window it has.
std::unique_ptr<shell::CourseProgram> makeWexal2B(const QString& folder, forms::Services services);

} // namespace units2
