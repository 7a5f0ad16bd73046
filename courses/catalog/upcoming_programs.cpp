#include "upcoming_programs.h"

#include "shell/param_rows.h"

#include <string>

// The shell values of the programs whose course folder does not exist yet. When a course folder is
// made, its program's table moves there.

namespace catalog {

using namespace shell;

namespace {

std::string str(int n) {
    return std::to_string(n);
}

// The grading page and the display dialog.
void dialogs(ProgramParams& p, const char* gradingWindow, int testPage, int resolutionBlanks) {
    p.gradingWindow = gradingWindow;
    p.gradingTestPage = testPage;
    p.resolutionBlanks = resolutionBlanks;
}

// Start-up values shared by the three unit-conversion programs.
void positionVariant(ProgramParams& p, const char* prefix, int lastValue, int lastExercise) {
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::PageAndPosition;
    p.titlePointSize = 32.25;
    p.startTitleWide = true; // the titles do not fit the usual label at this size
    p.resume = numbered(1, lastValue, prefix);
    restorePositions(p.resume, 4, lastExercise);
    p.writers.closing = {StartLine::Zero};
}

// Programs of one subject.
void singleSubject(ProgramParams& p) {
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::Page;
}

ProgramParams makeFimboB() {
    ProgramParams p{};
    p.program = "FimboB";
    p.assetFolder = "circuits";
    p.title = "Unverzweigter und verzweigter Stromkreis (Reihen- und Parallelschaltung)";
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::Page;
    p.startFileName = "StartFimboB.txt";
    p.writers.closing = {StartLine::Zero};
    p.firstPage = "Fimbo1";
    p.closingPage = "Fimbo50";
    p.backTarget = "Fimbo8";
    p.resume = numbered(4, 12, "Fimbo", 3);
    // Chapters 3 to 10 are the eight exercise pages of five tasks each.
    for (int k = 3; k <= 10; ++k) {
        const int a = 5 * (k - 3) + 1;
        p.chapters.push_back({k, keep("Aufgaben " + str(a) + " bis " + str(a + 4)), pageRef(k - 2),
                              keep("Fimbo" + str(k - 2))});
    }
    p.chapters.push_back({11, "Abschlusstest", pageRef(9), "Fimbo9"});
    p.controlCentreBlanks = 70;
    p.frameTitle = "Unverzweigter und verzweigter Stromkreis";
    p.titlePointSize = 30;
    p.startTitleWide = true;
    p.closingTitle = "Unverzweigter und verzweigter Stromkreis\n(Reihen- und Parallelschaltung)";
    p.closingTitleLook = {"Times New Roman", 24, false, true, {720, 960, 10440, 1335}};
    p.pictureWindows = {
        arbWei(37, {960, 720, 10335, 6885}),
        autor(29, {1800, 1680, 7020, 4185}),
        voraus(49, {1320, 1320, 9075, 6180}, "Unverzweigter und verzweigter Stromkreis"),
    };
    dialogs(p, "FimboZens", 9, 25);
    return p;
}

ProgramParams makeWexal1B() {
    ProgramParams p{};
    p.program = "Wexal1B";
    p.assetFolder = "units1";
    p.title = "Das Dudovozir uro Zavuzevad 1";
    p.startFileName = "StartPiroxB.txt";
    p.firstPage = "Wexal1";
    p.closingPage = "Wexal50";
    p.backTarget = "Wexal12";
    positionVariant(p, "Wexal", 12, 11);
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
    p.pictureWindows = {
        arbWei(105, {840, 600, 10170, 6795}),
        autor(96, {2400, 1800, 7005, 3990}),
        voraus(66, {1200, 720, 9075, 6510}),
    };
    dialogs(p, "Wexal1Zens", 12, 93);
    return p;
}

// The three question-page programs: question pages, then the final test.
void questionProgram(ProgramParams& p, const char* prefix, int pages) {
    p.firstPage = keep(prefix + str(1));
    const char* finalTest = keep(prefix + str(pages));
    p.closingPage = keep(prefix + str(50));
    p.backTarget = finalTest;
    p.resume = numbered(1, pages, prefix);
    p.chapters = fives(0, pages - 1, "Fragen", prefix);
    singleSubject(p);
}

ProgramParams makePelda() {
    ProgramParams p{};
    p.program = "Pelda";
    p.assetFolder = "ohm";
    p.title = "Das ohmsche Gesetz";
    p.startFileName = "StartPelda.txt";
    questionProgram(p, "Ohm", 7);
    p.controlCentreBlanks = 125;
    p.pictureWindows = {
        arbWei(123, {720, 360, 10275, 7080}),
        autor(114, {1920, 1920, 7050, 3795}),
        voraus(84, {1320, 600, 9075, 6180}),
    };
    dialogs(p, "OhmZens", 7, 111);
    return p;
}

ProgramParams makeSorvi() {
    ProgramParams p{};
    p.program = "Sorvi";
    p.assetFolder = "conduction";
    p.title = "Elektrische Leitungsvorgänge";
    p.startFileName = "StartGarnu.txt";
    questionProgram(p, "Lei", 11);
    p.controlCentreBlanks = 115;
    p.pictureWindows = {
        arbWei(109, {720, 960, 10140, 5175}),
        autor(100, {1800, 2040, 6975, 3720}),
        voraus(70, {1200, 720, 9075, 6180}),
    };
    dialogs(p, "LeiZens", 11, 97);
    return p;
}

ProgramParams makeLantur() {
    ProgramParams p{};
    p.program = "Lantur";
    p.assetFolder = "friction";
    p.title = "Reibung";
    p.startFileName = "startMeltas.txt";
    p.firstPage = "Reib1";
    p.closingPage = "Reib50";
    p.backTarget = "Reib3";
    p.resume = numbered(1, 3, "Reib");
    singleSubject(p);
    p.pictureWindows = {
        arbWei(141, {960, 960, 9900, 5970}),
        autor(133, {2160, 1920, 7005, 3450}),
        voraus(102, {1200, 1080, 9075, 6135}),
    };
    dialogs(p, "ReibZens", 3, 129);
    return p;
}

} // namespace

std::vector<const ProgramParams*> upcomingPrograms() {
    static const ProgramParams programs[] = {
        makeFimboB(), makeWexal1B(), makePelda(), makeSorvi(), makeLantur(),
    };
    std::vector<const ProgramParams*> out;
    for (const auto& p : programs)
        out.push_back(&p);
    return out;
}

} // namespace catalog
