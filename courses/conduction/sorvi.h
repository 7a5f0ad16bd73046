#pragma once

#include "shell/course_program.h"

#include <memory>

namespace conduction {

// The conduction program with every window it has.
std::unique_ptr<shell::CourseProgram> makeSorvi(const QString& folder, forms::Services services);

} // namespace conduction
