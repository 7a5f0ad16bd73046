#include "page_resets.h"

#include "kinds/task_page.h"
#include "pages.h"

namespace electricity {

void SeiteLeeren(shell::CourseProgram& program, int page) {
    const kinds::TaskPageRow* row = taskPageRow(page);
    if (!row) return;
    forms::Form* form = program.existingForm(row->form);
    if (!form || !form->loaded()) return;
    kinds::TaskPage::hideOverlays(*form, *row, program);
}

#define ELECTRICITY_DEFINE_RESET(n)                                                                          \
    void SeiteLeeren##n(shell::CourseProgram& program) {                                                     \
        SeiteLeeren(program, n);                                                                             \
    }
ELECTRICITY_RESETS(ELECTRICITY_DEFINE_RESET)
#undef ELECTRICITY_DEFINE_RESET

} // namespace electricity
