#pragma once

#include "courses/ohm/pelda.h"
#include "kinds/question_page.h"
#include "support/paged_program.h"

namespace support {

// Pelda's pages `Ohm1` to `Ohm7`.
inline const PagedProgram kPelda{ohm::makePelda, "StartPelda.txt", "Ohm"};

inline Harness pelda() {
    return kPelda.harness();
}
// Starts Pelda and goes through the control centre to `Ohm1`.
inline void openOhm1(Harness& h) {
    kPelda.openFirstPage(h);
}
// Starts Pelda resumed at page `page` (1 to 7).
inline void openOhm(Harness& h, int page) {
    kPelda.openPage(h, page);
}
inline QString ohmPage(int page) {
    return kPelda.page(page);
}
inline kinds::QuestionPage& questionPage(Harness& h, int page) {
    return kPelda.window<kinds::QuestionPage>(h, page);
}

} // namespace support
