#pragma once

#include "forms/types.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <span>
#include <variant>

namespace support {

// A colour as &H00BBGGRR: the back colour of a control, or the fill colour of a shape.
struct Back {
    std::uint32_t bgr;
};

// The text colour of a label, a frame's caption or an option button.
struct Fore {
    std::uint32_t bgr;
};

// A value that a program's window shows in one of its controls: a place (left, top, width and
// height in twips), a corner where only left and top are set down, a caption or a colour.
struct CourseValue {
    const char* program; // "Wexal1B"
    const char* control; // "Wexal12.Label17", "Th18.Option1(36)"
    std::variant<forms::Rect, QPoint, QString, Back, Fore> value;
};

// Starts each program named in `values` once, opens each named window in it and checks every
// value there; a failure names the program and the control.
void expectCourseValues(std::span<const CourseValue> values);

// A caption written as text, blanks, text, blanks, text.
QString spacedTwice(const char* head, int blanks1, const char* middle, int blanks2, const char* tail);

} // namespace support
