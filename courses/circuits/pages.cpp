/*
 * Describes the eight exercise pages of the course as data, together with the page list and window
 * menus they share. A page starts from exercisePage, or from laterPage for pages 5 to 8, then gets
 * its five tasks, then its remarks, which are worked out from those tasks. Fields that differ on
 * one page are overwritten last. makeExercisePages gathers the pages into one set that points to
 * the shared list, and the two functions at the end give other files read access to both.
 */
#include "pages.h"

#include <algorithm>
#include <array>

namespace circuits {

using namespace kinds;
using forms::Rect;

namespace {

// The page list: nine rows from `Label2(3)`, one for each page and the final test.
PageListSpec pageList() {
    PageListSpec s{.frame = "Frame2", .rowList = {}};
    s.rowList = fivesPageList(3, 8, "Aufg.", "Fimbo");
    // Rows count from index 3, so row 3 stands at 360, row 4 at 600 and the ninth row, index 11,
    // at 360 + 240 * 8 = 2280. The loop variable is a reference, so the tops are stored in the
    // list itself.
    for (PageListRow& row : s.rowList)
        row.top = 360 + 240 * (row.index - 3);
    s.rowWidth = 2040;
    s.hintPlace = {120, 2640, 2295, 435};
    s.closePlace = {1200, 3120, 1095, 315};
    s.frameWidth = 2535;
    s.frameHeight = 3615;
    return s;
}

// Has to stay above kChrome, which is initialised from it: objects of one source file are
// initialised from top to bottom.
const std::vector<MenuBarEntry> kWindowMenus{
    {"mnuRei", "Übersicht &Reihenschaltung", "Rei1"},
    {"mnuPar", "Übersicht &Parallelschaltung", "Par1"},
    {"mnuVer", "&Vergleich Reihen- und Parallelschaltung", "Ver1"},
};

const PageListChrome kChrome{pageList(), kWindowMenus};

// The help hint of page 1: a line from the hint to the left and three shafts up to the menus,
// each with a head of two lines.
HelpHint helpHint() {
    HelpHint h{" Wenn du möchtest, kannst du    hier Hilfe holen.", {8040, 240, 3015, 525}, {}};
    h.arrows.push_back({8040, 480, 1800, 480});
    // For x = 1800 the shaft runs from (1800, 480) up to (1800, 0), and the head lines come from
    // (1680, 240) and (1920, 240) to the same tip. With the level line this makes ten lines.
    for (int x : {1800, 3720, 6360}) {
        h.arrows.push_back({x, 480, x, 0});
        h.arrows.push_back({x - 120, 240, x, 0});
        h.arrows.push_back({x + 120, 240, x, 0});
    }
    return h;
}

// One task: the remark of each of its three options, where its answer frame stands, the tops of
// its option pairs (button and choice picture), and its question picture.
struct TaskPlace {
    // Indexes into the remark list of the page. Options may share a remark: {0, 0, 1} gives the
    // first two options the same one.
    std::array<int, 3> remarks;
    Rect frame;
    std::array<int, 3> tops;
    Rect question;
};

// Here t counts the tasks of the page from 0 and also picks the picture array, which has five
// names, so it must lie between 0 and 4.
ExerciseTask task(int t, const TaskPlace& place) {
    ExerciseTask task;
    task.question = place.question;
    task.frame = place.frame;
    ChoicePictures choices{.array = nullptr, .places = {}, .inertWhileAnswered = true};
    static const char* const arrays[] = {"Image3", "Image4", "Image5", "Image6", "Image7"};
    choices.array = arrays[t];
    for (int i = 0; i < 3; ++i) {
        task.options.push_back({"", place.remarks[i], 255});
        task.optionPlaces.push_back({120, place.tops[i], 255, 255});
        // A choice picture ends 60 above the next option, the last one 120 above the lower edge of
        // the frame. With tops 840, 1440, 2160 and a frame height of 2775 the bottoms are 1380,
        // 2100 and 2655, so the heights are 540, 660 and 495. The tops must rise, or a height
        // turns negative.
        const int bottom = i < 2 ? place.tops[i + 1] - 60 : place.frame.height - 120;
        choices.places.push_back({480, place.tops[i], place.frame.width - 600, bottom - place.tops[i]});
    }
    task.choices = choices;
    return task;
}

// The remarks of a page: those named in `right` say "Richtig!", the others "Falsch!". Each belongs
// to the first task that shows it; `wideLeft` lists those that stand further left.
std::vector<Remark> remarks(const ExercisePageRow& row, std::initializer_list<int> right,
                            std::initializer_list<int> wideLeft = {}) {
    // The list is sized by the highest remark index in use, so 12 on page 1 gives 13 remarks. A
    // row without tasks gives an empty list.
    int count = 0;
    for (const ExerciseTask& t : row.tasks)
        for (const ExerciseOption& o : t.options)
            count = std::max(count, o.remark + 1);
    std::vector<Remark> out(count);
    for (int r = 0; r < count; ++r) {
        int task = 0;
        // Goes backwards so that the earliest task using the remark is written last and wins. A
        // number skipped by the tasks would stay with task 0.
        for (int t = int(row.tasks.size()) - 1; t >= 0; --t)
            for (const ExerciseOption& o : row.tasks[t].options)
                if (o.remark == r) task = t;
        bool isRight = false;
        for (int k : right)
            isRight = isRight || k == r;
        bool wide = false;
        for (int k : wideLeft)
            wide = wide || k == r;
        // A remark listed in `wideLeft` starts 120 further left at the same width, and its second
        // rectangle is 120 wider.
        out[r] = {isRight ? RemarkKind::Right : RemarkKind::Wrong,
                  task,
                  {wide ? 720 : 840, 4800, 6495, 1815},
                  {600, 4680, wide ? 6855 : 6735, 2055}};
    }
    return out;
}

// What every exercise page shares; pages 2 to 8 have neither title nor first-page aids.
ExercisePageRow exercisePage(int page, const char* prev, const char* next, int markerTop) {
    ExercisePageRow r{.page = page, .title = nullptr, .captionBlanks = 44, .prev = prev, .next = next};
    // The marker row is the page list index: page 1 marks row 3 and page 8 row 10, which leaves
    // row 11 to the final test. The top of the marker differs from page to page and comes from the
    // caller.
    r.list = {
        .frameLeft = 480, .frameTop = 480, .markerRow = page + 2, .markerLeft = 2160, .markerTop = markerTop};
    r.explanationImage = "Picture1";
    r.explanationIsBox = true;
    r.explanation = {7440, 4680, 4290, 2505};
    r.heading = nullptr;
    r.clientHeight = 8175;
    r.border = {120, 120, 11750, 7725};
    r.quitFrame = {8160, 480, 3375, 2775};
    r.quitBackdropWidth = 3615;
    return r;
}

// Tasks whose frames all stand at 8160, 1560 with the height 2775.
Rect frame(int width) {
    return {8160, 1560, width, 2775};
}
const std::array<int, 3> kTops{840, 1440, 2040};
const Rect kQuestion{480, 600, 9225, 3975};

ExercisePageRow page1() {
    ExercisePageRow r = exercisePage(1, "Steuerzentrum", "Fimbo2", 390);
    const Rect q{480, 1080, 9225, 3495};
    const std::array<int, 3> tops{840, 1440, 2160};
    r.tasks = {task(0, {{0, 0, 1}, frame(3375), tops, q}),
               task(1, {{2, 3, 3}, frame(3375), tops, {480, 960, 9225, 3615}}),
               task(2, {{4, 5, 6}, frame(3375), tops, q}), task(3, {{7, 8, 9}, frame(3375), tops, q}),
               task(4, {{10, 11, 12}, frame(3375), {720, 1440, 2160}, q})};
    // Must follow the tasks, because remarks() takes the number of remarks and the owner of each
    // from r.tasks. The listed numbers are remark indexes, not options: task 0 uses {0, 0, 1}, so
    // the 1 makes its third option right.
    r.remarks = remarks(r, {1, 2, 6, 7, 10});
    r.heading = "Übungen";
    r.resetsTaskOnActivate = true;
    r.helpHint = helpHint();
    r.timedExplanation = TimedExplanation{{7440, 6480, 4335, 540}};
    // Replaces the value from exercisePage; on this page the frame stands 120 higher.
    r.quitFrame = {8160, 360, 3375, 2775};
    return r;
}

ExercisePageRow page2() {
    ExercisePageRow r = exercisePage(2, "Fimbo1", "Fimbo3", 615);
    r.tasks = {task(0, {{0, 1, 2}, frame(3375), {720, 1440, 2160}, kQuestion}),
               task(1, {{3, 4, 5}, frame(3375), kTops, kQuestion}),
               task(2, {{6, 7, 8}, frame(3375), {840, 1440, 2160}, kQuestion}),
               task(3, {{9, 10, 11}, frame(2535), kTops, kQuestion}),
               task(4, {{12, 12, 13}, frame(2415), kTops, kQuestion})};
    // In the last task {12, 12, 13} both wrong options share remark 12, and only 13 is listed as
    // right.
    r.remarks = remarks(r, {2, 4, 8, 9, 13});
    return r;
}

ExercisePageRow page3() {
    ExercisePageRow r = exercisePage(3, "Fimbo2", "Fimbo4", 870);
    r.tasks = {task(0, {{0, 1, 0}, frame(2415), kTops, kQuestion}),
               task(1, {{2, 3, 4}, frame(2415), kTops, kQuestion}),
               task(2, {{5, 6, 5}, frame(2415), kTops, kQuestion}),
               task(3, {{7, 8, 7}, frame(2415), kTops, kQuestion}),
               task(4, {{9, 10, 10}, frame(2415), kTops, kQuestion})};
    // A shared remark need not belong to neighbouring options: {0, 1, 0} gives the first and third
    // option remark 0, with the second one right.
    r.remarks = remarks(r, {1, 3, 6, 8, 9});
    return r;
}

ExercisePageRow page4() {
    ExercisePageRow r = exercisePage(4, "Fimbo3", "Fimbo5", 1110);
    r.tasks = {task(0, {{0, 1, 2}, frame(2655), kTops, kQuestion}),
               task(1, {{3, 4, 5}, frame(2655), kTops, kQuestion}),
               task(2, {{6, 7, 6}, frame(2415), kTops, kQuestion}),
               task(3, {{8, 9, 10}, frame(2655), kTops, kQuestion}),
               task(4, {{11, 12, 13}, frame(2655), kTops, kQuestion})};
    // Remark numbers run on through the page, so adding one in an early task shifts those after
    // it, and this list must shift with them.
    r.remarks = remarks(r, {2, 3, 7, 10, 12});
    return r;
}

// Pages 5 to 8 are taller, and their frames stand where their answers need them.
ExercisePageRow laterPage(int page, const char* prev, const char* next, int markerTop) {
    // The common values are set first and three of them replaced afterwards; whatever else
    // exercisePage fills in holds for these pages too.
    ExercisePageRow r = exercisePage(page, prev, next, markerTop);
    r.clientHeight = 8460;
    r.border = {120, 120, 11745, 7725};
    r.explanation = {7440, 4620, 4290, 2505};
    return r;
}

ExercisePageRow page5() {
    ExercisePageRow r = laterPage(5, "Fimbo4", "Fimbo6", 1350);
    // The first frame is the tallest, as its options stand 1200 apart. Its choice pictures become
    // 1140, 1140 and 4335 - 120 - 3120 = 1095 high.
    r.tasks = {task(0, {{0, 1, 2}, {8160, 600, 3375, 4335}, {720, 1920, 3120}, kQuestion}),
               task(1, {{3, 4, 5}, {8160, 1440, 3375, 3015}, {840, 1560, 2280}, kQuestion}),
               task(2, {{6, 7, 8}, {8160, 1560, 2415, 2535}, kTops, kQuestion}),
               task(3, {{9, 10, 11}, {8160, 1560, 2415, 2535}, kTops, kQuestion}),
               task(4, {{12, 13, 14}, {8160, 1440, 2775, 3015}, kTops, kQuestion})};
    r.remarks = remarks(r, {0, 4, 7, 9, 12});
    return r;
}

ExercisePageRow page6() {
    ExercisePageRow r = laterPage(6, "Fimbo5", "Fimbo7", 1575);
    r.tasks = {task(0, {{0, 1, 2}, {8160, 1680, 3255, 2775}, {840, 1320, 1800}, kQuestion}),
               task(1, {{3, 4, 5}, {8160, 1920, 2415, 2535}, kTops, kQuestion}),
               task(2, {{6, 7, 8}, {8160, 2160, 2415, 2295}, {840, 1320, 1800}, {480, 555, 9225, 3975}}),
               task(3, {{9, 9, 10}, {8160, 1680, 2655, 2775}, kTops, kQuestion}),
               task(4, {{11, 12, 13}, {8160, 1440, 2775, 3015}, {840, 1560, 2280}, kQuestion})};
    // Remark 10 is missing from the right ones, so it comes out as wrong at first and the next
    // statement changes its kind. That has to happen after this call, which replaces the whole
    // list.
    r.remarks = remarks(r, {2, 3, 8, 11, 13}, {9, 10});
    // Task 29's right answer is right for whoever knows one of the laws it shows.
    r.remarks[10].kind = RemarkKind::RightOnCondition;
    return r;
}

ExercisePageRow page7() {
    ExercisePageRow r = laterPage(7, "Fimbo6", "Fimbo8", 1815);
    r.tasks = {task(0, {{0, 1, 0}, {8160, 1560, 2415, 2295}, {840, 1320, 1800}, kQuestion}),
               task(1, {{2, 3, 4}, {8160, 1560, 2415, 2535}, kTops, kQuestion}),
               task(2, {{5, 6, 7}, {8160, 1590, 2535, 2535}, {840, 1320, 2040}, {600, 600, 9225, 3975}}),
               task(3, {{8, 9, 10}, {8160, 1440, 3135, 3015}, kTops, kQuestion}),
               task(4, {{11, 12, 13}, {8160, 1440, 3135, 3015}, kTops, kQuestion})};
    // Set by hand because the margin around the frame is uneven: 120 at the left and right, 150
    // above and 90 below. It must come after the task list is assigned, which would otherwise
    // overwrite it.
    r.tasks[2].frameBackdrop = Rect{8040, 1440, 2775, 2775};
    // The second list covers the remarks of the first two tasks, 0 and 1 from {0, 1, 0} and 2 to 4
    // from {2, 3, 4}.
    r.remarks = remarks(r, {1, 4, 7, 8, 12}, {0, 1, 2, 3, 4});
    return r;
}

ExercisePageRow page8() {
    ExercisePageRow r = laterPage(8, "Fimbo7", "Fimbo9", 2055);
    const Rect q{600, 600, 9075, 3975};
    r.tasks = {task(0, {{0, 1, 2}, {8160, 1560, 3015, 2535}, {840, 1320, 1800}, {480, 600, 9225, 3975}}),
               task(1, {{3, 4, 5}, {8160, 960, 3135, 3495}, {840, 1560, 2520}, q}),
               task(2, {{6, 6, 7}, {8160, 960, 2895, 3495}, {840, 1560, 2520}, q}),
               task(3, {{8, 9, 10}, {8160, 1560, 2415, 2535}, kTops, q}),
               task(4, {{11, 12, 12}, {8160, 1560, 2415, 2535}, kTops, {600, 720, 9075, 3855}})};
    r.remarks = remarks(r, {2, 4, 7, 9, 11});
    // Goes back to the border width of pages 1 to 4, 11750, after laterPage has set 11745.
    r.border = {120, 120, 11750, 7725};
    return r;
}

ExercisePageSet makeExercisePages() {
    // The set keeps only the address of kChrome, which lives until the program ends. The pages
    // stand in page order, as their previous and next names link them.
    ExercisePageSet set{
        "Fimbo", &kChrome, {page1(), page2(), page3(), page4(), page5(), page6(), page7(), page8()}};
    set.frameLook = {.captionColor = 0x0080C0FF,
                     .captionSize = 12,
                     .instruction = {120, 360, 2175, 435},
                     .instructionColor = 0x0080C0FF,
                     .instructionsCountDown = true};
    set.carryOnStoresAufgNr = true;
    set.pageValueOffset = 3;
    return set;
}

} // namespace

// The final test copies the list from here and adapts it, so a change to the rows shows up there
// as well.
const PageListChrome& chrome() {
    return kChrome;
}

const ExercisePageSet& exercisePages() {
    // Built once on the first call; later callers get the same set, so references and pointers to
    // it stay valid.
    static const ExercisePageSet pages = makeExercisePages();
    return pages;
}

} // namespace circuits
