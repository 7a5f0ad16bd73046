/*
 * Turns display modes into texts such as "800 x 600", fills a list with them and switches modes
 * through the program's display service. The text is the only key: `ModiLesen` uses it to drop
 * repeats, and `leadingNumber` reads a number back from the start of a text.
 */
#include "display_mode_module.h"

#include <cmath>

namespace shell {

namespace Modul2 {

QString modeText(int width, int height) {
    return QString("%1 x %2").arg(width).arg(height);
}

QString AktModus(forms::Program& program) {
    const forms::DisplayMode m = program.services().displayModes->current();
    return modeText(m.width, m.height);
}

void ModiLesen(forms::Program& program, forms::ListBox& list) {
    for (const forms::DisplayMode& m : program.services().displayModes->list()) {
        const QString text = modeText(m.width, m.height);
        if (ModusFehlt(list, text)) list.addItem(text);
    }
}

bool ModusFehlt(const forms::ListBox& list, const QString& text) {
    return ModusIndex(list, text) < 0;
}

int ModusIndex(const forms::ListBox& list, const QString& text) {
    return list.findStringExact(text, 0);
}

bool ModusSetzen(forms::Program& program, double width, double height) {
    // Rounded as whole numbers are: halves to the even neighbour.
    const double w = std::nearbyint(width), h = std::nearbyint(height);
    // Written as a negated condition so that NaN, which fails every comparison, is refused too;
    // the upper bound keeps the conversion to int in range.
    if (!(w >= 1 && h >= 1 && w <= 1e6 && h <= 1e6)) return false;
    return program.services().displayModes->change(int(w), int(h));
}

} // namespace Modul2

double leadingNumber(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    QString number;
    if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128)
            number += c;
        else if (c == '.' && !point) {
            point = true;
            number += c;
        } else
            break;
    }
    // A lone sign or an empty text fails to convert and gives 0; "800 x 600" stops at the blank
    // and gives 800.
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace shell
