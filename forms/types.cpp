/*
 * Turns the designed colours and fonts into Qt's QColor and QFont, and builds captions with a run
 * of blanks.
 */
#include "types.h"

#include <QGuiApplication>
#include <QPalette>

namespace forms {

QColor vbColor(std::uint32_t c) {
    // The high bit marks a system colour, which is matched by its whole value; one not listed here
    // becomes a light grey.
    if (c & 0x80000000u) {
        switch (c) {
        case kButtonFace:
            return QColor(0xF0, 0xF0, 0xF0);
        case kWindowText:
            return QColor(Qt::black);
        case kWindowBackground:
            return QColor(Qt::white);
        default:
            return QColor(0xC0, 0xC0, 0xC0);
        }
    }
    // Red sits in the lowest byte: 0x0080FFFF gives red 255, green 255, blue 128, a light yellow.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont qtFont(const FontSpec& def) {
    QFont f;
    // Face names match whatever their capitals.
    const QString n = def.name.toLower();
    if (n == "times new roman") {
        f.setFamilies({"Liberation Serif", "Times New Roman", "serif"});
        f.setStyleHint(QFont::Serif);
    } else if (n == "arial") {
        f.setFamilies({"Liberation Sans", "Arial", "sans-serif"});
        f.setStyleHint(QFont::SansSerif);
    } else {
        f.setFamilies({"Liberation Sans", "DejaVu Sans", "sans-serif"});
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPointSizeF(def.size);
    f.setBold(def.bold);
    f.setItalic(def.italic);
    f.setUnderline(def.underline);
    return f;
}

QString spaced(const QString& head, int blanks, const QString& tail) {
    return head + QString(blanks, QLatin1Char(' ')) + tail;
}

} // namespace forms
