#pragma once

#include "shell/course_program.h"

#include <memory>

namespace electricity {

// The electricity program with every window it has.
std::unique_ptr<shell::CourseProgram> makeAmvic(const QString& folder, forms::Services services);

} // namespace electricity
