/*
 * Builds the shell parameter tables of two programs in code and hands out pointers to them. Each
 * maker starts from a value-initialised ProgramParams, so a field it does not set stays zero or at
 * its default, and small helpers fill groups of related fields. The tables are made on the first
 * call of upcomingPrograms and then kept, so the returned pointers stay valid for the rest of the
 * run.
 */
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
        // Task numbers run on across the pages: k = 3 gives a = 1, so "Aufgaben 1 bis 5" on
        // Fimbo1, and k = 10 gives a = 36, so "Aufgaben 36 bis 40" on Fimbo8.
        const int a = 5 * (k - 3) + 1;
        p.chapters.push_back({k, keep("Aufgaben " + str(a) + " bis " + str(a + 4)), pageRef(k - 2),
                              keep("Fimbo" + str(k - 2))});
    }
    // Carries on the pattern of the loop: chapter 11 less 2 is page 9. The same 9 goes to
    // dialogs() below as the test page, so the two must change together.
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
    // Static because callers keep pointers into this array; a plain local would leave them
    // dangling on return. The order here is the order of the result.
    static const ProgramParams programs[] = {
        makeFimboB(),
        makeLantur(),
    };
    std::vector<const ProgramParams*> out;
    for (const auto& p : programs)
        out.push_back(&p);
    return out;
}

} // namespace catalog
