#pragma once

#include "courses/conduction/sorvi.h"
#include "kinds/question_page.h"
#include "support/harness.h"

namespace support {

inline Harness sorvi() {
    return Harness(conduction::makeSorvi);
}

// Starts Sorvi and goes through the control centre to `Lei1`: the points start at 0.
inline void openLei1(Harness& h) {
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
}

// Starts Sorvi resumed at page `page` (1 to 11).
inline void openLei(Harness& h, int page) {
    h.writeFile("StartGarnu.txt", startFileBytes(QString::number(page)));
    h.start();
}

inline QString lei(int page) {
    return QString("Lei%1").arg(page);
}

} // namespace support
