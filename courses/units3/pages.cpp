#include "pages.h"

#include <string>

namespace units3 {

using namespace kinds;

namespace {

// Row 8 takes two lines, so the last two rows stand one row lower.
const PageListChrome kChrome{
    {.rowList =
         {
             {0, "     Prinzip Umrechnen", "Wexal31"},
             {1, "     Umrechnungszahlen 1", "Wexal32"},
             {2, "     Umrechnungszahlen 2", "Wexal33"},
             {3, "     Spannung (Aufg. 1 -  5)", "Wexal34"},
             {4, "     Stromstärke (Aufg. 6 - 10)", "Wexal35"},
             {5, "     Widerstand (Aufg. 11 - 15)", "Wexal36"},
             {6, "     Leistung (Aufg. 16 - 20)", "Wexal37"},
             {7, "     Arbeit und Energie (Aufg. 21 - 25)", "Wexal38"},
             {8, "     Wärmemenge, Wärmeenergie,                     Temperatur (Aufg. 26 - 30)", "Wexal39",
              2},
             {9, "     Gemischt (Aufg. 31 - 35)", "Wexal310", 1, 2760},
             {10, "     Abschlusstest", "Wexal311", 1, 3000},
         },
     .hintPlace = {240, 3360, 1920, 615}},
    {
        {"mnuPr", "&Prinzip Umrechnen ansehen", "Wexal3Pr"},
        {"mnuURZ",
         "&Umrechnungszahlen",
         nullptr,
         {{"mnuURZ1", "&Spannung, Stromstärke, Widerstand, Leistung, Arbeit und Energie", "Wexal3URZ1"},
          {"mnuURZ2", "&Temperatur, Wärmemenge und Wärmeenergie", "Wexal3URZ2"}}},
    }};

const forms::Rect kInfoExplanation{9240, 4440, 2460, 2685};

const InfoPageSet kInfoPages{"Wexal3",
                             &kChrome,
                             {
                                 {.page = 1,
                                  .title = "Prinzip",
                                  .captionBlanks = 100,
                                  .prev = "Steuerzentrum",
                                  .next = "Wexal32",
                                  .content = "Wexal3Pr",
                                  .contentPlace = {840, 720, 8055, 5445},
                                  .disabledItem = "mnuPr",
                                  .list = {8040, 480, 0, 120, 390},
                                  .firstPage = true,
                                  .explanation = kInfoExplanation,
                                  .clientWidth = 11400,
                                  .clientHeight = 8355,
                                  .border = {120, 120, 11745, 7725}},
                                 {.page = 2,
                                  .title = "Umrechnungszahlen",
                                  .captionBlanks = 81,
                                  .prev = "Wexal31",
                                  .next = "Wexal33",
                                  .content = "Wexal3URZ1",
                                  .contentPlace = {240, 240, 11430, 7560},
                                  .disabledItem = "mnuURZ1",
                                  .list = {8040, 480, 1, 120, 615},
                                  .explanation = kInfoExplanation},
                                 {.page = 3,
                                  .title = "Umrechnungszahlen",
                                  .captionBlanks = 81,
                                  .prev = "Wexal32",
                                  .next = "Wexal34",
                                  .content = "Wexal3URZ2",
                                  .contentPlace = {600, 240, 10605, 7485},
                                  .disabledItem = "mnuURZ2",
                                  .list = {8040, 480, 2, 120, 855},
                                  .explanation = kInfoExplanation},
                             }};

using O = ExerciseOption;
const char* const kOther = "andere Lösung";
// Long captions with "Ohm" need a wider option.
const int kWide = 1935;

// The remarks of a page in their order: 'R' right, '*' right on condition, 'F' wrong; `firsts`
// holds the first remark of each task after the first.
std::vector<Remark> remarks(const std::string& forms, std::vector<int> firsts) {
    std::vector<Remark> out;
    int task = 0;
    for (int r = 0; r < int(forms.size()); ++r) {
        while (task < int(firsts.size()) && r >= firsts[size_t(task)])
            ++task;
        switch (forms[size_t(r)]) {
        case 'R':
            out.push_back({RemarkKind::Right, task, {840, 5040, 9075, 1005}, {600, 4920, 2535, 1095}});
            break;
        case '*':
            out.push_back(
                {RemarkKind::RightOnCondition, task, {840, 5040, 9075, 1800}, {600, 4920, 6495, 1815}});
            break;
        default:
            out.push_back({RemarkKind::Wrong, task, {840, 5040, 9075, 1800}, {600, 4920, 6495, 1815}});
        }
    }
    return out;
}

ExercisePageRow exercisePage(int page, const char* title, int blanks) {
    static const char* const names[] = {"",        "",        "",        "Wexal33", "Wexal34",  "Wexal35",
                                        "Wexal36", "Wexal37", "Wexal38", "Wexal39", "Wexal310", "Wexal311"};
    ExercisePageRow r{.page = page,
                      .title = title,
                      .captionBlanks = blanks,
                      .prev = names[page - 1],
                      .next = names[page + 1]};
    r.explanation = {7440, 4680, 4215, 2505};
    r.list = {.markerRow = page - 1, .markerLeft = 120};
    return r;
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

ExercisePageRow page4() {
    ExercisePageRow r = exercisePage(4, "Einheiten der Spannung", 75);
    r.tasks = {
        {{O{"0,0435 mV", 0}, O{"0,435 mV", 2}, O{"435 mV", 3}, O{"43 500 mV", 1}, O{kOther, 2}},
         {600, 1200, 9075, 2280}},
        {{O{"3,5 V", 5}, O{"35 V", 4}, O{"350 V", 4}, O{"3 500 000 V", 6}, O{kOther, 7}}},
        {{O{"0,013 V", 8}, O{"0,13 V", 10}, O{"130 V", 11}, O{"1 300 V", 11}, O{kOther, 9}}},
        {{O{"0,04 kV", 13}, O{"0,040 kV", 13}, O{"0,4 kV", 12}, O{"40 000 kV", 14}, O{kOther, 15}}},
        {{O{"0,000 05 mV", 16}, O{"50 mV", 18}, O{"5 000 mV", 18}, O{"50 000 mV", 17}, O{kOther, 19}}},
    };
    r.remarks = remarks("FRFFFRFFF*FFFRFFFRFF", {4, 8, 12, 16});
    r.list.markerTop = 1095;
    r.helpHint = kHelpHint;
    return r;
}

ExercisePageRow page5() {
    ExercisePageRow r = exercisePage(5, "Einheiten der Stromstärke", 73);
    r.tasks = {
        {{O{"0,005 mA", 0}, O{"5 mA", 1}, O{"500 mA", 0}, O{"5 000 000 mA", 2}, O{kOther, 3}},
         {600, 1200, 9075, 2280}},
        {{O{"0,002 36 mA", 4}, O{"236 mA", 6}, O{"2 360 mA", 5}, O{"2 360 000 mA", 6}, O{kOther, 7}}},
        {{O{"0,000 02 µA", 8}, O{"2 µA", 10}, O{"20 µA", 10}, O{"200 µA", 10}, O{kOther, 9}}},
        {{O{"0,333 A", 12}, O{"3,33 A", 11}, O{"333 000 A", 13}, O{"333 000 000 A", 14}, O{kOther, 14}}},
        {{O{"0,000 3 µA", 15}, O{"0,003 µA", 17}, O{"3 µA", 18}, O{"300 µA", 16}, O{kOther, 17}}},
    };
    r.remarks = remarks("FRFFFRFFF*FFRFFFRFF", {4, 8, 11, 15});
    r.list.markerTop = 1335;
    return r;
}

ExercisePageRow page6() {
    ExercisePageRow r = exercisePage(6, "Einheiten des Widerstandes", 70);
    const forms::Rect q{600, 1200, 9075, 2055};
    r.tasks = {
        {{O{"0,014 37 Ohm", 0}, O{"1 437 Ohm", 2}, O{"14 370 Ohm", 1}, O{"14 370 000 Ohm", 2, kWide},
          O{kOther, 3}},
         {600, 1200, 9075, 2310}},
        {{O{"0,927 kOhm", 5}, O{"9,27 kOhm", 4}, O{"92 700 kOhm", 6}, O{"927 000 kOhm", 7}, O{kOther, 6}}, q},
        {{O{"0,000 169 kOhm", 8, kWide}, O{"16,9 kOhm", 10}, O{"169 kOhm", 9}, O{"169 000 kOhm", 10},
          O{kOther, 11}},
         q},
        {{O{"0,005 695 MOhm", 12, kWide}, O{"5,695 MOhm", 13}, O{"56,95 MOhm", 12},
          O{"5 695 000 MOhm", 14, kWide}, O{kOther, 15}},
         q},
        {{O{"0,014 6 MOhm", 17}, O{"14,6 MOhm", 16}, O{"146 MOhm", 16}, O{"14 600 000 MOhm", 18, kWide},
          O{kOther, 18}},
         q},
    };
    r.remarks = remarks("FRFFFRFFFRFFFRFFFRF", {4, 8, 12, 16});
    r.list.markerTop = 1575;
    return r;
}

ExercisePageRow page7() {
    ExercisePageRow r = exercisePage(7, "Einheiten der Leistung", 77);
    r.tasks = {
        {{O{"0,000 14 kW", 0}, O{"0,014 kW", 2}, O{"1 400 kW", 3}, O{"140 000 kW", 3}, O{kOther, 1}}},
        {{O{"0,025 kW", 5}, O{"0,25 kW", 4}, O{"2 500 kW", 6}, O{"25 000 kW", 6}, O{kOther, 7}}},
        {{O{"0,019 8 MW", 9}, O{"0,198 MW", 8}, O{"19,8 MW", 8}, O{"19 800 000 MW", 10}, O{kOther, 11}}},
        {{O{"0,000 4 W", 12}, O{"40 W", 14}, O{"400 W", 14}, O{"400 000 W", 13}, O{kOther, 12}}},
        {{O{"0,85 W", 15}, O{"85 W", 15}, O{"850 W", 16}, O{"850 000 000 W", 17}, O{kOther, 18}}},
    };
    r.remarks = remarks("F*FFFRFFFRFFFRFFRFF", {4, 8, 12, 15});
    r.list.markerTop = 1815;
    return r;
}

ExercisePageRow page8() {
    ExercisePageRow r = exercisePage(8, "Einheiten der elektrischen Arbeit und Energie", 45);
    r.tasks = {
        {{O{"0,000 42 J", 0}, O{"0,42 J", 0}, O{"42 J", 0}, O{"420 000 J", 0}, O{kOther, 1}},
         {600, 1200, 9075, 2280}},
        {{O{"0,000 7 Ws", 2}, O{"0,007 Ws", 2}, O{"0,07 Ws", 2}, O{"0,7 Ws", 3}, O{kOther, 2}}},
        {{O{"0,000 3 kJ", 5}, O{"30 kJ", 4}, O{"300 kJ", 6}, O{"300 000 kJ", 4}, O{kOther, 4}}},
        {{O{"0,003 Ws", 7}, O{"3 000 Ws", 9}, O{"10 800 Ws", 9}, O{"10 800 000 Ws", 8}, O{kOther, 7}}},
        {{O{"0,000 5 kWh", 11}, O{"0,001 8 kWh", 10}, O{"1 800 kWh", 12}, O{"6 480 kWh", 13}, O{kOther, 12}}},
    };
    r.remarks = remarks("F*FRFRFFRFFRFF", {2, 4, 7, 10});
    r.list.markerTop = 2055;
    return r;
}

ExercisePageRow page9() {
    ExercisePageRow r = exercisePage(9, "Einheiten der Wärmemenge, der Wärmeenergie und der Temperatur", 14);
    r.tasks = {
        {{O{"0,021 kcal", 0}, O{"5,016 kcal", 1}, O{"87,927 kcal", 2}, O{"21 000 kcal", 3}, O{kOther, 3}}},
        {{O{"5 kJ", 4}, O{"50 kJ", 4}, O{"1 194 kJ", 6}, O{"20 935 kJ", 5}, O{kOther, 4}}},
        {{O{"- 253 K", 7}, O{"0,020 K", 8}, O{"293 K", 9}, O{"20 000 K", 10}, O{kOther, 11}}},
        {{O{"- 288 K", 12}, O{"15 K", 14}, O{"258 K", 13}, O{"288 K", 15}, O{kOther, 16}}},
        {{O{"3°C", 17}, O{"27°C", 18}, O{"300°C", 19}, O{"573°C", 20}, O{kOther, 21}}},
    };
    r.remarks = remarks("FRFFFRFFFRFFFRFFFFRFFF", {4, 7, 12, 17});
    r.list.markerTop = 2295;
    return r;
}

// The last exercise page leads to the final test.
ExercisePageRow page10() {
    ExercisePageRow r = exercisePage(10, "Gemischte Aufgaben", 79);
    const forms::Rect high{600, 1200, 9075, 2280};
    r.tasks = {
        {{O{"0,000 75 mV", 0}, O{"75 mV", 2}, O{"750 mV", 1}, O{"750 000 mV", 2}, O{kOther, 3}}, high},
        {{O{"0,000 5 A", 5}, O{"0,5 A", 4}, O{"5 A", 4}, O{"500 000 A", 6}, O{kOther, 6}}, high},
        {{O{"0,026 W", 8}, O{"0,26 W", 7}, O{"26 000 W", 9}, O{"26 000 000 W", 10}, O{kOther, 10}}, high},
        {{O{"7,2 kWh", 11}, O{"200 kWh", 11}, O{"2 000 kWh", 11}, O{"7 200 kWh", 11}, O{kOther, 12}}},
        {{O{"- 261 K", 13}, O{"0,012 K", 14}, O{"0,12 K", 16}, O{"285 K", 15}, O{kOther, 17}}},
    };
    r.remarks = remarks("FRFFFRFFRFFF*FFRFF", {4, 7, 11, 13});
    r.explanation = {7440, 4680, 4230, 2445};
    r.list.markerTop = 2790;
    return r;
}

const ExercisePageSet kExercisePages{
    "Wexal3", &kChrome, {page4(), page5(), page6(), page7(), page8(), page9(), page10()}};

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

} // namespace units3
