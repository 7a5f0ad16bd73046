/*
 * Puts together the final test of the conduction course: ten multiple-choice tasks, the page's
 * file and window names, and its layout. tasks supplies questions, options and right answers;
 * makeFinalTest wraps them in a TenTaskTest and then adjusts places and widths task by task. Its
 * page list starts from the one of the question pages, so the first call of finalTest also builds
 * those pages if nothing has asked for them yet. Later calls return the same constant object.
 */
#include "exam_content.h"

#include "pages.h"

namespace conduction {

namespace {

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The braces at the end of each task hold the positions of its right options, counted from 0. Task
// 5 has {1}, the second entry of processes, "Fotoemission"; several positions mean several right
// options.
std::vector<kinds::TenTask> tasks() {
    // Tasks 1 to 3 share this list, tasks 4 to 6 the processes, and tasks 9 and 10 the functions.
    // Reordering a list changes what the positions of all its tasks point to, so they must be
    // changed together.
    const std::array<QString, 4> carriers = {"freie Elektronen", "freie Elektronen und Löcher", "Ionen",
                                             "Ionen und freie Elektronen"};
    const std::array<QString, 4> processes = {"Glühemission", "Fotoemission", "Stoßionisation", "Induktion"};
    const std::array<QString, 4> functions = {"Erzeugen von Wechselstrom", "Gleichrichten von Wechselstrom",
                                              "Verstärken von Signalen", "Schalter"};
    return {
        {"Aufgabe 1", "Welche Ladungsträger leiten in Metallen den Strom?", carriers, {0}},
        {"Aufgabe 2",
         "Welche Ladungsträger leiten nach Stoß-" + blanks(3) + "ionisation in Gasen den Strom?",
         carriers,
         {3}},
        {"Aufgabe 3", "Welche Ladungsträger leiten in Halbleitern den Strom?", carriers, {1}},
        {"Aufgabe 4",
         "Wie heißt der Vorgang, bei dem in einem Gas massenhaft und schnell Ladungs-" + blanks(4) +
             "träger erzeugt werden?",
         processes,
         {2}},
        {"Aufgabe 5",
         "Selen sendet Elektronen aus, wenn es mit Licht bestrahlt wird. Wie heißt dieser Vorgang?",
         processes,
         {1}},
        {"Aufgabe 6",
         "Durch welchen Vorgang werden in einer Braunschen Röhre Ladungs- träger erzeugt?",
         processes,
         {0}},
        {"Aufgabe 7",
         "Wie ändert sich der Widerstand von Halbleitern, wenn sie erwärmt werden?",
         {"wird um ein Vielfaches größer", "wird größer", "wird kleiner", "bleibt gleich"},
         {2}},
        {"Aufgabe 8",
         "Welche Leitungsart entsteht in Halb- leitern, wenn Atome mit größerer An- zahl an "
         "Außenelektronen eingebaut werden?",
         {"p-Leitung", "n-Leitung", "Eigenleitung", "andere Leitungsart"},
         {1}},
        {"Aufgabe 9", "Welche Funktion hat eine Halbleiterdiode?", functions, {1}},
        // A transistor amplifies and switches: both count.
        {"Aufgabe 10", "Welche Funktion hat ein Transistor?", functions, {2, 3}},
    };
}

kinds::TenTaskTest makeFinalTest() {
    using shell::StartLine;
    kinds::TenTaskTest t{
        .form = "Lei11",
        .title = "Elektrische Leitungsvorgänge -  Abschlusstest",
        .captionBlanks = 92,
        .page = 11,
        .seite = 11,
        .prevPage = "Lei10",
        .closingPage = "Lei50",
        .gradingPage = "LeiZens",
        .gradeFile = "ZensurLei.txt",
        .grade = {"Lei11", "Programm Elektrische Leitungsvorgänge:", kinds::GradeFileLayout::EmptyLineDate},
        .protocolFile = "TestergebnisLei.doc",
        .protocolTitle = "Test Elektrische Leitungsvorgänge",
        .secondScreenAfter = 3000,
        .pageList = kinds::PageListKind::Rows,
        .tasks = tasks()};
    t.ending.emptyLinesOnlyAtFirstAnswer = true;
    // Frames 7095 twips wide from 360, as on the heat course's test page: the verdicts end 120 twips
    // inside their right edge, clear of the border.
    t.look.frameLeft = 360;
    t.look.frameWidth = 7095;
    // The options are long: they start further left, beside a narrower task text.
    for (kinds::TenTask& task : t.tasks) {
        // The text ends at 120 + 3375 = 3495, which leaves 105 twips before the options at 3600.
        // This loop writes to every task, so the special place for task 8 has to follow it; that
        // box starts 90 higher and is 90 taller, so both end at 1215.
        task.textPlace = {120, 360, 3375, 855};
        task.optionLeft = 3600;
        // The options reach exactly to where the verdict begins. optionLeft must already hold its
        // new value here, or the width would be worked out from the old left edge.
        task.optionWidth = task.verdictLeft - task.optionLeft;
    }
    // Task 8 breaks at its two hyphens into four lines: its text starts higher, in a taller box.
    t.tasks[7].textPlace = {120, 270, 3375, 945};
    t.actions = {{.task = 0, .enableRestart = true}, {.task = 1, .hideExplanation = true}};
    t.startLines = {.startOver = {StartLine::Zero}, .carryOn = {StartLine::AbbrAufg}};
    // The page list of the question pages with its own names and place.
    t.listRows = questionPages().pageList;
    // Only the test's own list is renamed here; the set of the question pages is const and keeps
    // its names. The assignment above has to come first, since it would overwrite these three
    // names.
    t.listRows.backdrop = "Shape4";
    t.listRows.rows = "Label20";
    t.listRows.hint = "Label18";
    t.listPlace = {9000, 480, 10, 2190, -1};
    t.look.instructionText =
        forms::spaced(forms::spaced("  Überlege und klicke dann die richtige", 15, "Lösung an."), 52,
                      "Überlege bei falscher Lösung noch einmal.");
    return t;
}

} // namespace

const kinds::TenTaskTest& finalTest() {
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace conduction
