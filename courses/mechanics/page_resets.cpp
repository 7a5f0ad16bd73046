/*
 * Turns a page number into its window name through the shared task page set and asks for that
 * page's reset; a macro generates one numbered wrapper per listed page, each passing its own
 * number.
 */
#include "page_resets.h"

#include "kinds/task_page.h"
#include "pages.h"

namespace mechanics {

void SeiteLeeren(shell::CourseProgram& program, int page) {
    kinds::TaskPage::resetIfLoaded(program, taskPages().windowName(page));
}

#define MECHANICS_DEFINE_RESET(n)                                                                            \
    void SeiteLeeren##n(shell::CourseProgram& program) {                                                     \
        SeiteLeeren(program, n);                                                                             \
    }
MECHANICS_RESETS(MECHANICS_DEFINE_RESET)
#undef MECHANICS_DEFINE_RESET

} // namespace mechanics
