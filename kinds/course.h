#pragma once

#include "chrome_rows.h"
#include "crossword_row.h"
#include "exam_rows.h"
#include "exam_ten_row.h"
#include "exercise_page_row.h"
#include "fill_in_page_row.h"
#include "info_page_row.h"
#include "matching_row.h"
#include "question_page_row.h"
#include "task_page_row.h"

#include "shell/params.h"

#include <QString>
#include <memory>
#include <vector>

namespace forms {
struct Services;
}
namespace shell {
class CourseProgram;
}

namespace kinds {

// Everything a course builds from the kinds: its pages and the windows its menus open.
struct CourseContent {
    const CourseChrome* chrome;
    const TaskPageSet* taskPages = nullptr;
    std::vector<const CrosswordSpec*> crosswords{};
    std::vector<const MatchingSpec*> matchings{};
    const FinalTestContent* finalTest = nullptr;
    const TenTaskTest* tenTaskTest = nullptr;
    const QuestionPageSet* questionPages = nullptr;
    const InfoPageSet* infoPages = nullptr;
    const ExercisePageSet* exercisePages = nullptr;
    const FillInPageSet* fillInPages = nullptr;
};

// Registers every page and window of the course with the program.
void registerCourse(shell::CourseProgram& program, const CourseContent& course);

// A course's program: the shell's windows and every page and window of the course, on the
// program's values; its `Zensieren` grades the course's final test.
std::unique_ptr<shell::CourseProgram> makeCourseProgram(const shell::ProgramParams& params,
                                                        const QString& folder, forms::Services services,
                                                        const CourseContent& course);

} // namespace kinds
