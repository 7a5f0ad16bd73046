#include "exam_content.h"

#include "pages.h"

namespace ohm {

namespace {

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

std::vector<kinds::TenTask> tasks() {
    const QString diagram = "Welches Diagramm drückt das ohmsche Gesetz aus?";
    const std::array<QString, 4> letters = {"A", "B", "C", "keins"};
    return {
        {"Aufgabe 1",
         "Welcher der folgenden Zusammenhänge gilt für das ohmsche Gesetz?",
         {"I ~ R", "U ~ I", "I = konstant", "U = konstant"},
         {1}},
        {"Aufgabe 2", diagram, letters, {3}},
        {"Aufgabe 3", diagram, letters, {2}},
        {"Aufgabe 4",
         "Wie groß ist der fehlende Messwert, wenn das ohmsche Gesetz gilt?",
         {"31", "124", "248", "496"},
         {3}},
        {"Aufgabe 5",
         "Wie muss sich in einem Stromkreis die Spannung ändern, wenn bei konstantem Widerstand die "
         "Stromstärke halbiert werden soll?",
         {"auf ein Viertel", "auf die Hälfte", "gleich bleiben", "auf das Doppelte"},
         {1}},
        {"Aufgabe 6",
         "Warum gilt bei Halbleitern das ohmsche Gesetz nicht, wenn sich die Temperatur ändert? Bei "
         "Halbleitern ...",
         {"ändert sich der Widerstand.", "bleibt der Widerstand konstant.", "gilt das ohmsche Gesetz doch.",
          "andere Antwort"},
         {0}},
        {"Aufgabe 7",
         "I = 60 mA; R = 20 Ohm" + blanks(30) + "Berechne U.",
         {"U = 1,2 V", "U = 12 V", "U = 1200 Ohm", "U = 1200 V"},
         {0}},
        {"Aufgabe 8",
         "U = 4,5 V; I = 15 mA   Berechne R.",
         {"R = 0,3 V", "R = 0,3 Ohm", "R = 30 Ohm", "R = 300 Ohm"},
         {3}},
        {"Aufgabe 9",
         "I = 0,9 A; U = 27,9 V  Berechne R.",
         {"R = 0,31 Ohm", "R = 3,1 Ohm", "R = 31 Ohm", "andere Antwort"},
         {2}},
        // The same current in amperes and in milliamperes: either solves the task.
        {"Aufgabe 10",
         "U = 12,6 V; R = 3 kOhm  Berechne I.",
         {"I = 0,0042 mA", "I = 0,0042 A", "I = 4,2 mA", "I = 4,2 A"},
         {1, 2}},
    };
}

kinds::TenTaskTest makeFinalTest() {
    using shell::StartLine;
    kinds::TenTaskTest t{
        .form = "Ohm7",
        .title = "Das ohmsche Gesetz -  Abschlusstest",
        .captionBlanks = 105,
        .page = 7,
        .seite = 7,
        .prevPage = "Ohm6",
        .closingPage = "Ohm50",
        .gradingPage = "OhmZens",
        .gradeFile = "ZensurOhm.txt",
        .grade = {"Ohm7", "Programm Das ohmsche Gesetz:", kinds::GradeFileLayout::EmptyLineDate},
        .protocolFile = "TestergebnisOhm.doc",
        .protocolTitle = "Test Das ohmsche Gesetz",
        .secondScreenAfter = 3000,
        .pageList = kinds::PageListKind::Rows,
        .tasks = tasks()};
    // Task 10 solved at its first answer is followed by two empty lines, after a wrong answer by one.
    t.ending.emptyLinesOnlyAtFirstAnswer = true;
    for (kinds::TenTask& task : t.tasks) {
        task.verdictLeft = 6240;
        task.optionWidth = 6240 - task.optionLeft;
    }
    // Task 6's options are long: they start further left, its text takes four lines.
    kinds::TenTask& six = t.tasks[5];
    six.optionLeft = 3240;
    six.optionWidth = 3000;
    six.textPlace = {120, 240, 3015, 975};
    // Task 4's table of measurements stands in its frame between the text and the options.
    kinds::TenTask& four = t.tasks[3];
    four.textPlace = {120, 360, 1755, 855};
    four.figures = {{{"Image4"}, {1920, 300, 1935, 855}, "Tabelle der Messwerte zu Aufgabe 4"}};

    // The diagrams of tasks 2 and 3 stand below their task while it is open.
    t.pictures = {
        {{"Picture1", 0}, {480, 3600, 3135, 3015}, "Diagramme zu Aufgabe 2", false, true, 0x00FFFFFF},
        {{"Picture1", 1}, {480, 4920, 3015, 3015}, "Diagramme zu Aufgabe 3", false, true, 0x00FFFFFF}};
    t.actions = {{.task = 0, .enableRestart = true, .show = {{"Picture1", 0}}},
                 {.task = 1, .hideExplanation = true, .hide = {{"Picture1", 0}}, .show = {{"Picture1", 1}}},
                 {.task = 2, .hide = {{"Picture1", 1}}}};
    t.startLines = {.startOver = {StartLine::Zero}, .carryOn = {StartLine::AbbrAufg}};

    // The page list of the question pages with its own names and place.
    t.listRows = questionPages().pageList;
    t.listRows.backdrop = "Shape4";
    t.listRows.rows = "Label20";
    t.listRows.hint = "Label18";
    t.listPlace = {9000, 480, 6, 2190, 1815};
    return t;
}

} // namespace

const kinds::TenTaskTest& finalTest() {
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace ohm
