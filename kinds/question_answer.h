#pragma once

#include "question_page_row.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace kinds {

// The letter a typed text stands for: 0, 1, 2 for the whole text "A"/"a", "B"/"b", "C"/"c";
// nothing for every other text, the empty one and longer ones included.
std::optional<int> readLetter(const QString& text);
// "A", "B" or "C".
QString letterText(int letter);

// How a page answers one letter to one question.
struct LetterOutcome {
    int remark;     // `Image3` index shown
    bool right;     // counts a point
    bool wrongSign; // `Image3(20)` shown as well
};
LetterOutcome letterOutcome(const QuestionKey& question, int letter, const QuestionOptions& options);

// The moment a question appeared, in whole seconds (half a second rounds to the even second).
// Counted on a scale that runs on over midnight, so a question shown before midnight and answered
// after it is judged by the real time between them.
qint64 questionStart(const QDateTime& now);
// An answer at `now` is too fast while now < start + zeit; the very second is in time.
bool answeredTooFast(qint64 startZeit, const QDateTime& now, int zeit);

// The points text: a blank, the right answers, " von ", the answers.
QString pointsText(int right, int answers);

} // namespace kinds
