#pragma once

#include "shell/course_program.h"

#include <memory>

namespace units1 {

// The unit-conversion program part 1 with every window it has.
std::unique_ptr<shell::CourseProgram> makeWexal1B(const QString& folder, forms::Services services);

} // namespace units1
