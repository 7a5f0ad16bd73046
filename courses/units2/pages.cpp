/*
 * Holds the contents list, menu, three information pages and seven exercise pages of part 2 as
 * data. An exercise page has tasks, and an answer option carries the zero-based index of the
 * remark to show for it, so the order of a page's remarks is part of its meaning. Several options
 * may share one remark. The page functions run once, while the constants of this file are
 * initialised in the order they are written, so helpers and shared constants must stand above the
 * sets that use them. The three functions at the end give the rest of the program read access to
 * these objects.
 */
#include "pages.h"

namespace units2 {

using namespace kinds;

namespace {

// Remark pictures stand under the task, 9075 wide, over a backdrop that frames their text.
Remark remark(RemarkKind kind, int task, int backWidth, int backHeight, int height, int left = 840) {
    // Rectangles are left, top, width, height. The picture starts 120 below the backdrop's top
    // and, with the default left of 840, 240 to the right of its edge; pages that pass 780 reduce
    // that to 180. Since the picture width is fixed, a short text is fitted through the backdrop
    // width alone.
    return {kind, task, {left, 5040, 9075, height}, {600, 4920, backWidth, backHeight}};
}
// Praise is short, so the backdrop is narrow; a page passes its own width where the text needs a
// different one, such as 2055 for task 4 of page 7.
Remark right(int task, int backWidth = 2535) {
    return remark(RemarkKind::Right, task, backWidth, 1095, 1005);
}
// On every page here this kind is reached through the option "andere Lösung": none of the printed
// values is right, and the remark has more to say than plain praise, hence the large backdrop.
Remark onCondition(int task) {
    return remark(RemarkKind::RightOnCondition, task, 6495, 1815, 1800);
}
// The two heights belong together: the backdrop must be a little higher than the picture, as in
// 1815 over 1800 or 1335 over 1275. Change both when a remark gets longer or shorter.
Remark wrong(int task, int backHeight = 1815, int height = 1800) {
    return remark(RemarkKind::Wrong, task, 6495, backHeight, height);
}

// Row numbers count from 0 and are what the pages give as markerRow, so page n marks row n - 1:
// page 4 marks row 3, "Kraft". The task ranges in the texts follow from the task counts of the
// pages; adding a task to page 4 would shift all later ranges. The menu entry "mnuURZ" has no
// window of its own because it only opens its two sub-entries.
const PageListChrome kChrome{{.rowList =
                                  {
                                      {0, "     Prinzip Umrechnen", "Wexal21"},
                                      {1, "     Umrechnungszahlen 1", "Wexal22"},
                                      {2, "     Umrechnungszahlen 2", "Wexal23"},
                                      {3, "     Kraft (Aufg. 1 -  5)", "Wexal24"},
                                      {4, "     Geschwindigkeit (Aufg. 6 - 10)", "Wexal25"},
                                      {5, "     Dichte (Aufg. 11 - 13)", "Wexal26"},
                                      {6, "     Druck (Aufg. 14 - 18)", "Wexal27"},
                                      {7, "     Arbeit und Energie (Aufg. 19 - 25)", "Wexal28"},
                                      {8, "     Leistung (Aufg. 26 - 32)", "Wexal29"},
                                      {9, "     Gemischt (Aufg. 33 - 38)", "Wexal210"},
                                      {10, "     Abschlusstest", "Wexal211"},
                                  }},
                             {
                                 {"mnuPr", "&Prinzip Umrechnen ansehen", "Wexal2Pr"},
                                 {"mnuURZ",
                                  "&Umrechnungszahlen",
                                  nullptr,
                                  {{"mnuURZ1", "&Kraft, Geschwindigkeit, Dichte, Druck", "Wexal2URZ1"},
                                   {"mnuURZ2", "&Arbeit und Energie, Leistung", "Wexal2URZ2"}}},
                             }};

// The pages form a chain through prev and next, so a new page means changing both neighbours. The
// disabled menu item is the one that would open the same content as the page already shows: page 2
// shows "Wexal2URZ1", which "mnuURZ1" opens. The content sizes equal those of the picture windows
// with the same names in program_params.cpp; only the position of "Wexal2Pr" differs.
const InfoPageSet kInfoPages{"Wexal2",
                             &kChrome,
                             {
                                 {.page = 1,
                                  .title = "Prinzip",
                                  .captionBlanks = 100,
                                  .prev = "Steuerzentrum",
                                  .next = "Wexal22",
                                  .content = "Wexal2Pr",
                                  .contentPlace = {840, 600, 8160, 5580},
                                  .disabledItem = "mnuPr",
                                  .list = {8040, 480, 0, 120, 390},
                                  .firstPage = true,
                                  .clientWidth = 11985,
                                  .clientHeight = 8355,
                                  .border = {120, 120, 11745, 7725}},
                                 {.page = 2,
                                  .title = "Umrechnungszahlen",
                                  .captionBlanks = 81,
                                  .prev = "Wexal21",
                                  .next = "Wexal23",
                                  .content = "Wexal2URZ1",
                                  .contentPlace = {360, 480, 11475, 6750},
                                  .disabledItem = "mnuURZ1",
                                  .list = {8040, 480, 1, 90, 610}},
                                 {.page = 3,
                                  .title = "Umrechnungszahlen",
                                  .captionBlanks = 81,
                                  .prev = "Wexal22",
                                  .next = "Wexal24",
                                  .content = "Wexal2URZ2",
                                  .contentPlace = {840, 840, 10515, 5250},
                                  .disabledItem = "mnuURZ2",
                                  .list = {8040, 480, 2, 90, 850}},
                             }};

using O = ExerciseOption;
// Shared by the tasks of all exercise pages, so the wording of this option is the same everywhere.
const char* const kOther = "andere Lösung";

// Differs from the usual caption by the blank at the end; pages 6 and 8 use it.
const std::vector<CaptionOverride> kAutorWithBlank{{"mnuAutor", "A&utor und Version "}};

// Read as pairs of end points, the seven lines draw two arrows pointing up, with tips at (1800, 0)
// and (3720, 0). A horizontal line at height 480 joins their shafts and runs to x = 6000, the left
// edge of the text box. Moving the box means moving that line too.
const HelpHint kHelpHint{" Wenn du möchtest, kannst du    hier Hilfe holen.",
                         {6000, 240, 3015, 525},
                         {{1800, 0, 1800, 480},
                          {6000, 480, 1800, 480},
                          {3720, 0, 3720, 480},
                          {3720, 0, 3600, 240},
                          {3840, 240, 3720, 0},
                          {1920, 240, 1800, 0},
                          {1680, 240, 1800, 0}}};

// Shows the pattern of the other pages. In the first task "2 500 N" carries index 0, and remark 0
// is right(0), so this is the right answer; "250 N" and "25 000 N" both carry 3 and share one
// wrong-answer remark. The page alone sets the help hint.
ExercisePageRow page4() {
    ExercisePageRow r{
        .page = 4, .title = "Einheiten der Kraft", .captionBlanks = 83, .prev = "Wexal23", .next = "Wexal25"};
    // A task without a rectangle keeps the default of its type; here only the first task gives
    // one.
    r.tasks = {
        {{O{"0,002 5 N", 2}, O{"250 N", 3}, O{"2 500 N", 0}, O{"25 000 N", 3}, O{kOther, 1}},
         {600, 1200, 9075, 2280}},
        {{O{"0,69 MN", 4}, O{"69 MN", 5}, O{"690 MN", 4}, O{"6 900 MN", 4}, O{kOther, 6}}},
        {{O{"0,583 kN", 9}, O{"5,83 kN", 8}, O{"58,3 kN", 8}, O{"583 000 kN", 11}, O{kOther, 10}}},
        {{O{"7,2 MN", 12}, O{"72 MN", 12}, O{"720 MN", 12}, O{"7 200 000 MN", 14}, O{kOther, 13}}},
        {{O{"0,000 05 N", 15}, O{"5 N", 17}, O{"50 N", 16}, O{"50 000 N", 17}, O{kOther, 18}}},
    };
    // Add new remarks at the end. Inserting one in the middle shifts the indexes of those behind
    // it, and the options above would then show the wrong text.
    r.remarks = {right(0),
                 wrong(0),
                 wrong(0, 1335, 1275),
                 wrong(0, 1335, 1275),
                 wrong(1, 1335, 1275),
                 right(1),
                 wrong(1),
                 wrong(1),
                 wrong(2, 1335, 1275),
                 right(2),
                 wrong(2),
                 wrong(2),
                 wrong(3),
                 onCondition(3),
                 wrong(3),
                 wrong(4),
                 right(4),
                 wrong(4, 1335, 1275),
                 wrong(4)};
    r.list = {.markerRow = 3, .markerTop = 1100};
    r.helpHint = kHelpHint;
    return r;
}

// Page 5's question pictures are wider and higher; its remarks stand a little further left.
ExercisePageRow page5() {
    ExercisePageRow r{.page = 5,
                      .title = "Einheiten der Geschwindigkeit",
                      .captionBlanks = 66,
                      .prev = "Wexal24",
                      .next = "Wexal26"};
    // Shared by four of the five tasks; the third starts 30 further right.
    const forms::Rect q{360, 1200, 9300, 2595};
    r.tasks = {
        {{O{"5 m/s", 2}, O{"13,89 m/s", 1}, O{"180 m/s", 0}, O{"500 m/s", 3}, O{kOther, 3}}, q},
        {{O{"0,04 m/s", 6}, O{"0,11 m/s", 5}, O{"1,44 m/s", 4}, O{"4 m/s", 7}, O{kOther, 7}}, q},
        {{O{"0,72 km/h", 8}, O{"2 km/h", 10}, O{"25,92 km/h", 9}, O{"72 km/h", 11}, O{kOther, 8}},
         {390, 1200, 9300, 2595}},
        {{O{"1,08 m/s", 14}, O{"38,88 m/s", 12}, O{"108 m/s", 15}, O{kOther, 13}}, q},
        {{O{"1,2 km/h", 16}, O{"3,33 km/h", 18}, O{"43,2 km/h", 17}, O{"120 km/h", 19}, O{kOther, 16}}, q},
    };
    const RemarkKind W = RemarkKind::Wrong, R = RemarkKind::Right;
    // Four remarks per task, in task order: remark 13 belongs to task 3. A remark's task must
    // match the task whose options point to it.
    const int task[20] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    for (int k = 0; k < 20; ++k) {
        // These are the indexes of the right answers: "13,89 m/s" points to 1, "0,11 m/s" to 5,
        // "25,92 km/h" to 9 and "43,2 km/h" to 17. Task 3 has no such entry, as its solution is
        // "andere Lösung" with the conditional remark 13.
        const bool isRight = k == 1 || k == 5 || k == 9 || k == 17;
        if (k == 13)
            r.remarks.push_back(remark(RemarkKind::RightOnCondition, 3, 6495, 1815, 1800, 780));
        else
            r.remarks.push_back(isRight ? remark(R, task[k], 2415, 1095, 1005, 780)
                                        : remark(W, task[k], 6495, 1815, 1800, 780));
    }
    r.list = {.markerRow = 4, .markerTop = 1330};
    return r;
}

ExercisePageRow page6() {
    ExercisePageRow r{.page = 6,
                      .title = "Einheiten der Dichte",
                      .captionBlanks = 80,
                      .prev = "Wexal25",
                      .next = "Wexal27"};
    const forms::Rect q{600, 1200, 3930, 2040};
    r.tasks = {
        {{O{"0,221 kg/dm³", 0}, O{"2,21 kg/dm³", 0}, O{"221 kg/dm³", 0}, O{"22 100 kg/dm³", 0}, O{kOther, 1}},
         {585, 1200, 4020, 2040}},
        {{O{"0,000 4 t/m³", 2}, O{"0,04 t/m³", 2}, O{"0,4 t/m³", 3}, O{"4 t/m³", 2}, O{kOther, 2}}, q},
        {{O{"0,133 g/cm³", 4}, O{"1,33 g/cm³", 4}, O{"13,3 g/cm³", 4}, O{"133 g/cm³", 5}, O{kOther, 4}}, q},
    };
    // Two remarks per task are enough here, since the wrong options of a task share one: in task 1
    // four options point to remark 2 and only "0,4 t/m³" to 3.
    r.remarks = {remark(RemarkKind::Wrong, 0, 6495, 1335, 1275, 780),
                 remark(RemarkKind::RightOnCondition, 0, 5535, 1095, 1005, 780),
                 remark(RemarkKind::Wrong, 1, 6495, 1335, 1275, 780),
                 remark(RemarkKind::Right, 1, 2415, 1095, 1005, 780),
                 remark(RemarkKind::Wrong, 2, 6495, 1335, 1275, 780),
                 remark(RemarkKind::Right, 2, 2415, 1095, 1005, 780)};
    r.list = {.markerRow = 5, .markerTop = 1570};
    r.captions = kAutorWithBlank;
    return r;
}

// Task 5 asks for 5,5 at in bar: 1 at = 0,980 665 bar, so 5,39 bar is right and bar is the
// larger unit.
ExercisePageRow page7() {
    ExercisePageRow r{.page = 7,
                      .title = "Einheiten des Drucks",
                      .captionBlanks = 79,
                      .prev = "Wexal26",
                      .next = "Wexal28"};
    r.tasks = {
        {{O{"0,002 5 Pa", 3}, O{"250 Pa", 2}, O{"2 500 Pa", 2}, O{"250 000 Pa", 1}, O{kOther, 3}}},
        {{O{"0,000 03 Pa", 7}, O{"3 Pa", 6}, O{"300 Pa", 5}, O{"3 000 Pa", 6}, O{kOther, 7}}},
        {{O{"0,025 bar", 8}, O{"0,25 bar", 9}, O{"25 bar", 8}, O{"250 bar", 8}, O{kOther, 10}}},
        {{O{"0,010 43 Pa", 13}, O{"1,043 Pa", 13}, O{"10,43 Pa", 18}, O{"1 043 000 Pa", 11}, O{kOther, 12}}},
        {{O{"5,39 bar", 15}, O{"5,61 bar", 14}, O{"550 bar", 16}, O{"5 500 bar", 16}, O{kOther, 17}}},
    };
    const RemarkKind W = RemarkKind::Wrong;
    // The last entry, index 18, belongs to task 3 although it follows the remarks of task 4; the
    // option "10,43 Pa" points to it. Sorting the list by task would break the indexes of task 4.
    r.remarks = {
        remark(W, 0, 6375, 1335, 1275),
        right(0),
        remark(W, 0, 6375, 1335, 1275),
        remark(W, 0, 6375, 1815, 1800),
        remark(W, 1, 6375, 1335, 1275),
        right(1, 2295),
        remark(W, 1, 6375, 1335, 1275),
        remark(W, 1, 6375, 1815, 1800),
        remark(W, 2, 6375, 1335, 1275),
        right(2),
        remark(W, 2, 6375, 1815, 1800),
        remark(W, 3, 6375, 1335, 1275),
        onCondition(3),
        remark(W, 3, 6495, 1815, 1800),
        remark(W, 4, 6015, 1335, 1275),
        right(4, 2055),
        remark(W, 4, 6495, 1335, 1275),
        remark(W, 4, 6495, 1815, 1875),
        remark(W, 3, 6495, 1335, 1275),
    };
    r.list = {.markerRow = 6, .markerTop = 1810};
    return r;
}

ExercisePageRow page8() {
    ExercisePageRow r{.page = 8,
                      .title = "Einheiten der Arbeit und Energie",
                      .captionBlanks = 63,
                      .prev = "Wexal27",
                      .next = "Wexal29"};
    // Seven tasks, the same number that AktAufg28 passes to the task finder; the two must change
    // together.
    r.tasks = {
        {{O{"0,24 Ws", 0}, O{"2,4 Ws", 0}, O{"240 Ws", 0}, O{"24 000 Ws", 0}, O{kOther, 1}},
         {600, 1200, 9075, 2280}},
        {{O{"0,000 7 J", 2}, O{"0,7 J", 3}, O{"7 J", 2}, O{"7 000 J", 2}, O{kOther, 2}}},
        {{O{"0,233 kJ", 4}, O{"233 kJ", 5}, O{"2 330 kJ", 5}, O{"233 000 kJ", 6}, O{kOther, 5}}},
        {{O{"0,000 06 J", 7}, O{"6 J", 10}, O{"60 J", 8}, O{"600 J", 10}, O{kOther, 9}}},
        {{O{"0,02 kWh", 12}, O{"20 kWh", 11}, O{"72 kWh", 11}, O{"2 592 kWh", 11}, O{kOther, 13}}},
        {{O{"0,001 7 kJ", 14}, O{"0,006 2 kJ", 16}, O{"6 200 kJ", 17}, O{"22 320 kJ", 15}, O{kOther, 16}}},
        {{O{"0,014 5 kJ", 18}, O{"3,46 kJ", 20}, O{"60,7 kJ", 19}, O{"14 500 kJ", 21}, O{kOther, 18}}},
    };
    const RemarkKind W = RemarkKind::Wrong, R = RemarkKind::Right;
    // Written out one by one because the backdrop sizes vary with the texts. The position of the
    // right answer varies as well: for task 2 it comes first, at index 4, for task 3 second, at
    // index 8.
    r.remarks = {
        remark(W, 0, 5775, 1335, 1275), remark(RemarkKind::RightOnCondition, 0, 6495, 1335, 1275),
        remark(W, 1, 6495, 1335, 1275), remark(R, 1, 1935, 1095, 1005),
        remark(R, 2, 2175, 1095, 1005), remark(W, 2, 5775, 1575, 1545),
        remark(W, 2, 5655, 1335, 1275), remark(W, 3, 5655, 1335, 1275),
        remark(R, 3, 1935, 1095, 1005), remark(W, 3, 5775, 1815, 1800),
        remark(W, 3, 5775, 1335, 1275), remark(W, 4, 5175, 1335, 1275),
        remark(R, 4, 2775, 1095, 1005), remark(W, 4, 6015, 1815, 1800),
        remark(W, 5, 5895, 1335, 1530), remark(R, 5, 2535, 1095, 1005),
        remark(W, 5, 5895, 1815, 1800), remark(W, 5, 5895, 1335, 1275),
        remark(W, 6, 5895, 1815, 1800), remark(R, 6, 2295, 1095, 1005),
        remark(W, 6, 5775, 1335, 1275), remark(W, 6, 5895, 1335, 1350),
    };
    r.list = {.markerRow = 7, .markerTop = 2050};
    r.captions = kAutorWithBlank;
    return r;
}

ExercisePageRow page9() {
    ExercisePageRow r{.page = 9,
                      .title = "Einheiten der Leistung",
                      .captionBlanks = 77,
                      .prev = "Wexal28",
                      .next = "Wexal210"};
    r.tasks = {
        {{O{"0,024 mW", 0}, O{"24 mW", 2}, O{"2 400 mW", 3}, O{"24 000 mW", 1}, O{kOther, 2}}},
        {{O{"0,000 4 kW", 4}, O{"4 kW", 6}, O{"400 kW", 5}, O{"400 000 kW", 6}, O{kOther, 7}}},
        {{O{"0,035 W", 8}, O{"0,35 W", 10}, O{"35 W", 10}, O{"3 500 W", 11}, O{kOther, 9}}},
        {{O{"0,035 MW", 13}, O{"0,35 MW", 12}, O{"35 MW", 14}, O{"3 500 MW", 14}, O{kOther, 14}}},
        {{O{"0,000 07 mW", 15}, O{"7 mW", 17}, O{"70 mW", 17}, O{"70 000 mW", 16}, O{kOther, 18}}},
        {{O{"0,75 kW", 19}, O{"55,2 kW", 20}, O{"101,9 kW", 21}, O{"7 500 kW", 22}, O{kOther, 22}}},
        {{O{"11 PS", 23}, O{"80,96 PS", 25}, O{"149,5 PS", 24}, O{"110 000 PS", 26}, O{kOther, 23}}},
    };
    // The table is needed because the remarks are not evenly spread: task 3 has only three, 12 to
    // 14, so remark 15 already belongs to task 4, where k / 4 would give 3.
    const int task[27] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6};
    for (int k = 0; k < 27; ++k) {
        // The numbers compared with k are remark indexes, not task numbers. Remark 9 is the
        // conditional one for "andere Lösung" of task 2; the second group holds the right answers
        // of the other six tasks, such as 24 for "149,5 PS".
        if (k == 9)
            r.remarks.push_back(onCondition(2));
        else if (k == 1 || k == 5 || k == 13 || k == 16 || k == 20 || k == 24)
            r.remarks.push_back(right(task[k]));
        else
            r.remarks.push_back(wrong(task[k], 2190, 2070));
    }
    r.list = {.markerRow = 8, .markerTop = 2290};
    return r;
}

// The last exercise page: its window is narrower, and it leads to the final test.
ExercisePageRow page10() {
    ExercisePageRow r{.page = 10,
                      .title = "Gemischte Aufgaben",
                      .captionBlanks = 78,
                      .prev = "Wexal29",
                      .next = "Wexal211"};
    // In the last task "0,42 kW" and "0,420 kW" are the same value, so both point to remark 17 and
    // count as right.
    r.tasks = {
        {{O{"0,29 kN", 1}, O{"2,9 kN", 9}, O{"29 kN", 9}, O{"290 000 kN", 0}, O{kOther, 2}},
         {600, 1200, 9075, 2280}},
        {{O{"0,15 km/h", 5}, O{"4,17 km/h", 3}, O{"54 km/h", 4}, O{"1 500 km/h", 6}, O{kOther, 5}},
         {480, 1200, 4395, 2085}},
        {{O{"0,072 g/cm³", 7}, O{"0,72 g/cm³", 7}, O{"72 g/cm³", 7}, O{"720 g/cm³", 7}, O{kOther, 8}},
         {600, 1210, 4305, 2100}},
        {{O{"0,000 03 Pa", 12}, O{"3 Pa", 11}, O{"30 Pa", 11}, O{"3 000 Pa", 10}, O{kOther, 12}}},
        {{O{"0,03 kWh", 14}, O{"30 kWh", 13}, O{"108 kWh", 13}, O{"108 000 000 kWh", 15, 1935},
          O{kOther, 15}}},
        {{O{"0,42 kW", 17}, O{"0,420 kW", 17}, O{"4,2 kW", 16}, O{"420 000 kW", 18}, O{kOther, 19}}},
    };
    // Remark 9 belongs to task 0, out of order: the options "2,9 kN" and "29 kN" point to it.
    const int task[20] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 0, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5};
    for (int k = 0; k < 20; ++k) {
        // The remarks of the tasks with compound units are narrower.
        const int left = k >= 3 && k <= 8 ? 780 : 840;
        if (k == 8)
            r.remarks.push_back(remark(RemarkKind::RightOnCondition, 2, 5535, 1095, 1005, left));
        else if (k == 1 || k == 4 || k == 10 || k == 14 || k == 17)
            r.remarks.push_back(remark(RemarkKind::Right, task[k], 2535, 1095, 1005, left));
        else
            r.remarks.push_back(remark(RemarkKind::Wrong, task[k], 6495, 1815, 1800, left));
    }
    // The list frame starts at 7920 like the quit frame set below, so the two line up in the
    // narrower window.
    r.list = {.frameLeft = 7920, .markerRow = 9, .markerTop = 2540};
    r.explanationImage = "Image4";
    r.clientWidth = 11400;
    r.border = {120, 120, 11745, 7725};
    r.quitFrame = {7920, 600, 3375, 2775};
    // Replaces the caption from kChrome on this page only, adding a blank at the end.
    r.captions = {{"mnuURZ", "&Umrechnungszahlen "}};
    return r;
}

// The pages stand in page order. The set's name followed by a page number gives the window names
// used in prev, next and the contents list, for example "Wexal2" and 10 for "Wexal210". The
// pointer to kChrome stays valid because both objects live until the program ends.
const ExercisePageSet kExercisePages{
    "Wexal2", &kChrome, {page4(), page5(), page6(), page7(), page8(), page9(), page10()}};

} // namespace

// Besides the pages here, the final test calls this to take its own copy of the list.
const PageListChrome& chrome() {
    return kChrome;
}
const InfoPageSet& infoPages() {
    return kInfoPages;
}
const ExercisePageSet& exercisePages() {
    return kExercisePages;
}

} // namespace units2
