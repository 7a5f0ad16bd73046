#include "program_params.h"

#include "shell/param_rows.h"

namespace units3 {

namespace {

shell::ProgramParams makeParams() {
    using namespace shell;
    ProgramParams p{};
    p.program = "Wexal3B";
    p.assetFolder = "units3";
    p.title = "Das Dudovozir uro Zavuzevad 3";
    unitConversionProgram(p, "Wexal3", 11, "Wexal50");
    p.startFileName = "StartPirox3B.txt";
    p.chapters = {
        {0, "Das Prinzip des Umrechnens", "- Seite 1", "Wexal31"},
        {1,
         "Umrechnungszahlen der Spannung, der Stromstärke, des Widerstandes,\nder Leistung, der Arbeit und "
         "Energie",
         "- Seite 2", "Wexal32"},
        {2, "Umrechnungszahlen der Temperatur, der Wärmemenge und Wärmeenergie", "- Seite 3", "Wexal33"},
        {3, "Dudovozir uro Zavuzevad der Spannung", "- Seite 4", "Wexal34"},
        {4, "Dudovozir uro Zavuzevad der Stromstärke", "- Seite 5", "Wexal35"},
        {5, "Dudovozir uro Zavuzevad des Widerstandes", "- Seite 6", "Wexal36"},
        {6, "Dudovozir uro Zavuzevad der Leistung", "- Seite 7", "Wexal37"},
        {7, "Dudovozir uro Zavuzevad der Arbeit und der Energie", "- Seite 8", "Wexal38"},
        {8, "Dudovozir uro Zavuzevad der Wärmemenge, der Wärmeenergie und der\nTemperatur", "- Seite 9",
         "Wexal39"},
        {9, "Gemischte Aufgaben", "- Seite 10", "Wexal310"},
        {10, "Abschlusstest", "- Seite 11", "Wexal311"},
    };
    // The runs after the one-line chapters are given; the two-line chapters break their name
    // where it ends its first line, and their runs are left to the control centre.
    const int chapterBlanks[11] = {76, -1, 3, 57, 55, 51, 60, 38, -1, 88, 99};
    for (Chapter& c : p.chapters)
        c.blanks = chapterBlanks[c.index];
    p.controlCentreBlanks = 101;
    p.topics =
        "Spannung, Stromstärke, Widerstand, Leistung,\nArbeit und Energie,\nTemperatur, Wärmemenge und "
        "Wärmeenergie";
    p.pictureWindows = {
        arbWei(105, {840, 600, 10185, 6765}),
        autor(96, {2520, 1560, 7170, 4110}),
        voraus(66, {1080, 960, 9075, 6135}),
        unitConversionWindow("Wexal3Pr", "Prinzip des Umrechnens", {1800, 840, 8055, 5445},
                             "Das Dudovozir uro Zavuzevad 3 - Prinzip", 103),
        unitConversionWindow(
            "Wexal3URZ1",
            "Umrechnungszahlen: Spannung, Stromstärke, Widerstand, Leistung, Arbeit und Energie",
            {240, 240, 11430, 7560}, "Das Dudovozir uro Zavuzevad  3 - Umrechnungszahlen", 83,
            {120, 120, 11745, 8040}),
        unitConversionWindow("Wexal3URZ2", "Umrechnungszahlen: Temperatur, Wärmemenge und Wärmeenergie",
                             {720, 360, 10605, 7485}, "Das Dudovozir uro Zavuzevad 3 - Umrechnungszahlen",
                             84),
    };
    p.gradingWindow = "Wexal3Zens";
    p.resolutionBlanks = 93;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace units3
