/*
 * Describes the course's closing test as one data object. makeFinalTest joins the ten tasks, the
 * file and page names and the screen texts, then takes the page list from chrome() in pages.cpp
 * and adapts its own copy. finalTest builds this on its first call and returns the same object
 * from then on. That first call must come after start-up initialisation, because chrome() refers
 * to a file-level object of another source file.
 */
#include "exam_content.h"

#include "pages.h"

namespace units1 {

namespace {

// The index of the right answer counts from 0: 19 l are 19 000 ml, the third text, so task 1
// passes 2.
kinds::TenTask task(int n, const char* text, const char* a, const char* b, const char* c, int right) {
    kinds::TenTask t = kinds::otherSolutionTask(n, text, a, b, c, right);
    // Options run from 4320 to 4320 + 1815 = 6135, which leaves 105 before the verdict at 6240;
    // keep such a gap when changing one of the three values.
    t.optionLeft = 4320;
    t.optionWidth = 1815; // ends before the verdict word
    t.verdictLeft = 6240;
    return t;
}

std::vector<kinds::TenTask> tasks() {
    return {
        task(1, "Rechne 19 l (Liter) in ml (Milliliter) um.", "0,19 ml", "1900 ml", "19 000 ml", 2),
        task(2, "Rechne 97 cm³ in m³ um.", "0,000 097 m³", "0,097 m³", "97 000 m³", 0),
        task(3, "Rechne 1 300 € (EUR) in Ct um.", "13 Ct", "13 000 Ct", "130 000 Ct", 2),
        task(4, "Rechne 7 m² in a um.", "0,007 a", "0,07 a", "700 a", 1),
        task(5, "Rechne 24 m in km um.", "0,024 km", "0,24 km", "24 000 km", 0),
        task(6, "Rechne 3,5 d (Tage) in h um.", "35 h", "84 h", "195 h", 1),
        task(7, "Rechne 2 200 mg in g um.", "2,2 g", "22 g", "2 200 000 g", 0),
        task(8, "Rechne 3 ha in km² um.", "0,003 km²", "0,03 km²", "30 km²", 1),
        task(9, "Rechne 14 min in s um.", "0,14 s", "140 s", "840 s", 2),
        task(10, "Rechne 0,3 dm in mm um.", "0,03 mm", "3 mm", "30 mm", 2),
    };
}

kinds::TenTaskTest makeFinalTest() {
    kinds::TenTaskTest t{
        .form = "Wexal12",
        .title = "Das Dudovozir uro Zavuzevad 1 - Abschlusstest",
        .captionBlanks = 89,
        .page = 12,
        .seite = 12,
        .prevPage = "Wexal11",
        .closingPage = "Wexal50",
        .gradingPage = "Wexal1Zens",
        .gradeFile = "ZensurSkavor1.txt",
        .grade = {"Wexal12", "Programm Umrechnen Einheiten 1:", kinds::GradeFileLayout::EmptyLineDate},
        .protocolFile = "TestergebnisSkavor1.doc",
        .protocolTitle = "Test Dudovozir uro Zavuzevad 1",
        .secondScreenAfter = 3000,
        .pageList = kinds::PageListKind::Rows,
        .tasks = tasks()};
    // The course's page list, under the test page's own names, with the marker beside the test.
    t.listRows = chrome().list;
    // listRows is a copy, so these names do not reach the exercise pages that use chrome().
    t.listRows.rows = "Label19";
    t.listRows.hint = "Label18";
    // Row 10 is the list's "Abschlusstest" row, which leads to Wexal12.
    t.listPlace = {9000, 480, 10, 2160, 2790};
    t.actions = {{.task = 0, .enableRestart = true}, {.task = 1, .hideExplanation = true}};
    t.startLines.startOver = {shell::StartLine::Zero};
    t.startLines.carryOn = {shell::StartLine::AbbrAufg};
    t.look.right = QStringLiteral("richtig");
    t.look.wrong = QStringLiteral("falsch");
    t.look.instruction = {7560, 5820, 4095, 795};
    t.look.instructionText =
        forms::spaced(forms::spaced("  Überlege und rechne und klicke dann die", 10, "richtige Lösung an."),
                      41, "Überlege bei falscher Lösung noch einmal.");
    t.look.explanation = {7500, 4800, 4140, 2490};
    t.look.buttonHint = {7560, 6720, 4215, 540};
    t.look.quitQuestion = "Label20";
    // Same item names, captions and target windows as kWindowMenus in pages.cpp, so a renamed
    // window must be changed in both.
    t.look.windowItems = {{"mnuPr", "&Prinzip Umrechnen ansehen", "WexalPr"}};
    t.look.windowMenus = {
        {"mnuURZ",
         "&Umrechnungszahlen",
         {{"mnuURZ1", "&Länge, Fläche, Raum", "WexalURZ1"}, {"mnuURZ2", "&Masse, Zeit, Geld", "WexalURZ2"}}}};
    return t;
}

} // namespace

const kinds::TenTaskTest& finalTest() {
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace units1
