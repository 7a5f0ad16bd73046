#include "wexal3b.h"

#include "exam_content.h"
#include "kinds/course.h"
#include "kinds/page_list.h"
#include "pages.h"
#include "program_params.h"

namespace units3 {

std::unique_ptr<shell::CourseProgram> makeWexal3B(const QString& folder, forms::Services services) {
    return kinds::makeCourseProgram(programParams(), folder, std::move(services),
                                    {.chrome = &kinds::noContentsTree(),
                                     .tenTaskTest = &finalTest(),
                                     .infoPages = &infoPages(),
                                     .exercisePages = &exercisePages()});
}

} // namespace units3
