/*
 * Holds the heat course's task pages and the navigation around them as data. A builder for each
 * chapter starts its rows with heatPage(), gives the overlays a common place with band(), then
 * changes single slots and appends the row. makePages() joins the chapters, and taskPages() wraps
 * the rows in settings shared by the whole set. chrome() adds the tree and the menu, whose targets
 * are window names such as "Th5".
 */
#include "pages.h"

namespace heat {

using kinds::Overlay;
using kinds::TaskPageLook;
using kinds::TaskPageRow;

// Starts a row with what the pages differ in from the outset; the caller fills in the rest. It
// stands outside the unnamed namespace, as does tableAt(), so other source files can link to it.
// Chapters count from 0: pages 2 to 4 pass 0 and pages 5 to 8 pass 1.
TaskPageRow heatPage(int page, int kapitel, forms::Rect image1, Overlay table) {
    TaskPageRow row{.page = page, .kapitel = kapitel, .image1 = image1};
    row.table = table;
    return row;
}

// The table and its backing have the same sizes wherever they appear, so a page gives just the two
// corners. Page 3, for example, puts the table at 600, 3240 and its backing 120 further left and
// up, at 480, 3120.
Overlay tableAt(int left, int top, int backLeft, int backTop) {
    return Overlay{{left, top, 9240, 3540}, {backLeft, backTop, 9255, 3600}};
}

namespace {

// Tips, solutions and worked calculations that share one place below the task.
void band(TaskPageRow& row, Overlay at) {
    // Overwrites all three slots of the three kinds, so a page with a slot of its own must set it
    // after this call.
    for (int k = 0; k < 3; ++k) {
        row.solutions[k] = at;
        row.tips[k] = at;
        row.worked[k] = at;
    }
}

// Chapter "Wärmeausdehnung".
void pages2To4(std::vector<TaskPageRow>& pages) {
    TaskPageRow p2 = heatPage(2, 0, {360, 360, 9075, 3570}, tableAt(600, 3600, 360, 3480));
    p2.firstPage = true;
    // Pairs a member of the shared look with this page's own rectangle for it. Pages 2 to 4 list
    // image7 here, while pages 5 to 8 have no such list.
    p2.places = {{&TaskPageLook::image7, {7800, 4560, 3855, 2730}},
                 {&TaskPageLook::buttonHint, {7080, 6600, 4695, 540}}};
    band(p2, Overlay{{840, 3960, 9075, 2775}, {600, 3840, 8535, 2895}});
    p2.laws = Overlay{{840, 3840, 8850, 1890}, {600, 3720, 9255, 1995}};
    p2.disabledItems = {"mnuVorc"};
    pages.push_back(p2);

    TaskPageRow p3 = heatPage(3, 0, {360, 360, 9075, 3570}, tableAt(600, 3240, 480, 3120));
    p3.places = {{&TaskPageLook::image7, {7800, 4560, 3855, 2730}}};
    band(p3, Overlay{{840, 3960, 9075, 2775}, {600, 3840, 8535, 2895}});
    p3.laws = Overlay{{840, 3840, 8850, 1890}, {600, 3720, 9255, 1995}};
    p3.disabledItems = {"mnuVor"};
    pages.push_back(p3);

    TaskPageRow p4 = heatPage(4, 0, {360, 360, 9075, 3570}, tableAt(600, 3840, 480, 3720));
    p4.places = {{&TaskPageLook::image7, {7860, 4560, 3870, 2715}}};
    band(p4, Overlay{{840, 3960, 9075, 2775}, {600, 3840, 8535, 2895}});
    // Replaces the slot that band() has just filled: the third calculation stands 120 higher than
    // the tips and solutions. With mnuVora and mnuVorb disabled below, mnuVorc is the item that
    // remains.
    p4.worked[2] = Overlay{{840, 3840, 9075, 2775}, {600, 3720, 8535, 2895}};
    p4.laws = Overlay{{840, 3840, 8850, 1890}, {600, 3720, 9255, 1995}};
    p4.disabledItems = {"mnuVora", "mnuVorb"};
    pages.push_back(p4);
}

// Chapter "Wärmemenge, Wärmeenergie, spezifische Wärmekapazität".
void pages5To8(std::vector<TaskPageRow>& pages) {
    TaskPageRow p5 = heatPage(5, 1, {360, 120, 9075, 3540}, tableAt(720, 3720, 600, 3600));
    band(p5, Overlay{{840, 3840, 9075, 2775}, {600, 3720, 8535, 2895}});
    // Moves the first calculation 60 to the left, from 840 to 780, and keeps the backing where
    // band() put it.
    p5.worked[0] = Overlay{{780, 3840, 9075, 2775}, {600, 3720, 8535, 2895}};
    p5.laws = Overlay{{840, 3810, 8130, 1770}, {600, 3720, 8535, 1875}};
    p5.disabledItems = {"mnuVorb", "mnuVorc"};
    pages.push_back(p5);

    TaskPageRow p6 = heatPage(6, 1, {360, 120, 9075, 3795}, tableAt(720, 3780, 600, 3660));
    band(p6, Overlay{{840, 4080, 9075, 2775}, {600, 3960, 8535, 2895}});
    // A tall overlay: its backing ends at 3720 + 3555 = 7275, just above the navigation at 7320.
    p6.laws = Overlay{{840, 3840, 8535, 3435}, {600, 3720, 8895, 3555}};
    p6.disabledItems = {"mnuVorc"};
    pages.push_back(p6);

    // Worked calculation b) is large and goes on in a second picture at its right.
    TaskPageRow p7 = heatPage(7, 1, {360, 120, 9075, 4245}, tableAt(480, 3750, 360, 3630));
    p7.explanationImage = "Image8";
    // Lasts for the tips and solutions only, since the three worked slots are set one by one
    // below.
    band(p7, Overlay{{840, 4200, 9075, 2775}, {600, 4080, 8535, 2895}});
    p7.worked[0] = Overlay{{840, 4020, 9075, 2775}, {600, 3960, 8535, 2895}};
    p7.worked[1] = Overlay{{600, 1920, 8625, 4440}, {360, 1800, 8895, 4695}};
    p7.worked[2] = Overlay{{600, 4320, 9075, 2775}, {360, 4200, 8535, 2895}};
    // The 1 is the index of calculation b), matching worked[1]. Its backing ends at 360 + 8895 =
    // 9255, so the second picture at 9360 stands clear of it. The name "Image7" is taken by this
    // picture, and the explanation uses "Image8".
    p7.secondWorked = kinds::SecondWorkedPicture{1, "Image7", {9360, 1800, 9075, 4065}};
    p7.laws = Overlay{{600, 4320, 8130, 1770}, {360, 4200, 8535, 1875}};
    p7.disabledItems = {"mnuVorc"};
    pages.push_back(p7);

    TaskPageRow p8 = heatPage(8, 1, {360, 120, 9075, 3540}, tableAt(720, 3720, 600, 3600));
    p8.explanationImage = "Image8";
    band(p8, Overlay{{840, 3840, 9075, 2775}, {600, 3720, 8535, 2895}});
    // Starts at 1200 and so covers much of the task picture, which reaches down to 120 + 3540 =
    // 3660.
    p8.laws = Overlay{{600, 1200, 7695, 4755}, {360, 840, 8055, 4875}};
    p8.disabledItems = {"mnuVora", "mnuVorb"};
    pages.push_back(p8);
}

// The builders append to one vector, so the order of the calls is the order of the pages.
std::vector<TaskPageRow> makePages() {
    std::vector<TaskPageRow> pages;
    pages2To4(pages);
    pages5To8(pages);
    appendPages9To17(pages);
    return pages;
}

} // namespace

// Built once on the first call. The page resets also use this set, to turn a page number into its
// window name.
const kinds::TaskPageSet& taskPages() {
    // The look gives the places for the whole set; a row's places list names the exceptions.
    static const kinds::TaskPageSet set{.windowPrefix = "Th",
                                        .firstPrev = "Steuerzentrum",
                                        .captionBlanks = 115,
                                        .navigationTop = 7320,
                                        .quitFrameApart = true,
                                        .rows = makePages(),
                                        .look = {.treeView1 = {360, 360, 6015, 7215},
                                                 .picture2 = {600, 6600, 2895, 735},
                                                 .command9 = {4560, 6960, 1575, 375},
                                                 .frame1 = {8040, 480, 3375, 2775},
                                                 .shape9 = {7920, 360, 3615, 3015},
                                                 .image7 = {7860, 4560, 3840, 2715}}};
    return set;
}

const kinds::CourseChrome& chrome() {
    // A node gives its key, text, parent key and target window, and parents stand above their
    // children. nodeForSeitenIndex holds node positions counted from 1, for pages 2 to 18: page 5
    // is at index 3, whose value 7 is the node "S5". The numbers 2, 6, 11, 16 and 19 are missing
    // because those nodes are chapters. Inserting a node shifts the positions after it, so the
    // list must be renumbered.
    static const kinds::CourseChrome chrome{
        .tree =
            {
                .nodes =
                    {
                        {"Th", "Zuvivozezi (Zuruzidozadod)", nullptr, "Th2"},
                        {"WA", "Wärmeausdehnung", "Th", "Th2"},
                        {"S2", "Aufgabe 1 (S. 2)", "WA", "Th2"},
                        {"S3", "Aufgabe 2 (S. 3)", "WA", "Th3"},
                        {"S4", "Aufgabe 3 (S. 4)", "WA", "Th4"},
                        {"WM", "Wärmemenge, Wärmeenergie, spezifische Wärmekapazität", "Th", "Th5"},
                        {"S5", "Aufgabe 4 (S. 5)", "WM", "Th5"},
                        {"S6", "Aufgabe 5 (S. 6)", "WM", "Th6"},
                        {"S7", "Aufgabe 6 (S. 7)", "WM", "Th7"},
                        {"S8", "Aufgabe 7 (S. 8)", "WM", "Th8"},
                        {"AG", "Aggregatzustandsänderungen", "Th", "Th9"},
                        {"S9", "Aufgabe 8 (S. 9)", "AG", "Th9"},
                        {"S10", "Aufgabe 9 (S. 10)", "AG", "Th10"},
                        {"S11", "Aufgabe 10 (S. 11)", "AG", "Th11"},
                        {"S12", "Aufgabe 11 (S. 12)", "AG", "Th12"},
                        {"WD", "Wärmeausbreitung und Wärmedämmung", "Th", "Th13"},
                        {"S13", "Aufgabe 12 (S. 13)", "WD", "Th13"},
                        {"S14", "Aufgabe 13 (S. 14)", "WD", "Th14"},
                        {"WK", "Wärmekraftmaschinen", "Th", "Th15"},
                        {"S15", "Aufgabe 14 (S. 15)", "WK", "Th15"},
                        {"S16", "Aufgabe 15 (S. 16)", "WK", "Th16"},
                        {"S17", "Aufgabe 16 (S. 17)", "WK", "Th17"},
                        {"AT", "Abschlusstest (S. 18)", "Th", "Th18"},
                    },
                .nodeForKapitel = {},
                .expandKey = "Th",
                .nodeForSeitenIndex = {3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 20, 21, 22, 23},
                .alsoExpanded = {"WA", "WM", "AG", "WD", "WK"},
            },
        .taskPageMenus = {
            {"mnuFZ",
             "&Formelzeichen und Einheiten",
             {
                 {"mnuFZTab", "&Tabelle", nullptr}, // the page's own table overlay
                 {"mnuÜb", "&Übung", "GE1"},
                 {"mnuKreuz1", "&Kreuzworträtsel", "ThKreuz1"},
             }},
        }};
    return chrome;
}

} // namespace heat
