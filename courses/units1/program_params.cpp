/*
 * Builds the shell's parameters for this course: texts, chapter list, picture windows and grading
 * values. programParams does this on its first call and returns the same object afterwards. Page
 * and window names are plain strings here and must match those in pages.cpp and exam_content.cpp.
 */
#include "program_params.h"

#include "shell/param_rows.h"

namespace units1 {

namespace {

shell::ProgramParams makeParams() {
    using namespace shell;
    ProgramParams p{};
    p.program = "Wexal1B";
    p.assetFolder = "units1";
    p.title = "Das Dudovozir uro Zavuzevad 1";
    // Gets p to fill in, so it stays ahead of the assignments below, whose values then stand.
    unitConversionProgram(p, "Wexal", 12, "Wexal50");
    p.startFileName = "StartPiroxB.txt";
    // Same row numbers and targets as pageList in pages.cpp; page 11 is left out in both, so row
    // 10 is page 12.
    p.chapters = {
        {0, "Das Prinzip des Umrechnens", "- Seite 1", "Wexal1"},
        {1, "Umrechnungszahlen der Länge, der Fläche, des Volumens und von Hohlmaßen", "- Seite 2", "Wexal2"},
        {2, "Umrechnungszahlen der Masse, der Zeit und des Geldes", "- Seite 3", "Wexal3"},
        {3, "Umrechnen von Längenmaßen", "- Seite 4", "Wexal4"},
        {4, "Umrechnen von Flächenmaßen", "- Seite 5", "Wexal5"},
        {5, "Umrechnen von Raum- und Hohlmaßen", "- Seite 6", "Wexal6"},
        {6, "Umrechnen von Maßen der Masse", "- Seite 7", "Wexal7"},
        {7, "Umrechnen von Maßen der Zeit", "- Seite 8", "Wexal8"},
        {8, "Umrechnen von Maßen des Geldes", "- Seite 9", "Wexal9"},
        {9, "Gemischte Aufgaben", "- Seite 10", "Wexal10"},
        {10, "Abschlusstest", "- Seite 12", "Wexal12"},
    };
    p.controlCentreBlanks = 114;
    p.topics = "Länge, Fläche, Raum, Masse, Zeit, Geld";
    // WexalPr, WexalURZ1 and WexalURZ2 are also the content of info pages 1 to 3, with the same
    // widths and heights as in their contentPlace.
    p.pictureWindows = {
        arbWei(105, {840, 600, 10170, 6795}),
        autor(96, {2400, 1800, 7005, 3990}),
        voraus(66, {1200, 720, 9075, 6510}),
        unitConversionWindow("WexalPr", "Prinzip des Umrechnens", {1200, 600, 8145, 5490},
                             "Das Dudovozir uro Zavuzevad 1 - Prinzip", 103, {120, 90, 11750, 8040}),
        unitConversionWindow("WexalURZ1", "Umrechnungszahlen: Länge, Fläche, Raum", {1440, 840, 9060, 5760},
                             "Das Dudovozir uro Zavuzevad  1 - Umrechnungszahlen", 83),
        unitConversionWindow("WexalURZ2", "Umrechnungszahlen: Masse, Zeit, Geld", {1080, 960, 10305, 4980},
                             "Das Dudovozir uro Zavuzevad 1 - Umrechnungszahlen", 84),
    };
    p.gradingWindow = "Wexal1Zens";
    p.resolutionBlanks = 93;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace units1
