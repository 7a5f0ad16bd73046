#pragma once

#include "shell/course_program.h"

#include <memory>

namespace circuits {

// The simple-circuits program with every window it has.
std::unique_ptr<shell::CourseProgram> makeFimboB(const QString& folder, forms::Services services);

} // namespace circuits
