/*
 * Assembles the heat program by passing its parameters and content to the shared
 * kinds::makeCourseProgram. The content goes in as pointers to objects that the accessor functions
 * own, so those must outlive the program.
 */
#include "gorvel.h"

#include "crossword.h"
#include "exam_content.h"
#include "kinds/course.h"
#include "matching_ge1.h"
#include "pages.h"
#include "program_params.h"

namespace heat {

std::unique_ptr<shell::CourseProgram> makeGorvel(const QString& folder, forms::Services services) {
    return kinds::makeCourseProgram(programParams(), folder, std::move(services),
                                    {.chrome = &chrome(),
                                     .taskPages = &taskPages(),
                                     .crosswords = {&thKreuz1()},
                                     .matchings = {&ge1()},
                                     .tenTaskTest = &finalTest()});
}

} // namespace heat
