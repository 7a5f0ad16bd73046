#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace forms {

// Places and sizes are kept in twips, as the windows were designed.
constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / kTwipsPerPixel;
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Colours are written &H00BBGGRR; the high bit marks a system colour.
constexpr std::uint32_t kButtonFace = 0x8000000F;
constexpr std::uint32_t kWindowText = 0x80000008;
constexpr std::uint32_t kWindowBackground = 0x80000005;

QColor vbColor(std::uint32_t bbggrr);

struct FontSpec {
    QString name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Maps the designed face names onto the faces this machine has.
QFont qtFont(const FontSpec& def);

// A caption that puts a run of blanks between two texts.
QString spaced(const QString& head, int blanks, const QString& tail);

} // namespace forms
