/*
 * Gathers the fixed values of the mechanics program in one structure and hands out a single shared
 * instance. A factory function fills it in two steps, first the named members and then one more
 * resume entry, and the accessor keeps the result for the life of the process. Page names occur in
 * several members, such as the first page, the chapter list and the resume list, so a renamed page
 * has to be changed in each of them.
 */
#include "program_params.h"

#include "shell/param_rows.h"

namespace mechanics {

namespace {

shell::ProgramParams makeParams() {
    using namespace shell;
    // Designated initialisers have to follow the member order of ProgramParams, so a new value
    // goes where its member is declared.
    ProgramParams p{
        .program = "Durel",
        .assetFolder = "mechanics",
        .title = "Mechanik",
        .subtitle = kSubtitlePractice,
        .variant = StartVariant::PresenceCheckThenPage,
        .startFileName = "StartDurel.txt",
        .firstPage = "Ferun_2",
        .closingPage = "Ferun_50",
        .backTarget = "Mech34",
        .resume = numbered(2, 33, "Ferun_"),
        .chapters =
            {
                {0, "Kraft, Masse, Dichte, Newtonsches Grundgesetz", "- Seite 2", "Ferun_2"},
                {1, "Reibung", "- Seite 5", "Ferun_5"},
                {2, "Druck", "- Seite 6", "Ferun_6"},
                {3,
                 "Kraftumformende Einrichtungen (Rollen, Hebel, geneigte Ebene) und\nGoldene Regel der "
                 "Mechanik",
                 "- Seite 9", "Ferun_9"},
                {4, "Gleichförmige und gleichmäßig beschleunigte Bewegung", "- Seite 14", "Ferun_14"},
                {5, "Freier Fall", "- Seite 25", "Ferun_25"},
                {6, "Trägheitsgesetz und Wechselwirkungsgesetz", "- Seite 26", "Ferun_26"},
                {7, "Arbeit, Energie, Leistung; Energieerhaltungssätze", "- Seite 30", "Ferun_30"},
                {8, "Abschlusstest", "- Seite 34", "Mech34"},
            },
        .controlCentreBlanks = 135,
        .controlCentreMaximized = false,
        .remedy =
            "Abhilfe:\nDiese Datei suchen und in das Verzeich- nis der Programmdatei (Durel.exe)\nkopieren.",
        .pictureWindows =
            {
                arbWei(139, {720, 480, 10080, 7425}),
                autor(132, {1440, 1200, 7215, 5010}),
                voraus(100, {1320, 960, 9075, 6690}),
                tabelle(136, {1320, 960, 9240, 5925}),
            },
        .tableDialogStyle = true, // "Tabelle" 11880 x 8640, fixed dialog border, not maximised
        .gradingWindow = "MechZens",
        .gradingTestPage = 34,
        .resolutionBlanks = 129,
    };
    // Added by hand because page 34 is called Mech34 and does not fit the Ferun_ prefix used for 2
    // to 33.
    p.resume.push_back({"34", "Mech34", false});
    return p;
}

} // namespace

const shell::ProgramParams& programParams() {
    static const shell::ProgramParams params = makeParams();
    return params;
}

} // namespace mechanics
