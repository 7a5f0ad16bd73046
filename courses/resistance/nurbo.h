#pragma once

#include "shell/course_program.h"

#include <memory>

namespace resistance {

// The resistance program with every window it has.
std::unique_ptr<shell::CourseProgram> makeNurbo(const QString& folder, forms::Services services);

} // namespace resistance
