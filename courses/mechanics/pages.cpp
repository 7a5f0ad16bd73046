/*
 * Builds the two fixed data sets of the mechanics course: the layout rows of its task pages, and
 * the contents tree with its exercise menu. Each row starts from a common helper, receives its
 * rectangles and is copied into one vector, to which two functions declared in the header add the
 * later pages. The finished vector goes into a set that is created on first request and then
 * shared read-only. Rows and tree are tied together by plain values: a row's chapter number leads
 * through an index list to a tree node, and the nodes name their target windows as text.
 */
#include "pages.h"

namespace mechanics {

using kinds::Overlay;
using kinds::TaskPageLook;
using kinds::TaskPageRow;

// Fills just the page number, the chapter and the task picture's rectangle; other fields keep the
// defaults of TaskPageRow until the caller assigns them. The chapter counts from 0 and indexes
// nodeForKapitel in chrome(): chapter 2 reads the entry 4, and the fourth tree node is "Druck".
TaskPageRow mechanicsPage(int page, int kapitel, forms::Rect image1) {
    TaskPageRow row{.page = page, .kapitel = kapitel, .image1 = image1};
    return row;
}

namespace {

// Chapter "Kraft, Masse, Dichte, Newtonsches Grundgesetz" and the first pages after it.
void pages2To7(std::vector<TaskPageRow>& pages) {
    // Rectangles are left, top, width, height. This task picture ends at 270 + 2565 = 2835, well
    // above the solutions, which start at 3600.
    TaskPageRow p2 = mechanicsPage(2, 0, {360, 270, 9075, 2565});
    p2.clientHeight = 7920;
    // A place pairs a member of TaskPageLook with a rectangle for this page alone. Here it differs
    // from the shared look in taskPages() by its height, 2700 against 2715.
    p2.places = {{&TaskPageLook::image7, {7920, 4440, 3795, 2700}}};
    p2.firstPage = true;
    // The picture's rectangle comes first, the backdrop's second. Their sizes are independent:
    // this picture is 9075 wide but its backdrop only 3015, so moving or resizing one does not
    // carry the other along.
    p2.solutions[0] = Overlay{{840, 3600, 9075, 1005}, {600, 3480, 3015, 1095}};
    p2.solutions[1] = Overlay{{840, 3600, 9075, 1035}, {600, 3480, 3015, 1095}};
    p2.solutions[2] = Overlay{{840, 3600, 9075, 1005}, {600, 3480, 3015, 1095}};
    // The members are given by position, so the third one has to be written out, as -1, to reach
    // the flag in fourth place.
    p2.tips[0] = Overlay{{840, 3600, 9075, 1515}, {600, 3480, 4815, 1575}, -1, true};
    p2.tips[1] = Overlay{{840, 3600, 9075, 2025}, {600, 3480, 5775, 2175}};
    p2.tips[2] = Overlay{{840, 3600, 9075, 1515}, {600, 3480, 4695, 1695}};
    p2.worked[0] = Overlay{{600, 3360, 9315, 3960}, {600, 3480, 6735, 2955}};
    // This overlay starts at 2160, above the task picture's lower edge at 2835, and so lies over
    // part of the task; the other two start below it.
    p2.worked[1] = Overlay{{600, 2160, 9075, 4080}, {360, 2040, 7815, 4095}};
    p2.worked[2] = Overlay{{600, 3600, 9285, 3585}, {600, 3480, 6255, 3735}};
    p2.laws = Overlay{{720, 3360, 9210, 3105}, {600, 3480, 7575, 2715}};
    // push_back stores a copy, so a field assigned to the local row after this line would not
    // reach the page.
    pages.push_back(p2);

    TaskPageRow p3 = mechanicsPage(3, 0, {180, 390, 9255, 3705});
    p3.solutions[0] = Overlay{{600, 4080, 9255, 4155}, {600, 3960, 4455, 3855}};
    p3.solutions[1] = Overlay{{840, 4440, 9075, 1515}, {600, 4320, 3375, 1575}};
    p3.solutions[2] = Overlay{{840, 4440, 9075, 1515}, {600, 4320, 4215, 1575}};
    p3.tips[0] = Overlay{{840, 4440, 9075, 2550}, {600, 4320, 4455, 2655}};
    p3.tips[1] = Overlay{{840, 4440, 9075, 2025}, {600, 4320, 4215, 2175}};
    p3.tips[2] = Overlay{{840, 4440, 9075, 2025}, {600, 4320, 5175, 2175}};
    p3.worked[0] = Overlay{{360, 6240, 1335, 615}, {240, 6120, 1695, 855}};
    p3.worked[1] = Overlay{{360, 3600, 9210, 4560}, {240, 3480, 7455, 3975}};
    p3.worked[2] = Overlay{{840, 4080, 9075, 3795}, {600, 3960, 5415, 3855}};
    p3.laws = Overlay{{600, 600, 9255, 6780}, {360, 360, 8535, 6195}};
    // The endings a, b and c of the menu names stand for worked[0], worked[1] and worked[2].
    // Greying "mnuVora" therefore goes with the small rectangle of worked[0] above, while the
    // other two calculations stay available.
    p3.disabledItems = {"mnuVora"};
    pages.push_back(p3);

    TaskPageRow p4 = mechanicsPage(4, 0, {360, 120, 9075, 3285});
    // Pages 4 to 7 widen image7 to 3810 from the shared 3795. This page also moves picture2 to
    // 840, which is 120 right of its shared place.
    p4.places = {{&TaskPageLook::image7, {7920, 4440, 3810, 2715}},
                 {&TaskPageLook::picture2, {840, 3240, 2895, 735}}};
    p4.solutions[0] = Overlay{{840, 3480, 9075, 1515}, {600, 3360, 7095, 1575}};
    p4.solutions[1] = Overlay{{840, 3480, 9075, 1005}, {600, 3360, 3015, 1095}};
    p4.solutions[2] = Overlay{{840, 3480, 9075, 3045}, {600, 3360, 7455, 3135}};
    p4.tips[0] = Overlay{{840, 3480, 9075, 1515}, {600, 3360, 7095, 1575}};
    p4.tips[1] = Overlay{{840, 3480, 9075, 2025}, {600, 3360, 6735, 2175}};
    p4.tips[2] = Overlay{{840, 3480, 9075, 1515}, {600, 3360, 6735, 1575}};
    p4.worked[0] = Overlay{{4080, 3840, 9075, 1005}, {3840, 3720, 4695, 1215}};
    p4.worked[1] = Overlay{{840, 3480, 9075, 3615}, {600, 3360, 7575, 3735}};
    p4.worked[2] = Overlay{{840, 3480, 9075, 1005}, {600, 3360, 4695, 1215}};
    p4.laws = Overlay{{840, 4200, 9075, 2355}, {600, 4080, 8055, 2445}};
    p4.disabledItems = {"mnuVora", "mnuVorc"};
    pages.push_back(p4);

    // Chapter "Reibung": no worked calculations, no laws and facts.
    TaskPageRow p5 = mechanicsPage(5, 1, {360, 120, 9075, 3540});
    p5.places = {{&TaskPageLook::image7, {7920, 4440, 3810, 2715}}};
    p5.explanationItemCaption = "&Erklärung Steuerbutton";
    p5.solutions[0] = Overlay{{840, 3720, 9075, 2025}, {600, 3600, 6375, 2055}};
    p5.solutions[1] = Overlay{{840, 3720, 9075, 1515}, {600, 3600, 7815, 1575}};
    p5.solutions[2] = Overlay{{840, 3720, 9075, 1005}, {600, 3600, 7575, 1095}};
    p5.tips[0] = Overlay{{840, 3720, 9075, 2280}, {600, 3600, 6615, 2415}};
    p5.tips[1] = Overlay{{840, 3720, 9075, 1260}, {600, 3600, 6135, 1455}};
    p5.tips[2] = Overlay{{840, 3720, 9075, 1005}, {600, 3600, 3735, 1215}};
    p5.worked[0] = Overlay{{840, 3720, 9075, 1245}, {600, 3600, 4695, 1215}};
    p5.worked[1] = Overlay{{840, 3720, 9075, 1005}, {600, 3600, 4695, 1215}};
    p5.worked[2] = Overlay{{840, 3720, 9075, 1005}, {600, 3600, 4695, 1215}};
    p5.laws = Overlay{{840, 3840, 4335, 1935}, {600, 3600, 4935, 2445}};
    // "mnuVor" greys the worked calculations as a whole instead of one by one, and "mnuGes" greys
    // the laws. The rectangles of these overlays are still filled in above.
    p5.disabledItems = {"mnuVor", "mnuGes"};
    pages.push_back(p5);

    // Chapter "Druck".
    TaskPageRow p6 = mechanicsPage(6, 2, {360, 120, 9075, 3540});
    p6.places = {{&TaskPageLook::image7, {7920, 4440, 3810, 2715}}};
    p6.solutions[0] = Overlay{{840, 3720, 9075, 2025}, {600, 3600, 7575, 2055}};
    p6.solutions[1] = Overlay{{840, 3720, 9075, 2025}, {600, 3600, 6615, 2055}};
    p6.solutions[2] = Overlay{{840, 3720, 9075, 1005}, {600, 3600, 2895, 1095}};
    p6.tips[0] = Overlay{{840, 3720, 9075, 1770}, {600, 3600, 5415, 1935}};
    p6.tips[1] = Overlay{{840, 3720, 9075, 1515}, {600, 3600, 5775, 1575}};
    p6.tips[2] = Overlay{{840, 3720, 9075, 1260}, {600, 3600, 6015, 1335}};
    p6.worked[0] = Overlay{{840, 3720, 9075, 1245}, {600, 3600, 4815, 1095}};
    p6.worked[1] = Overlay{{840, 3720, 9075, 1005}, {600, 3600, 4815, 1095}};
    p6.worked[2] = Overlay{{720, 3720, 9225, 2910}, {600, 3600, 6495, 3015}};
    p6.laws = Overlay{{720, 3720, 9180, 2940}, {600, 3600, 6495, 2445}};
    p6.disabledItems = {"mnuVora", "mnuVorb"};
    pages.push_back(p6);

    TaskPageRow p7 = mechanicsPage(7, 2, {180, 360, 9255, 4215});
    p7.places = {{&TaskPageLook::image7, {7920, 4440, 3810, 2715}}};
    // This solution begins at 3360, over the task picture that reaches down to 360 + 4215 = 4575;
    // the other two begin at 4560, about where it ends.
    p7.solutions[0] = Overlay{{540, 3360, 4245, 4080}, {360, 3240, 5055, 4455}};
    p7.solutions[1] = Overlay{{960, 4560, 9075, 1515}, {720, 4440, 3975, 1575}};
    p7.solutions[2] = Overlay{{960, 4560, 9075, 1005}, {720, 4440, 2895, 1095}};
    p7.tips[0] = Overlay{{960, 4560, 9075, 2535}, {720, 4440, 4455, 2655}};
    p7.tips[1] = Overlay{{960, 4560, 9075, 1770}, {720, 4440, 4095, 1815}};
    p7.tips[2] = Overlay{{960, 4560, 9075, 1515}, {720, 4440, 5895, 1575}};
    p7.worked[0] = Overlay{{960, 4440, 9075, 1005}, {720, 4320, 4815, 1095}};
    p7.worked[1] = Overlay{{480, 240, 9210, 9390}, {360, 840, 7695, 4575}};
    p7.worked[2] = Overlay{{360, 840, 9330, 5265}, {360, 720, 6135, 5295}};
    p7.laws = Overlay{{480, 960, 9255, 5085}, {360, 720, 8415, 4485}};
    p7.disabledItems = {"mnuVora"};
    pages.push_back(p7);
}

// The three calls share one vector and run in ascending page order, so the rows come out sorted by
// page. A new range of pages has to be called at its place in that order.
std::vector<TaskPageRow> makePages() {
    std::vector<TaskPageRow> pages;
    pages2To7(pages);
    appendPages8To16(pages);
    appendPages17To33(pages);
    return pages;
}

} // namespace

const kinds::TaskPageSet& taskPages() {
    // The local static is built by the first call, once even with several threads, and lives until
    // the program ends, so a caller may hold on to the reference. The designated initializers have
    // to follow the declaration order of the struct's members.
    static const kinds::TaskPageSet set{.windowPrefix = "Ferun_",
                                        .firstPrev = "Steuerzentrum",
                                        .captionBlanks = 147,
                                        .quitQuestion = "Label1",
                                        .rows = makePages(),
                                        .look = {.treeView1 = {360, 360, 11295, 3855},
                                                 .picture2 = {720, 3240, 2895, 735},
                                                 .command9 = {9720, 3600, 1575, 375},
                                                 .image7 = {7920, 4440, 3795, 2715}}};
    return set;
}

const kinds::CourseChrome& chrome() {
    // nodeForKapitel counts tree nodes from 1, with the root "M" as number 1. Chapter 0 gives 2,
    // "Kraft"; chapter 4 gives 6, "Bew"; the last entry gives 10, "AT". Inserting or reordering
    // nodes shifts these numbers, so the list has to change with them. The nodes also spell out
    // full window names such as "Ferun_5", which must stay in step with windowPrefix and with the
    // page that opens each chapter.
    static const kinds::CourseChrome chrome{
        .tree =
            {
                .nodes =
                    {
                        {"M", "Mechanik", nullptr, "Ferun_2"},
                        {"Kraft", "Kraft, Masse, Dichte, Newtonsches Grundgesetz (S. 2 / 3 / 4)", "M",
                         "Ferun_2"},
                        {"Reib", "Reibung (S. 5)", "M", "Ferun_5"},
                        {"Druck", "Druck (S. 6 / 7 / 8)", "M", "Ferun_6"},
                        {"KraftuE",
                         "Kraftumformende Einrichtungen (Rollen, Hebel, geneigte Ebene) und Goldene Regel "
                         "der "
                         "Mechanik (S. 9 / 10 / 11 / 12 / 13)",
                         "M", "Ferun_9"},
                        {"Bew",
                         "Gleichförmige und gleichmäßig beschleunigte Bewegung (S. 14 / 15 / 16 / 17 / 18 / "
                         "19 / "
                         "20 / 21 / 22 / 23 / 24)",
                         "M", "Ferun_14"},
                        {"Fall", "Freier Fall (S. 25)", "M", "Ferun_25"},
                        {"Träg", "Trägheitsgesetz und Wechselwirkungsgesetz (S. 26 / 27 / 28 / 29)", "M",
                         "Ferun_26"},
                        {"Arb", "Arbeit, Energie, Energieerhaltungssätze (S. 30 / 31 / 32 / 33)", "M",
                         "Ferun_30"},
                        {"AT", "Abschlusstest (S. 34)", "M", "Mech34"},
                    },
                .nodeForKapitel = {2, 3, 4, 5, 6, 7, 8, 9, 10},
                .expandKey = "M",
            },
        .taskPageMenus = {
            {"mnuFZ",
             "&Formelzeichen und Einheiten",
             {
                 {"mnuFZTab", "&Tabelle", "Tabelle"},
                 {"mnuÜb", "&Übung", "GE1"},
                 {"mnuKreuz1", "Kreuzworträtsel&1", "Mech1"},
                 {"mnuKreuz2", "Kreuzworträtsel&2", "Mech2"},
                 {"mnuKreuz3", "Kreuzworträtsel&3", "Mech3"},
             }},
        }};
    return chrome;
}

} // namespace mechanics
