/*
 * Supplies the electricity course's values to the shell as one constant record, built on the first
 * call and shared by later callers. The chapter list, the resume range and the page names refer to
 * one another: the chapters open pages from Dalo_2 to Dalo_34, the range given to numbered() has
 * the same ends, and page 34 is also the back target and the grading test page.
 */
#include "program_params.h"

#include "shell/param_rows.h"

namespace electricity {

const shell::ProgramParams& programParams() {
    using namespace shell;
    // Designated initializers must keep the order in which ProgramParams declares its members, so
    // a new entry goes at its member's place.
    static const ProgramParams params{
        .program = "Amvic",
        .assetFolder = "electricity",
        .title = "Elektrizitätslehre",
        .subtitle = kSubtitlePractice,
        .variant = StartVariant::PresenceCheckThenPage,
        .startFileName = "StartAmvic.txt",
        .firstPage = "Dalo_2",
        .closingPage = "Dalo_50",
        .backTarget = "Dalo_34",
        .resume = numbered(2, 34, "Dalo_"),
        .chapters =
            {
                {0, "Gesetze im Gleichstromkreis", "- Seite 2", "Dalo_2"},
                {1, "Reihen- und Parallelschaltung", "- Seite 8", "Dalo_8"},
                {2, "Induktion und Transformator", "- Seite 16", "Dalo_16"},
                {3, "Elektrische Leitungsvorgänge", "- Seite 24", "Dalo_24"},
                {4, "Aufgaben aus mehreren Bereichen", "- Seite 30", "Dalo_30"},
                {5, "Abschlusstest", "- Seite 34", "Dalo_34"},
            },
        .controlCentreBlanks = 125,
        .controlCentreMaximized = false,
        .pictureWindows =
            {
                arbWei(127, {600, 480, 10635, 6930}),
                autor(119, {2040, 1080, 7260, 4935}),
                voraus(88, {1320, 600, 9075, 6690}),
                tabelle(113, {960, 1200, 9075, 4845}),
            },
        .gradingWindow = "ELehreZens",
        .gradingTestPage = 34,
        .resolutionBlanks = 115,
    };
    return params;
}

} // namespace electricity
