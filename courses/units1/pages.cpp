#include "pages.h"

#include "wexal.h"

namespace units1 {

using namespace kinds;

namespace {

// The page list: rows without leading blanks, the marker at the right end of the page's row. The
// info pages hold it in `Frame1`, the exercise pages in `Frame2`.
PageListSpec pageList(const char* frame) {
    PageListSpec s{.frame = frame,
                   .rowList = {
                       {0, "Prinzip Umrechnen", "Wexal1"},
                       {1, "Umrechnungszahlen 1", "Wexal2"},
                       {2, "Umrechnungszahlen 2", "Wexal3"},
                       {3, "Länge (Aufg. 1 -  5)", "Wexal4"},
                       {4, "Fläche (Aufg. 6 - 10)", "Wexal5"},
                       {5, "Raum (Aufg. 11 - 15)", "Wexal6"},
                       {6, "Masse (Aufg. 16 - 20)", "Wexal7"},
                       {7, "Zeit (Aufg. 21 - 25)", "Wexal8"},
                       {8, "Geld (Aufg. 26 - 30)", "Wexal9"},
                       {9, "Gemischt (Aufg. 31-40)", "Wexal10"},
                       {10, "Abschlusstest", "Wexal12"},
                   }};
    s.rowWidth = 2040;
    s.hintPlace = {120, 3000, 2055, 855};
    s.closePlace = {1320, 3540, 1095, 315};
    s.frameWidth = 2535;
    s.frameHeight = 3975;
    return s;
}

const std::vector<MenuBarEntry> kWindowMenus{
    {"mnuPr", "&Prinzip Umrechnen ansehen", "WexalPr"},
    {"mnuURZ",
     "&Umrechnungszahlen",
     nullptr,
     {{"mnuURZ1", "&Länge, Fläche, Raum", "WexalURZ1"}, {"mnuURZ2", "&Masse, Zeit, Geld", "WexalURZ2"}}},
};

const PageListChrome kChrome{pageList("Frame2"), kWindowMenus};
const PageListChrome kInfoChrome{pageList("Frame1"), kWindowMenus};

// Where a page puts the list: the marker stands at the right end of the page's row.
PageListPlace listPlace(int row, int markerTop) {
    return {.frameLeft = 9000, .frameTop = 480, .markerRow = row, .markerLeft = 2160, .markerTop = markerTop};
}

const InfoPageSet kInfoPages{"Wexal",
                             &kInfoChrome,
                             {
                                 {.page = 1,
                                  .title = "Prinzip",
                                  .captionBlanks = 100,
                                  .prev = "Steuerzentrum",
                                  .next = "Wexal2",
                                  .content = "WexalPr",
                                  .contentPlace = {840, 480, 8145, 5490},
                                  .disabledItem = "mnuPr",
                                  .list = listPlace(0, 390),
                                  .firstPage = true,
                                  .clientHeight = 8355,
                                  .border = {120, 90, 11750, 7725}},
                                 {.page = 2,
                                  .title = "Umrechnungszahlen",
                                  .captionBlanks = 81,
                                  .prev = "Wexal1",
                                  .next = "Wexal3",
                                  .content = "WexalURZ1",
                                  .contentPlace = {1320, 720, 9060, 5760},
                                  .disabledItem = "mnuURZ1",
                                  .list = listPlace(1, 630)},
                                 {.page = 3,
                                  .title = "Umrechnungszahlen",
                                  .captionBlanks = 81,
                                  .prev = "Wexal2",
                                  .next = "Wexal4",
                                  .content = "WexalURZ2",
                                  .contentPlace = {840, 720, 10305, 4980},
                                  .disabledItem = "mnuURZ2",
                                  .list = listPlace(2, 840)},
                             }};

using O = ExerciseOption;
const char* const kOther = "andere Lösung";

// A remark picture `Image2(k)` under the task over its backdrop `Shape2(k)`.
Remark remark(int task, int backWidth, int backHeight, int height, RemarkKind kind = RemarkKind::Wrong) {
    return {kind, task, {840, 5040, 9075, height}, {600, 4920, backWidth, backHeight}};
}

const HelpHint kHelpHint{" Wenn du möchtest, kannst du    hier Hilfe holen.",
                         {6000, 240, 3015, 525},
                         {{1800, 0, 1800, 480},
                          {6000, 480, 1800, 480},
                          {3720, 0, 3720, 480},
                          {3720, 0, 3600, 240},
                          {3840, 240, 3720, 0},
                          {1920, 240, 1800, 0},
                          {1680, 240, 1800, 0}}};

// What every exercise page of the course shares.
ExercisePageRow exercisePage(int page, const char* title, int blanks, const char* prev, const char* next,
                             void (*finder)(shell::CourseProgram&), int markerTop) {
    ExercisePageRow r{
        .page = page, .title = title, .captionBlanks = blanks, .prev = prev, .next = next, .finder = finder};
    r.list = listPlace(page - 1, markerTop);
    r.explanation = {7440, 4680, 4185, 2475};
    r.quitFrame = {8160, 480, 3375, 2775};
    return r;
}

ExercisePageRow page4() {
    ExercisePageRow r = exercisePage(4, "Längenmaße", 91, "Wexal3", "Wexal5", AktAufg4, 1110);
    r.tasks = {
        {{O{"0,0652 dm", 1}, O{"0,652 dm", 2}, O{"65,2 dm", 0}, O{"652 dm", 3}, O{kOther, 1}},
         {600, 1200, 9075, 2280}},
        {{O{"0,224 cm", 6}, O{"2,24 cm", 5}, O{"224 cm", 7}, O{"2240 cm", 4}, O{kOther, 4}}},
        {{O{"7,25 km", 10}, O{"72,5 km", 10}, O{"7250 km", 8}, O{"725 000 km", 11}, O{kOther, 9}}},
        {{O{"0,000 3 m", 14}, O{"3 m", 15}, O{"30 m", 15}, O{"300 m", 13}, O{kOther, 12}}},
        {{O{"450 mm", 17}, O{"45 mm", 18}, O{"4,5 mm", 18}, O{"0,045 mm", 16}, O{kOther, 16}}},
    };
    const RemarkKind R = RemarkKind::Right;
    r.remarks = {remark(0, 2175, 1095, 1005, R), remark(0, 6495, 1815, 1800),
                 remark(0, 6495, 1335, 1275),    remark(0, 6495, 1335, 1275),
                 remark(1, 6495, 1815, 1800),    remark(1, 2295, 1095, 1005, R),
                 remark(1, 6495, 1335, 1275),    remark(1, 6495, 1335, 1275),
                 remark(2, 6735, 1815, 1800),    remark(2, 6495, 1815, 1800, RemarkKind::RightOnCondition),
                 remark(2, 6735, 1335, 1275),    remark(2, 6255, 1335, 1275),
                 remark(3, 6375, 1815, 1800),    remark(3, 1935, 1095, 1005, R),
                 remark(3, 6255, 1335, 1275),    remark(3, 6735, 1335, 1275),
                 remark(4, 6375, 2055, 2070),    remark(4, 2175, 1095, 1005, R),
                 remark(4, 6375, 1575, 1545)};
    r.helpHint = kHelpHint;
    return r;
}

const ExercisePageSet kExercisePages{"Wexal", &kChrome, {page4()}};

} // namespace

const PageListChrome& chrome() {
    return kChrome;
}
const InfoPageSet& infoPages() {
    return kInfoPages;
}
const ExercisePageSet& exercisePages() {
    return kExercisePages;
}

} // namespace units1
