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

// Programs of one subject.
void singleSubject(ProgramParams& p) {
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::Page;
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
        makePelda(),
        makeSorvi(),
        makeLantur(),
    };
    std::vector<const ProgramParams*> out;
    for (const auto& p : programs)
        out.push_back(&p);
    return out;
}

} // namespace catalog
