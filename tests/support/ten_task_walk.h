#pragma once

#include "harness.h"

#include <QString>
#include <QStringList>

namespace support {

// A task of a ten-task final test as its page shows it and the protocol writes it.
struct TenTaskCase {
    int right; // index of the right option on the page
    const char* text;
    const char* answer; // the right option as the protocol names it
};

// Walking the ten-task final test on the window `page` as a learner.
struct TenTaskWalk {
    const char* page;
    const TenTaskCase* tasks; // the ten tasks in order
    int secondScreenAfter;    // ms after task 5

    QString option(int i) const { return QString("%1.Option1(%2)").arg(QString::fromUtf8(page)).arg(i); }
    // Answers tasks `from` to `to` (1-based) right, waiting for the second screen after task 5.
    void answerRight(Harness& h, int from, int to) const {
        for (int n = from; n <= to; ++n) {
            h.click(option(tasks[n - 1].right));
            if (n == 5) h.advance(secondScreenAfter);
        }
    }
    // The protocol lines of task n answered right at the first try, or with `wrong` answers
    // before; `answer` names the right answer where it is not the task's own.
    QStringList block(int n, const QStringList& wrong = {}, const QString& answer = {}) const {
        QStringList out{QString("Aufgabe %1").arg(n), QString::fromUtf8(tasks[n - 1].text)};
        for (const QString& w : wrong)
            out << "    " + w + " - Falsch";
        out << "    " + (answer.isEmpty() ? QString::fromUtf8(tasks[n - 1].answer) : answer) + " - Richtig"
            << "";
        return out;
    }
};

} // namespace support
