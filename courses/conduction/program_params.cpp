/*
 * Builds the values that the conduction course gives to the shell's windows, from the start file
 * and resume pages to the picture windows and grading. makeParams takes the chapters from a shared
 * helper and then sets their blanks from a table. programParams runs it on the first call and
 * returns the same constant object afterwards.
 */
#include "program_params.h"

#include "shell/param_rows.h"

namespace conduction {

namespace {

shell::ProgramParams makeParams() {
    using namespace shell;
    ProgramParams p{};
    p.program = "Sorvi";
    p.assetFolder = "conduction";
    p.title = "Elektrische Leitungsvorgänge";
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::Page;
    p.startFileName = "StartGarnu.txt";
    p.firstPage = "Lei1";
    p.closingPage = "Lei50";
    p.backTarget = "Lei11";
    p.resume = numbered(1, 11, "Lei");
    p.chapters = fives(0, 10, "Fragen", "Lei");
    // The page references stand where the names leave them, not right-aligned.
    const int chapterBlanks[11] = {80, 77, 75, 75, 75, 75, 75, 75, 75, 75, 80};
    // The chapter's number is itself the position in the table, without an offset, so it must lie
    // between 0 and 10: chapter 0 takes 80, chapter 1 takes 77.
    for (Chapter& c : p.chapters)
        c.blanks = chapterBlanks[c.index];
    p.controlCentreBlanks = 105;
    p.pictureWindows = {
        arbWei(109, {720, 960, 10140, 5175}),
        autor(100, {1800, 2040, 6975, 3720}),
        voraus(70, {1200, 720, 9075, 6180}),
    };
    p.gradingWindow = "LeiZens";
    p.gradingTestPage = 11;
    p.resolutionBlanks = 97;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace conduction
