#pragma once

#include "courses/ohm/pelda.h"
#include "kinds/question_page.h"
#include "support/harness.h"

namespace support {

inline Harness pelda() {
    return Harness(ohm::makePelda);
}

// Starts Pelda and goes through the control centre to `Ohm1`.
inline void openOhm1(Harness& h) {
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
}

// Starts Pelda resumed at page `page` (1 to 7).
inline void openOhm(Harness& h, int page) {
    h.writeFile("StartPelda.txt", startFileBytes(QString::number(page)));
    h.start();
}

inline QString ohmPage(int page) {
    return QString("Ohm%1").arg(page);
}

inline kinds::QuestionPage& questionPage(Harness& h, int page) {
    return static_cast<kinds::QuestionPage&>(*h.program().existingForm(ohmPage(page)));
}

} // namespace support
