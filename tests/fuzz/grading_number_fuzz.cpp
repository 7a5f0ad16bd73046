// Any text typed into a field of the grading page: its conversion to a whole percentage.
#include "fuzz_target.h"

#include "shell/grading_page.h"

#include <QString>
#include <algorithm>

LP_FUZZ_TARGET(grading_number) {
    // The data as the learner's typing: UTF-16, and the same bytes read as Windows-1252 letters.
    const QString typed(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QString latin = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& text : {typed, latin}) {
        const std::optional<std::int16_t> value = shell::percentFromText(text);
        if (value != shell::percentFromText(text)) return "the same text converts differently";
        if (!value) continue;
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
            return "a text without digits became a number";
    }
    // A whole number as the learner types it, with or without a sign, comes back unchanged.
    if (size >= 2) {
        const auto n = std::int16_t(std::uint16_t(data[0]) | std::uint16_t(data[1]) << 8);
        for (const QString& text :
             {QString::number(n), n >= 0 ? "+" + QString::number(n) : QString::number(n)})
            if (shell::percentFromText(text) != n)
                return "the whole number " + text.toStdString() + " changed";
    }
    return {};
}
