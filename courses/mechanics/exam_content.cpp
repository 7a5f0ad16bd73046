/*
 * Supplies the content of the mechanics final test: five tasks with typed answers, five with a
 * choice of four, and the look of both windows. makeFinalTest() gathers the two looks, the names
 * of pages and files and the task lists into one object. finalTest() builds that object on its
 * first call and afterwards returns the same constant one, so the form names and tasks agree
 * wherever it is used.
 */
#include "exam_content.h"

namespace mechanics {

namespace {

// Spaces that push the following words on within a text box. The counts depend on where the lines
// break: "beschleuni-" in task 5 is followed by three blanks and "gen", which reads properly only
// while the line ends at the hyphen. A change of wording or box width means checking them again.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

kinds::TypedTestLook typedLook() {
    kinds::TypedTestLook look;
    look.right = "Richtig!";
    look.wrong = "Falsch!";
    look.answerBoxWidth = 1215;
    look.quitQuestionWidth = 2415;
    look.lastFrameHeight = 1225;
    look.pairTop = 5340;
    look.instruction = {7560, 5640, 4095, 765};
    look.instructionText = " Rechne aus (evtl. auch schriftlich) und gib" + blanks(8) +
                           "dann die richtige Lösung ein. Klicke danach" + blanks(5) +
                           "den Schaltknopf Eingabe.";
    // Three lines that all end at 8040, 7080, the tip of the arrow: the first is the shaft, the
    // two shorter ones form the head. Moving the tip means changing all three.
    look.arrow = {{{8760, 6480, 8040, 7080}, {8160, 6840, 8040, 7080}, {8400, 6960, 8040, 7080}}};
    look.buttonHint = {7560, 6390, 4095, 750};
    look.buttonHintBlanks = 9;
    look.tree = {360, 840, 11295, 4575};
    look.treeClose = {9840, 4800, 1575, 375};
    look.treeHint = {600, 4440, 2895, 735};
    return look;
}

kinds::ChoiceTestLook choiceLook() {
    kinds::ChoiceTestLook look;
    look.frameHeight = 1245;
    look.textTop = 360;
    look.textHeight = 855;
    look.diagram = {360, 2400, 4215, 2415};
    look.buttonTop = 7200;
    look.printButton = {7560, 6720, 4095, 375};
    // Encloses the next boxes from top to bottom: the instruction ends at 5850 + 795 = 6645, the
    // print button runs from 6720 to 7095, and this rectangle ends at 7125.
    look.explanation = {7560, 5100, 4140, 2025};
    look.instruction = {7680, 5850, 3975, 795};
    look.instructionText = blanks(2) + "Überlege und klicke dann die richtige" + blanks(13) + "Lösung an." +
                           blanks(50) + "Überlege bei falscher Lösung noch einmal.";
    // The backdrop on the next line is 120 larger on each side, so the two have to be changed
    // together.
    look.quitFrame = {8160, 480, 3375, 2775};
    look.quitBackdrop = {8040, 360, 3615, 3015};
    look.tree = {360, 960, 9975, 5175};
    look.treeClose = {8520, 5400, 1575, 375};
    look.treeHint = {600, 5040, 2895, 735};
    look.swappedPicture = false;
    return look;
}

// Sets one typed task; `centred` also picks the size of the solution box. Tasks 1 and 2 pass true
// and get 2175 by 525, the others 1215 by 285, the same width as the answer box. The text is 4455
// wide unless a width is given, as task 4 does with 4575.
kinds::TypedTask typed(const char* frame, const QString& text, const char* solution, bool centred,
                       QStringList accepted, int textTop, int textHeight, int textWidth = 4455) {
    kinds::TypedTask t{frame, text, solution, centred, std::move(accepted), textWidth};
    t.textTop = textTop;
    t.textHeight = textHeight;
    // The two long solutions take two lines in a wider box; the short ones sit under the answer.
    t.solutionWidth = centred ? 2175 : 1215;
    t.solutionHeight = centred ? 525 : 285;
    return t;
}

kinds::FinalTestContent makeFinalTest() {
    kinds::FinalTestContent s;
    s.typedForm = "Mech34";
    s.choiceForm = "Mech34A";
    s.title = "Mechanik: Abschlusstest";
    s.captionBlanks = 122;
    s.page = 34;
    s.kapitel = 8;
    s.prevPage = "Ferun_33";
    s.closingPage = "Ferun_50";
    s.gradingPage = "MechZens";
    s.gradeFile = "ZensurMech.txt";
    s.gradeTitle = "Programm Mechanik:";
    s.protocolFile = "TestergebnisMech.doc";
    s.protocolTitle = "Test Mechanik";
    // Starting over from the second part also stores a 0 for the test.
    s.choiceLines.startOver = {shell::StartLine::Zero};
    s.typedLook = typedLook();
    s.choiceLook = choiceLook();
    // Accepted answers start with one blank and have none inside, the form an answer has once its
    // blanks are removed and one is put in front: "61,8 km/h" becomes " 61,8km/h". A new answer
    // has to be written the same way. Task 3 takes two results: with g = 9.81 m/s² the speed is
    // 17.155 m/s or 61.8 km/h, but rounded to 17.2 m/s first it gives 61.9. The same rounding
    // turns the 184 J of task 4 into 185.
    s.typedTasks = {
        typed("Aufgabe 1",
              "Welche Masse hat eine Stahlkugel (Dichte: 7,8 g/cm³), die ein Volumen von 215 mm³ besitzt?",
              " 1 677 mg = 1,677 g", true, {" 1677mg", " 1.677mg", " 1,677g"}, 360, 735),
        typed("Aufgabe 2",
              "Mit welcher Kraft muss eine Rakete (Masse: 48,5 t) beschleunigt werden, wenn ihre "
              "Beschleunigung 22m/s² betragen soll?",
              " 1 067 000 N = 1 067 kN = 1,067 MN", true, {" 1067000N", " 1067kN", " 1,067MN"}, 300, 855),
        typed("Aufgabe 3",
              "Mit welcher Geschwindigkeit (in km/h) schlägt ein Stein auf, wenn er in einen 15 m tiefen "
              "Brunnen fällt? Runde auf 1 Stelle nach dem Komma.",
              " 61,8 km/h", false, {" 61,8km/h", " 61,9km/h"}, 315, 855),
        // 1 J = 1 Ws = 1 Nm: the rounded-up 185 counts in every one of the three units.
        typed("Aufgabe 4",
              "Welche kinetische Energie besitzt der Stein von Aufg. 3 beim Aufprall auf das Wasser, wenn er "
              "eine Masse von 1,250 kg besitzt? Runde auf ganze Joule.",
              " 184 J", false, {" 184J", " 185J", " 184Ws", " 184Nm", " 185Ws", " 185Nm"}, 330, 855, 4575),
        // Three lines in a box of 735 twips, which ends well above the frame's lower border: one of
        // 855 would reach into it.
        typed("Aufgabe 5",
              "Welche Leistung ist mindestens notwendig, um einen PKW (Masse 1,2 t) in 6 s auf 100 km/h zu "
              "beschleuni-" +
                  blanks(3) + "gen? Runde auf ganze kW.",
              " 77 kW", false, {" 77kW"}, 360, 735),
    };
    // The number after the options is the index of the right one, counted from 0: in task 6 it is
    // 1, "Sie ist gleichgroß.". Reordering options means changing it, and inserting a task before
    // task 9 means changing diagramTask below, which counts from 0 in this list.
    s.choiceTasks = {
        {"Aufgabe 6",
         "Ein Fahrzeug wird mittels einer Rakete auf den Mond gebracht. Wie ist die Masse des Fahrzeuges auf "
         "dem Mond im Vergleich zur Erde?",
         {"Sie ist kleiner.", "Sie ist gleichgroß.", "Sie ist größer.", "Es hat dort keine Masse."},
         1},
        {"Aufgabe 7",
         "Wie ist das Gewicht des Fahrzeuges von Aufg. 6 auf dem Mond im Vergleich zur Erde?",
         {"Es ist kleiner.", "Es ist gleichgroß.", "Es ist größer.", "Es hat dort kein Gewicht."},
         0},
        {"Aufgabe 8",
         "Ein PKW wird so stark gebremst, dass alle Räder rutschen. Welche Reibungsart tritt dabei auf?",
         {"Rollreibung", "Haftreibung", "Gleitreibung", "Es tritt keine Reibung auf."},
         2},
        {"Aufgabe 9",
         "Um welche Bewegungsart handelt es sich im abgebildeten Diagramm?",
         {"gleichförmige Bewegung", "gleichmäßig beschleunigte Bewegung", "gleichförmige Kreisbewegung",
          "Schwingung"},
         1},
        {"Aufgabe 10",
         "Mit einem Flaschenzug spare ich ....",
         {"Arbeit", "Energie", "Weg", "Kraft"},
         3,
         2775},
    };
    s.diagramTask = 3; // task 9
    s.firstOption = 20;
    return s;
}

} // namespace

const kinds::FinalTestContent& finalTest() {
    static const kinds::FinalTestContent content = makeFinalTest();
    return content;
}

} // namespace mechanics
