/*
 * Builds the shell's parameter set for the resistance course, with its texts, page names and
 * windows, once on the first programParams call and hands out that same object afterwards.
 */
#include "program_params.h"

#include "shell/param_rows.h"

namespace resistance {

namespace {

shell::ProgramParams makeParams() {
    using namespace shell;
    // Value-initialised, so a field that is not assigned below has its default instead of an
    // indeterminate value.
    ProgramParams p{};
    p.program = "Nurbo";
    p.assetFolder = "resistance";
    p.title = "Der elektrische Widerstand";
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::Page;
    p.startFileName = "StartNurbo.txt";
    p.firstPage = "Wid1";
    p.closingPage = "Wid50";
    p.backTarget = "Wid7";
    p.resume = numbered(1, 7, "Wid");
    p.chapters = fives(0, 6, "Fragen", "Wid");
    p.controlCentreBlanks = -1;
    p.controlCentreResetsPoints = true;
    p.pictureWindows = {
        arbWei(113, {840, 960, 10185, 5385}),
        autor(105, {2040, 2160, 6990, 3915}),
        voraus(77, {1200, 840, 9075, 6180}),
    };
    p.gradingWindow = "WidZens";
    p.gradingTestPage = 7;
    p.resolutionBlanks = 102;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace resistance
