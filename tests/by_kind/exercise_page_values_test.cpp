/*
 * Pins the places and captions on exercise pages of four programs: Wexal1B, Wexal2B, Wexal3B and
 * FimboB. The expectations form one table, in which a row names a program, a control as window and
 * control name, and the expected value. The test has no logic of its own; it hands the table to
 * expectCourseValues(), which starts the programs, opens the pages and compares. Pages of one
 * program are listed side by side where they differ by small offsets, so a change to shared layout
 * code that shifts one page but not another shows up as a failing row.
 */
#include "course_values.h"

#include <gtest/gtest.h>

namespace {

using forms::Rect;
using support::CourseValue;

// The first exercise page of each program with exercise pages (and unit conversion part 2's page
// 9, on which its pages are drawn): the places and texts that a page takes from the kind, each as
// that program's own exercise pages give it.
TEST(ExercisePageValues, EachCourseShowsWhatItsOwnExercisePagesGive) {
    // The prompt is written once because rows of three programs' tables could drift apart
    // otherwise: Wexal4.Label5(0), Wexal29.Label5(0) and Fimbo1.Label5(4) all expect exactly this
    // text. A change of wording in the courses has to be made here as well, since captions are
    // compared character by character.
    const QString click = QStringLiteral("Klicke die richtige Lösung an.");
    // The type of the last field selects the check: Rect compares left, top, width and height,
    // QPoint only the corner, QString the caption. One control may have several rows, as
    // Wexal4.Label1 has for place and text. Many rows come in pairs that must move together:
    // Shape1(0) at 5040, 1680 with size 2535 x 3135 surrounds Frame1(0) at 5160, 1800 with size
    // 2295 x 2895, a margin of 120 on every side. On Wexal8 both are 360 lower in height, 2775 and
    // 2535, and the margin stays.
    const CourseValue values[] = {
        // Wexal1B, pages 4 and 5.
        {"Wexal1B", "Wexal4.Label1", Rect{600, 600, 2535, 375}},
        {"Wexal1B", "Wexal4.Label1", QString("Umrechnungen")},
        {"Wexal1B", "Wexal4.Image1(0)", Rect{600, 1200, 9075, 2280}},
        {"Wexal1B", "Wexal4.Frame1(0)", Rect{5160, 1800, 2295, 2895}},
        {"Wexal1B", "Wexal4.Shape1(0)", Rect{5040, 1680, 2535, 3135}},
        {"Wexal1B", "Wexal4.Label5(0)", Rect{360, 360, 1455, 495}},
        {"Wexal1B", "Wexal4.Label5(0)", click},
        {"Wexal1B", "Wexal4.Shape6", Rect{120, 120, 11750, 7725}},
        {"Wexal1B", "Wexal4.Command5", Rect{7560, 7200, 735, 375}},
        {"Wexal1B", "Wexal4.Image3", Rect{7440, 4680, 4185, 2475}},
        {"Wexal1B", "Wexal4.Frame10", Rect{8160, 480, 3375, 2775}},
        {"Wexal1B", "Wexal4.Picture10", Rect{8040, 360, 3615, 3015}},
        {"Wexal1B", "Wexal4.Frame2", Rect{9000, 480, 2535, 3975}},
        // Wexal1B, pages 8 and 9: the quit frame and the page list stand 120 further left on page 8.
        {"Wexal1B", "Wexal8.Shape6", Rect{120, 120, 11745, 7725}},
        {"Wexal1B", "Wexal8.Shape1(0)", Rect{5040, 1680, 2535, 2775}},
        {"Wexal1B", "Wexal8.Frame1(0)", Rect{5160, 1800, 2295, 2535}},
        {"Wexal1B", "Wexal8.Image3", Rect{7440, 4680, 4185, 2475}},
        {"Wexal1B", "Wexal8.Picture10", Rect{7920, 360, 3615, 3015}},
        {"Wexal1B", "Wexal8.Frame10", Rect{8040, 480, 3375, 2775}},
        {"Wexal1B", "Wexal8.Shape4", Rect{8760, 360, 2775, 4215}},
        {"Wexal1B", "Wexal8.Frame2", Rect{8880, 480, 2535, 3975}},
        {"Wexal1B", "Wexal9.Shape6", Rect{120, 120, 11750, 7725}},
        {"Wexal1B", "Wexal9.Image1(0)", Rect{600, 1200, 9075, 4005}},
        {"Wexal1B", "Wexal9.Picture10", Rect{8040, 360, 3615, 3015}},
        {"Wexal1B", "Wexal9.Frame10", Rect{8160, 480, 3375, 2775}},
        {"Wexal1B", "Wexal9.Shape4", Rect{8880, 360, 2775, 4215}},
        {"Wexal1B", "Wexal9.Frame2", Rect{9000, 480, 2535, 3975}},
        // Wexal1B, page 10: the explanation is `Image4`.
        {"Wexal1B", "Wexal10.Image4", Rect{7440, 4680, 4185, 2475}},
        {"Wexal1B", "Wexal10.Picture10", Rect{8040, 360, 3615, 3015}},
        // Wexal2B, page 4 and page 9.
        {"Wexal2B", "Wexal24.Label1", Rect{600, 600, 2535, 375}},
        {"Wexal2B", "Wexal24.Image1(0)", Rect{600, 1200, 9075, 2280}},
        {"Wexal2B", "Wexal24.Frame1(0)", Rect{5160, 1800, 2295, 2895}},
        {"Wexal2B", "Wexal24.Shape1(0)", Rect{5040, 1680, 2535, 3135}},
        {"Wexal2B", "Wexal24.Label5(0)", Rect{360, 360, 1455, 495}},
        {"Wexal2B", "Wexal24.Shape6", Rect{120, 120, 11750, 7725}},
        {"Wexal2B", "Wexal24.Command5", Rect{7560, 7200, 735, 375}},
        {"Wexal2B", "Wexal24.Image3", Rect{7440, 4680, 4230, 2445}},
        {"Wexal2B", "Wexal24.Label4", Rect{6000, 240, 3015, 525}},
        {"Wexal2B", "Wexal24.Frame10", Rect{8040, 600, 3375, 2775}},
        {"Wexal2B", "Wexal24.Picture10", Rect{7920, 480, 3735, 3015}},
        {"Wexal2B", "Wexal24.Frame2", Rect{8040, 600, 3495, 4095}},
        {"Wexal2B", "Wexal24.Shape4", Rect{7920, 480, 3735, 4335}},
        {"Wexal2B", "Wexal29.Label1", Rect{600, 600, 2535, 375}},
        {"Wexal2B", "Wexal29.Frame1(0)", Rect{5160, 1800, 2295, 2895}},
        {"Wexal2B", "Wexal29.Label5(0)", click},
        {"Wexal2B", "Wexal29.Shape6", Rect{120, 120, 11750, 7725}},
        {"Wexal2B", "Wexal29.Image3", Rect{7440, 4680, 4230, 2445}},
        {"Wexal2B", "Wexal29.Frame10", Rect{8040, 600, 3375, 2775}},
        {"Wexal2B", "Wexal29.Picture10", Rect{7920, 480, 3735, 3015}},
        {"Wexal2B", "Wexal29.Frame2", Rect{8040, 600, 3495, 4095}},
        // Wexal2B, page 10: a narrower window, the quit frame and page list 120 further left.
        {"Wexal2B", "Wexal210.Shape6", Rect{120, 120, 11745, 7725}},
        {"Wexal2B", "Wexal210.Image4", Rect{7440, 4680, 4230, 2445}},
        {"Wexal2B", "Wexal210.Frame10", Rect{7920, 600, 3375, 2775}},
        {"Wexal2B", "Wexal210.Picture10", Rect{7800, 480, 3735, 3015}},
        {"Wexal2B", "Wexal210.Frame2", Rect{7920, 600, 3495, 4095}},
        {"Wexal2B", "Wexal210.Shape4", Rect{7800, 480, 3735, 4335}},
        {"Wexal2B", "Wexal27.Image3", Rect{7440, 4680, 4230, 2445}},
        {"Wexal2B", "Wexal27.Frame10", Rect{8040, 600, 3375, 2775}},
        // Wexal3B, page 4: the kind of unit conversion part 2 with its own explanation.
        {"Wexal3B", "Wexal34.Label1", Rect{600, 600, 2535, 375}},
        {"Wexal3B", "Wexal34.Frame1(0)", Rect{5160, 1800, 2295, 2895}},
        {"Wexal3B", "Wexal34.Label5(0)", Rect{360, 360, 1455, 495}},
        {"Wexal3B", "Wexal34.Shape6", Rect{120, 120, 11750, 7725}},
        {"Wexal3B", "Wexal34.Image3", Rect{7440, 4680, 4215, 2505}},
        {"Wexal3B", "Wexal34.Label4", Rect{6000, 240, 3015, 525}},
        {"Wexal3B", "Wexal34.Label3", Rect{240, 3360, 1920, 615}},
        {"Wexal3B", "Wexal34.Frame10", Rect{8040, 600, 3375, 2775}},
        {"Wexal3B", "Wexal34.Picture10", Rect{7920, 480, 3735, 3015}},
        // Wexal3B, pages 7 and 10.
        {"Wexal3B", "Wexal37.Image3", Rect{7440, 4680, 4215, 2505}},
        {"Wexal3B", "Wexal310.Image3", Rect{7440, 4680, 4230, 2445}},
        // FimboB, page 1.
        {"FimboB", "Fimbo1.Label1", QPoint{600, 600}},
        {"FimboB", "Fimbo1.Label1", QString("Übungen")},
        {"FimboB", "Fimbo1.Frame1(0)", Rect{8160, 1560, 3375, 2775}},
        {"FimboB", "Fimbo1.Shape1(0)", Rect{8040, 1440, 3615, 3015}},
        {"FimboB", "Fimbo1.Label5(4)", QPoint{120, 360}},
        {"FimboB", "Fimbo1.Label5(4)", click},
        {"FimboB", "Fimbo1.Shape6", Rect{120, 120, 11750, 7725}},
        {"FimboB", "Fimbo1.Command5", QPoint{7560, 7200}},
        {"FimboB", "Fimbo1.Picture1", Rect{7440, 4680, 4290, 2505}},
        {"FimboB", "Fimbo1.Label8", Rect{7440, 6480, 4335, 540}},
        {"FimboB", "Fimbo1.Label4", Rect{8040, 240, 3015, 525}},
        {"FimboB", "Fimbo1.Frame10", Rect{8160, 360, 3375, 2775}},
        {"FimboB", "Fimbo1.Picture10", Rect{8040, 240, 3615, 3015}},
        {"FimboB", "Fimbo1.Frame2", Rect{480, 480, 2535, 3615}},
        // FimboB, pages 2 and 5: the quit frame 120 lower; from page 5 on the explanation 60 higher.
        {"FimboB", "Fimbo2.Picture1", Rect{7440, 4680, 4290, 2505}},
        {"FimboB", "Fimbo2.Frame10", Rect{8160, 480, 3375, 2775}},
        {"FimboB", "Fimbo2.Picture10", Rect{8040, 360, 3615, 3015}},
        {"FimboB", "Fimbo5.Picture1", Rect{7440, 4620, 4290, 2505}},
        {"FimboB", "Fimbo5.Shape6", Rect{120, 120, 11745, 7725}},
        {"FimboB", "Fimbo5.Frame10", Rect{8160, 480, 3375, 2775}},
    };
    // The array and the string literals in it live until the call returns, so the rows can be
    // passed as a view without CourseValueRows. The four programs are started once each, in the
    // order of their first rows, and stay open together. A page is opened at its first row and
    // reused for the rest, so its values are read without any input in between. A wrong value or a
    // missing window fails its own row and the others still run, but a misspelt program name stops
    // the table at that row.
    support::expectCourseValues(values);
}

} // namespace
