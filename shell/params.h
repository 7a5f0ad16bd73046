#pragma once

#include "forms/types.h"

#include <QString>
#include <vector>

namespace shell {

// What the start screen does before it opens the page that the start file names.
enum class StartVariant {
    PresenceCheckThenPage, // checks for the tree component, then opens the page of line 1
    Page,                  // opens the page of line 1
    PageAndPosition        // opens the page of line 1 at the position of line 2
};

struct ResumeEntry {
    const char* value; // start-file value, compared character for character
    const char* form;  // page window it opens
    bool restoresPosition = false;
};

struct Chapter {
    int index;
    const char* name;
    const char* pageRef; // "- Seite 2"
    const char* opens;
    int blanks = -1; // between name and page reference; -1: as many as put the references in a column
};

// A value that a writer of the start file puts on a line of its own after line 1.
enum class StartLine {
    Zero,      // the integer 0
    AufgNr,    // the current task
    AbbrAufg,  // the position inside the page
    SeitenPkt, // the points of the question pages
    SeitenAnz
};

// What a page's quit frame writes after line 1: "... von vorn beginnen" 50 and then
// `startOver`, "... hier weiterarbeiten" the page value and then `carryOn`.
struct StartFileLines {
    std::vector<StartLine> startOver;
    std::vector<StartLine> carryOn;
};

// What the closing page writes after line 1.
struct StartFileWriters {
    std::vector<StartLine> closing{}; // `Beenden` of the closing page: 50, then these
};

// How a label shows its text when it differs from the window's usual look.
struct TitleLook {
    const char* face = "Arial";
    double size = 24;
    bool underline = true;
    bool leftAligned = false;
    forms::Rect place{1320, 960, 8775, 1335};
};

// How a picture window looks.
enum class PictureWindowStyle {
    Info,           // light green, blue border, a picture button that closes it
    UnitConversion, // blue, white border, the text button "Zurück zur Aufgabe"
    Titled          // as `Info`, taller, with its name as an underlined title over the picture
};

// A picture window of the "Info" menu, or a course's own: caption blanks and the picture's place.
struct PictureWindowRow {
    const char* form;                  // "ArbWei"
    const char* windowName;            // "Arbeitsweise"
    const char* courseTitle = nullptr; // when the caption uses another title than the program's
    int blanks = 0;
    forms::Rect image;
    PictureWindowStyle style = PictureWindowStyle::Info;
    const char* caption = nullptr; // the whole caption, where it is not built from title and name
                                   // (always so in the `Titled` style)
    forms::Rect border{120, 120, 11750, 8040};
};

// What differs from program to program in the shell's windows.
struct ProgramParams {
    const char* program;     // executable name
    const char* assetFolder; // folder of its pictures under assets/
    const char* title;       // course title; "\n" separates the lines shown on the start screen
    const char* subtitle;
    StartVariant variant;
    const char* startFileName;
    StartFileWriters writers{};
    const char* firstPage;
    const char* closingPage;
    const char* backTarget; // what "Zurück" on the closing page opens
    std::vector<ResumeEntry> resume;

    // Control centre; a program without chapters has none, and its start screen opens the first page.
    std::vector<Chapter> chapters;
    int controlCentreBlanks = 0; // blanks between title and "Steuerzentrum"; -1: title alone
    bool controlCentreMaximized = true;
    const char* frameTitle = nullptr;       // caption of the chapter frame when it differs from the title
    bool controlCentreResetsPoints = false; // `SeitenPkt` and `SeitenAnz` to 0 on every activation

    // Start screen differences.
    const char* startTitle = nullptr; // Label1 of the start screen when it differs from the title
    const char* topics = nullptr;     // Label3 of the position variant, lines separated by "\n"
    double titlePointSize = 36;       // Label1
    bool startTitleWide = false;      // Label1 spans the whole width
    const char* remedy = nullptr;     // Label5 of the error frame; nullptr: the default remedy
    bool hasRemedy = true;

    // Closing page.
    const char* closingTitle = nullptr; // closing page Label1 when it differs ("\n" separates lines)
    TitleLook closingTitleLook{};

    // Picture windows of the "Info" menu (and "Tabelle" where the program has one).
    std::vector<PictureWindowRow> pictureWindows;
    bool tableDialogStyle = false; // "Tabelle" not maximised, with a fixed dialog border

    // Grading page and display-resolution dialog; both carry the title in their caption.
    const char* gradingWindow = nullptr;
    int gradingTestPage = 0;  // page named in its explanation
    int resolutionBlanks = 0; // blanks before "Bildschirmauflösung"

    bool hasControlCentre() const { return !chapters.empty(); }
};

} // namespace shell
