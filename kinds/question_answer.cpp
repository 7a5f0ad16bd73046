/*
 * Turns typed text into an answer letter, judges it against a question's key and measures the time
 * taken, as plain functions that keep no state of their own.
 */
#include "question_answer.h"

namespace kinds {

std::optional<int> readLetter(const QString& text) {
    if (text.size() != 1) return std::nullopt;
    switch (text.at(0).unicode()) {
    case 'A':
    case 'a':
        return 0;
    case 'B':
    case 'b':
        return 1;
    case 'C':
    case 'c':
        return 2;
    default:
        return std::nullopt;
    }
}

QString letterText(int letter) {
    return QString(QChar(u'A' + letter));
}

LetterOutcome letterOutcome(const QuestionKey& question, int letter, const QuestionOptions& options) {
    const LetterKey& key = question.letters.at(std::size_t(letter));
    return {key.remark, key.right, !key.right && options.wrongSign};
}

// 2500 ms gives 2 and 3500 ms gives 4, while 2501 ms gives 3.
qint64 questionStart(const QDateTime& now) {
    const qint64 ms = now.toMSecsSinceEpoch();
    qint64 whole = ms / 1000;
    const qint64 rest = ms % 1000;
    if (rest > 500 || (rest == 500 && whole % 2 != 0)) ++whole;
    return whole;
}

// With start 100 and `zeit` 10, 109999 ms is too fast and 110000 ms is not.
bool answeredTooFast(qint64 startZeit, const QDateTime& now, int zeit) {
    return now.toMSecsSinceEpoch() < (startZeit + zeit) * 1000;
}

QString pointsText(int right, int answers) {
    return QString(" %1 von %2").arg(right).arg(answers);
}

} // namespace kinds
