#pragma once

#include "shell/params.h"

#include <QString>
#include <QStringList>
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
    QString typedForm;  // window of the first part
    QString choiceForm; // window of the second part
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
    std::vector<TypedTask> typedTasks;   // at most five
    std::vector<ChoiceTask> choiceTasks; // at most five
    int diagramTask;                     // the choice task that the diagram `Picture1` belongs to
    int firstOption = 20;                // index of the first option button
    // What the quit frames of the two parts write to the start file after line 1.
    shell::StartFileLines typedLines{};
    shell::StartFileLines choiceLines{};

    int taskCount() const { return int(typedTasks.size() + choiceTasks.size()); }
};

} // namespace kinds
