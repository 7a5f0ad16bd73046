/*
 * Builds the two tables that describe the course's task pages and its navigation, each once on
 * first request and then shared by reference for the rest of the run. The page table starts with
 * page 2, made here, and takes the later pages from two append functions. The kapitel number in a
 * page row links the tables, as it selects an entry of nodeForKapitel.
 */
#include "pages.h"

namespace electricity {

namespace {

using kinds::Overlay;
using kinds::TaskPageLook;
using kinds::TaskPageRow;

std::vector<TaskPageRow> makePages() {
    std::vector<TaskPageRow> pages;

    TaskPageRow p2{.page = 2, .kapitel = 0, .clientHeight = 7920, .image1 = {360, 360, 9075, 4065}};
    // An Overlay holds the picture's rectangle and then its backdrop's, as left, top, width and
    // height. This backdrop starts at 4440, just below the task picture, which ends at 360 + 4065
    // = 4425.
    p2.solutions[0] = Overlay{{840, 4560, 9075, 1260}, {600, 4440, 3375, 1335}};
    p2.solutions[1] = Overlay{{840, 4560, 9075, 1035}, {600, 4440, 3375, 1095}};
    p2.solutions[2] = Overlay{{840, 4560, 9075, 1005}, {600, 4440, 3375, 1095}};
    p2.tips[0] = Overlay{{840, 4560, 9075, 2280}, {600, 4440, 5295, 2415}};
    p2.tips[1] = Overlay{{840, 4560, 9075, 2775}, {600, 4440, 4815, 2775}};
    p2.tips[2] = Overlay{{840, 4560, 9075, 2295}, {600, 4440, 4695, 2295}};
    p2.worked[0] = Overlay{{720, 4560, 9240, 2685}, {600, 4440, 6015, 2835}};
    p2.worked[1] = Overlay{{720, 3360, 9075, 3945}, {480, 3240, 5535, 3855}};
    p2.worked[2] = Overlay{{840, 4320, 9075, 2880}, {600, 4080, 5535, 2895}};
    p2.laws = Overlay{{480, 3420, 7020, 3750}, {360, 3360, 7245, 3915}};
    p2.places = {{&TaskPageLook::picture2, {840, 3000, 2895, 735}}};
    p2.firstPage = true;
    p2.explanationInFront = false;
    pages.push_back(p2);

    // These two calls must stay in this order to keep the pages ascending.
    appendPages3To18(pages);
    appendPages19To33(pages);
    return pages;
}

} // namespace

const kinds::TaskPageSet& taskPages() {
    static const kinds::TaskPageSet set{
        .windowPrefix = "Dalo_", .firstPrev = "Steuerzentrum", .captionBlanks = 135, .rows = makePages()};
    return set;
}

const kinds::CourseChrome& chrome() {
    // The entries of nodeForKapitel count the nodes from 1: kapitel 0 gives 2, the node "Gleich",
    // and the sixth entry gives 7, "AT". A node added in the middle shifts these numbers.
    static const kinds::CourseChrome chrome{
        .tree =
            {
                .nodes =
                    {
                        {"E", "Elektrizitätslehre", nullptr, "Dalo_2"},
                        {"Gleich", "Gesetze im Gleichstromkreis (S. 2 / 3 / 4 / 5 / 6 / 7)", "E", "Dalo_2"},
                        {"Schalt", "Reihen- und Parallelschaltung (S. 8 / 9 / 10 / 11 / 12 / 13 / 14 / 15)",
                         "E", "Dalo_8"},
                        {"Ind", "Induktion und Transformator (S. 16 / 17 / 18 / 19 / 20 / 21 / 22 / 23)", "E",
                         "Dalo_16"},
                        {"Leit", "Elektrische Leitungsvorgänge (S. 24 / 25 / 26 / 27 / 28 / 29)", "E",
                         "Dalo_24"},
                        {"Versch", "Aufgaben aus mehreren Bereichen (S. 30 / 31 / 32 / 33)", "E", "Dalo_30"},
                        {"AT", "Abschlusstest (S. 34)", "E", "Dalo_34"},
                    },
                .nodeForKapitel = {2, 3, 4, 5, 6, 7},
                .expandKey = "E",
            },
        .taskPageMenus = {
            {"mnuFZ",
             "&Formelzeichen und Einheiten",
             {
                 {"mnuFZTab", "&Tabelle", "Tabelle"},
                 {"mnuÜb", "&Übung", "GE1"},
                 {"mnuKreuz1", "Kreuzworträtsel&1", "Elek1"},
                 {"mnuKreuz2", "Kreuzworträtsel&2", "Elek2"},
             }},
        }};
    return chrome;
}

} // namespace electricity
