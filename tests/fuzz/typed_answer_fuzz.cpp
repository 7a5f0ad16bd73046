// Any text typed into an answer box of the typed test: how the test reads it and whether a task
// accepts it.
#include "fuzz_target.h"

#include "courses/electricity/exam_content.h"
#include "forms/file_channels.h"
#include "kinds/typed_answer.h"

#include <QString>

LP_FUZZ_TARGET(typed_answer) {
    const QString typed(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QString letters =
        forms::fromCp1252(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& text : {typed, letters}) {
        const QString answer = kinds::normalisedAnswer(text);
        if (!answer.startsWith(QLatin1Char(' ')) || answer.indexOf(QLatin1Char(' '), 1) >= 0)
            return "the answer read is not one blank and the text without blanks";
        if (answer.mid(1) != kinds::withoutBlanks(text)) return "a character other than a blank was dropped";
        if (kinds::normalisedAnswer(answer) != answer) return "reading an answer again changes it";
        for (const kinds::TypedTask& task : electricity::finalTest().typedTasks) {
            // Blanks never decide: the text and its blank-free form get the same verdict.
            if (task.accepted.contains(answer) !=
                task.accepted.contains(kinds::normalisedAnswer(answer.mid(1))))
                return "blanks changed the verdict";
        }
    }
    return {};
}
