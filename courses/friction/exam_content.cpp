/*
 * Builds the final test of the friction course as data for the shared ten-task test. tasks()
 * supplies texts, options and answers, makeFinalTest() adds files, neighbouring pages and layout
 * and then adjusts the finished tasks, and finalTest() keeps the one result. Answers and actions
 * refer to options and tasks by position, so the order of the lists is part of their meaning.
 */
#include "exam_content.h"

#include "forms/types.h"

namespace friction {

namespace {

// The number in the last braces is the position of the right option, counted from 0: in task 9
// oiling the bearings has answer 0, "verkleinert", and in task 10 the new paint has answer 2,
// "nicht verändert".
std::vector<kinds::TenTask> tasks() {
    // Shared by tasks 1 to 3; task 4 spells out its own list because its last option is worded
    // differently.
    const std::array<QString, 4> kinds4 = {"Haftreibung", "Gleitreibung", "Rollreibung",
                                           "Reibung spielt keine Rolle"};
    // Tasks 5 to 7 point into this order, so swapping two entries here would change their right
    // answers without touching them.
    const std::array<QString, 4> wanted = {"unerwünscht", "erwünscht", "nicht vorhanden", "ohne Bedeutung"};
    const std::array<QString, 4> change = {"verkleinert", "vergrößert", "nicht verändert",
                                           "ganz ausgeschaltet"};
    return {
        {"Aufgabe 1", "Nenne die Reibungsart: Tapete hält an der Wand.", kinds4, {0}},
        {"Aufgabe 2",
         "Nenne die Reibungsart: Felgenbremsen am Fahrrad bremsen die Fahrt. Das Rad rutscht nicht.",
         kinds4,
         {1}},
        {"Aufgabe 3", "Nenne die Reibungsart: Eine Fliege läuft an der Fensterscheibe hoch.", kinds4, {0}},
        {"Aufgabe 4",
         "Nenne die Reibungsart: Auf der Vorderrad- achse eines Motorrades bewegt sich das Vorderrad.",
         {"Haftreibung", "Gleitreibung", "Rollreibung", "Reibung spielt hier keine Rolle"},
         {2}},
        {"Aufgabe 5", "Die Reibung zwischen Fußgänger und Gehweg ist ...", wanted, {1}},
        {"Aufgabe 6", "Die Reibung zwischen Luft und Flugzeug ist beim Flug ...", wanted, {0}},
        {"Aufgabe 7",
         "In einer Wand steckt in einem Dübel eine Schraube. Die Reibung zwischen Dübel und Schraube ist ...",
         wanted,
         {1}},
        {"Aufgabe 8",
         forms::spaced("Manche Loks streuen bei bestimmten Gelegenheiten Sand auf die Schiene.", 8,
                       "Die Reibung wird dadurch ..."),
         change,
         {1}},
        {"Aufgabe 9",
         "Die Lager am Fahrrad werden geölt oder gefettet. Die Reibung wird dadurch ...",
         change,
         {0}},
        {"Aufgabe 10",
         forms::spaced("Jemand lässt sein weißes Auto schwarz lackieren. Die Oberflächenstruktur bleibt "
                       "unverändert. Die Reibung wird dadurch",
                       2, "..."),
         change,
         {2}},
    };
}

// The tasks go in first and are laid out afterwards, so the loop below reaches all of them.
kinds::TenTaskTest makeFinalTest() {
    using shell::StartLine;
    kinds::TenTaskTest t{.form = "Reib3",
                         .title = "Reibung -  Abschlusstest",
                         .captionBlanks = 123,
                         .page = 3,
                         .seite = 3,
                         .prevPage = "Reib2",
                         .closingPage = "Reib50",
                         .gradingPage = "ReibZens",
                         .gradeFile = "ZensurReib.txt",
                         .grade = {"Reib3", "Programm Reibung:", kinds::GradeFileLayout::EmptyLineDate},
                         .protocolFile = "TestergebnisReib.doc",
                         .protocolTitle = "Test Reibung",
                         .secondScreenAfter = 3000,
                         .pageList = kinds::PageListKind::None,
                         .tasks = tasks()};
    t.ending.emptyLinesOnlyAtFirstAnswer = true;
    // Loops by reference, since a copy would lose the new places.
    for (kinds::TenTask& task : t.tasks) {
        // The text ends at 120 + 3615 = 3735, which leaves 45 free before the options at 3780.
        task.textPlace = {120, 240, 3615, 975};
        task.optionLeft = 3780;
        // Needs the optionLeft set just above: the width is what remains up to the verdict, so the
        // options end exactly where it begins. A verdictLeft of 6180, for example, would give 6180
        // - 3780 = 2400.
        task.optionWidth = task.verdictLeft - task.optionLeft;
    }
    // The right answer to task 1 makes a restart possible, the one to task 2 puts the
    // explanation away.
    t.actions = {{.task = 0, .enableRestart = true}, {.task = 1, .hideExplanation = true}};
    t.startLines = {.startOver = {StartLine::Zero}, .carryOn = {StartLine::AbbrAufg}};
    // The inner call joins the first two pieces, and its result is the first piece of the outer
    // call.
    t.look.instructionText =
        forms::spaced(forms::spaced("  Überlege und klicke dann die richtige", 13, "Lösung an."), 50,
                      "Überlege bei falscher Lösung noch einmal.");
    t.look.frameLeft = 360;
    t.look.frameWidth = 7095;
    t.look.titleLabel = "Label18";
    t.look.quitQuestion = "Label1";
    t.look.buttonHintLabel = "Label19";
    return t;
}

} // namespace

// The test is built once, on the first call, and lives until the program ends, so makeLantur can
// hand on its address.
const kinds::TenTaskTest& finalTest() {
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace friction
