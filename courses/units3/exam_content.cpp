/*
 * Describes the final test of part 3, with ten conversions mainly from electricity, as data. The
 * questions get a common layout, the test description takes them in together with a copy of the
 * course's contents list, and finalTest() keeps the finished object for all callers.
 */
#include "exam_content.h"

#include "pages.h"

namespace units3 {

namespace {

std::vector<kinds::TenTask> tasks() {
    // The last argument is the zero-based position of the right answer. Task 9: 1 kWh is 3600 kJ,
    // so 2 kWh = 7200 kJ, the third text, index 2. Task 10: 500 - 273 = 227 °C, index 1; "773 °C"
    // is what adding instead of subtracting gives.
    std::vector<kinds::TenTask> t = {
        kinds::otherSolutionTask(1, "Rechne 3,1 V in kV um.", "0,003 1 kV", "0,31 kV", "3100 kV", 0),
        kinds::otherSolutionTask(2, "Rechne 22 kV in mV um.", "0,022 mV", "22 000 mV", "22 000 000 mV", 2),
        kinds::otherSolutionTask(3, "Rechne 4,7 µA in mA um.", "0,004 7 mA", "0,47 mA", "4 700 mA", 0),
        kinds::otherSolutionTask(4, "Rechne 37 A in mA um.", "0,037 mA", "0,37 mA", "37 000 mA", 2),
        kinds::otherSolutionTask(5, "Rechne 0,07 kW in W um.", "0,000 07 W", "70 W", "70 000 W", 1),
        kinds::otherSolutionTask(6, "Rechne 0,4 MOhm (Megaohm) in kOhm (Kiloohm) um.", "0,000 4 kOhm",
                                 "4 kOhm", "400 kOhm", 2),
        kinds::otherSolutionTask(7, "Rechne 320 mW in W um", "0,320 W", "32 W", "320 000 W", 0),
        kinds::otherSolutionTask(8, "Rechne 0,08 Ws in J um.", "0,08 J", "8 J", "80 J", 0),
        kinds::otherSolutionTask(9, "Rechne 2 kWh (Kilowattstunden) in kJ um.", "0,007 kJ", "2000 kJ",
                                 "7200 kJ", 2),
        kinds::otherSolutionTask(10, "Rechne 500 K in °C um.", "-227 °C", "227 °C", "773 °C", 1),
    };
    // One layout for all ten tasks. An exception for a single task has to be set after this loop,
    // or it is overwritten.
    for (kinds::TenTask& k : t) {
        k.textPlace = {120, 360, 3495, 855};
        k.optionLeft = 3720;
        k.optionWidth = 2400;
        k.verdictLeft = 6240;
    }
    return t;
}

kinds::TenTaskTest makeFinalTest() {
    kinds::TenTaskTest t{
        .form = "Wexal311",
        .title = "Das Dudovozir uro Zavuzevad 3 -  Abschlusstest",
        .captionBlanks = 88,
        .page = 11,
        .seite = 11,
        .prevPage = "Wexal310",
        .closingPage = "Wexal50",
        .gradingPage = "Wexal3Zens",
        .gradeFile = "ZensurWexal3.txt",
        .grade = {"Wexal311", "Programm Dudovozir uro Zavuzevad 3:", kinds::GradeFileLayout::EmptyLineDate},
        .protocolFile = "TestergebnisWexal3.doc",
        .protocolTitle = "Test Das Dudovozir uro Zavuzevad 3",
        .secondScreenAfter = 3000,
        .pageList = kinds::PageListKind::Rows,
        .tasks = tasks()};
    // The course's page list, under the test page's own names, with the marker beside the test.
    t.listRows = chrome().list;
    // Must follow the copy of the list, which would otherwise bring back the names used on the
    // other pages.
    t.listRows.rows = "Label20";
    t.listRows.hint = "Label18";
    // The third value, 10, marks the row of page 11, as rows count from 0.
    t.listPlace = {8040, 480, 10, 120, 3015};
    t.actions = {{.task = 0, .enableRestart = true}, {.task = 1, .hideExplanation = true}};
    t.startLines.startOver = {shell::StartLine::Zero};
    t.startLines.carryOn = {shell::StartLine::AbbrAufg};
    t.look.explanation = {7530, 5220, 4140, 1950};
    t.look.instruction = {7680, 5160, 3975, 795};
    t.look.quitFrame = {8040, 480, 3375, 2775};
    t.look.quitBackdrop = {7920, 360, 3735, 3015};
    return t;
}

} // namespace

const kinds::TenTaskTest& finalTest() {
    // Waits for the first call because makeFinalTest() reads the chrome defined in another source
    // file, which might not be initialised yet during start-up.
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace units3
