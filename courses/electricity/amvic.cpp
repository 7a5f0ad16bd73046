/*
 * Assembles the electricity program from its parameters, task pages, two crosswords, one matching
 * exercise and final test, all handed to the shared course builder. The content goes in by
 * address, and the crosswords, the matching exercise and the test are function-local statics that
 * outlive the call. The services are moved on, so the parameter must not be used after that.
 */
#include "amvic.h"

#include "crosswords.h"
#include "exam_content.h"
#include "kinds/course.h"
#include "matching_ge1.h"
#include "pages.h"
#include "program_params.h"

namespace electricity {

std::unique_ptr<shell::CourseProgram> makeAmvic(const QString& folder, forms::Services services) {
    return kinds::makeCourseProgram(programParams(), folder, std::move(services),
                                    {.chrome = &chrome(),
                                     .taskPages = &taskPages(),
                                     .crosswords = {&elek1(), &elek2()},
                                     .matchings = {&ge1()},
                                     .finalTest = &finalTest()});
}

} // namespace electricity
