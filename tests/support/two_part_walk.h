#pragma once

#include "harness.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace support {

// What a learner types into a box of the first part, and what the check makes of it.
struct TypedCase {
    int task;
    const char* typed;
    bool right;
    const char* shownAfter; // the box's text after the check
};

inline void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << "task " << c.task + 1 << " typed '" << c.typed << "'";
}

// Walking a final test in two parts as a learner: five typed answers on `partOne`, then five
// choice tasks on `partTwo`, which its timer shows two seconds after the fifth check.
struct TwoPartWalk {
    const char* partOne;
    const char* partTwo;
    int chapter;                 // the option of the control centre that opens the test
    const QString* rightAnswers; // the five of part one
    const int* rightOptions;     // the five of part two

    QString box(int k) const { return QString("%1.Text1(%2)").arg(QString::fromUtf8(partOne)).arg(k); }
    // Start screen, control centre, chapter of the final test.
    void openTest(Harness& h) const {
        h.start();
        h.click("Start.Command1");
        h.click(QString("Steuerzentrum.Option1(%1)").arg(chapter));
        ASSERT_EQ(h.activeForm(), QString::fromUtf8(partOne));
    }
    void answer(Harness& h, int k, const QString& typed) const {
        h.type(box(k), typed);
        h.click(QString::fromUtf8(partOne) + ".Command6");
    }
    // The first part all right, then the second shown by its timer.
    void passPartOne(Harness& h) const {
        for (int k = 0; k < 5; ++k)
            answer(h, k, rightAnswers[k]);
        h.advance(2000);
        ASSERT_EQ(h.activeForm(), QString::fromUtf8(partTwo));
    }
    void pick(Harness& h, int option) const {
        h.click(QString("%1.Option1(%2)").arg(QString::fromUtf8(partTwo)).arg(option));
    }
    void finishPartTwo(Harness& h) const {
        for (int k = 0; k < 5; ++k)
            pick(h, rightOptions[k]);
    }
};

} // namespace support
