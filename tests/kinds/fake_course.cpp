/*
 * Builds the made-up weather course that the tests run: tables for pages, crosswords, matching
 * exercises and two kinds of final test, passed by address to kinds::makeCourseProgram in a
 * factory given to the Harness. The tables passed are function-local statics, built on first use
 * and kept until the process ends, so those pointers stay valid. Variants copy a plain table and
 * change single fields, which leaves the shared one untouched. Tables refer to each other by
 * window name and index, so a renamed window or moved entry must be followed through the others.
 * After taking a harness, a test calls startAt.
 */
#include "fake_course.h"

#include "kinds/course.h"
#include "kinds/exam.h"

namespace support {

namespace {

using kinds::Overlay;
using kinds::TaskPageRow;
using shell::StartLine;

// The lambda runs once and lets the fields be set one by one while the result is still const.
// tulmoTenParams starts from a copy of this table.
const shell::ProgramParams& tulmoParams() {
    static const shell::ProgramParams p = [] {
        shell::ProgramParams p{};
        p.program = "Tulmo";
        p.assetFolder = "tulmo";
        p.title = "Wetterkunde";
        p.subtitle = "Ein kleines Lernprogramm über das Wetter";
        p.startFileName = "StartTulmo.txt";
        p.firstPage = "Wolke_2";
        p.closingPage = "Wolke_50";
        p.backTarget = "Wolke_5";
        // Maps the number in the start file to the window to open: startAt(h, 5) writes "5" and
        // lands on Wolke_5.
        p.resume = {{"2", "Wolke_2"}, {"3", "Wolke_3"}, {"4", "Wolke_4"}, {"5", "Wolke_5"}};
        // The leading number is the chapter, which kapitel in the page rows and nodeForKapitel in
        // the tree also use. Page 3 has no entry, since it belongs to the chapter that begins on
        // page 2.
        p.chapters = {{0, "Luftdruck", "- Seite 2", "Wolke_2"},
                      {1, "Wind", "- Seite 4", "Wolke_4"},
                      {2, "Abschlusstest", "- Seite 5", "Wolke_5"}};
        p.controlCentreBlanks = 30;
        p.pictureWindows = {
            {"ArbWei", "Arbeitsweise", nullptr, 10, {600, 480, 9000, 6000}},
            {"Autor", "Autor und Version", nullptr, 10, {600, 480, 7000, 4000}},
            {"Voraus", "Voraussetzungen und Besonderheiten", nullptr, 10, {600, 480, 9000, 6000}}};
        return p;
    }();
    return p;
}

// Declared ahead because chromeTen copies it and stands before its definition.
const kinds::CourseChrome& chrome();

// The tree of the course whose final test is the ten-task one.
const kinds::CourseChrome& chromeTen() {
    static const kinds::CourseChrome c = [] {
        kinds::CourseChrome c = chrome();
        // Replaces the node in place: key, parent and position stay, so nodeForKapitel still leads
        // to the final test, and only the label and the target window change.
        c.tree.nodes[3] = {"AT", "Abschlusstest (S. 6)", "W", "Wolke_6"};
        return c;
    }();
    return c;
}

const kinds::CourseChrome& chrome() {
    // Nodes name their parent by key, and the parent stands before its children. nodeForKapitel
    // counts nodes from 1: chapter 0 has 2, which is Luftdruck, chapter 1 has 3, Wind, and chapter
    // 2 has 4, the final test. Inserting a node shifts these numbers. The menu items carry the
    // form names of the crossword and matching tables below, such as Wolk1 and Zuord1.
    static const kinds::CourseChrome c{
        .tree = {.nodes = {{"W", "Wetterkunde", nullptr, "Wolke_2"},
                           {"Luft", "Luftdruck (S. 2 / 3)", "W", "Wolke_2"},
                           {"Wind", "Wind (S. 4)", "W", "Wolke_4"},
                           {"AT", "Abschlusstest (S. 5)", "W", "Wolke_5"}},
                 .nodeForKapitel = {2, 3, 4},
                 .expandKey = "W"},
        .taskPageMenus = {{"mnuRaetsel",
                           "&Rätsel",
                           {{"mnuKreuz", "&Kreuzworträtsel", "Wolk1"},
                            {"mnuKreuz2", "Kreuzworträtsel &2", "Wolk2"},
                            {"mnuZuord", "&Zuordnung", "Zuord1"},
                            {"mnuZuord2", "Zuordnung 2", "Zuord2"},
                            {"mnuKreuz3", "Kreuzworträtsel &3", "Wolk3"},
                            {"mnuZuord3", "Zuordnung 3", "Zuord3"}}}},
    };
    return c;
}

// Slots that a page does not use are left unset: page 2 has a tip in slot 0 but none in slot 1,
// page 3 the other way round. In each overlay the shape is the backdrop of the image, so it starts
// 240 further left and 120 higher and is 100 taller; an image that is moved or resized needs its
// shape changed too.
std::vector<TaskPageRow> rows() {
    TaskPageRow p2{.page = 2, .kapitel = 0, .image1 = {360, 360, 9075, 3000}};
    p2.solutions[0] = Overlay{{840, 3600, 9075, 1000}, {600, 3480, 3000, 1100}};
    p2.solutions[1] = Overlay{{840, 3600, 9075, 1000}, {600, 3480, 3000, 1100}};
    p2.solutions[2] =
        Overlay{.image = {840, 3600, 9075, 1500}, .shape = {600, 3480, 4000, 1600}, .alsoReveals = 1};
    p2.tips[0] = Overlay{{840, 3600, 9075, 1200}, {600, 3480, 4000, 1300}};
    p2.laws = Overlay{{840, 3600, 9075, 2000}, {600, 3480, 7000, 2100}};
    p2.firstPage = true;
    p2.placeholderWorkedItems = {{"mnuVora", "a)"}, {"mnuVorb", "b)"}};

    TaskPageRow p3{.page = 3, .kapitel = 0, .image1 = {360, 360, 9075, 3000}};
    p3.solutions[0] = Overlay{{840, 3600, 9075, 1000}, {600, 3480, 3000, 1100}};
    p3.solutions[1] = Overlay{{840, 3600, 9075, 1000}, {600, 3480, 3000, 1100}};
    p3.solutions[2] = Overlay{{840, 3600, 9075, 1000}, {600, 3480, 3000, 1100}};
    p3.tips[1] = Overlay{{840, 3600, 9075, 1200}, {600, 3480, 4000, 1300}};
    // Its backdrop reaches under the button explanation's place.
    p3.worked[2] = Overlay{{840, 3600, 9075, 2500}, {600, 3480, 7500, 2600}};
    p3.missingItems = kinds::MissingItem::Disabled;
    p3.disabledItems = {"mnuZuord"};
    p3.startLines = {.startOver = {StartLine::Zero}, .carryOn = {StartLine::AufgNr, StartLine::AbbrAufg}};

    TaskPageRow p4{.page = 4, .kapitel = 1, .image1 = {360, 360, 9075, 3000}};
    p4.solutions[0] = Overlay{{840, 3600, 9075, 1000}, {600, 3480, 3000, 1100}};
    p4.whereAmICaption = "Wo bin ich?";
    // Worked calculations that the design greys as a whole menu, and controls kept hidden for good.
    for (int k = 0; k < 3; ++k)
        p4.worked[k] = Overlay{{840, 3600, 9075, 1000}, {600, 3480, 3000, 1100}};
    p4.disabledItems = {"mnuVor"};
    // The loop above fills slots 0 to 2 of worked, and the fourth calculation has a field of its
    // own.
    p4.fourthWorked = Overlay{{840, 3600, 9075, 1000}, {600, 3480, 3000, 1100}};
    p4.idleButton = kinds::IdleButton{"Command5", "Nur Zierde", {5400, 7200, 2000, 375}};
    p4.firstSolutionLines = {
        {100, 100, 900, 100}, {100, 200, 900, 200}, {100, 300, 900, 300}, {100, 400, 900, 400}};
    // The pointer to member says which rectangle of the look to replace, so this row moves the
    // tree and names no other place.
    p4.places = {{&kinds::TaskPageLook::treeView1, {240, 480, 8000, 3000}}};
    p4.explanationItemCaption = "&Erklärung Steuerbutton";
    return {p2, p3, p4};
}

// rows() runs once, on the first call. Prefix and page number together give the window name,
// Wolke_ and 2 making Wolke_2, so the prefix must agree with the names in the resume list and the
// tree. The ten-task course uses the same set.
const kinds::TaskPageSet& taskPages() {
    static const kinds::TaskPageSet set{
        .windowPrefix = "Wolke_", .firstPrev = "Steuerzentrum", .captionBlanks = 20, .rows = rows()};
    return set;
}

// The second number of a row is the column of its first letter, and the letters in solutionColumn
// spell the down word. NEBEL and WIND begin in column 1 and SONNE in column 2, so column 2 reads
// E, I, S, the word that the down clue describes. A changed word or start column changes that word
// too.
const kinds::CrosswordSpec& crossword() {
    static const kinds::CrosswordSpec def{
        .form = "Wolk1",
        .caption = "Wetterrätsel",
        .x0 = 3960,
        .solutionColumn = 2,
        .rows = {{2160, 1, "NEBEL", "Wolke am Boden", "Label1", -1, 2160},
                 {2445, 1, "WIND", "Bewegte Luft", "Label2", -1, 2460},
                 {2730, 2, "SONNE", "Sie scheint am Tag", "Label3", 0, 2745}},
        .downClue = "Gefrorenes Wasser",
        .darkCells = {3},
    };
    return def;
}

// The second crossword lays its window out in its own places and has no dark cells.
const kinds::CrosswordSpec& crossword2() {
    // Column 3 holds the fourth letter of HAGEL, which starts at 0, and the first of TAU, which
    // starts at 3, giving ET. Layout fields not named here keep their defaults, and the named ones
    // must follow the order of their declaration or the table does not compile.
    static const kinds::CrosswordSpec def{
        .form = "Wolk2",
        .caption = "Wetterrätsel 2",
        .x0 = 4800,
        .solutionColumn = 3,
        .rows = {{2160, 0, "HAGEL", "Eis aus der Wolke", "Label1", -1, 2160},
                 {2445, 3, "TAU", "Wasser am Morgen", "Label2", -1, 2460}},
        .downClue = "Außerirdischer, kurz",
        .darkCells = {},
        .layout = {.clientWidth = 11880,
                   .frame = {120, 120, 11750, 8075},
                   .compareLeft = 9240,
                   .closeLeft = 10920,
                   .downClueLeft = 6360,
                   .downClueTop = 1575},
    };
    return def;
}

// The third crossword: two words in one row under one clue, a taller window with a fixed border
// and its own places of the buttons, the title and the heading.
const kinds::CrosswordSpec& crossword3() {
    // TAU and UND share the top 2445. TAU takes columns 0 to 2 and UND starts at 4, so one cell
    // stays free between them and UND does not touch solution column 2. Its clue and label are
    // null because the clue beside TAU speaks of both words.
    static const kinds::CrosswordSpec def{
        .form = "Wolk3",
        .caption = "Wetterrätsel 3",
        .x0 = 4440,
        .solutionColumn = 2,
        .rows = {{2160, 0, "EIS", "Gefrorenes Wasser", "Label1", -1, 2190},
                 {2445, 0, "TAU", "Zwei Wörter: Wasser am Morgen, dann Nebel", "Label2", -1, 2475},
                 {2445, 4, "UND", nullptr, nullptr}},
        .downClue = "Wetterlage",
        .darkCells = {},
        .layout = {.clientWidth = 11970,
                   .frame = {120, 120, 11775, 8385},
                   .compareLeft = 9240,
                   .closeLeft = 10920,
                   .downClueLeft = 6480,
                   .downClueTop = 1560,
                   .clientHeight = 8925,
                   .buttonTop = 7920,
                   .titleTop = 840,
                   .acrossHeading = "Waagerecht:",
                   .fixedDialog = true},
    };
    return def;
}

// The last number of a word is the index of its blank, which need not follow the order of the
// tiles: Barometer, the top tile, goes to blank 1 and Thermometer to blank 0. Tiles stand 360
// apart and are 270 high, which leaves a gap of 90 between them.
const kinds::MatchingSpec& matching() {
    static const kinds::MatchingSpec def{
        .form = "Zuord1",
        .caption = "Wetter und Messgeräte",
        .backColor = 0x00C0FFC0,
        .clientWidth = 11880,
        .clientHeight = 8595,
        .textPicture = {3330, 330, 8175, 4200},
        .blanks = {{3510, 1560, 1335, 270}, {3510, 1875, 1335, 270}, {3510, 2190, 1335, 270}},
        .tileLeft = 360,
        .tileWidth = 2415,
        .tileHeight = 270,
        .words = {{0, "Barometer", 1080, 1}, {1, "Thermometer", 1440, 0}, {2, "Hygrometer", 1800, 2}},
        .font = {"Arial", 11.25},
        .notice = "Das passt hier nicht!",
        .noticeRect = {7680, 5520, 3855, 855},
        .instruction = "Klicke das Wort für das Feld mit dem Cursor.",
        .instructionRect = {7680, 6480, 3855, 855},
        .restartButton = {9960, 7560, 735, 375},
        .closeButton = {10800, 7560, 735, 375},
    };
    return def;
}

// The second exercise uses every option: tiles in their own places, one blank that takes two
// words at once, a fixed border, and keys that go through the blanks.
const kinds::MatchingSpec& matching2() {
    // Schnee and Graupel both belong to blank 1, and groups lists their tiles 3 and 2 under it;
    // that blank is 885 high where the others have 255. Their own left edge, 2760, takes them out
    // of the tile column at 240 into the space below the text picture, which ends at 285 + 6420 =
    // 6705. Notice and instruction use the same rectangle, so they cannot be read side by side.
    static const kinds::MatchingSpec def{
        .form = "Zuord2",
        .caption = "Wolken und Niederschlag",
        .backColor = 0x00C0FFC0,
        .clientWidth = 11880,
        .clientHeight = 8640,
        .textPicture = {2670, 285, 8955, 6420},
        .blanks = {{2790, 1370, 1725, 255}, {4590, 1370, 915, 885}, {2790, 2400, 1725, 255}},
        .tileLeft = 240,
        .tileWidth = 2415,
        .tileHeight = 285,
        .words = {{0, "Regen", 240, 2},
                  {1, "Nebel", 600, 0},
                  {2, "Schnee", 6720, 1, nullptr, 2760},
                  {3, "Graupel", 7080, 1, nullptr, 2760}},
        .font = {"Arial", 11.25},
        .notice = "Falsch.",
        .noticeRect = {7800, 6840, 3735, 735},
        .instruction = "Klicke auf das passende Wort.",
        .instructionRect = {7800, 6840, 3735, 735},
        .restartButton = {9960, 7680, 735, 375},
        .closeButton = {10800, 7680, 735, 375},
        .instructionFont = {"Arial", 9.75},
        .centredNotice = true,
        .fixedDialog = true,
        .groups = {{1, {3, 2}}},
        .keysThroughBlanks = true,
    };
    return def;
}

// The third exercise: a word whose blank is taken once its first blank holds a word, a word that
// fills two blanks with texts of its own, a last blank that is not the one of highest index,
// left-aligned blanks, a taller tile, its own colours and border, and a maximised window.
const kinds::MatchingSpec& matching3() {
    // Whichever Haufen tile is clicked first goes to blank 0 and the other one to blank 2, so
    // their order does not matter. Schicht puts its two texts into blanks 1 and 4, and its tile of
    // height 540 ends at 1940, above the next one at 2000. Blank 4 is filled along with blank 1,
    // so lastBlank names 3, the blank of Feder.
    static const kinds::MatchingSpec def{
        .form = "Zuord3",
        .caption = "Wolkenarten",
        .backColor = 0x00C0FFC0,
        .clientWidth = 11880,
        .clientHeight = 7995,
        .textPicture = {2850, 450, 8865, 3495},
        .blanks = {{3000, 1000, 2445, 255},
                   {3000, 1300, 2445, 255},
                   {3000, 1600, 2445, 255},
                   {3000, 1900, 2445, 255},
                   {3000, 1330, 2445, 255}},
        .tileLeft = 360,
        .tileWidth = 2415,
        .tileHeight = 300,
        .words = {{.tile = 0, .caption = "Haufen", .top = 1000, .blank = 0, .elseBlank = 2},
                  {.tile = 1,
                   .caption = "Schicht (Stratus)",
                   .top = 1400,
                   .blank = 1,
                   .height = 540,
                   .text = "Schicht",
                   .alsoBlank = 4,
                   .alsoText = " (Stratus)"},
                  {.tile = 2, .caption = "Haufen", .top = 2000, .blank = 0, .elseBlank = 2},
                  {3, "Feder", 2400, 3}},
        .font = {"Arial", 11.25},
        .notice = "Falsch.",
        .noticeRect = {7800, 6000, 3735, 735},
        .instruction = "Klicke auf das passende Wort.",
        .instructionRect = {7800, 6840, 3735, 495},
        .restartButton = {9960, 7440, 735, 375},
        .closeButton = {10800, 7440, 735, 375},
        .keysThroughBlanks = true,
        .lastBlank = 3,
        .leftAlignedBlanks = {1, 4},
        .tileTextColor = 0x000000FF,
        .noticeColor = 0x00FFFF80,
        .maximized = true,
        .frame = {120, 120, 11750, 8075},
    };
    return def;
}

const kinds::FinalTestContent& finalTest() {
    static const kinds::FinalTestContent t = [] {
        kinds::FinalTestContent t;
        t.typedForm = "Wolke_5";
        t.choiceForm = "Wolke_5A";
        t.title = "Wetterkunde: Abschlusstest";
        t.captionBlanks = 10;
        // Page and chapter have to agree with the chapter list in tulmoParams, where the final
        // test is chapter 2 on page 5.
        t.page = 5;
        t.kapitel = 2;
        t.prevPage = "Wolke_4";
        t.closingPage = "Wolke_50";
        t.gradingPage = "WolkeZens";
        t.gradeFile = "ZensurWetter.txt";
        t.gradeTitle = "Programm Wetterkunde:";
        t.protocolFile = "TestergebnisWetter.doc";
        t.protocolTitle = "Test Wetterkunde";
        // The third text is the solution as the page shows it, and the list at the end holds
        // accepted forms. Those have one leading blank and none inside, which is how LeerEntf and
        // LeerVorn leave the answer box, so a new form should be written the same way.
        t.typedTasks = {
            {"Aufgabe 1", "Bei wie viel Grad Celsius gefriert Wasser?", " 0 °C", true, {" 0°C", " 0Grad"}},
            {"Aufgabe 2", "Wie viele Stunden hat ein Tag?", " 24 h", false, {" 24h", " 24Stunden"}},
        };
        // The number at the end is the index of the right option, counted from 0.
        t.choiceTasks = {
            {"Aufgabe 3", "Was misst ein Barometer?", {"Wind", "Luftdruck", "Regen", "Wärme"}, 1},
            {"Aufgabe 4", "Woraus besteht Hagel?", {"Eis", "Sand", "Staub", "Dampf"}, 0},
        };
        // Counts the choice tasks from 0, so the diagram belongs to Aufgabe 4 and appears once
        // Aufgabe 3 is solved.
        t.diagramTask = 1;
        t.choiceLines.startOver = {StartLine::Zero};
        return t;
    }();
    return t;
}

// The same test with every look option of both parts set away from its default.
const kinds::FinalTestContent& dressedFinalTest() {
    static const kinds::FinalTestContent t = [] {
        // Works on a copy, so the plain course keeps its defaults.
        kinds::FinalTestContent t = finalTest();
        kinds::TypedTestLook& a = t.typedLook;
        a.right = "Richtig!";
        a.wrong = "Falsch!";
        a.answerBoxWidth = 1215;
        a.lastFrameHeight = 1225;
        a.pairTop = 5340;
        a.instruction = {7560, 5640, 4095, 765};
        a.instructionText = "Rechne und tippe.";
        // The three lines share the end point 8040, 7080, the tip of the arrow; moving the tip
        // means changing all three.
        a.arrow = {{{8760, 6480, 8040, 7080}, {8160, 6840, 8040, 7080}, {8400, 6960, 8040, 7080}}};
        a.buttonHint = {7560, 6390, 4095, 750};
        a.buttonHintBlanks = 9;
        a.tree = {360, 840, 11295, 4575};
        a.treeClose = {9840, 4800, 1575, 375};
        a.treeHint = {600, 4440, 2895, 735};
        // Sizes are set for the first task only, so the second one can show the defaults beside
        // it.
        t.typedTasks[0].textTop = 360;
        t.typedTasks[0].textHeight = 735;
        t.typedTasks[0].solutionWidth = 2175;
        t.typedTasks[0].solutionHeight = 525;
        kinds::ChoiceTestLook& b = t.choiceLook;
        b.frameHeight = 1245;
        b.textTop = 360;
        b.textHeight = 855;
        b.diagram = {360, 2400, 4215, 2415};
        b.buttonTop = 7200;
        b.printButton = {7560, 6720, 4095, 375};
        b.explanation = {7560, 5100, 4140, 2025};
        b.instruction = {7680, 5850, 3975, 795};
        b.instructionText = "Klicke an.";
        b.quitFrame = {8160, 480, 3375, 2775};
        b.quitBackdrop = {8040, 360, 3615, 3015};
        b.tree = {360, 960, 9975, 5175};
        b.treeClose = {8520, 5400, 1575, 375};
        b.treeHint = {600, 5040, 2895, 735};
        b.swappedPicture = false;
        return t;
    }();
    return t;
}

// Ten made-up sums: task t asks for 2 (t + 1); the right option stands at t mod 3.
std::vector<kinds::TenTask> sums() {
    std::vector<kinds::TenTask> tasks;
    for (int t = 0; t < 10; ++t) {
        const int n = t + 1;
        // arg() replaces both %1 marks with the same n, so for t = 4 the text is "Wie viel ist 5 +
        // 5?".
        kinds::TenTask task{.frame = QString("Aufgabe %1").arg(n),
                            .text = QString("Wie viel ist %1 + %1?").arg(n),
                            .options = {},
                            .right = {t % 3}};
        // Fills in three neighbouring numbers, shifted so that the right sum falls on index t % 3.
        // For t = 4 the sum is 10 and t % 3 is 1, which gives 9, 10, 11. The smallest number is 2,
        // at t = 0, so no option turns negative.
        for (int k = 0; k < 3; ++k)
            task.options[k] = QString::number(2 * n + k - t % 3);
        task.options[3] = "andere Lösung";
        tasks.push_back(task);
    }
    return tasks;
}

const kinds::TenTaskTest& tenReference() {
    static const kinds::TenTaskTest t = [] {
        kinds::TenTaskTest t{.form = "Wolke_6",
                             .title = "Wetterkunde - Abschlusstest",
                             .captionBlanks = 12,
                             .page = 6,
                             .seite = 6,
                             .prevPage = "Wolke_4",
                             .closingPage = "Wolke_50",
                             .gradingPage = "WolkeZens",
                             .gradeFile = "ZensurWetter.txt",
                             .grade = {"Wolke_6", "Programm Wetterkunde: ", kinds::GradeFileLayout::Date},
                             .protocolFile = "TestergebnisWetter.doc",
                             .protocolTitle = "Test Wetterkunde",
                             .tasks = sums()};
        // The picture is there from the start, and the action of task 0 takes it away when that
        // task is solved.
        t.pictures = {{{"Image3"}, {600, 2520, 3015, 2205}, "Wolke", true}};
        t.actions = {{.task = 0, .hide = {{"Image3"}}}};
        t.startLines.startOver = {StartLine::Zero};
        t.look.workMenuOnTop = true;
        return t;
    }();
    return t;
}

// Returns the table by value, because tenTest keeps two of them that differ in their page list.
// What is not set here stays as in the reference test.
kinds::TenTaskTest makeTenLater(kinds::PageListKind list) {
    {
        kinds::TenTaskTest t = tenReference();
        // tulmoTenParams has a resume entry for 9, so a start file with this number still opens
        // Wolke_6.
        t.seite = 9; // stored as another number than the page shows
        t.secondScreenAfter = 3000;
        t.pageList = list;
        t.grade.layout = kinds::GradeFileLayout::EmptyLineDate;
        t.ending.emptyLines = 0;
        t.startLines = {.startOver = {StartLine::Zero}, .carryOn = {StartLine::AbbrAufg}};
        // Figures beside the tasks: each right answer puts the next task's figure in place.
        t.pictures = {{{"Picture1", 0}, {480, 2400, 3735, 2295}, "Figur 1", true, true, 0x00004000},
                      {{"Picture1", 1}, {480, 3720, 3735, 2295}, "Figur 2", false, true, 0x00004000},
                      {{"Picture1", 2}, {480, 2400, 3735, 2295}, "Figur 6", false, true, 0x00004000},
                      // Task 4's figure lies over the frames of tasks 2 and 3 and reaches into its own.
                      {{"Picture1", 3}, {480, 2880, 3735, 2100}, "Figur 4", false, true, 0x00004000}};
        // Tasks count from 0 here, while the figure names count from 1. Solving the first task
        // swaps Figur 1 for Figur 2, solving the second removes that one, so the third task has no
        // figure; solving the third brings Figur 4 and solving the fourth takes it away.
        // Picture1(2) is not named because it comes with the second screen.
        t.actions = {{.task = 0, .enableRestart = true, .hide = {{"Picture1", 0}}, .show = {{"Picture1", 1}}},
                     {.task = 1, .hideExplanation = true, .hide = {{"Picture1", 1}}},
                     {.task = 2, .show = {{"Picture1", 3}}},
                     {.task = 3, .hide = {{"Picture1", 3}}}};
        t.secondScreenShows = {{"Picture1", 2}};
        for (int k = 0; k < 3; ++k)
            t.tasks[k].optionLeft = 3240;
        t.tasks[3].figures = {{{"Image4"}, {120, 600, 1800, 600}, "Tabelle"}};
        // Task 8: two options are pictures with names of their own.
        t.tasks[7].options[1] = QString();
        t.tasks[7].options[2] = QString();
        // Each entry begins with the index of the option it stands for, 1 and 2, whose texts are
        // emptied above. sums() gave this task the right index 7 % 3 = 1, so the right answer is
        // now a picture.
        t.tasks[7].pictures = {{1, {"Image3", 0}, {4020, 480, 495, 255}, "I2", "I2"},
                               {2, {"Image3", 1}, {4020, 720, 495, 255}, "Iges", "Iges", 240}};
        t.tasks[7].blanksWithHead = {4, 5, 4, 5};
        // sums() gave this task index 0 alone; now option 1 is accepted as well.
        t.tasks[9].right = {0, 1}; // the same answer in two units
        t.look.right = "richtig";
        t.look.wrong = "falsch";
        t.look.titleLabel = "Label18";
        t.look.quitQuestion = "Label19";
        t.look.buttonHintLabel = "Label21";
        t.look.vonIndex = 1;
        t.look.viewMenu = "&Ansicht";
        // Has to be set back, because the copy brought true along from the reference.
        t.look.workMenuOnTop = false;
        // The last name in an item is a picture window from tulmoParams and has to match its entry
        // there.
        t.look.windowItems = {{"mnuPr", "&Prinzip ansehen", "Voraus"}};
        t.look.windowMenus = {{"mnuURZ", "&Zahlen", {{"mnuURZ1", "&Autor", "Autor"}}}};
        return t;
    }
}

const kinds::TenTaskTest& tenTest(TenTaskVariant variant) {
    // Both tables are built on the first call, whichever variant is asked for.
    static const kinds::TenTaskTest later = makeTenLater(kinds::PageListKind::Rows);
    static const kinds::TenTaskTest noList = makeTenLater(kinds::PageListKind::None);
    switch (variant) {
    case TenTaskVariant::Reference:
        return tenReference();
    case TenTaskVariant::Later:
        return later;
    case TenTaskVariant::NoList:
        break;
    }
    // Reached for NoList. There is no default branch, so a compiler can warn about a new variant
    // without a case; until it has one it would run as NoList.
    return noList;
}

const shell::ProgramParams& tulmoTenParams() {
    static const shell::ProgramParams p = [] {
        shell::ProgramParams p = tulmoParams();
        p.backTarget = "Wolke_6";
        // Both numbers lead to the same window, because the reference test stores 6 and the two
        // later ones store 9.
        p.resume.push_back({"6", "Wolke_6"});
        p.resume.push_back({"9", "Wolke_6"});
        // The same window that the ten-task tables name as their gradingPage.
        p.gradingWindow = "WolkeZens";
        p.gradingTestPage = 6;
        return p;
    }();
    return p;
}

} // namespace

Harness tulmo() {
    return tulmo(false);
}

Harness tulmo(bool dressedTest) {
    // The flag is captured by value, so the factory does not depend on this function's argument
    // still existing when it runs. The services are moved on and must not be used here afterwards.
    // The braces hold the addresses of static tables, not of temporaries.
    return Harness([dressedTest](const QString& folder,
                                 forms::Services services) -> std::unique_ptr<shell::CourseProgram> {
        return kinds::makeCourseProgram(tulmoParams(), folder, std::move(services),
                                        {.chrome = &chrome(),
                                         .taskPages = &taskPages(),
                                         .crosswords = {&crossword(), &crossword2(), &crossword3()},
                                         .matchings = {&matching(), &matching2(), &matching3()},
                                         .finalTest = dressedTest ? &dressedFinalTest() : &finalTest()});
    });
}

Harness tulmoTen(TenTaskVariant variant) {
    return Harness(tulmoTenProgram(variant));
}

// Gives the factory without a harness around it; tulmoTen wraps the same one. No crosswords,
// matching exercises or two-part test are passed here.
ProgramFactory tulmoTenProgram(TenTaskVariant variant) {
    return ProgramFactory(
        [variant](const QString& folder, forms::Services services) -> std::unique_ptr<shell::CourseProgram> {
            // Refers to one of the static tables, so its address stays valid after the lambda has
            // returned.
            const kinds::TenTaskTest& test = tenTest(variant);
            // Its grade is that of its ten-task test.
            return kinds::makeCourseProgram(
                tulmoTenParams(), folder, std::move(services),
                {.chrome = &chromeTen(), .taskPages = &taskPages(), .tenTaskTest = &test});
        });
}

void startAt(Harness& h, int page) {
    // The file has to be there before start(), and its name must equal startFileName in
    // tulmoParams. The page number needs an entry in the resume list, as "9" has in the ten-task
    // course, where it opens Wolke_6.
    h.writeFile("StartTulmo.txt", startFileBytes(QString::number(page)));
    h.start();
}

} // namespace support
