#pragma once

#include "exam_rows.h"
#include "shell/course_program.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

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
