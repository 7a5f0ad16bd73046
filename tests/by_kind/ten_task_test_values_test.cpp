/*
 * Holds expected positions, sizes and texts for the final-test pages of nine courses in one table
 * and hands that table to a shared checker. A row names a course, a control on its page and one
 * expected value, so it can be read without its neighbours. Wording that recurs across courses is
 * built first, as two constants and one local string, and the rows refer to it. The test body
 * makes no assertion of its own: the pass or fail result comes from the checker called at the end.
 */
#include "course_values.h"

#include <gtest/gtest.h>

namespace {

using forms::Rect;
using support::CourseValue;
using support::spacedTwice;

// Shared by seven courses, but under different control names: Label18 in Gorvel, Label20 in
// Wexal1B, Label1 in Lantur and Label19 in the other four. An edit here changes the expectation
// for all seven at once, so a course whose wording differs needs its own string in its row.
// Wexal3B and FimboB have no row for this text.
const QString kQuitQuestion = QStringLiteral("Ich möchte beim nächsten Programmstart ...");
// Expected word for word in six courses, as Label19 in Gorvel and Lantur and as Label21 in the
// rest. Wexal3B, FimboB and Nurbo list only the rectangle of their Label21, so this table does not
// check the hint's wording there.
const QString kButtonHint =
    QStringLiteral("Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");

// The ten-task final test of every course that has one: the places and texts that its page takes
// from the kind, each as that course's own test page gives it.
TEST(TenTaskTestValues, EachCourseShowsWhatItsOwnTestPageGives) {
    // Instruction text shared by Gorvel, Wexal2B, Wexal3B, FimboB, Nurbo and Pelda. The two
    // leading blanks belong to the expected text, and the numbers 8 and 39 are part of what makes
    // it match. Wexal1B has the same words but uses 10 and 41, so it builds its own string in its
    // row. Sorvi and Lantur do the same because their sentence is shorter, with 15 and 52 against
    // 13 and 50.
    const QString think8 = spacedTwice("  Überlege und rechne und klicke dann die", 8, "richtige Lösung an.",
                                       39, "Überlege bei falscher Lösung noch einmal.");
    // The type of the third entry decides what a row states: Rect gives position and size, QPoint
    // position alone, QString the text. One control may therefore have two rows, as
    // Th18.Label16(0) has. Index and letter case matter: index 0 of Label16 reads "Richtig" in
    // Gorvel but "falsch" in Wexal1B. Paired rectangles help to spot a typing slip: Shape4
    // surrounds Frame2 by 120 on each side, so in Wexal1B 9000 and 480 become 8880 and 360, while
    // 2535 and 3975 grow by 240 to 2775 and 4215.
    const CourseValue values[] = {
        // Gorvel, the heat course.
        {"Gorvel", "Th18.Label1", Rect{2400, 360, 6615, 495}},
        {"Gorvel", "Th18.Frame1(0)", Rect{360, 960, 7095, 1245}},
        {"Gorvel", "Th18.Label2(1)", Rect{120, 270, 3855, 945}},
        {"Gorvel", "Th18.Option1(0)", QPoint{3960, 240}},
        {"Gorvel", "Th18.Option1(36)", QPoint{3120, 240}},
        {"Gorvel", "Th18.Label16(0)", Rect{6360, 240, 615, 255}},
        {"Gorvel", "Th18.Label16(17)", Rect{6420, 480, 615, 255}},
        {"Gorvel", "Th18.Label16(0)", QString("Richtig")},
        {"Gorvel", "Th18.Label16(1)", QString("Falsch")},
        {"Gorvel", "Th18.Label17", Rect{7680, 6420, 3975, 795}},
        {"Gorvel", "Th18.Label17", think8},
        {"Gorvel", "Th18.Image1", Rect{7530, 5220, 4140, 2025}},
        {"Gorvel", "Th18.Label19", Rect{7560, 5820, 4215, 540}},
        {"Gorvel", "Th18.Label19", kButtonHint},
        {"Gorvel", "Th18.Frame10", Rect{8040, 480, 3375, 2775}},
        {"Gorvel", "Th18.Picture10", Rect{7920, 360, 3735, 3015}},
        {"Gorvel", "Th18.Label18", kQuitQuestion},
        // Wexal1B, unit conversion part 1.
        {"Wexal1B", "Wexal12.Label1", Rect{2400, 360, 6615, 495}},
        {"Wexal1B", "Wexal12.Frame1(0)", Rect{480, 960, 6975, 1245}},
        {"Wexal1B", "Wexal12.Label2(0)", QPoint{120, 360}},
        {"Wexal1B", "Wexal12.Option1(0)", QPoint{4320, 240}},
        {"Wexal1B", "Wexal12.Label16(2)", Rect{6240, 720, 615, 255}},
        {"Wexal1B", "Wexal12.Label16(2)", QString("richtig")},
        {"Wexal1B", "Wexal12.Label16(0)", QString("falsch")},
        {"Wexal1B", "Wexal12.Label17", Rect{7560, 5820, 4095, 795}},
        {"Wexal1B", "Wexal12.Label17",
         spacedTwice("  Überlege und rechne und klicke dann die", 10, "richtige Lösung an.", 41,
                     "Überlege bei falscher Lösung noch einmal.")},
        {"Wexal1B", "Wexal12.Image1", Rect{7500, 4800, 4140, 2490}},
        {"Wexal1B", "Wexal12.Label21", Rect{7560, 6720, 4215, 540}},
        {"Wexal1B", "Wexal12.Label21", kButtonHint},
        {"Wexal1B", "Wexal12.Frame10", Rect{8160, 480, 3375, 2775}},
        {"Wexal1B", "Wexal12.Picture10", Rect{8040, 360, 3615, 3015}},
        {"Wexal1B", "Wexal12.Label20", QPoint{240, 360}},
        {"Wexal1B", "Wexal12.Label20", kQuitQuestion},
        {"Wexal1B", "Wexal12.Frame2", Rect{9000, 480, 2535, 3975}},
        {"Wexal1B", "Wexal12.Shape4", Rect{8880, 360, 2775, 4215}},
        {"Wexal1B", "Wexal12.Shape5", QPoint{2160, 2790}},
        {"Wexal1B", "Wexal12.Label18", QPoint{120, 3000}},
        {"Wexal1B", "Wexal12.Command6", QPoint{1320, 3540}},
        // Wexal2B, unit conversion part 2.
        {"Wexal2B", "Wexal211.Label1", Rect{2400, 360, 6615, 495}},
        {"Wexal2B", "Wexal211.Frame1(0)", Rect{480, 960, 6975, 1245}},
        {"Wexal2B", "Wexal211.Label2(0)", QPoint{120, 360}},
        {"Wexal2B", "Wexal211.Label2(7)", QPoint{120, 270}},
        {"Wexal2B", "Wexal211.Option1(0)", QPoint{3720, 240}},
        {"Wexal2B", "Wexal211.Label16(0)", Rect{6240, 240, 615, 255}},
        {"Wexal2B", "Wexal211.Label16(0)", QString("Richtig")},
        {"Wexal2B", "Wexal211.Label16(1)", QString("Falsch")},
        {"Wexal2B", "Wexal211.Label17", Rect{7680, 5820, 3975, 795}},
        {"Wexal2B", "Wexal211.Label17", think8},
        {"Wexal2B", "Wexal211.Image1", Rect{7530, 5220, 4140, 1950}},
        {"Wexal2B", "Wexal211.Label21", Rect{7560, 6720, 4215, 540}},
        {"Wexal2B", "Wexal211.Label21", kButtonHint},
        {"Wexal2B", "Wexal211.Frame10", Rect{8040, 480, 3375, 2775}},
        {"Wexal2B", "Wexal211.Picture10", Rect{7920, 360, 3735, 3015}},
        {"Wexal2B", "Wexal211.Label19", kQuitQuestion},
        {"Wexal2B", "Wexal211.Frame2", Rect{8040, 480, 3495, 4095}},
        {"Wexal2B", "Wexal211.Shape4", Rect{7920, 360, 3735, 4335}},
        {"Wexal2B", "Wexal211.Shape5", QPoint{90, 2790}},
        // Wexal3B, unit conversion part 3: as part 2 but for the instruction and the hint.
        {"Wexal3B", "Wexal311.Frame1(0)", Rect{480, 960, 6975, 1245}},
        {"Wexal3B", "Wexal311.Option1(0)", QPoint{3720, 240}},
        {"Wexal3B", "Wexal311.Label16(0)", QPoint{6240, 240}},
        {"Wexal3B", "Wexal311.Label17", Rect{7680, 5160, 3975, 795}},
        {"Wexal3B", "Wexal311.Label17", think8},
        {"Wexal3B", "Wexal311.Image1", Rect{7530, 5220, 4140, 1950}},
        {"Wexal3B", "Wexal311.Label21", Rect{7500, 6720, 4215, 540}},
        {"Wexal3B", "Wexal311.Frame10", Rect{8040, 480, 3375, 2775}},
        {"Wexal3B", "Wexal311.Picture10", Rect{7920, 360, 3735, 3015}},
        // FimboB, simple circuits: as unit conversion part 2 but for its own places.
        {"FimboB", "Fimbo9.Label1", QPoint{2520, 360}},
        {"FimboB", "Fimbo9.Frame1(0)", Rect{480, 960, 6975, 1245}},
        {"FimboB", "Fimbo9.Option1(0)", QPoint{3240, 240}},
        {"FimboB", "Fimbo9.Option1(20)", QPoint{3720, 240}},
        {"FimboB", "Fimbo9.Label16(0)", Rect{6240, 240, 615, 255}},
        {"FimboB", "Fimbo9.Label16(20)", Rect{6240, 240, 615, 255}},
        {"FimboB", "Fimbo9.Label17", Rect{7680, 5880, 3975, 795}},
        {"FimboB", "Fimbo9.Label17", think8},
        {"FimboB", "Fimbo9.Image1", Rect{7560, 4800, 4125, 2415}},
        {"FimboB", "Fimbo9.Label21", Rect{7560, 6720, 4215, 540}},
        {"FimboB", "Fimbo9.Frame10", Rect{8160, 480, 3375, 2775}},
        {"FimboB", "Fimbo9.Picture10", Rect{8040, 360, 3615, 3015}},
        {"FimboB", "Fimbo9.Frame2", Rect{9000, 480, 2535, 3615}},
        {"FimboB", "Fimbo9.Shape4", Rect{8880, 360, 2775, 3855}},
        {"FimboB", "Fimbo9.Shape5", QPoint{2160, 2295}},
        {"FimboB", "Fimbo9.Command6", QPoint{1200, 3120}},
        // Nurbo, electrical resistance.
        {"Nurbo", "Wid7.Label1", Rect{2400, 360, 6615, 495}},
        {"Nurbo", "Wid7.Frame1(0)", Rect{480, 960, 6975, 1245}},
        {"Nurbo", "Wid7.Label16(0)", QPoint{6240, 240}},
        {"Nurbo", "Wid7.Label17", Rect{7680, 5820, 3975, 795}},
        {"Nurbo", "Wid7.Label17", think8},
        {"Nurbo", "Wid7.Image1", Rect{7500, 5250, 4185, 1935}},
        {"Nurbo", "Wid7.Label21", Rect{7500, 6720, 4215, 540}},
        {"Nurbo", "Wid7.Frame10", Rect{8160, 480, 3375, 2775}},
        {"Nurbo", "Wid7.Picture10", Rect{8040, 360, 3615, 3015}},
        {"Nurbo", "Wid7.Label19", QPoint{240, 360}},
        {"Nurbo", "Wid7.Label19", kQuitQuestion},
        {"Nurbo", "Wid7.Frame2", Rect{9000, 480, 2535, 3255}},
        {"Nurbo", "Wid7.Shape4", Rect{8880, 360, 2775, 3495}},
        {"Nurbo", "Wid7.Shape5", QPoint{2160, 1830}},
        {"Nurbo", "Wid7.Label18", QPoint{120, 2160}},
        {"Nurbo", "Wid7.Command6", QPoint{1320, 2760}},
        // Pelda, Ohm's law.
        {"Pelda", "Ohm7.Frame1(0)", Rect{480, 960, 6975, 1245}},
        {"Pelda", "Ohm7.Label17", think8},
        {"Pelda", "Ohm7.Label21", kButtonHint},
        {"Pelda", "Ohm7.Label19", kQuitQuestion},
        {"Pelda", "Ohm7.Option1(22)", QString("gilt das ohmsche Gesetz doch.")},
        // Sorvi, electrical conduction.
        {"Sorvi", "Lei11.Label1", QString("Abschlusstest")},
        {"Sorvi", "Lei11.Label17",
         spacedTwice("  Überlege und klicke dann die richtige", 15, "Lösung an.", 52,
                     "Überlege bei falscher Lösung noch einmal.")},
        {"Sorvi", "Lei11.Label21", kButtonHint},
        {"Sorvi", "Lei11.Label19", kQuitQuestion},
        // Lantur, friction: other names for the title and the two labels.
        {"Lantur", "Reib3.Label18", QString("Abschlusstest")},
        {"Lantur", "Reib3.Label17",
         spacedTwice("  Überlege und klicke dann die richtige", 13, "Lösung an.", 50,
                     "Überlege bei falscher Lösung noch einmal.")},
        {"Lantur", "Reib3.Label19", kButtonHint},
        {"Lantur", "Reib3.Label1", kQuitQuestion},
    };
    // Passes the whole array, whose length follows from its rows, so a row can be added or removed
    // without adjusting a count. Only what is listed gets compared: Pelda, for example, has one
    // rectangle and four texts here, and a moved Label17 on its page would not be caught by this
    // table. A new course needs rows of its own, even where its values equal those of another
    // course.
    support::expectCourseValues(values);
}

} // namespace
