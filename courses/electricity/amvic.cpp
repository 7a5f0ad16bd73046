#include "amvic.h"

#include "kinds/task_page.h"
#include "pages.h"

namespace electricity {

std::unique_ptr<shell::CourseProgram> makeAmvic(const QString& folder, forms::Services services) {
    auto program =
        std::make_unique<shell::CourseProgram>(shell::paramsFor("Amvic"), folder, std::move(services));
    shell::registerShellForms(*program);
    for (const auto& row : taskPages()) {
        const kinds::TaskPageRow* r = &row;
        program->registerForm(row.form, [r](forms::Program& p) {
            return std::make_unique<kinds::TaskPage>(static_cast<shell::CourseProgram&>(p), *r,
                                                     contentsTree());
        });
    }
    return program;
}

} // namespace electricity
