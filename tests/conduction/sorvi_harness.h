#pragma once

#include "courses/conduction/sorvi.h"
#include "kinds/question_page.h"
#include "support/paged_program.h"

namespace support {

// Sorvi's pages `Lei1` to `Lei11`.
inline const PagedProgram kSorvi{conduction::makeSorvi, "StartGarnu.txt", "Lei"};

inline Harness sorvi() {
    return kSorvi.harness();
}
// Starts Sorvi and goes through the control centre to `Lei1`: the points start at 0.
inline void openLei1(Harness& h) {
    kSorvi.openFirstPage(h);
}
// Starts Sorvi resumed at page `page` (1 to 11).
inline void openLei(Harness& h, int page) {
    kSorvi.openPage(h, page);
}
inline QString lei(int page) {
    return kSorvi.page(page);
}

} // namespace support
