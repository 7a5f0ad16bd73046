#pragma once

#include "contents_tree.h"
#include "shell/course_program.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kinds {

// A task of the first test part: the learner types the result.
struct TypedTask {
    QString frame;        // "Aufgabe 1"
    QString text;         // as the task label shows it and the protocol writes it
    QString solution;     // shown after the check
    bool solutionCentred; // otherwise right-aligned
    QStringList accepted; // normalised forms: one leading blank, no other blank
    int textWidth = 4575; // chosen so that the runs of blanks break the lines of the text
};

// A task of the second test part: four options, one of them right.
struct ChoiceTask {
    QString frame; // "Aufgabe 6"
    QString text;
    QString options[4];
    int right; // 0 to 3
    int textWidth = 3015;
};

// The two-part final test of a course: its windows, files and tasks.
struct FinalTestContent {
    QString typedForm;  // "Dalo_34"
    QString choiceForm; // "Dalo_34A"
    QString title;      // "Elektrizitätslehre: Abschlusstest"
    int captionBlanks;  // blanks between the title and "Seite n"
    int page;
    int kapitel;      // chapter ordinal set by the first part
    QString prevPage; // what "<<" opens
    QString closingPage;
    QString gradingPage;
    QString gradeFile;                   // "ZensurELehre.txt"
    QString gradeTitle;                  // first line of the grade file
    QString protocolFile;                // "TestergebnisELehre.doc"
    QString protocolTitle;               // header of the protocol
    std::vector<TypedTask> typedTasks;   // five
    std::vector<ChoiceTask> choiceTasks; // five
    int diagramTask;                     // the choice task that the diagram `Picture1` belongs to
    int firstOption = 20;                // index of the first option button
    const ContentsTreeSpec* tree = nullptr;
};

inline const QString kRight = QStringLiteral("Richtig");
inline const QString kWrong = QStringLiteral("Falsch");

// Adds to a 16-bit counter without running past its largest value.
void addCapped(std::int16_t& counter, int amount);

// Both test windows build the paths of the start, grade and protocol files on activation.
void buildTestPaths(shell::CourseProgram& program, const FinalTestContent& test);

// The test protocol on channel 4, a log: the first check of a run empties the file unless an
// unfinished run still holds the channel, whose lines then stay before the new run's head.
namespace protocol {
constexpr int kChannel = 4;
void begin(shell::CourseProgram& program, const FinalTestContent& test);
void line(shell::CourseProgram& program, const QString& text);
// The closing lines (points, date and time); the protocol is closed after them.
void finish(shell::CourseProgram& program);
// Prints the whole protocol on the default printer from 20 mm left, 10 mm top, Arial 10, and
// ends the program; tells the learner when nothing could be printed.
[[noreturn]] void printAndEnd(shell::CourseProgram& program);
} // namespace protocol

// The grade 1 to 6 for right answers out of answers given by the five minimum percentages of
// the grades 5 to 1; every threshold check that holds overwrites the one before. 0 for no answer.
int gradeFor(int right, int given, const std::int16_t thresholds[5]);
// `Zensieren`: shows the grade on the second test part (when it is loaded) and writes the
// grade file.
void zensieren(shell::CourseProgram& program, const FinalTestContent& test);

} // namespace kinds
