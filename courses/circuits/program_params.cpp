/*
 * Builds the one set of values that the circuits course gives to the shell's windows: start file,
 * page names, resume values, chapters, picture windows and grading. makeParams fills a
 * value-initialised ProgramParams field by field and composes the chapter and caption texts in
 * code. The chapter list has to be complete before the loop that gives each chapter its blanks.
 * programParams runs makeParams on its first call and returns the same constant object from then
 * on.
 */
#include "program_params.h"

#include "shell/param_rows.h"

#include <string>

namespace circuits {

namespace {

const char* const kTitle = "Unverzweigter und verzweigter Stromkreis (Reihen- und Parallelschaltung)";

// A caption of the title followed by blanks.
const char* padded(int blanks) {
    // The joined string is a temporary that dies with this statement, so a plain pointer into it
    // would dangle; keep supplies the text that is returned. With 52 blanks the 72 characters of
    // the title become 124.
    return shell::keep(std::string(kTitle) + std::string(blanks, ' '));
}

std::string str(int n) {
    return std::to_string(n);
}

shell::ProgramParams makeParams() {
    using namespace shell;
    ProgramParams p{};
    p.program = "FimboB";
    p.assetFolder = "circuits";
    p.title = kTitle;
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::Page;
    p.startFileName = "StartFimboB.txt";
    p.writers.closing = {StartLine::Zero};
    p.firstPage = "Fimbo1";
    p.closingPage = "Fimbo50";
    p.backTarget = "Fimbo8";
    // A page's value is its number plus 3.
    p.resume = numbered(4, 12, "Fimbo", 3);
    // Chapters 3 to 10 are the eight exercise pages of five tasks each; there are no chapters 0 to 2.
    for (int k = 3; k <= 10; ++k) {
        // First task of the chapter: k = 3 gives 1, so "Aufgaben 1 bis 5" on Fimbo1; k = 10 gives
        // 36, so "Aufgaben 36 bis 40" on Fimbo8.
        const int a = 5 * (k - 3) + 1;
        p.chapters.push_back({k, keep("Aufgaben " + str(a) + " bis " + str(a + 4)), pageRef(k - 2),
                              keep("Fimbo" + str(k - 2))});
    }
    p.chapters.push_back({11, "Abschlusstest", pageRef(9), "Fimbo9"});
    // The page references stand where the names leave them.
    const int chapterBlanks[9] = {75, 73, 71, 71, 71, 71, 71, 71, 80};
    // Chapter numbers start at 3, so chapter 3 takes entry 0 (75) and the test, chapter 11, entry
    // 8 (80). A chapter numbered outside 3 to 11 would read beyond the array.
    for (Chapter& c : p.chapters)
        c.blanks = chapterBlanks[c.index - 3];
    p.controlCentreBlanks = 34;
    p.frameTitle = "Unverzweigter und verzweigter Stromkreis";
    p.titlePointSize = 30;
    p.startTitleWide = true;
    p.closingTitle = "Unverzweigter und verzweigter Stromkreis\n(Reihen- und Parallelschaltung)";
    p.closingTitleLook = {"Times New Roman", 24, false, true, {720, 960, 10440, 1335}};
    const PictureWindowStyle titled = PictureWindowStyle::Titled;
    p.pictureWindows = {
        arbWei(37, {960, 720, 10335, 6885}),
        autor(29, {1800, 1680, 7020, 4185}),
        voraus(49, {1320, 1320, 9075, 6180}, "Unverzweigter und verzweigter Stromkreis"),
        {"Rei1",
         "Der unverzweigte Stromkreis (Reihenschaltung)",
         nullptr,
         0,
         {480, 840, 11025, 6780},
         titled,
         padded(52)},
        {"Par1",
         "Der verzweigte Stromkreis (Parallelschaltung)",
         nullptr,
         0,
         {720, 1080, 10920, 6630},
         titled,
         padded(57)},
        {"Ver1",
         "Vergleich: Reihen- und Parallelschaltung",
         nullptr,
         0,
         {240, 960, 11580, 6765},
         titled,
         padded(57)},
    };
    p.gradingWindow = "FimboZens";
    p.gradingTestPage = 9;
    p.resolutionBlanks = 25;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace circuits
