#pragma once

#include "forms/types.h"

#include <QPoint>
#include <QString>
#include <span>
#include <variant>

namespace support {

// A value that a program's window shows in one of its controls: a place (left, top, width and
// height in twips), a corner where only left and top are set down, or a caption.
struct CourseValue {
    const char* program; // "Wexal1B"
    const char* control; // "Wexal12.Label17", "Th18.Option1(36)"
    std::variant<forms::Rect, QPoint, QString> value;
};

// Starts each program named in `values` once, opens each named window in it and checks every
// value there; a failure names the program and the control.
void expectCourseValues(std::span<const CourseValue> values);

// A caption written as text, blanks, text, blanks, text.
QString spacedTwice(const char* head, int blanks1, const char* middle, int blanks2, const char* tail);

} // namespace support
