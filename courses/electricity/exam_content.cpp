/*
 * Puts together the final test of the electricity course, which runs over two forms: five tasks
 * with typed answers, then five with options to choose from. makeFinalTest sets the names and
 * files, fills both task lists and adjusts single tasks afterwards by their position. finalTest
 * does this once and returns the same constant object on each call. The expected results are fixed
 * texts, so changing a number in a question means working out its solution and the other spellings
 * again.
 */
#include "exam_content.h"

namespace electricity {

namespace {

// The tasks use these runs of blanks inside their texts, after a hyphen that splits a word or
// between two sentences. They belong to the string, so a rewording has to deal with hyphen and
// blanks together.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

kinds::FinalTestContent makeFinalTest() {
    kinds::FinalTestContent s;
    s.typedForm = "Dalo_34";
    s.choiceForm = "Dalo_34A";
    s.title = "Elektrizitätslehre: Abschlusstest";
    s.captionBlanks = 112;
    s.page = 34;
    s.kapitel = 8;
    s.prevPage = "Dalo_33";
    s.closingPage = "Dalo_50";
    s.gradingPage = "ELehreZens";
    s.gradeFile = "ZensurELehre.txt";
    s.gradeTitle = "Programm Elektrizitätslehre:";
    s.protocolFile = "TestergebnisELehre.doc";
    s.protocolTitle = "Test Elektrizitätslehre";
    // Starting over from the second part also stores a 0 for the test.
    s.choiceLines.startOver = {shell::StartLine::Zero};
    // Each task gives its solution and a list of further spellings. Those spellings begin with one
    // blank and have none inside, as in " R=231Ohm". Task 1 works out as (230 - 62) * 62 / 45 =
    // 231.47, so 231; 232 is listed as well, which a current rounded down to 0.725 A leads to.
    // Task 2 builds on it: 168 V * 45 / 62 A is about 121.9, so 122 W. Task 3 is 1180 / 230 =
    // 5.130 A, task 4 is 0.0172 * 300 / 1.5 = 3.44 and task 5 is 40 * 160 / 200 = 32.
    s.typedTasks = {
        {"Aufgabe 1",
         "Ein Gerät (45 W, 62 V) wird unter Verwendung eines Vorwiderstandes an 230 V angeschlossen. "
         "Berechne den Widerstandswert des Vorwiderstandes. Runde auf ganze Ohm. (Schreibe Ohm als Wort.)",
         " R = 231 Ohm",
         true,
         {" 231Ohm", " R=231Ohm", " 232Ohm", " R=232Ohm"},
         4455},
        {"Aufgabe 2",
         "Für welche Leistung muss der Vorwiderstand aus Aufgabe 1 mindestens ausgelegt sein?" + blanks(24) +
             "Runde auf ganze Watt.",
         " P = 122 W",
         true,
         {" 122W", " P=122W", " P=122Watt", " 122Watt"},
         4455},
        {"Aufgabe 3",
         "Bei 230 V werden ein Staubsauger mit 800 W und eine Kaffeemaschine mit 380 W betrieben. Berechne "
         "die Gesamtstromstärke." +
             blanks(46) + "Runde auf ganze Milliampere.",
         " I = 5130 mA",
         false,
         {" 5130mA", " I=5130mA", " 5130Milliampere", " I=5130Milliampere", " 5,130A", " I=5,130A"},
         4425},
        {"Aufgabe 4",
         "Berechne den Widerstand eines 300 m langen Kupfer-" + blanks(3) +
             "drahtes (0,0172 Ohm*mm²/m), der eine Querschnitts-" + blanks(3) +
             "fläche von 1,5 mm² besitzt. ",
         " R = 3,44 Ohm",
         false,
         {" 3,44Ohm", " R=3,44Ohm"},
         4455},
        {"Aufgabe 5",
         "In einer Schaltung sollen zwei parallel geschaltete" + blanks(5) +
             "Widerstände (40 kOhm und 160 kOhm) durch einen einzigen ersetzt werden. Berechne dessen "
             "Wider-" +
             blanks(2) + "stand.",
         " R = 32 kOhm",
         false,
         {" 32kOhm", " R=32kOhm", " 32Kiloohm", " 32000Ohm", " R=32000Ohm"},
         4455},
    };
    // The solutions shown below the answer boxes are as wide as the boxes, but for task 4's:
    // "R = 3,44 Ohm" needs a little more to stay on one line in this machine's Arial.
    s.typedLook.answerBoxWidth = 1215;
    for (kinds::TypedTask& t : s.typedTasks)
        t.solutionWidth = 1215;
    // Position 3 is task 4. This line has to follow the loop, which would otherwise set the width
    // back to 1215.
    s.typedTasks[3].solutionWidth = 1275;
    // The number after the options is the position of the one right option, counted from 0. In
    // task 7 twice the length and half the cross-section give 2 * 2 = 4 times the resistance,
    // which is option 3, "das Vierfache". In task 9 twice the primary turns halve the 6 V, which
    // is option 0.
    s.choiceTasks = {
        {"Aufgabe 6",
         "Wie müsste in einem Gleichstromkreis die Spannung geändert werden, damit die Stromstärke konstant "
         "bleibt wenn der Widerstand auf die Hälfte verringert wird?",
         {"halbe Spannung", "gleiche Spannung", "doppelte Spannung", "Das ist nicht möglich."},
         0},
        {"Aufgabe 7",
         "Ein Draht 2 ist doppelt so lang wie ein Draht 1, besteht aus gleichem Material und besitzt die "
         "halbe "
         "Querschnittsfläche. Wie ist der Widerstand von Draht 2 im Vergleich zu dem von Draht 1?",
         {"die Hälfte", "gleicher Widerstand", "das Doppelte", "das Vierfache"},
         3},
        {"Aufgabe 8",
         "Von welchem Widerstand wurde das Diagramm aufgenommen?",
         {"von einem Kupferdraht?", "von einem Eisendraht", "von einem Konstantandraht",
          "von einem Heißleiter (Halbleiter)"},
         3},
        {"Aufgabe 9",
         "Wenn an einen Transformator 230 V gelegt werden, erhält man 6 V Sekundär-" + blanks(3) +
             "spannung. Welche Sekundärspannung ergibt sich, wenn man die Windungszahl der Primärspule "
             "verdoppelt?",
         {"3 V", "6 V", "12 V", "andere Spannung"},
         0},
        {"Aufgabe 10",
         "In reines Silizium werden Atome mit weniger Außenelektronen eingebaut." + blanks(4) +
             "Ist das die Ursache für ... ",
         {"n - Leitung", "p - Leitung", "Eigenleitung", "Das beeinflusst die Leitfähigkeit nicht."},
         1,
         2775},
    };
    // Counted from 0 within choiceTasks, not over the whole test: position 2 is "Aufgabe 8", the
    // question about the diagram. Adding or moving a choice task before it means changing this
    // number too.
    s.diagramTask = 2;
    s.firstOption = 20;
    return s;
}

} // namespace

const kinds::FinalTestContent& finalTest() {
    static const kinds::FinalTestContent content = makeFinalTest();
    return content;
}

} // namespace electricity
