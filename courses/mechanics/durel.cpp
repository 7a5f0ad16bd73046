/*
 * Assembles the mechanics program from its content. The crosswords and the final test are passed
 * as pointers to function-local statics, so they outlive this call; `services` is taken by value
 * and moved on.
 */
#include "durel.h"

#include "crosswords.h"
#include "exam_content.h"
#include "kinds/course.h"
#include "matching_ge1.h"
#include "pages.h"
#include "program_params.h"

namespace mechanics {

std::unique_ptr<shell::CourseProgram> makeDurel(const QString& folder, forms::Services services) {
    return kinds::makeCourseProgram(programParams(), folder, std::move(services),
                                    {.chrome = &chrome(),
                                     .taskPages = &taskPages(),
                                     .crosswords = {&mech1(), &mech2(), &mech3()},
                                     .matchings = {&ge1()},
                                     .finalTest = &finalTest()});
}

} // namespace mechanics
