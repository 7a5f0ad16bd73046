#pragma once

#include "forms/form.h"
#include "shell/course_program.h"

#include <functional>

namespace kinds {

// Where a page kind keeps its quit frame "Wie möchtest du beenden?".
struct QuitFrameDesign {
    const char* frame = "Frame1";
    forms::Rect place{8160, 480, 3375, 2775};
    const char* question = "Label10";
    int questionWidth = 2415;
    int firstTabIndex = 20;
};

// Adds the quit frame with its question and its three buttons. "... von vorn beginnen" and
// "... hier weiterarbeiten" store the start file as the program's writers say and end the
// program; "Ich möchte nicht beenden" runs `stay`.
forms::Frame& addQuitFrame(forms::Form& page, shell::CourseProgram& program, const QuitFrameDesign& design,
                           std::function<void()> stay);

} // namespace kinds
