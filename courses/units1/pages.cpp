/*
 * Holds the content of pages 1 to 11 of the course as constant tables: three info pages and eight
 * exercise pages, with the page list and menus they share. Each exercise page has its own
 * function, which starts from exercisePage, adds the tasks and then the remarks. Options name
 * their remark by its index in the page's remark list, so the two must be edited together. The
 * tables are built at program start and handed out by reference at the end of the file. Both page
 * sets point to a shared chrome object here instead of holding a copy.
 */
#include "pages.h"

namespace units1 {

using namespace kinds;

namespace {

// The page list: rows without leading blanks, the marker at the right end of the page's row. The
// info pages hold it in `Frame1`, the exercise pages in `Frame2`.
PageListSpec pageList(const char* frame) {
    // Each row gives its number, its text and a page name. Pages 1 to 10 sit in row page - 1,
    // while row 10 leads to Wexal12 because page 11 has no row. listPlace and the final test rely
    // on these numbers, so a row inserted here shifts what their markers point at.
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

// The targets are picture windows declared in program_params.cpp and must keep the same names. The
// second entry has nullptr as its target, since its two sub-items carry the targets.
const std::vector<MenuBarEntry> kWindowMenus{
    {"mnuPr", "&Prinzip Umrechnen ansehen", "WexalPr"},
    {"mnuURZ",
     "&Umrechnungszahlen",
     nullptr,
     {{"mnuURZ1", "&Länge, Fläche, Raum", "WexalURZ1"}, {"mnuURZ2", "&Masse, Zeit, Geld", "WexalURZ2"}}},
};

// Both objects are built from the same rows and menus and differ in the frame name alone, so a
// change in pageList reaches info and exercise pages alike.
const PageListChrome kChrome{pageList("Frame2"), kWindowMenus};
const PageListChrome kInfoChrome{pageList("Frame1"), kWindowMenus};

// Where a page puts the list: the marker stands at the right end of the page's row.
PageListPlace listPlace(int row, int markerTop) {
    // markerTop is passed in because the markers are not evenly spaced: rows 0 to 2 have 390, 630
    // and 840, steps of 240 and 210.
    return {.frameLeft = 9000, .frameTop = 480, .markerRow = row, .markerLeft = 2160, .markerTop = markerTop};
}

// The button explanation of the info pages, the same on all three.
const forms::Rect kInfoExplanation{9240, 4440, 2490, 2670};
// The pages are chained by name: page 3 has Wexal4 as next and page4() has Wexal3 as prev, so a
// page put in between needs both ends changed. disabledItem is the menu item whose target is the
// window the page already shows: page 2 has the content WexalURZ1 and the disabled item mnuURZ1.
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
                                  .explanation = kInfoExplanation,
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
                                  .list = listPlace(1, 630),
                                  .explanation = kInfoExplanation},
                                 {.page = 3,
                                  .title = "Umrechnungszahlen",
                                  .captionBlanks = 81,
                                  .prev = "Wexal2",
                                  .next = "Wexal4",
                                  .content = "WexalURZ2",
                                  .contentPlace = {840, 720, 10305, 4980},
                                  .disabledItem = "mnuURZ2",
                                  .list = listPlace(2, 840),
                                  .explanation = kInfoExplanation},
                             },
                             {8160, 480, 3375, 2775},
                             {8040, 360, 3615, 3015}};

using O = ExerciseOption;
const char* const kOther = "andere Lösung";

// A remark picture `Image2(k)` under the task over its backdrop `Shape2(k)`.
Remark remark(int task, int backWidth, int backHeight, int height, RemarkKind kind = RemarkKind::Wrong) {
    // The position is fixed and the sizes vary: the picture starts 240 to the right of and 120
    // below the backdrop's corner. Its width stays 9075 even over a backdrop of 2175, so backWidth
    // sizes the backdrop only.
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
                             int markerTop) {
    // Starts a page from the values the exercise pages have in common. A page that differs
    // overwrites fields after this call, as page8 does with the list and quit frames.
    ExercisePageRow r{.page = page, .title = title, .captionBlanks = blanks, .prev = prev, .next = next};
    // Page numbers count from 1 and rows from 0, so page 4 marks row 3, the length tasks. For page
    // 11 this gives 10, the row of the final test, which is why page11() sets its row afterwards.
    r.list = listPlace(page - 1, markerTop);
    r.explanation = {7440, 4680, 4185, 2475};
    r.quitFrame = {8160, 480, 3375, 2775};
    r.quitBackdropWidth = 3615;
    return r;
}

// Tasks are indexed from 0 within a page but numbered through the course in the texts: index t on
// page p is task 5 * (p - 4) + t + 1, so index 3 on page 5 is task 9.
ExercisePageRow page4() {
    ExercisePageRow r = exercisePage(4, "Längenmaße", 91, "Wexal3", "Wexal5", 1110);
    // The number after each text is the index of its remark, counted through the page and not per
    // task. In the first task "65,2 dm" names remark 0, the right one. In the third no listed
    // value is right, and "andere Lösung" names remark 9.
    r.tasks = {
        {{O{"0,0652 dm", 1}, O{"0,652 dm", 2}, O{"65,2 dm", 0}, O{"652 dm", 3}, O{kOther, 1}},
         {600, 1200, 9075, 2280}},
        {{O{"0,224 cm", 6}, O{"2,24 cm", 5}, O{"224 cm", 7}, O{"2240 cm", 4}, O{kOther, 4}}},
        {{O{"7,25 km", 10}, O{"72,5 km", 10}, O{"7250 km", 8}, O{"725 000 km", 11}, O{kOther, 9}}},
        {{O{"0,000 3 m", 14}, O{"3 m", 15}, O{"30 m", 15}, O{"300 m", 13}, O{kOther, 12}}},
        {{O{"450 mm", 17}, O{"45 mm", 18}, O{"4,5 mm", 18}, O{"0,045 mm", 16}, O{kOther, 16}}},
    };
    const RemarkKind R = RemarkKind::Right;
    // Neither helper below would give this list: the first task's right remark is 0 instead of 1,
    // and remark 9 is RightOnCondition with a backdrop 1815 high, which remarks() would take as
    // Wrong.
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

// The remarks of a page from their sizes (backdrop width, backdrop height, picture height) and the
// task each belongs to. A short remark of one line is the right answer's; a longer one of a single
// line says the learner's own result was right if it is the solution.
struct Size {
    int task, width, height, picture;
};
// The result keeps the order of the entries, and options find their remark by that position. Pages
// that break the size pattern correct single kinds by index after the call, so an inserted entry
// shifts those corrections as well as the options' numbers.
std::vector<Remark> remarks(std::initializer_list<Size> sizes) {
    std::vector<Remark> out;
    for (const Size& z : sizes) {
        // A backdrop height other than 1095 gives Wrong, whatever the width. At 1095 a width below
        // 3000 gives Right, such as 2295 on page 5, and a larger one gives RightOnCondition, such
        // as 5895 on page 10. The picture height plays no part.
        const RemarkKind kind = z.height != 1095 ? RemarkKind::Wrong
                                : z.width < 3000 ? RemarkKind::Right
                                                 : RemarkKind::RightOnCondition;
        out.push_back(remark(z.task, z.width, z.height, z.picture, kind));
    }
    return out;
}

// Pages whose remark sizes follow their content alone: remark 4t + 1 is task t's right one (shown
// on "andere Lösung" alone: right if the learner's result is the solution), the others wrong.
std::vector<Remark> uniformRemarks(const ExercisePageRow& r) {
    // Four remarks for each of the first four tasks and three, 16 to 18, for the last make 19.
    // r.tasks must already hold five tasks with at least four options each, because their remark
    // numbers are read below.
    std::vector<Remark> out(19);
    for (int t = 0; t < 5; ++t) {
        const int last = t == 4 ? 18 : 4 * t + 3;
        for (int k = 4 * t; k <= last; ++k)
            out[k] = remark(t, 6495, 1815, 1800);
        // Looks whether one of the first four options names remark 4t + 1. On page 6 "1,5 l" names
        // 9 = 4 * 2 + 1, so that remark becomes Right. When none does, it becomes RightOnCondition
        // with the wider backdrop of 5535.
        bool onlyOther = true;
        for (int o = 0; o < 4; ++o)
            if (r.tasks[t].options[o].remark == 4 * t + 1) onlyOther = false;
        // Replaces the Wrong entry that the loop above put here, so it has to come after it.
        out[4 * t + 1] = onlyOther ? remark(t, 5535, 1095, 1005, RemarkKind::RightOnCondition)
                                   : remark(t, 2295, 1095, 1005, RemarkKind::Right);
    }
    return out;
}

ExercisePageRow page5() {
    ExercisePageRow r = exercisePage(5, "Flächenmaße", 90, "Wexal4", "Wexal6", 1320);
    r.tasks = {
        {{O{"0,24 cm²", 2}, O{"2,4 cm²", 0}, O{"240 cm²", 3}, O{"2400 cm²", 1}, O{kOther, 0}},
         {600, 1200, 9075, 2280}},
        {{O{"0,017 m²", 6}, O{"0,17 m²", 4}, O{"17 m²", 7}, O{"170 m²", 5}, O{kOther, 4}}},
        {{O{"5 cm²", 10}, O{"50 cm²", 9}, O{"500 cm²", 10}, O{"500 000 cm²", 11}, O{kOther, 8}}},
        {{O{"0,000 7 m²", 14}, O{"0,007 m²", 12}, O{"7 m²", 15}, O{"70 m²", 15}, O{kOther, 13}}},
        {{O{"0,19 ha", 17}, O{"1,9 ha", 18}, O{"19 ha", 18}, O{"190 000 ha", 16}, O{kOther, 16}}},
    };
    r.remarks = remarks({{0, 6615, 1815, 1800},
                         {0, 2295, 1095, 1005},
                         {0, 6495, 1335, 1275},
                         {0, 6255, 1335, 1275},
                         {1, 6615, 1815, 1800},
                         {1, 1935, 1095, 1005},
                         {1, 6135, 1335, 1275},
                         {1, 6615, 1335, 1275},
                         {2, 6615, 1815, 1800},
                         {2, 2295, 1095, 1005},
                         {2, 6255, 1335, 1275},
                         {2, 6615, 1335, 1275},
                         {3, 6615, 2055, 2070},
                         {3, 6735, 2055, 2070},
                         {3, 6255, 1335, 1275},
                         {3, 6615, 1575, 1545},
                         {4, 6495, 2055, 2070},
                         {4, 2175, 1095, 1005},
                         {4, 6495, 1575, 1545}});
    // Task 9's right remark is a longer one.
    r.remarks[12].kind = RemarkKind::Right;
    return r;
}

ExercisePageRow page6() {
    ExercisePageRow r = exercisePage(6, "Raum- und Hohlmaße", 79, "Wexal5", "Wexal7", 1590);
    r.tasks = {
        {{O{"0,000 4 mm³", 2}, O{"0,04 mm³", 0}, O{"40 mm³", 3}, O{"400 mm³", 1}, O{kOther, 0}},
         {600, 1200, 9075, 2280}},
        {{O{"0,0194 dm³", 6}, O{"0,194 dm³", 4}, O{"1940 dm³", 7}, O{"19 400 dm³", 5}, O{kOther, 4}}},
        {{O{"0,15 l", 11}, O{"1,5 l", 9}, O{"15 l", 11}, O{"1 500 000 l", 10}, O{kOther, 8}}},
        {{O{"0,0022 l", 14}, O{"2,2 l", 15}, O{"22 l", 13}, O{"220 l", 15}, O{kOther, 12}}},
        {{O{"0,017 m³", 17}, O{"0,17 m³", 18}, O{"17 m³", 18}, O{"17 000 m³", 18}, O{kOther, 16}}},
    };
    // Has to follow the tasks, whose remark numbers it reads. Each task here has a listed value
    // that names its remark 4t + 1, so this page gets five Right remarks and no RightOnCondition.
    r.remarks = uniformRemarks(r);
    r.captions = {{"mnuAutor", "A&utor und Version "}};
    return r;
}

ExercisePageRow page7() {
    ExercisePageRow r = exercisePage(7, "Einheiten der Masse", 80, "Wexal6", "Wexal8", 1815);
    r.tasks = {
        {{O{"0,67 kg", 3}, O{"6,7 kg", 3}, O{"6 700 kg", 0}, O{"67 000 kg", 2}, O{kOther, 1}},
         {600, 1200, 9075, 2280}},
        {{O{"0,096 dt", 4}, O{"0,96 dt", 6}, O{"96 dt", 5}, O{"960 dt", 7}, O{kOther, 4}}},
        {{O{"0,366 t", 9}, O{"3,66 t", 11}, O{"36,6 t", 11}, O{"366 000 t", 10}, O{kOther, 8}}},
        {{O{"0,042 dt", 15}, O{"0,42 dt", 13}, O{"420 dt", 12}, O{"4 200 dt", 14}, O{kOther, 12}}},
        {{O{"0,000 3 g", 16}, O{"300 g", 18}, O{"3000 g", 18}, O{"300 000 g", 17}, O{kOther, 16}}},
    };
    // The first task's listed values name 3, 3, 0 and 2, and only "andere Lösung" names 1, so
    // remark 1 comes back as RightOnCondition. The two corrections must stay after this call,
    // which replaces the whole list.
    r.remarks = uniformRemarks(r);
    // Task 16: "6 700 kg" is right; "andere Lösung" shows a remark of its own that says wrong.
    r.remarks[0] = remark(0, 2295, 1095, 1005, RemarkKind::Right);
    r.remarks[1] = remark(0, 6495, 1815, 1800);
    return r;
}

// Pages 8 and 9 ask four options a task; their frames are lower.
ExercisePageRow page8() {
    ExercisePageRow r = exercisePage(8, "Einheiten der Zeit", 84, "Wexal7", "Wexal9", 2070);
    // Each task has two remarks, 2t for wrong answers and 2t + 1 for the right one: in the third
    // task "480 s" names 5 and the other options share 4.
    r.tasks = {
        {{O{"3 h", 0}, O{"5 h", 1}, O{"30 h", 0}, O{kOther, 0}}, {600, 1200, 9075, 2280}},
        {{O{"1 h 70 min", 2}, O{"2 h 50 min", 3}, O{"17 h", 2}, O{kOther, 2}}},
        {{O{"0,8 s", 4}, O{"48 s", 4}, O{"480 s", 5}, O{kOther, 4}}},
        {{O{"25 h", 6}, O{"60 h", 7}, O{"150 h", 6}, O{kOther, 6}}},
        {{O{"6 min 10 s", 8}, O{"10 min 10 s", 9}, O{"61 min", 8}, O{kOther, 8}}},
    };
    r.remarks = remarks({{0, 5535, 1335, 1275},
                         {0, 1815, 1095, 1005},
                         {1, 5535, 1335, 1275},
                         {1, 2535, 1095, 1005},
                         {2, 5535, 1335, 1275},
                         {2, 1695, 1095, 1005},
                         {3, 5535, 1335, 1305},
                         {3, 1575, 1095, 1005},
                         {4, 5535, 1335, 1275},
                         {4, 2295, 1095, 1005}});
    r.frameHeight = 2535;
    // The list and the quit frame both stand 120 further left than on the other exercise pages:
    // 8880 for 9000 and 8040 for 8160.
    r.list.frameLeft = 8880;
    r.quitFrame = {8040, 480, 3375, 2775};
    r.border = {120, 120, 11745, 7725};
    r.captions = {{"mnuAutor", "A&utor und Version "}};
    return r;
}

// Four answers shown as pictures beside caption-less options: answering covers them.
ExerciseTask pictureTask(std::vector<int> remarkOf, const char* array, std::vector<forms::Rect> places,
                         int cover, forms::Rect coverPlace, const forms::Rect& question,
                         int narrowOption = -1) {
    // The number of options follows remarkOf, four on page 9 and five on page 10, and places needs
    // one rectangle for each of them in the same order.
    ExerciseTask t;
    // The caption is a single blank because the answer is a picture. narrowOption counts from 0;
    // its default of -1 matches no option, so each gets 255, while the 2 passed on page 9 gives
    // the third option 195.
    for (int i = 0; i < int(remarkOf.size()); ++i)
        t.options.push_back(O{" ", remarkOf[i], i == narrowOption ? 195 : 255});
    t.question = question;
    // The covers share the name Image11, so the picture tasks of a page need different cover
    // indexes, as 0, 1 and 2 on page 9.
    t.choices = ChoicePictures{.array = array,
                               .places = std::move(places),
                               .lockedByAnswer = true,
                               .cover = "Image11",
                               .coverIndex = cover,
                               .coverPlace = coverPlace};
    return t;
}

ExercisePageRow page9() {
    ExercisePageRow r = exercisePage(9, "Einheiten des Geldes", 79, "Wexal8", "Wexal10", 2310);
    r.frameHeight = 2535;
    const forms::Rect q{600, 1200, 9075, 4005};
    r.tasks = {
        {{O{"1,33 Ct", 2}, O{"1 330 Ct", 3}, O{"13 300 Ct", 1}, O{kOther, 0}}, q},
        {{O{"8,6 Ct", 6}, O{"86 Ct", 5}, O{"860 Ct", 6}, O{kOther, 4}}, q},
        pictureTask(
            {8, 10, 9, 7}, "Image4",
            {{480, 930, 1110, 345}, {480, 1290, 1215, 300}, {480, 1680, 1605, 300}, {480, 2040, 1485, 315}},
            0, {480, 930, 1620, 1395}, q, 2),
        pictureTask(
            {11, 12, 11, 11}, "Image5",
            {{480, 930, 1440, 285}, {480, 1290, 1290, 300}, {480, 1650, 1260, 315}, {480, 2040, 1485, 315}},
            1, {480, 930, 1515, 1440}, q),
        pictureTask(
            {14, 16, 15, 13}, "Image6",
            {{480, 950, 1260, 270}, {510, 1300, 1140, 300}, {480, 1650, 1230, 300}, {480, 2040, 1485, 315}},
            2, {480, 930, 1515, 1425}, q),
    };
    // The tasks have 4, 3, 4, 2 and 4 remarks, 17 in all. Entries 11 and 12 are 1095 high and 4335
    // and 3615 wide, so both come out as RightOnCondition and both need the corrections below.
    r.remarks = remarks({{0, 6135, 1815, 1800},
                         {0, 2895, 1095, 1005},
                         {0, 6135, 1335, 1275},
                         {0, 6255, 1335, 1275},
                         {1, 6855, 1815, 1800},
                         {1, 2535, 1095, 1005},
                         {1, 6615, 1335, 1275},
                         {2, 6255, 1815, 1800},
                         {2, 2655, 1095, 1005},
                         {2, 6135, 1335, 1275},
                         {2, 6255, 1335, 1275},
                         {3, 4335, 1095, 1005},
                         {3, 3615, 1095, 1005},
                         {4, 6255, 1815, 1800},
                         {4, 2415, 1095, 1005},
                         {4, 6135, 1335, 1275},
                         {4, 6255, 1335, 1275}});
    // Task 29: the one picture with a remark of its own is the right one.
    r.remarks[11].kind = RemarkKind::Wrong;
    r.remarks[12].kind = RemarkKind::Right;
    return r;
}

ExercisePageRow page10() {
    ExercisePageRow r = exercisePage(10, "Gemischte Aufgaben", 79, "Wexal9", "Wexal11", 2550);
    ExerciseTask pictures = pictureTask({11, 13, 10, 12, 10}, "Image5",
                                        {{480, 930, 1335, 330},
                                         {480, 1290, 1140, 300},
                                         {480, 1680, 1245, 300},
                                         {480, 2040, 1380, 300},
                                         {480, 2400, 1560, 330}},
                                        0, {490, 945, 1530, 1755}, {600, 1200, 9075, 4005});
    r.tasks = {
        {{O{"0,003 t", 3}, O{"0,03 t", 1}, O{"3 t", 2}, O{"30 t", 0, 1935}, O{kOther, 0}},
         {600, 1200, 9075, 2280}},
        {{O{"5,3 h", 4}, O{"53 h", 18}, O{"123 h", 5}, O{"303 h", 18, 1935}, O{kOther, 4}}},
        {{O{"0,16 m", 9}, O{"1,6 m", 9}, O{"160 m", 6}, O{"16 000 m", 8, 1935}, O{kOther, 7}}},
        pictures,
        {{O{"0,007 cm²", 16}, O{"7 cm²", 17}, O{"70 cm²", 15}, O{"700 cm²", 17, 1935}, O{kOther, 14}}},
    };
    // Remark 18 stands last but belongs to the second task, where "53 h" and "303 h" name it; the
    // task number in the entry decides, not the position. A remark added at the end like this
    // leaves the other indexes alone. Remark 7, 5895 wide and 1095 high, becomes RightOnCondition,
    // and only "andere Lösung" names it.
    r.remarks = remarks({{0, 6495, 1815, 1800},
                         {0, 1815, 1095, 1005},
                         {0, 6015, 1335, 1275},
                         {0, 6495, 1335, 1275},
                         {1, 6495, 2055, 2070},
                         {1, 1935, 1095, 1005},
                         {2, 6375, 1815, 1800},
                         {2, 5895, 1095, 1005},
                         {2, 6375, 1335, 1275},
                         {2, 6375, 1335, 1275},
                         {3, 6255, 1815, 1800},
                         {3, 2535, 1095, 1005},
                         {3, 6135, 1335, 1275},
                         {3, 6255, 1335, 1275},
                         {4, 6615, 1815, 1800},
                         {4, 2055, 1095, 1005},
                         {4, 6495, 1335, 1275},
                         {4, 6495, 1335, 1350},
                         {1, 6495, 1575, 1545}});
    r.explanationImage = "Image4";
    r.captions = {{"mnuURZ", "&Umrechnungszahlen "}};
    return r;
}

// The second page of mixed tasks has no row of its own: its list marks row 9 as page 10 does.
ExercisePageRow page11() {
    ExercisePageRow r = exercisePage(11, "Gemischte Aufgaben", 79, "Wexal10", "Wexal12", 2550);
    // Has to follow exercisePage, which has set 11 - 1 = 10.
    r.list.markerRow = 9;
    r.tasks = {
        {{O{"7 min", 1}, O{"7 h", 3}, O{"42 min", 2}, O{"25 200 min", 4, 1935}, O{kOther, 0}},
         {600, 1200, 9075, 2280}},
        {{O{"0,003 6 dm³", 7}, O{"0,36 cm³", 5}, O{"3 600 cm³", 8}, O{"3 600 dm³", 6, 1935}, O{kOther, 5}}},
        {{O{"0,017 kg", 11}, O{"170 kg", 12}, O{"17 000 kg", 13}, O{"17 000 mg", 10, 1935}, O{kOther, 9}}},
        {{O{"4 m²", 17}, O{"4 a", 15}, O{"40 m²", 16}, O{"40 a", 18, 1935}, O{kOther, 14}}},
        {{O{"1 h 30 min", 20}, O{"1,5 h", 20}, O{"1 d 30 min", 21}, O{"1,5 d", 21, 1935}, O{kOther, 19}}},
    };
    // Entries 3, 8, 13, 17, 20 and 21 are 1095 high and more than 3000 wide, so remarks() makes
    // them RightOnCondition. All six are corrected below, and the page ends with no conditional
    // remark.
    r.remarks =
        remarks({{0, 6255, 2055, 2070}, {0, 1815, 1095, 1005}, {0, 6255, 1815, 1800}, {0, 3855, 1095, 1035},
                 {0, 6375, 1575, 1530}, {1, 6375, 2055, 2070}, {1, 2295, 1095, 1005}, {1, 6375, 1335, 1275},
                 {1, 3975, 1095, 1035}, {2, 6375, 2055, 2070}, {2, 2055, 1095, 1005}, {2, 6255, 1575, 1545},
                 {2, 6375, 1575, 1545}, {2, 3855, 1095, 1035}, {3, 6255, 2055, 2070}, {3, 1695, 1095, 1005},
                 {3, 6255, 1575, 1545}, {3, 4095, 1095, 1035}, {3, 6255, 1335, 1275}, {4, 6255, 2055, 2070},
                 {4, 4455, 1095, 1005}, {4, 5295, 1095, 1035}});
    // On this page the longer one-line remarks are short wrong-answer remarks, but for the one
    // that both right answers of task 40 show.
    for (int k : {3, 8, 13, 17, 21})
        r.remarks[k].kind = RemarkKind::Wrong;
    r.remarks[20].kind = RemarkKind::Right;
    return r;
}

// Page 12 is not in this set: it is the final test in exam_content.cpp, whose prevPage Wexal11
// must stay in step with the next of page 11.
const ExercisePageSet kExercisePages{
    "Wexal", &kChrome, {page4(), page5(), page6(), page7(), page8(), page9(), page10(), page11()}};

} // namespace

// This is the variant with Frame2. The final test copies its page list, while the info pages use
// kInfoChrome.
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
