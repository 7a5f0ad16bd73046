#include "course_values.h"

#include <gtest/gtest.h>

namespace {

using forms::Rect;
using support::Back;
using support::CourseValueRows;
using support::Fore;

// The quit frame with its backdrop and the page list with its backdrop, on the pages of the
// single-subject programs whose descriptions give their places and colours.
TEST(PageChromeValues, EachCoursesPagesShowTheirQuitFrameAndPageListWhereTheyGiveThem) {
    CourseValueRows rows;
    const auto quitFrame = [&](const char* program, const QString& w, Rect frame, Rect backdrop) {
        rows.add(program, w, "Frame10", frame);
        rows.add(program, w, "Frame10", QString("Wie möchtest du beenden?"));
        rows.add(program, w, "Frame10", Back{0x00C0FFFF});
        rows.add(program, w, "Frame10", Fore{0x00FF0000});
        rows.add(program, w, "Picture10", backdrop);
        rows.add(program, w, "Picture10", Back{0x00C0FFFF});
    };
    const auto pageListIn = [&](const char* program, const QString& w, const char* frameName, Rect frame,
                                const char* backdropName, Rect backdrop) {
        rows.add(program, w, frameName, frame);
        rows.add(program, w, frameName, QString("Wo bin ich?"));
        rows.add(program, w, frameName, Back{0x00C0E0FF});
        rows.add(program, w, frameName, Fore{0x000000C0});
        rows.add(program, w, backdropName, backdrop);
        rows.add(program, w, backdropName, Back{0x00C0E0FF});
    };
    const auto pageList = [&](const char* program, const QString& w, Rect frame, Rect backdrop) {
        pageListIn(program, w, "Frame2", frame, "Shape4", backdrop);
    };
    // Unit conversion part 2: the info pages, the exercise pages 4 and 9 and the final test.
    for (const char* w : {"Wexal21", "Wexal22", "Wexal23", "Wexal211"}) {
        quitFrame("Wexal2B", w, Rect{8040, 480, 3375, 2775}, Rect{7920, 360, 3735, 3015});
        pageList("Wexal2B", w, Rect{8040, 480, 3495, 4095}, Rect{7920, 360, 3735, 4335});
    }
    rows.add("Wexal2B", "Wexal24", "Frame10", Back{0x00C0FFFF});
    rows.add("Wexal2B", "Wexal24", "Frame10", Fore{0x00FF0000});
    rows.add("Wexal2B", "Wexal24", "Frame2", Back{0x00C0E0FF});
    rows.add("Wexal2B", "Wexal24", "Frame2", Fore{0x000000C0});
    rows.add("Wexal2B", "Wexal24", "Shape4", Back{0x00C0E0FF});
    quitFrame("Wexal2B", "Wexal29", Rect{8040, 600, 3375, 2775}, Rect{7920, 480, 3735, 3015});
    pageList("Wexal2B", "Wexal29", Rect{8040, 600, 3495, 4095}, Rect{7920, 480, 3735, 4335});
    // Unit conversion part 3: the info pages as part 2's, but for the page list's two-line row 8,
    // the rows below it and the hint.
    for (const char* w : {"Wexal31", "Wexal32", "Wexal33"}) {
        quitFrame("Wexal3B", w, Rect{8040, 480, 3375, 2775}, Rect{7920, 360, 3735, 3015});
        pageList("Wexal3B", w, Rect{8040, 480, 3495, 4095}, Rect{7920, 360, 3735, 4335});
        rows.add("Wexal3B", w, "Label2(8)", Rect{120, 2280, 3255, 525});
        rows.add("Wexal3B", w, "Label2(9)", QPoint{120, 2760});
        rows.add("Wexal3B", w, "Label2(10)", QPoint{120, 3000});
        rows.add("Wexal3B", w, "Label3", Rect{240, 3360, 1920, 615});
        rows.add("Wexal3B", w, "Label3",
                 QString("(Durch Anklicken einer Zeile kannst du dorthin springen.)"));
    }
    // Simple circuits: page 1 keeps its page list at the left; pages 2 to 7 keep the quit frame
    // 120 lower than page 1.
    quitFrame("FimboB", "Fimbo1", Rect{8160, 360, 3375, 2775}, Rect{8040, 240, 3615, 3015});
    pageList("FimboB", "Fimbo1", Rect{480, 480, 2535, 3615}, Rect{360, 360, 2775, 3855});
    for (const char* w : {"Fimbo2", "Fimbo3", "Fimbo4", "Fimbo5", "Fimbo6", "Fimbo7"}) {
        rows.add("FimboB", w, "Frame10", QPoint{8160, 480});
        rows.add("FimboB", w, "Picture10", QPoint{8040, 360});
    }
    // Unit conversion part 1: the info pages carry their page list as `Frame1`; the page list stands
    // at the right of every page.
    const Rect quit1{8160, 480, 3375, 2775};
    const Rect quitBackdrop1{8040, 360, 3615, 3015};
    for (const char* w : {"Wexal1", "Wexal2", "Wexal3"}) {
        quitFrame("Wexal1B", w, quit1, quitBackdrop1);
        pageListIn("Wexal1B", w, "Frame1", Rect{9000, 480, 2535, 3975}, "Shape4",
                   Rect{8880, 360, 2775, 4215});
    }
    for (const char* w : {"Wexal6", "Wexal7", "Wexal12"}) {
        quitFrame("Wexal1B", w, quit1, quitBackdrop1);
        pageList("Wexal1B", w, Rect{9000, 480, 2535, 3975}, Rect{8880, 360, 2775, 4215});
    }
    for (const char* w : {"Wexal4", "Wexal5", "Wexal10", "Wexal11"}) {
        rows.add("Wexal1B", w, "Frame10", quit1);
        rows.add("Wexal1B", w, "Frame10", Back{0x00C0FFFF});
        rows.add("Wexal1B", w, "Frame10", Fore{0x00FF0000});
        rows.add("Wexal1B", w, "Frame2", Rect{9000, 480, 2535, 3975});
        rows.add("Wexal1B", w, "Frame2", Back{0x00C0E0FF});
        rows.add("Wexal1B", w, "Frame2", Fore{0x000000C0});
    }
    // The question pages of resistance, Ohm's law and conduction keep their page list at the left,
    // on the backdrop `Shape6`; the resistance test keeps it at the right.
    quitFrame("Nurbo", "Wid1", quit1, quitBackdrop1);
    pageListIn("Nurbo", "Wid1", "Frame2", Rect{360, 480, 2535, 3255}, "Shape6", Rect{240, 360, 2775, 3495});
    quitFrame("Nurbo", "Wid7", quit1, quitBackdrop1);
    pageList("Nurbo", "Wid7", Rect{9000, 480, 2535, 3255}, Rect{8880, 360, 2775, 3495});
    quitFrame("Pelda", "Ohm1", quit1, quitBackdrop1);
    pageListIn("Pelda", "Ohm1", "Frame2", Rect{480, 480, 2535, 3015}, "Shape6", Rect{360, 360, 2775, 3255});
    pageListIn("Sorvi", "Lei1", "Frame2", Rect{480, 480, 2535, 4095}, "Shape6", Rect{360, 360, 2775, 4335});
    // The heat course's final test: frame and backdrop in pale yellow.
    rows.add("Gorvel", "Th18", "Frame10", Back{0x00C0FFFF});
    rows.add("Gorvel", "Th18", "Picture10", Back{0x00C0FFFF});
    support::expectCourseValues(rows.values());
}

} // namespace
