#pragma once

#include "shell/course_program.h"

#include <memory>

namespace heat {

// The heat program with every window it has.
std::unique_ptr<shell::CourseProgram> makeGorvel(const QString& folder, forms::Services services);

} // namespace heat
