#pragma once

#include "shell/course_program.h"

namespace resistance {

// The five fact sheets that the question pages open from "&Gesetze und Fakten".
void registerFactWindows(shell::CourseProgram& program);

} // namespace resistance
