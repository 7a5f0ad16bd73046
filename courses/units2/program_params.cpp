/*
 * Collects the values with which the shell's general windows become those of part 2: names,
 * chapters, topics and picture windows. A helper fills in what unit-conversion programs share, and
 * the remaining fields are set around it. The result is built on first use and then shared.
 */
#include "program_params.h"

#include "shell/param_rows.h"

namespace units2 {

namespace {

shell::ProgramParams makeParams() {
    using namespace shell;
    ProgramParams p{};
    p.program = "Wexal2B";
    p.assetFolder = "units2";
    p.title = "Das Dudovozir uro Zavuzevad 2";
    // Fields assigned after this call win over whatever the helper puts in them, so keep
    // course-specific values below it. The 11 equals the number of chapters.
    unitConversionProgram(p, "Wexal2", 11, "Wexal50");
    p.startFileName = "StartPirox2B.txt";
    // The first number counts from 0 and the page label from 1, so entry 3 is "- Seite 4" and
    // opens "Wexal24". Windows and order match the contents list in pages.cpp.
    p.chapters = {
        {0, "Das Prinzip des Umrechnens", "- Seite 1", "Wexal21"},
        {1, "Umrechnungszahlen der Kraft, der Geschwindigkeit, der Dichte, des Druckes", "- Seite 2",
         "Wexal22"},
        {2, "Umrechnungszahlen der Arbeit und Energie, der Leistung", "- Seite 3", "Wexal23"},
        {3, "Dudovozir uro Zavuzevad der Kraft", "- Seite 4", "Wexal24"},
        {4, "Dudovozir uro Zavuzevad der Geschwindigkeit", "- Seite 5", "Wexal25"},
        {5, "Dudovozir uro Zavuzevad der Dichte", "- Seite 6", "Wexal26"},
        {6, "Dudovozir uro Zavuzevad des Druckes", "- Seite 7", "Wexal27"},
        {7, "Dudovozir uro Zavuzevad der Arbeit und der Energie", "- Seite 8", "Wexal28"},
        {8, "Dudovozir uro Zavuzevad der Leistung", "- Seite 9", "Wexal29"},
        {9, "Gemischte Aufgaben", "- Seite 10", "Wexal210"},
        {10, "Abschlusstest", "- Seite 11", "Wexal211"},
    };
    p.controlCentreBlanks = 114;
    p.topics = "Kraft, Geschwindigkeit, Dichte, Druck,\nArbeit und Energie, Leistung";
    // The three "Wexal2..." names must match the menu targets and page contents in pages.cpp,
    // which refer to these pictures by name.
    p.pictureWindows = {
        arbWei(105, {840, 600, 10230, 6795}),
        autor(96, {2640, 1800, 6870, 3840}),
        voraus(66, {1080, 960, 9075, 6135}),
        unitConversionWindow("Wexal2Pr", "Prinzip des Umrechnens", {1800, 840, 8160, 5580},
                             "Das Dudovozir uro Zavuzevad 2 - Prinzip", 0, {120, 120, 11745, 8040}),
        unitConversionWindow("Wexal2URZ1", "Umrechnungszahlen: Kraft, Geschwindigkeit, Dichte, Druck",
                             {360, 480, 11475, 6750}, "Das Dudovozir uro Zavuzevad  2 - Umrechnungszahlen", 0,
                             {120, 120, 11745, 8040}),
        unitConversionWindow("Wexal2URZ2", "Umrechnungszahlen: Arbeit und Energie, Leistung",
                             {840, 840, 10515, 5250}, "Das Dudovozir uro Zavuzevad 2 - Umrechnungszahlen", 0),
    };
    // The same name as the final test's gradingPage.
    p.gradingWindow = "Wexal2Zens";
    p.resolutionBlanks = 93;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace units2
