/*
 * Builds the final test of the resistance course: ten tasks with four options each, and the
 * settings of the window that puts them. The tasks are made first with their default layout, then
 * one pass lines up the options with the verdict column, and after it the last task gets a layout
 * of its own. The page list is copied from the question pages, so asking for the test also builds
 * those pages if they do not exist yet.
 */
#include "exam_content.h"

#include "pages.h"

namespace resistance {

namespace {

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

std::vector<kinds::TenTask> tasks() {
    // Shared by tasks 5 and 6, whose answers are positions in it; a new order needs new answers in
    // both.
    const std::array<QString, 4> changes = {"wird null", "wird kleiner", "wird größer", "bleibt gleich"};
    const std::array<QString, 4> pair = {"10 Ohm", "20 Ohm", "30 Ohm", "40 Ohm"};
    // The last list of a task holds the positions of its right options, counted from 0: in task 1,
    // 25 V / 0.1 mA = 250 kOhm, the fourth option, so 3.
    return {
        {"Aufgabe 1",
         "U = 25 V; I = 0,1 mA  Berechne R.",
         {"2,5 Ohm", "2,5 kOhm", "250 Ohm", "250 kOhm"},
         {3}},
        {"Aufgabe 2", "U = 1,6 kV; I = 40 A  Berechne R.", {"0,04 Ohm", "64 Ohm", "40 Ohm", "40 kOhm"}, {2}},
        {"Aufgabe 3", "U = 25 mV; I = 5 mA  Berechne R.", {"5 Ohm", "125 Ohm", "5 kOhm", "125 kOhm"}, {0}},
        {"Aufgabe 4", "Rechne 0,02 MOhm in Ohm um.", {"2 Ohm", "20 Ohm", "2 000 Ohm", "20 000 Ohm"}, {3}},
        {"Aufgabe 5",
         "Wie ändert sich bei Halbleitern der Wider-" + blanks(2) + "stand, wenn sie abgekühlt werden?",
         changes,
         {2}},
        {"Aufgabe 6",
         "Wie ändert sich bei Metallen der Widerstand, wenn sie abgekühlt werden?",
         changes,
         {1}},
        {"Aufgabe 7",
         "Zwei Widerstände von je 20 Ohm sind in Reihe geschaltet. Wie groß ist ihr Gesamtwiderstand?",
         pair,
         {3}},
        {"Aufgabe 8",
         "Zwei Widerstände von je 20 Ohm sind parallel geschaltet. Wie groß ist ihr Gesamtwiderstand?",
         pair,
         {0}},
        {"Aufgabe 9",
         "Wie ändert sich der Widerstand eines Drahtes, dessen Länge und Quer-" + blanks(5) +
             "schnittsfläche verdoppelt werden?",
         {"sinkt auf ein Viertel", "sinkt auf die Hälfte", "bleibt gleich", "steigt auf das Vierfache"},
         {2}},
        {"Aufgabe 10",
         "In einem Stromkreis gibt es Kurz- schluss. Ist dort der Widerstand ...",
         {"besonders klein", "zwischen 100 Ohm  und 100 kOhm", "besonders groß",
          "Der Widerstand spielt keine Rolle."},
         {0}},
    };
}

kinds::TenTaskTest makeFinalTest() {
    using shell::StartLine;
    kinds::TenTaskTest t{
        .form = "Wid7",
        .title = "Der elektrische Widerstand -  Abschlusstest",
        .captionBlanks = 96,
        .page = 7,
        .seite = 7,
        .prevPage = "Wid6",
        .closingPage = "Wid50",
        .gradingPage = "WidZens",
        .gradeFile = "ZensurWid.txt",
        .grade = {"Wid7", "Programm Der elektrische Widerstand:", kinds::GradeFileLayout::EmptyLineDate},
        .protocolFile = "TestergebnisWid.doc",
        .protocolTitle = "Test Der elektrische Widerstand",
        .secondScreenAfter = 3000,
        .pageList = kinds::PageListKind::Rows,
        .tasks = tasks()};
    // The verdicts stand at 6240; task 10's long options start further left.
    for (kinds::TenTask& task : t.tasks) {
        task.verdictLeft = 6240;
        task.optionWidth = 6240 - task.optionLeft;
    }
    t.tasks[9].optionLeft = 3240;
    // The loop worked out the width from the old left edge, so it is set anew: 6240 - 3240 = 3000.
    // The text ends at 120 + 3015 = 3135, just left of the options.
    t.tasks[9].optionWidth = 3000;
    t.tasks[9].textPlace = {120, 360, 3015, 855};
    t.actions = {{.task = 0, .enableRestart = true}, {.task = 1, .hideExplanation = true}};
    t.startLines = {.startOver = {StartLine::Zero}, .carryOn = {StartLine::AbbrAufg}};
    // The page list of the question pages with its own names and place.
    t.listRows = questionPages().pageList;
    // These names change the test's own copy; the question pages keep theirs.
    t.listRows.backdrop = "Shape4";
    t.listRows.rows = "Label20";
    t.listRows.hint = "Label18";
    t.listPlace = {9000, 480, 6, 2160, 1830};
    return t;
}

} // namespace

const kinds::TenTaskTest& finalTest() {
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace resistance
