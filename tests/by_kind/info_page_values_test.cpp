/*
 * Holds the expected places of pictures, labels and frames on nine windows, three for each of
 * three programs, and passes them to the shared check in one call. A Rect gives left, top, width
 * and height, so one row fixes both the corner and the size of a control. Label8 stands only on
 * the first window of each program in this table, and two of those windows also have a row for its
 * text.
 */
#include "course_values.h"

#include <gtest/gtest.h>

namespace {

using forms::Rect;
using support::CourseValue;

// The info pages of the three unit-conversion programs: the places that a page takes from the
// kind, each as that program's own info pages give it.
TEST(InfoPageValues, EachCourseShowsWhatItsOwnInfoPagesGive) {
    // Wexal1 and Wexal21 are expected to show this same sentence in Label8, so it is written once.
    const QString hint =
        QStringLiteral("Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
    // Values that look alike still differ and must not be merged. Image2 starts at 9240, 4440 on
    // all nine windows, but its size goes with the program: 2490 x 2670, 2520 x 2715 or 2460 x
    // 2685. Shape1 has its top at 90 on Wexal1 but at 120 elsewhere.
    const CourseValue values[] = {
        // Wexal1B: the explanation is 2490 x 2670 on all three pages.
        {"Wexal1B", "Wexal1.Image1", Rect{840, 480, 8145, 5490}},
        {"Wexal1B", "Wexal1.Image2", Rect{9240, 4440, 2490, 2670}},
        {"Wexal1B", "Wexal1.Label8", Rect{9120, 6000, 2655, 1020}},
        {"Wexal1B", "Wexal1.Label8", hint},
        {"Wexal1B", "Wexal1.Shape1", Rect{120, 90, 11750, 7725}},
        {"Wexal1B", "Wexal2.Image1", Rect{1320, 720, 9060, 5760}},
        {"Wexal1B", "Wexal2.Image2", Rect{9240, 4440, 2490, 2670}},
        {"Wexal1B", "Wexal2.Shape1", Rect{120, 120, 11750, 7725}},
        {"Wexal1B", "Wexal3.Image1", Rect{840, 720, 10305, 4980}},
        {"Wexal1B", "Wexal3.Image2", Rect{9240, 4440, 2490, 2670}},
        {"Wexal1B", "Wexal3.Shape1", Rect{120, 120, 11750, 7725}},
        // Wexal2B.
        {"Wexal2B", "Wexal21.Image1", Rect{840, 600, 8160, 5580}},
        {"Wexal2B", "Wexal21.Image2", Rect{9240, 4440, 2520, 2715}},
        {"Wexal2B", "Wexal21.Label8", Rect{9120, 6000, 2655, 1020}},
        {"Wexal2B", "Wexal21.Label8", hint},
        {"Wexal2B", "Wexal21.Shape1", Rect{120, 120, 11745, 7725}},
        {"Wexal2B", "Wexal22.Image1", Rect{360, 480, 11475, 6750}},
        {"Wexal2B", "Wexal22.Image2", Rect{9240, 4440, 2520, 2715}},
        {"Wexal2B", "Wexal22.Shape1", Rect{120, 120, 11750, 7725}},
        {"Wexal2B", "Wexal23.Image1", Rect{840, 840, 10515, 5250}},
        {"Wexal2B", "Wexal23.Image2", Rect{9240, 4440, 2520, 2715}},
        // Wexal3B: the explanation is 2460 x 2685 on all three pages.
        {"Wexal3B", "Wexal31.Image1", Rect{840, 720, 8055, 5445}},
        {"Wexal3B", "Wexal31.Image2", Rect{9240, 4440, 2460, 2685}},
        {"Wexal3B", "Wexal31.Label8", Rect{9120, 6000, 2655, 1020}},
        {"Wexal3B", "Wexal31.Shape1", Rect{120, 120, 11745, 7725}},
        {"Wexal3B", "Wexal32.Image1", Rect{240, 240, 11430, 7560}},
        {"Wexal3B", "Wexal32.Image2", Rect{9240, 4440, 2460, 2685}},
        {"Wexal3B", "Wexal32.Shape1", Rect{120, 120, 11750, 7725}},
        {"Wexal3B", "Wexal33.Image1", Rect{600, 240, 10605, 7485}},
        {"Wexal3B", "Wexal33.Image2", Rect{9240, 4440, 2460, 2685}},
        {"Wexal3B", "Wexal33.Shape1", Rect{120, 120, 11750, 7725}},
    };
    support::expectCourseValues(values);
}

} // namespace
