#include "program_params.h"

#include "shell/param_rows.h"

namespace ohm {

namespace {

shell::ProgramParams makeParams() {
    using namespace shell;
    ProgramParams p{};
    p.program = "Pelda";
    p.assetFolder = "ohm";
    p.title = "Das ohmsche Gesetz";
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::Page;
    p.startFileName = "StartPelda.txt";
    p.firstPage = "Ohm1";
    p.closingPage = "Ohm50";
    p.backTarget = "Ohm7";
    p.resume = numbered(1, 7, "Ohm");
    p.chapters = fives(0, 6, "Fragen", "Ohm");
    // The page references do not stand in one column: each chapter has its own run of blanks.
    const int blanks[7] = {79, 77, 75, 75, 75, 75, 80};
    for (Chapter& c : p.chapters)
        c.blanks = blanks[c.index];
    p.controlCentreBlanks = 119;
    p.pictureWindows = {
        arbWei(123, {720, 360, 10275, 7080}),
        autor(114, {1920, 1920, 7050, 3795}),
        voraus(84, {1320, 600, 9075, 6180}),
        // The laws and facts of the question pages; its caption is the one of "Arbeitsweise".
        {"Ges", "Arbeitsweise", nullptr, 123, {1560, 600, 9075, 7065}},
    };
    p.gradingWindow = "OhmZens";
    p.gradingTestPage = 7;
    p.resolutionBlanks = 111;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace ohm
