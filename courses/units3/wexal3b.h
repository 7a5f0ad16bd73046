#pragma once

#include "shell/course_program.h"

#include <memory>

namespace units3 {

// The unit-conversion program part 3 with every window it has.
std::unique_ptr<shell::CourseProgram> makeWexal3B(const QString& folder, forms::Services services);

} // namespace units3
