/*
 * Builds the final test of the heat course as data for the shared ten-task test. tasks() writes
 * the questions with their options and answers and then corrects the layout of single tasks;
 * makeFinalTest() adds files, neighbouring pages, the picture for task 1 and the places of the
 * other controls. finalTest() keeps the one result, which the grading and the assembled program
 * both use.
 */
#include "exam_content.h"

namespace heat {

namespace {

// Spacing inside the task texts. In tasks 2 and 10 it follows the hyphen of a word split in two,
// so wording, number of blanks and the width of the text place belong together.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The number after the options is the position of the right one, counted from 0. Task 2, for
// example, heats by 20 degrees with 167 kJ and then asks for 60 degrees, three times as much, so
// its answer is 2, "die dreifache Wärmemenge".
std::vector<kinds::TenTask> tasks() {
    // Tasks 3 and 4 share this order: the turbine's answer is 3 and the generator's is 2.
    const std::array<QString, 4> conversions = {"chemische E. in Wärme", "Wärme in elektrische E.",
                                                "kinetische in elektrische E.", "Wärme in kinetische E."};
    // Shared by tasks 6 and 7, with the answers 1, "Schmelzen", and 3, "Kondensieren".
    const std::array<QString, 4> changesOfState = {"Verdunsten", "Schmelzen", "Sieden", "Kondensieren"};
    std::vector<kinds::TenTask> t = {
        {"Aufgabe 1",
         "Wie biegt sich der Bimetallstreifen, wenn er abgekühlt wird?",
         {"nach oben", "nach unten", "Er biegt sich nicht.", "Er wird länger."},
         {0}},
        {"Aufgabe 2",
         "Um 2 l Wasser von 20°C auf 40°C zu erwär-" + blanks(2) +
             "men, benötigt man 167 kJ. Wie viel Wärme benötigt man zur Erwärmung der gleichen Wassermenge "
             "von 20°C auf 80°C?",
         {"die gleiche Wärmemenge", "die doppelte Wärmemenge", "die dreifache Wärmemenge", "andere Lösung"},
         {2},
         {120, 270, 3855, 945}},
        {"Aufgabe 3",
         "Welche Energieumwandlung erfolgt in der Turbine eines Wärmekraftwerkes?",
         conversions,
         {3}},
        {"Aufgabe 4",
         "Welche Energieumwandlung erfolgt im Generator eines Wärmekraftwerkes?",
         conversions,
         {2}},
        {"Aufgabe 5",
         "An der See wird es im Winter nicht so kalt wie im Binnenland. Woran liegt das?" + blanks(10) +
             "Es liegt an der ...",
         {"Anomalie des Wassers", "großen spez. Wärmekapazität", "Wärmeausdehnung", "großen Dichte"},
         {1}},
        {"Aufgabe 6",
         "In einem Hochofen wird Roheisen hergestellt. Welcher Vorgang spielt sich dabei ab?",
         changesOfState,
         {1}},
        {"Aufgabe 7", "Bei welchem der folgenden Vorgänge wird Wärme frei?", changesOfState, {3}},
        {"Aufgabe 8",
         "Wie kommt Wärme von der Sonne zur Erde?",
         {"durch Wärmestrahlung", "durch Wärmeströmung", "durch Wärmeleitung", "durch Wärmedämmung"},
         {0}},
        {"Aufgabe 9",
         "Bei welchem Verbrennungsmotor wird im" + blanks(3) + "2. Takt Luft verdichtet?",
         {"Zweitakt-Ottomotor", "Viertakt-Ottomotor", "Dieselmotor", "Wankelmotor"},
         {2}},
        {"Aufgabe 10",
         "Wie wird beim Ottomotor das Kraftstoff-Luft-Gemisch gezün-" + blanks(3) +
             "det? Es wird gezündet durch ...",
         {"den Funken einer Zündkerze", "Selbstentzündung (hohe Verdichtung)",
          "Selbstentzündung (niedrige Verdichtung)", "andere Antwort"},
         {0},
         {120, 360, 2895, 855}},
    };
    // The options reach to their verdicts.
    for (kinds::TenTask& task : t)
        task.optionWidth = 2400;
    // Index 4 is "Aufgabe 5". These corrections must follow the loop, which would otherwise set
    // the widths back to 2400.
    t[4].verdictLeft = 6420;
    t[4].optionWidth = 2460;
    // "Aufgabe 10" has long options, so its text place is narrower, ending at 120 + 2895 = 3015.
    // Its options begin at 3120 and end at 3120 + 3240 = 6360.
    t[9].optionLeft = 3120;
    t[9].optionWidth = 3240;
    return t;
}

kinds::TenTaskTest makeFinalTest() {
    kinds::TenTaskTest t{
        .form = "Th18",
        .title = "Zuvivozezi (Zuruzidozadod) - Abschlusstest",
        .captionBlanks = 93,
        .page = 18,
        .seite = 18,
        .prevPage = "Th17",
        .closingPage = "Th50",
        .gradingPage = "ThZens",
        .gradeFile = "ZensurThermo.txt",
        .grade = {"Th18", "Programm Zuvivozezi (Zuruzidozadod): ", kinds::GradeFileLayout::Date},
        .protocolFile = "TestergebnisThermo.doc",
        .protocolTitle = "Test Zuvivozezi (Zuruzidozadod)",
        .tasks = tasks()};
    // The bimetal strip of task 1 in the space below it, gone once the task is solved.
    t.pictures = {{{"Image3"}, {600, 2520, 3015, 2205}, "Bimetallstreifen", true}};
    // Task 0 is "Aufgabe 1", and the name must match the one given to the picture above.
    t.actions = {{.task = 0, .hide = {{"Image3"}}}};
    // Starting over also stores a 0.
    t.startLines.startOver = {shell::StartLine::Zero};
    // The frame ends at 360 + 7095 = 7455, left of the explanation at 7530 and the instruction at
    // 7680.
    t.look.frameLeft = 360;
    t.look.frameWidth = 7095;
    t.look.instruction = {7680, 6420, 3975, 795};
    t.look.explanation = {7530, 5220, 4140, 2025};
    t.look.buttonHint = {7560, 5820, 4215, 540};
    // Frame and backdrop move together: the backdrop reaches 120 further at the left, top and
    // bottom, and 240 further at the right, where 7920 + 3735 = 11655 stands against 8040 + 3375 =
    // 11415.
    t.look.quitFrame = {8040, 480, 3375, 2775};
    t.look.quitBackdrop = {7920, 360, 3735, 3015};
    t.look.quitQuestion = "Label18";
    t.look.buttonHintLabel = "Label19";
    t.look.viewMenu = "A&nsicht";
    t.look.workMenuOnTop = true;
    t.look.optionFont = {"Arial", 7.5};
    return t;
}

} // namespace

// Built on the first call and kept until the program ends, so references and pointers to it stay
// valid.
const kinds::TenTaskTest& finalTest() {
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace heat
