#pragma once

#include "courses/resistance/nurbo.h"
#include "kinds/question_page.h"
#include "support/paged_program.h"

namespace support {

// Nurbo's pages `Wid1` to `Wid7`.
inline const PagedProgram kNurbo{resistance::makeNurbo, "StartNurbo.txt", "Wid"};

inline Harness nurbo() {
    return kNurbo.harness();
}
// Starts Nurbo and goes through the control centre to `Wid1`: the points start at 0.
inline void openWid1(Harness& h) {
    kNurbo.openFirstPage(h);
}
// Starts Nurbo resumed at page `page` (1 to 7).
inline void openWid(Harness& h, int page) {
    kNurbo.openPage(h, page);
}
inline QString wid(int page) {
    return kNurbo.page(page);
}
inline kinds::QuestionPage& questionPage(Harness& h, int page) {
    return kNurbo.window<kinds::QuestionPage>(h, page);
}

} // namespace support
