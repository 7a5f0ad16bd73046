/*
 * Fills in the heat program's settings and hands them out. The first call of programParams() runs
 * makeParams() and keeps the result; later calls return a reference to that same constant object.
 */
#include "program_params.h"

#include "shell/param_rows.h"

namespace heat {

namespace {

shell::ProgramParams makeParams() {
    using namespace shell;
    // The empty braces give the fields that aren't assigned below their default values.
    ProgramParams p{};
    p.program = "Gorvel";
    p.assetFolder = "heat";
    p.title = "Zuvivozezi (Zuruzidozadod)";
    p.subtitle = kSubtitlePractice;
    p.variant = StartVariant::PresenceCheckThenPage;
    p.startFileName = "startGorvel.txt"; // with a lower-case s, byte for byte
    p.firstPage = "Th2";
    p.closingPage = "Th50";
    p.backTarget = "Th18";
    p.resume = numbered(2, 18, "Th");
    // The numbers match the chapter that heatPage() gets: page 9 is built with 2, and entry 2
    // starts at "Th9".
    p.chapters = {
        {0, "Wärmeausdehnung", "- Seite 2", "Th2"},
        {1, "Wärmemenge, Wärmeenergie, spezifische Wärmekapazität", "- Seite 5", "Th5"},
        {2, "Aggregatzustandsänderungen", "- Seite 9", "Th9"},
        {3, "Wärmeausbreitung und Wärmedämmung", "- Seite 13", "Th13"},
        {4, "Wärmekraftmaschinen", "- Seite 15", "Th15"},
        {5, "Abschlusstest", "- Seite 18", "Th18"},
    };
    p.controlCentreBlanks = 117;
    p.startTitle = "Wärmelehre\n(Thermodynamik)";
    p.closingTitle = "Wärmelehre\n(Thermodynamik)";
    p.hasRemedy = false;
    // No "Tabelle" window: the table of quantities is an overlay of every task page.
    p.pictureWindows = {
        arbWei(107, {840, 480, 9465, 6345}),
        autor(98, {1440, 1200, 7290, 4635}),
        voraus(68, {960, 480, 9075, 6765}),
    };
    p.gradingWindow = "ThZens";
    // Has to agree with the last chapter entry, which starts at "Th18".
    p.gradingTestPage = 18;
    p.resolutionBlanks = 95;
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace heat
