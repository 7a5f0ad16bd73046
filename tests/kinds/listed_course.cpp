/*
 * Builds a small course out of constant tables and wraps it in a test harness. The factory in
 * `nebel` creates the program from the parameters, registers the shell's forms and then passes the
 * page tables on by pointer. The info and exercise pages share one page list by pointer, while the
 * ten-task test takes a copy under other control names. The tables are tied together only by
 * strings: a form name such as `Nebel3` recurs in the resume rows, the list rows and the
 * neighbours' `prev` and `next`, so a renamed page must change in all of them.
 */
#include "listed_course.h"

#include "kinds/course.h"
#include "kinds/exercise_page.h"
#include "kinds/page_list.h"
#include "shell/param_rows.h"

namespace support {

namespace {

using kinds::ExerciseOption;
using kinds::Remark;
using kinds::RemarkKind;

// Built once, on the first call, by a lambda, since the fields need assignments and calls while
// the finished object stays const. The reference stays valid for every later harness.
const shell::ProgramParams& nebelParams() {
    static const shell::ProgramParams p = [] {
        shell::ProgramParams p{};
        p.program = "Nebel";
        p.assetFolder = "nebel";
        p.title = "Nebelkunde";
        p.subtitle = "Ein kleines Lernprogramm über den Nebel";
        p.variant = shell::StartVariant::PageAndPosition;
        p.startFileName = "StartNebel.txt";
        p.writers.closing = {shell::StartLine::Zero};
        p.firstPage = "Nebel1";
        p.closingPage = "Nebel50";
        p.backTarget = "Nebel4";
        // Pages 1 to 5 resume by number, so a stored "3" opens `Nebel3`.
        p.resume = shell::numbered(1, 5, "Nebel");
        // Works on the rows just made, so it has to follow them. Pages 3 and 4 are the exercise
        // pages, the ones with a task to resume at.
        shell::restorePositions(p.resume, 3, 4);
        // The key `NebelBild` is also the `content` of both info pages and the target of two menu
        // items, so it must stay the same in all these places.
        p.pictureWindows = {
            {"ArbWei", "Arbeitsweise", nullptr, 10, {600, 480, 9000, 6000}},
            {"Autor", "Autor und Version", nullptr, 10, {600, 480, 7000, 4000}},
            {"Voraus", "Voraussetzungen und Besonderheiten", nullptr, 10, {600, 480, 9000, 6000}},
            {"NebelBild",
             "Nebelarten",
             nullptr,
             0,
             {600, 600, 9000, 6000},
             shell::PictureWindowStyle::UnitConversion,
             "Nebelkunde - Nebelarten",
             {120, 120, 11745, 8040}}};
        return p;
    }();
    return p;
}

// A row's index sets its height in the list: row 3 stands at 360 + 3 * 240 = 1080. It has two
// lines, so index 4 stays free and the next row is 5. Index 2 is left out, and no label exists for
// it. Row 6 would stand at 1800 but brings its own top, 2040.
const kinds::PageListChrome& nebelChrome() {
    static const kinds::PageListChrome c{
        {.rowList = {{0, "     Nebelarten", "Nebel1"},
                     {1, "     Sicht", "Nebel2"},
                     {3, "     Aufgaben zum Nebel\n     (Aufg. 1 - 3)", "Nebel3", 2},
                     {5, "     Mehr Aufgaben", "Nebel4"},
                     {6, "     Noch mehr", "Nebel4", 1, 2040}}},
        {{"mnuBild", "&Nebelarten ansehen", "NebelBild"},
         {"mnuMehr", "&Mehr", nullptr, {{"mnuBild2", "Nebelarten &groß", "NebelBild"}}}}};
    return c;
}

// Each page greys the menu item of the picture it already shows: page 1 an item at the top level,
// page 2 one inside the submenu. Page 2 also gives the explanation a place of its own, where page
// 1 keeps the usual one.
const kinds::InfoPageSet& nebelInfo() {
    static const kinds::InfoPageSet s{"Nebel",
                                      &nebelChrome(),
                                      {{.page = 1,
                                        .title = "Nebelarten",
                                        .captionBlanks = 20,
                                        .prev = "Start",
                                        .next = "Nebel2",
                                        .content = "NebelBild",
                                        .contentPlace = {840, 600, 8160, 5580},
                                        .disabledItem = "mnuBild",
                                        .list = {8040, 480, 0, 120, 390},
                                        .firstPage = true},
                                       {.page = 2,
                                        .title = "Sicht",
                                        .captionBlanks = 20,
                                        .prev = "Nebel1",
                                        .next = "Nebel3",
                                        .content = "NebelBild",
                                        .contentPlace = {840, 600, 8160, 5580},
                                        .disabledItem = "mnuBild2",
                                        .list = {8040, 480, 1, 90, 610},
                                        .explanation = {9240, 4440, 2460, 2685}}}};
    return s;
}

// All remarks share the same two rectangles, so a row in the tables names only the verdict and the
// task it belongs to, counted from 0.
Remark remark(RemarkKind kind, int task) {
    return {kind, task, {840, 5040, 9075, 1005}, {600, 4920, 6495, 1095}};
}

// The number beside an option is an index into the page's whole `remarks` list and doesn't restart
// with each task. On page 3 the second task uses 3 and 4, so choosing its second picture shows
// remark 4, `Right` for task 1. Options may share a remark. Inserting a remark shifts the numbers
// of all options behind it.
const kinds::ExercisePageSet& nebelExercises() {
    using O = ExerciseOption;
    // Each `markerRow` must be an index the page list really has. Two rows lead to `Nebel4`; its
    // marker stands at the first, row 5, at 360 + 5 * 240 + 10 = 1570.
    static const kinds::ExercisePageSet s{
        "Nebel",
        &nebelChrome(),
        {
            {.page = 3,
             .title = "Nebel",
             .captionBlanks = 20,
             .prev = "Nebel2",
             .next = "Nebel4",
             .tasks = {{{O{"10 m", 1}, O{"100 m", 0}, O{"1 km", 1}, O{"andere Lösung", 2}}},
                       // Choice pictures that go on answering after the answer.
                       {{O{" ", 3}, O{" ", 4}, O{" ", 4}},
                        {600, 1200, 4000, 2000},
                        {{120, 840, 255, 255}, {120, 1440, 255, 255}, {120, 2160, 255, 255}},
                        kinds::ChoicePictures{
                            "Image5",
                            {{480, 840, 1500, 500}, {480, 1440, 1500, 500}, {480, 2160, 1500, 500}}}},
                       // Choice pictures that the answer covers.
                       {{O{" ", 6}, O{" ", 5}},
                        {600, 1200, 4000, 2000},
                        {},
                        kinds::ChoicePictures{"Image6",
                                              {{480, 960, 1500, 300}, {480, 1320, 1500, 300}},
                                              true,
                                              "Image11",
                                              2,
                                              {360, 900, 1800, 800}}}},
             .remarks = {remark(RemarkKind::Right, 0), remark(RemarkKind::Wrong, 0),
                         remark(RemarkKind::Wrong, 0), remark(RemarkKind::Wrong, 1),
                         remark(RemarkKind::Right, 1), remark(RemarkKind::Right, 2),
                         remark(RemarkKind::Wrong, 2)},
             .list = {.markerRow = 3},
             .helpHint = kinds::HelpHint{"Hilfe gibt es hier.",
                                         {6000, 240, 3015, 525},
                                         {{1800, 0, 1800, 480}, {6000, 480, 1800, 480}, {3720, 0, 3720, 480}},
                                         4000}},
            {.page = 4,
             .title = "Mehr Nebel",
             .captionBlanks = 20,
             .prev = "Nebel3",
             .next = "Nebel50",
             .tasks = {{{O{"ja", 0}, O{"nein", 1}, O{"andere Lösung", 1}}},
                       {{O{"grau", 3}, O{"weiß", 2}, O{"andere Lösung", 3}}}},
             .remarks = {remark(RemarkKind::Right, 0), remark(RemarkKind::Wrong, 0),
                         remark(RemarkKind::RightOnCondition, 1), remark(RemarkKind::Wrong, 1)},
             .list = {.markerRow = 5},
             .explanationImage = "Image4",
             .captions = {{"mnuAutor", "A&utor und Version "}},
             .frameHeight = 2535},
        }};
    return s;
}

// A ten-task test whose page list is the course's rows under the test's own names.
const kinds::TenTaskTest& nebelTest() {
    // The lambda's own `t` is still changeable, so tasks and list names can be filled in before
    // the result becomes const.
    static const kinds::TenTaskTest t = [] {
        kinds::TenTaskTest t{
            .form = "Nebel5",
            .title = "Nebelkunde - Abschlusstest",
            .captionBlanks = 10,
            .page = 5,
            .seite = 5,
            .prevPage = "Nebel4",
            .closingPage = "Nebel50",
            .gradingPage = "NebelZens",
            .gradeFile = "ZensurNebel.txt",
            .grade = {"Nebel5", "Programm Nebelkunde:", kinds::GradeFileLayout::EmptyLineDate},
            .protocolFile = "TestergebnisNebel.doc",
            .protocolTitle = "Test Nebelkunde",
            .pageList = kinds::PageListKind::Rows,
            .tasks = {}};
        // One `arg(n)` fills both `%1` in the question. For n = 3 it asks for 3 + 3 and offers 6,
        // 3, 9 and "andere Lösung"; index 0 is the sum.
        for (int n = 1; n <= 10; ++n)
            t.tasks.push_back(
                {QString("Aufgabe %1").arg(n),
                 QString("Wie viel ist %1 + %1?").arg(n),
                 {QString::number(2 * n), QString::number(n), QString::number(n * n), "andere Lösung"},
                 {0}});
        // This is a copy, so the new names below don't reach the info and exercise pages. It must
        // come before them, or it would overwrite them.
        t.listRows = nebelChrome().list;
        t.listRows.rows = "Label20";
        t.listRows.hint = "Label18";
        // The last number is the marker's top as it stands, 1580, and not the 1570 that row 5
        // would give by index.
        t.listPlace = {8040, 480, 5, 90, 1580};
        t.look.quitQuestion = "Label19";
        t.look.buttonHintLabel = "Label21";
        return t;
    }();
    return t;
}

} // namespace

// The lambda captures nothing and makes a new program on each call, so harnesses share only the
// constant tables.
Harness nebel() {
    return Harness(
        [](const QString& folder, forms::Services services) -> std::unique_ptr<shell::CourseProgram> {
            auto p = std::make_unique<shell::CourseProgram>(nebelParams(), folder, std::move(services));
            shell::registerShellForms(*p);
            // The tables are passed by address, which works because they are static and outlive
            // the factory call. The chrome here has no contents tree; the page list comes in
            // through the page tables.
            kinds::registerCourse(*p, {.chrome = &kinds::noContentsTree(),
                                       .tenTaskTest = &nebelTest(),
                                       .infoPages = &nebelInfo(),
                                       .exercisePages = &nebelExercises()});
            return p;
        });
}

// The file has to be written before `start`, which reads the page and position from it. Page 3
// with position 1 opens its second task; a position the page doesn't have, such as 3, opens the
// first.
void startNebelAt(Harness& h, int page, int position) {
    h.writeFile("StartNebel.txt", startFileBytes(QString::number(page), {position}));
    h.start();
}

} // namespace support
