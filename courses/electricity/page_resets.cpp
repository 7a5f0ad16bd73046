/*
 * Clears a task page by its number, turning the number into a window name and leaving it to
 * TaskPage to act on a loaded page.
 */
#include "page_resets.h"

#include "kinds/task_page.h"
#include "pages.h"

namespace electricity {

void SeiteLeeren(shell::CourseProgram& program, int page) {
    kinds::TaskPage::resetIfLoaded(program, taskPages().windowName(page));
}

// The ## joins number and name: n = 7 gives SeiteLeeren7, which passes 7 on.
#define ELECTRICITY_DEFINE_RESET(n)                                                                          \
    void SeiteLeeren##n(shell::CourseProgram& program) {                                                     \
        SeiteLeeren(program, n);                                                                             \
    }
ELECTRICITY_RESETS(ELECTRICITY_DEFINE_RESET)
#undef ELECTRICITY_DEFINE_RESET

} // namespace electricity
