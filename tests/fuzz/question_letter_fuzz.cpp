// Any text in the answer box of a question page: the letter the page reads from it.
#include "fuzz_target.h"

#include "forms/file_channels.h"
#include "kinds/question_answer.h"

#include <QString>

LP_FUZZ_TARGET(question_letter) {
    const QString typed(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QString letters =
        forms::fromCp1252(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& text : {typed, letters}) {
        const std::optional<int> letter = kinds::readLetter(text);
        if (!letter) {
            if (text.size() == 1 && QString("AaBbCc").contains(text)) return "a letter was not read";
            continue;
        }
        if (*letter < 0 || *letter > 2) return "a letter outside A to C";
        if (text.size() != 1) return "a longer text was read as a letter";
        // The box shows the capital, which reads as the same letter.
        const QString shown = kinds::letterText(*letter);
        if (shown != text.toUpper()) return "the letter shown is not the capital of the one typed";
        if (kinds::readLetter(shown) != letter) return "the capital reads as another letter";
    }
    return {};
}
