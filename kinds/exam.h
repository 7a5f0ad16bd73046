#pragma once

#include "exam_rows.h"
#include "shell/course_program.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace forms {
class Form;
class CommandButton;
struct Rect;
} // namespace forms

namespace kinds {

inline const QString kRight = QStringLiteral("Richtig");
inline const QString kWrong = QStringLiteral("Falsch");

// Adds to a 16-bit counter without running past its largest value.
void addCapped(std::int16_t& counter, int amount);

// Both test windows build the paths of the grade and protocol files on activation, after the
// start file's.
void buildTestPaths(shell::CourseProgram& program, const FinalTestContent& test);

// The test protocol on channel 4, a log: the first check of a run empties the file unless an
// unfinished run still holds the channel, whose lines then stay before the new run's head.
namespace protocol {
constexpr int kChannel = 4;
// The head: `titleBlanks` blanks and the title, then an empty line.
void begin(shell::CourseProgram& program, const QString& title, int titleBlanks);
void begin(shell::CourseProgram& program, const FinalTestContent& test);
void line(shell::CourseProgram& program, const QString& text);
// The closing lines (points, date and time); the protocol is closed after them. `firstAnswer`:
// the last task was right at its first answer.
void finish(shell::CourseProgram& program, const ProtocolEnding& ending = {}, bool firstAnswer = true);
// Prints the whole protocol on the default printer from 20 mm left, 10 mm top, Arial 10, and
// ends the program; tells the learner when nothing could be printed.
[[noreturn]] void printAndEnd(shell::CourseProgram& program);
} // namespace protocol

// The grade 1 to 6 for right answers out of answers given by the five minimum percentages of
// the grades 5 to 1; every threshold check that holds overwrites the one before. 0 for no answer.
int gradeFor(int right, int given, const std::int16_t thresholds[5]);
// `Zensieren`: shows the grade on the test page (when it is loaded; none is created for it) and
// writes the grade file `ZensurDatei`. Nothing happens while no answer is given.
void zensieren(shell::CourseProgram& program, const GradeTarget& target);
// The two-part test's: on its second part, with the points in the file.
void zensieren(shell::CourseProgram& program, const FinalTestContent& test);

// One answer to a choice task, as every choice test takes it.
struct ChoiceAnswer {
    int option;    // index of `Option1`, its verdict `Label16` and its square `Label14`
    int shownTask; // number shown in `Label6`
    bool right;
    bool last; // the test's last task: its right answer ends the protocol
    const QString& frame;
    const QString& text;
    QString name;           // what the protocol calls the option
    int blanks = 4;         // before the name
    int blanksWithHead = 4; // before the name on the line under the task's caption and text
    const ProtocolEnding& ending;
};
// The page's counters of the current task and test.
struct ChoiceCounts {
    std::int16_t& vPkt;
    std::int16_t& Pkt;
    std::int16_t& FAnz; // 1 while a wrong answer of the task stands in the protocol
};
// Shows the verdict beside the option, counts the answer, writes its protocol lines (the task's
// caption and text once per task, after `beforeHead`) and shows the counts and the option's
// square. What the answer opens or closes on the page is the page's.
void answerChoice(shell::CourseProgram& program, forms::Form& page, const ChoiceAnswer& answer,
                  ChoiceCounts counts, const std::function<void()>& beforeHead = {});

// After the last task of a choice test: "Zensieren" (`Command1`), printing (`Command5`, which takes
// the focus) and starting again (`Command4`) open, `Command7` shows and the instruction
// `Label17` goes.
void openTestEnd(forms::Form& page);
// `Command1` of a choice test: the grading table first when the learner wants it; otherwise
// `Zensieren`, with `mnuSteuer` unticked and the explanation `Image1` hidden.
void askForGrade(shell::CourseProgram& program, forms::Form& page, const QString& gradingPage);
// The hidden button `Command7` of a choice test that prints the protocol and ends the program.
forms::CommandButton& addPrintButton(shell::CourseProgram& program, forms::Form& page,
                                     const forms::Rect& place, int tabIndex);
class PageChrome;
// `Command4` of a choice test, disabled until the test is done: the test starts again at
// `firstForm` with both counters at 0.
void addRestartButton(PageChrome& chrome, shell::CourseProgram& program, forms::Form& page,
                      const QString& firstForm, const forms::Rect& place, int tabIndex);

} // namespace kinds
