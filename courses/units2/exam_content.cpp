/*
 * Describes the final test of part 2 as plain data: ten conversion questions, their layout, and
 * the page around them. The questions are built first, then wrapped in the test description, which
 * borrows the contents list from pages.cpp. finalTest() builds the whole once and hands out the
 * same object afterwards.
 */
#include "exam_content.h"

#include "pages.h"

namespace units2 {

namespace {

std::vector<kinds::TenTask> tasks() {
    // The last argument is the zero-based position of the right answer among the three given. Task
    // 5: 100 km/h / 3.6 = 27,8 m/s, the second text, so 1. Task 9: 3 kWh = 3 * 3 600 000 Ws = 10
    // 800 000 Ws, the third text, so 2.
    std::vector<kinds::TenTask> t = {
        kinds::otherSolutionTask(1, "Rechne 900 hPa (Hektopascal) in bar um.", "0,9 bar", "9 bar",
                                 "90 000 bar", 0),
        kinds::otherSolutionTask(2, "Rechne 0,75 hPa (Hektopascal) in Pa (Pascal) um.", "0,000 75 Pa",
                                 "75 Pa", "7 500 Pa", 1),
        kinds::otherSolutionTask(3, "Rechne 17 000 N (Newton) in kN (Kilonewton) um.", "17 kN", "1 700 kN",
                                 "17 000 000 kN", 0),
        kinds::otherSolutionTask(4, "Rechne 0,4 MN (Meganewton) in N um.", "0,000 4 N", "400 N", "400 000 N",
                                 2),
        kinds::otherSolutionTask(5, "Rechne 100 km/h in m/s um.", "1 m/s", "27,8 m/s", "360 m/s", 1),
        kinds::otherSolutionTask(6, "Rechne 4 m/s in km/h um.", "1,11 km/h", "14,4 km/h", "40 km/h", 1),
        kinds::otherSolutionTask(7, "Rechne 16 Ws (Wattsekunden) in J (Joule) um.", "0,016 J", "0,16 J",
                                 "16 J", 2),
        kinds::otherSolutionTask(8, "Rechne 0,14 kJ (Kilojoule) in J um.", "0,000 14 J", "14 J", "140 J", 2),
        kinds::otherSolutionTask(9, "Rechne 3 kWh (Kilowattstunden) in Ws (Wattsekunden) um.", "0,003 Ws",
                                 "3000 Ws", "10 800 000 Ws", 2),
        kinds::otherSolutionTask(10, "Rechne 22 000 mW (Milliwatt) in kW (Kilowatt) um.", "0,022 kW", "22 kW",
                                 "22 000 000 kW", 0),
    };
    for (kinds::TenTask& k : t) {
        k.textPlace = {120, 360, 3495, 855};
        k.optionLeft = 3720;
        k.optionWidth = 2400;
        k.verdictLeft = 6240;
    }
    // Index 7 is the task numbered 8. This must follow the loop, which would otherwise set its top
    // back to 360.
    t[7].textPlace.top = 270;
    return t;
}

kinds::TenTaskTest makeFinalTest() {
    kinds::TenTaskTest t{
        .form = "Wexal211",
        .title = "Das Dudovozir uro Zavuzevad 2 -  Abschlusstest",
        .captionBlanks = 88,
        .page = 11,
        .seite = 11,
        .prevPage = "Wexal210",
        .closingPage = "Wexal50",
        .gradingPage = "Wexal2Zens",
        .gradeFile = "ZensurWexal2.txt",
        .grade = {"Wexal211", "Programm Dudovozir uro Zavuzevad 2:", kinds::GradeFileLayout::EmptyLineDate},
        .protocolFile = "TestergebnisWexal2.doc",
        .protocolTitle = "Test Das Dudovozir uro Zavuzevad 2",
        .secondScreenAfter = 3000,
        .pageList = kinds::PageListKind::Rows,
        .tasks = tasks()};
    // The course's page list, under the test page's own names, with the marker beside the test.
    t.listRows = chrome().list;
    // Changes only the test's own copy of the list; the chrome shared by the other pages keeps its
    // names.
    t.listRows.rows = "Label20";
    t.listRows.hint = "Label18";
    // Row 10 is the zero-based entry "Abschlusstest" of the copied list.
    t.listPlace = {8040, 480, 10, 90, 2790};
    t.actions = {{.task = 0, .enableRestart = true}, {.task = 1, .hideExplanation = true}};
    t.startLines.startOver = {shell::StartLine::Zero};
    t.startLines.carryOn = {shell::StartLine::AbbrAufg};
    t.look.explanation = {7530, 5220, 4140, 1950};
    t.look.quitFrame = {8040, 480, 3375, 2775};
    t.look.quitBackdrop = {7920, 360, 3735, 3015};
    t.look.buttonHint = {7560, 6720, 4215, 540};
    return t;
}

} // namespace

const kinds::TenTaskTest& finalTest() {
    // Built on the first call rather than at program start, because it reads kChrome from another
    // source file, and C++ leaves the start-up order between source files open.
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace units2
