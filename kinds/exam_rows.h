#pragma once

#include "forms/types.h"
#include "shell/params.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kinds {

// How a test's protocol ends after the empty line of its last task: `emptyLines` more empty
// lines, then right answers, `between`, answers given and `after`, then the date and time.
struct ProtocolEnding {
    int emptyLines = 1;
    QString between = QStringLiteral("von ");
    QString after{};
    // The empty lines only when the last task was right at its first answer.
    bool emptyLinesOnlyAtFirstAnswer = false;
};

// The lines of a grade file after the title and the grade.
enum class GradeFileLayout {
    Date,               // the date and time on line 2
    EmptyLineDate,      // an empty line, then the date and time
    EmptyLinePointsDate // an empty line, right answers " von " answers given, the date and time
};

// Where a course's `Zensieren` shows the grade and how it writes the grade file.
struct GradeTarget {
    QString page;  // the test window with the grade label `Label15` and `Command1`
    QString title; // first item of the grade file
    GradeFileLayout layout;
};

// A task of the first test part: the learner types the result.
struct TypedTask {
    QString frame;        // "Aufgabe 1"
    QString text;         // as the task label shows it and the protocol writes it
    QString solution;     // shown after the check
    bool solutionCentred; // otherwise right-aligned
    QStringList accepted; // normalised forms: one leading blank, no other blank
    int textWidth = 4575; // chosen so that the runs of blanks break the lines of the text
    int textTop = 240;    // of the task text in its frame
    int textHeight = 885;
    int solutionWidth = 1275; // the solution's box under the answer box
    int solutionHeight = 285;
};

// A task of the second test part: four options, one of them right.
struct ChoiceTask {
    QString frame; // "Aufgabe 6"
    QString text;
    QString options[4];
    int right; // 0 to 3
    int textWidth = 3015;
};

// How the first test part looks where courses differ; the defaults are one course's window.
struct TypedTestLook {
    // Verdict captions, on the page and in the protocol.
    QString right = QStringLiteral("Richtig");
    QString wrong = QStringLiteral("Falsch");
    int answerBoxWidth = 1275;
    int quitQuestionWidth = 2895; // the question `Label18` in the quit frame
    int lastFrameHeight = 1215;   // the frame of the last task
    int pairTop = 5400;           // the row `vPkt` "von" `Pkt`
    forms::Rect instruction{7440, 5760, 4335, 765};
    QString instructionText = forms::spaced(
        forms::spaced(" Rechne aus (evtl. auch schriftlich) und gib dann", 4, "die richtige Lösung ein."), 39,
        "Klicke danach den Schaltknopf Eingabe.");
    // The red arrow from the instruction to the check button: shaft and two head strokes.
    std::array<std::array<int, 4>, 3> arrow{
        {{10200, 6480, 8280, 7080}, {8520, 6840, 8280, 7080}, {8640, 7080, 8280, 7080}}};
    forms::Rect buttonHint{7440, 6600, 4335, 540};
    int buttonHintBlanks = 1; // after "Menü: Ansicht /"
    forms::Rect tree{360, 960, 10215, 4575};
    forms::Rect treeClose{8640, 4920, 1575, 375};
    forms::Rect treeHint{720, 4560, 2895, 735};
};

// How the second test part looks where courses differ; the defaults are one course's window.
struct ChoiceTestLook {
    int frameHeight = 1275;
    int textTop = 210; // of the task text in its frame
    int textHeight = 1035;
    forms::Rect diagram{360, 4920, 4095, 3015};
    int buttonTop = 7320; // the row of picture buttons and "<<"
    forms::Rect printButton{7560, 6840, 4095, 375};
    forms::Rect explanation{7560, 5160, 4140, 2025};
    forms::Rect instruction{7560, 5880, 4095, 795};
    QString instructionText =
        forms::spaced(forms::spaced(" Überlege und klicke dann die richtige", 15, "Lösung an."), 52,
                      "Überlege bei falscher Lösung noch einmal.");
    forms::Rect quitFrame{8040, 480, 3375, 2775};
    forms::Rect quitBackdrop{7920, 360, 3735, 3015};
    forms::Rect tree{360, 840, 9975, 5175};
    forms::Rect treeClose{8400, 5400, 1575, 375};
    forms::Rect treeHint{720, 5040, 2895, 735};
    // A picture `Image2` that shows while the button explanation is off, and the other way round.
    bool swappedPicture = true;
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
    TypedTestLook typedLook{};
    ChoiceTestLook choiceLook{};
    ProtocolEnding ending{};

    int taskCount() const { return int(typedTasks.size() + choiceTasks.size()); }
};

} // namespace kinds
