#pragma once

#include "courses/resistance/nurbo.h"
#include "kinds/question_page.h"
#include "support/harness.h"

namespace support {

inline Harness nurbo() {
    return Harness(resistance::makeNurbo);
}

// Starts Nurbo and goes through the control centre to `Wid1`: the points start at 0.
inline void openWid1(Harness& h) {
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
}

// Starts Nurbo resumed at page `page` (1 to 7).
inline void openWid(Harness& h, int page) {
    h.writeFile("StartNurbo.txt", startFileBytes(QString::number(page)));
    h.start();
}

inline QString wid(int page) {
    return QString("Wid%1").arg(page);
}

inline kinds::QuestionPage& questionPage(Harness& h, int page) {
    return static_cast<kinds::QuestionPage&>(*h.program().existingForm(wid(page)));
}

} // namespace support
