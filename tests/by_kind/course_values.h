#pragma once

#include "forms/types.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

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
using Value = std::variant<forms::Rect, QPoint, QString, Back, Fore>;

struct CourseValue {
    const char* program; // "Wexal1B"
    const char* control; // "Wexal12.Label17", "Th18.Option1(36)"
    Value value;
};

// A value of one control of a window, for a table of several windows of one program.
struct PageValue {
    const char* window;  // "Ferun_17"
    const char* control; // "Image4(1)"
    Value value;
};

// Rows whose control names are made while the test runs, so that the controls that several
// windows carry can be listed once for all of them.
class CourseValueRows {
  public:
    void add(const char* program, const QString& control, Value value);
    void add(const char* program, const QString& window, const char* control, Value value) {
        add(program, window + "." + control, std::move(value));
    }
    void add(const char* program, std::span<const PageValue> values) {
        for (const PageValue& v : values)
            add(program, v.window, v.control, v.value);
    }
    std::span<const CourseValue> values() const { return values_; }

  private:
    std::deque<std::string> names_; // stable storage for the rows' control names
    std::vector<CourseValue> values_;
};

// Starts each program named in `values` once, opens each named window in it and checks every
// value there; a failure names the program and the control.
void expectCourseValues(std::span<const CourseValue> values);

// A caption written as text, blanks, text, blanks, text.
QString spacedTwice(const char* head, int blanks1, const char* middle, int blanks2, const char* tail);

} // namespace support
