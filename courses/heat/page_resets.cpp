/*
 * Resets one task page of the heat course by number, and generates from the HEAT_RESETS list one
 * function per page, so that SeiteLeeren7 calls SeiteLeeren with 7.
 */
#include "page_resets.h"

#include "kinds/task_page.h"
#include "pages.h"

namespace heat {

// The page must be one of taskPages(): the cast to TaskPage is unchecked, and a window of another
// type, such as the test Th18, would make it undefined behaviour.
void SeiteLeeren(shell::CourseProgram& program, int page) {
    forms::Form& form = program.form(taskPages().windowName(page));
    if (!form.loaded()) form.load();
    static_cast<kinds::TaskPage&>(form).reset();
}

#define HEAT_DEFINE_RESET(n)                                                                                 \
    void SeiteLeeren##n(shell::CourseProgram& program) {                                                     \
        SeiteLeeren(program, n);                                                                             \
    }
HEAT_RESETS(HEAT_DEFINE_RESET)
#undef HEAT_DEFINE_RESET

} // namespace heat
