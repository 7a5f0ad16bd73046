#include "typed_answer.h"

#include "forms/file_channels.h"

namespace kinds {

QString withoutBlanks(const QString& typed) {
    QString out = typed;
    out.remove(QLatin1Char(' '));
    return out;
}

QString withLeadingBlank(const QString& text) {
    return QLatin1Char(' ') + text;
}

QString normalisedAnswer(const QString& typed) {
    return withLeadingBlank(withoutBlanks(typed));
}

int capitalLetter(int keyAscii) {
    if (keyAscii < 0 || keyAscii > 0xFF) return keyAscii;
    const int upper = forms::toCp1252Char(forms::fromCp1252Char(keyAscii).toUpper());
    // A capital that Windows-1252 cannot hold (such as that of "ÿ" or "µ") keeps the letter typed.
    return forms::fromCp1252Char(upper).toUpper() == forms::fromCp1252Char(keyAscii).toUpper() ? upper
                                                                                               : keyAscii;
}

} // namespace kinds
