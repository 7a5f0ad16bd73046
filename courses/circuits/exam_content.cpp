/*
 * Assembles the ten-task final test as one data object: the tasks with their options and right
 * answers, the circuit figures, and the actions that swap figures as tasks are solved. The three
 * parts are tied together by index only, tasks and figures both counting from 0, so a change to
 * one list has to be carried through the others. The page list is taken over from the exercise
 * pages and adjusted. The object is built once, on the first call of finalTest, and shared from
 * then on.
 */
#include "exam_content.h"

#include "pages.h"

namespace circuits {

namespace {

using kinds::ControlRef;

const char* const kKind = "Handelt es sich im gegebenen Schaltbild um eine ... ";

// The task number n counts from 1 and decides caption and layout, while `right` counts the options
// from 0.
kinds::TenTask task(int n, const char* text, std::array<const char*, 4> options, int right) {
    kinds::TenTask t{QString("Aufgabe %1").arg(n), QString::fromUtf8(text), {}, {right}};
    for (int k = 0; k < 4; ++k)
        t.options[k] = QString::fromUtf8(options[k]);
    // Tasks 1 to 5 leave room for the figure beside them; the figures of tasks 6 to 10 stand lower.
    t.optionLeft = n <= 5 ? 3240 : 3720;
    t.verdictLeft = 6240;
    // Tasks 1 to 5 get 6240 - 3240 = 3000, tasks 6 to 10 get 6240 - 3720 = 2520.
    t.optionWidth = t.verdictLeft - t.optionLeft; // ends before the verdict word
    // Starting at 120 with a width of optionLeft - 180, the text ends 60 before the options: for
    // task 1 at 120 + 3060 = 3180, with the options at 3240.
    t.textPlace = {120, 360, t.optionLeft - 180, 855};
    return t;
}

std::vector<kinds::TenTask> tasks() {
    // Shared by the first three tasks. The variable has the same name as the namespace, yet
    // kinds::TenTask below still compiles, because a name before :: is never looked up as a
    // variable.
    const std::array<const char*, 4> kinds = {"Reihenschaltung", "Parallelschaltung", "gemischte Schaltung",
                                              "Die Schaltung erzeugt Kurzschluss."};
    // The last argument is the index of the right option. In task 5 the 230 V divide over 20 lamps
    // in series, 230 / 20 = 11.5 V, which is option 0. In task 4 it is 2, so "32 Ohm".
    std::vector<kinds::TenTask> out{
        task(1, kKind, kinds, 2),
        task(2, kKind, kinds, 3),
        task(3, "Handelt es sich im gegebenen Schaltbild um eine ...", kinds, 0),
        task(4, "Bestimme den Gesamtwiderstand.", {"8 Ohm", "16 Ohm", "32 Ohm", "andere Lösung"}, 2),
        task(5,
             "Bei einer elektrischen Christbaum- beleuchtung (230 V) sind 20 Lampen in Reihe geschaltet. "
             "Welche "
             "Spannung erhält jede Lampe?",
             {"11,5 V", "23 V", "4600 V", "Das geht überhaupt nicht."}, 0),
        task(6, "Berechne den Gesamtwiderstand.",
             {"12 Ohm", "64 Ohm", "andere Lösung", "Es liegt ein Fehler vor."}, 0),
        task(7, "Berechne die Gesamtstromstärke.", {"150 mA", "300 mA", "600 mA", "andere Lösung"}, 2),
        task(8, "Welche Größe kann man mit dem eingebauten Messgerät messen?",
             {"", "", "", "Nichts; es liegt ein Fehler vor."}, 2),
        task(9, "Berechne die fehlende Teilspannung.", {"5 V", "15 V", "20 V", "Es liegt ein Fehler vor."},
             3),
        task(10, "Berechne die fehlende Teilspannung.", {"5 V", "15 V", "20 V", "Es liegt ein Fehler vor."},
             0),
    };
    // Task 8: the three quantities are pictures of the current symbol beside buttons without caption.
    out[7].pictures = {{0, {"Image3", 0}, {4020, 240, 495, 255}, "I1", "Stromstärke I1"},
                       {1, {"Image3", 1}, {4020, 480, 495, 255}, "I2", "Stromstärke I2"},
                       {2, {"Image3", 2}, {4020, 720, 495, 255}, "Iges", "Gesamtstromstärke Iges", 240}};
    // Index 7 is task 8, since the vector counts from 0; inserting a task before it would shift
    // this and the pictures above.
    out[7].blanksWithHead = {4, 5, 4, 5};
    return out;
}

// The circuit figures beside the tasks: only the first is there when the test opens.
std::vector<kinds::TestPicture> figures() {
    const std::uint32_t kDarkGreen = 0x00004000;
    struct Figure {
        forms::Rect place;
        const char* role;
    };
    // Nine figures serve ten tasks, because task 5 has none. Indexes 0 to 3 therefore belong to
    // tasks 1 to 4, and indexes 4 to 8 to tasks 6 to 10.
    const Figure figures[] = {
        {{480, 2400, 3735, 2295}, "Schaltbild Aufgabe 1"},  {{480, 3720, 3855, 2175}, "Schaltbild Aufgabe 2"},
        {{480, 5040, 3615, 1815}, "Schaltbild Aufgabe 3"},  {{480, 2880, 3735, 1935}, "Schaltbild Aufgabe 4"},
        {{480, 2400, 3615, 2055}, "Schaltbild Aufgabe 6"},  {{480, 3720, 3735, 2655}, "Schaltbild Aufgabe 7"},
        {{480, 5040, 3855, 1815}, "Schaltbild Aufgabe 8"},  {{480, 1200, 3855, 3615}, "Schaltbild Aufgabe 9"},
        {{480, 3480, 3735, 2655}, "Schaltbild Aufgabe 10"},
    };
    std::vector<kinds::TestPicture> out;
    // The bound must match the length of the table above, and i becomes the index under which the
    // actions of the test address the figure.
    for (int i = 0; i < 9; ++i)
        out.push_back({{"Picture1", i}, figures[i].place, figures[i].role, i == 0, true, kDarkGreen});
    return out;
}

kinds::TenTaskTest makeFinalTest() {
    kinds::TenTaskTest t{
        .form = "Fimbo9",
        .title = "Unverzweigter und verzweigter Stromkreis (Reihen- und Parallelschaltung) - Abschlusstest",
        .captionBlanks = 30,
        .page = 9,
        .seite = 12,
        .prevPage = "Fimbo8",
        .closingPage = "Fimbo50",
        .gradingPage = "FimboZens",
        .gradeFile = "ZensurFimbo.txt",
        .grade = {"Fimbo9", "Programm Reihen- und Parallelschaltung:", kinds::GradeFileLayout::EmptyLineDate},
        .protocolFile = "TestergebnisFimbo.doc",
        .protocolTitle = "Test Reihen- und Parallelschaltung",
        .secondScreenAfter = 3000,
        .pageList = kinds::PageListKind::Rows,
        .tasks = tasks()};
    // The course's page list, under the test page's own names, with the marker beside the test.
    t.listRows = chrome().list;
    // Changes the test's own copy only; the list of the exercise pages keeps its names.
    t.listRows.rows = "Label20";
    t.listRows.hint = "Label18";
    t.listPlace = {9000, 480, 11, 2160, 2295};
    t.pictures = figures();
    // Each right answer puts the next task's figure in place of the solved one's.
    auto fig = [](int i) { return ControlRef{"Picture1", i}; };
    // Here `task` counts from 0. The entry for index 3 only hides, as task 5 has no figure to
    // bring in, and index 4 has no entry for the same reason. From index 5 on, the figure index is
    // one less than the task index: solving task 6 hides figure 4 and shows figure 5.
    t.actions = {{.task = 0, .enableRestart = true, .hide = {fig(0)}, .show = {fig(1)}},
                 {.task = 1, .hide = {fig(1)}, .show = {fig(2)}},
                 {.task = 2, .hide = {fig(2)}, .show = {fig(3)}},
                 {.task = 3, .hide = {fig(3)}},
                 {.task = 5, .hide = {fig(4)}, .show = {fig(5)}},
                 {.task = 6, .hide = {fig(5)}, .show = {fig(6)}},
                 {.task = 7, .hide = {fig(6)}, .show = {fig(7)}},
                 {.task = 8, .hide = {fig(7)}, .show = {fig(8)}},
                 {.task = 9, .hide = {fig(8)}}};
    // Figure 4 belongs to task 6. No action shows it, so it has to come in with the second screen;
    // the entry for task index 5 then hides it.
    t.secondScreenShows = {fig(4)};
    t.startLines.startOver = {shell::StartLine::Zero};
    t.startLines.carryOn = {shell::StartLine::AbbrAufg};
    t.look.titleLeft = 2520;
    t.look.instruction = {7680, 5880, 3975, 795};
    t.look.explanation = {7560, 4800, 4125, 2415};
    t.look.buttonHint = {7560, 6720, 4215, 540};
    return t;
}

} // namespace

const kinds::TenTaskTest& finalTest() {
    // Built on the first call rather than at program start, because makeFinalTest reads chrome(),
    // an object of another source file whose start-up initialisation has no fixed order relative
    // to this one.
    static const kinds::TenTaskTest test = makeFinalTest();
    return test;
}

} // namespace circuits
