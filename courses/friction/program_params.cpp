/*
 * Supplies the friction course's values to the shell, filled in once by makeParams() and then
 * shared as a constant.
 */
#include "program_params.h"

#include "shell/param_rows.h"

namespace friction {

namespace {

// No chapters: the start screen's "Weiter" opens the first page, whose "<<" leads back to it.
shell::ProgramParams makeParams() {
    using namespace shell;
    // Members that get no assignment below keep their defaults, the chapter list among them.
    ProgramParams p{};
    p.program = "Lantur";
    p.assetFolder = "friction";
    p.title = "Reibung";
    p.subtitle = kSubtitleLearn;
    p.variant = StartVariant::Page;
    p.startFileName = "startMeltas.txt";
    p.firstPage = "Reib1";
    p.closingPage = "Reib50";
    p.backTarget = "Reib3";
    // The same ends as the course's numbered pages: the fill-in pages Reib1 and Reib2 and the test
    // Reib3.
    p.resume = numbered(1, 3, "Reib");
    p.pictureWindows = {
        arbWei(141, {960, 960, 9900, 5970}),
        autor(133, {2160, 1920, 7005, 3450}),
        voraus(102, {1200, 1080, 9075, 6135}),
    };
    p.gradingWindow = "ReibZens";
    p.gradingTestPage = 3;
    p.resolutionBlanks = 129;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace friction
