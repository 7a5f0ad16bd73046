/*
 * Compares the question pages of three programs with a table of expected texts and places, in one
 * call to the shared check. The rows are grouped by program, because the programs have the same
 * kind of page but place its controls a little differently. A row with a Rect fixes corner and
 * size, while a row with a QPoint fixes the corner alone. The control name must follow the
 * program's own naming: the "Frage:" label is plain Label2 on Wid1, but Label2(0) on Ohm1 and
 * Lei1.
 */
#include "course_values.h"

#include <gtest/gtest.h>

namespace {

using forms::Rect;
using support::CourseValue;

// The first question page of every course that has question pages: the places and texts that
// the page takes from the kind, each as that course's own question page gives it.
TEST(QuestionPageValues, EachCourseShowsWhatItsOwnQuestionPageGives) {
    // Label7 on all three first pages is compared with this one string. The space in front of the
    // first word is part of it.
    const QString instruction =
        QStringLiteral(" Antworte mit A, B oder C; du kannst auch a, b oder c eingeben.");
    // Small differences here are intended. On Wid1 the "<<" button has top 7305 and height 390, so
    // it ends at 7695, just like its neighbours with top 7320 and height 375; on Wid2 and Wid3 its
    // top is 7320. On Lei1 the five buttons are 840 apart, from 7560 to 10920, in the order
    // Command5, 3, 2, 4, 1. Label8 and Shape3 on Lei1 share one rectangle, so a change to one of
    // these rows usually calls for the same change in the other.
    const CourseValue values[] = {
        // Nurbo, electrical resistance: the pages the kind was drawn from.
        {"Nurbo", "Wid1.Label2", Rect{240, 990, 1095, 495}},
        {"Nurbo", "Wid1.Label2", QString("Frage:")},
        {"Nurbo", "Wid1.Label3", Rect{240, 3120, 1575, 855}},
        {"Nurbo", "Wid1.Label4", Rect{240, 5040, 1455, 495}},
        {"Nurbo", "Wid1.Label4", QString("Antwort:")},
        {"Nurbo", "Wid1.Label7", Rect{2280, 4950, 5655, 300}},
        {"Nurbo", "Wid1.Label7", instruction},
        {"Nurbo", "Wid1.Image3(20)", Rect{7800, 6450, 555, 390}},
        {"Nurbo", "Wid1.Label8", Rect{1680, 5400, 7335, 1575}},
        {"Nurbo", "Wid1.Image4", Rect{7320, 4800, 4365, 2430}},
        {"Nurbo", "Wid1.Label12", Rect{7440, 6600, 4335, 540}},
        {"Nurbo", "Wid1.Command5", Rect{7440, 7320, 855, 375}},
        {"Nurbo", "Wid1.Label5", Rect{240, 5460, 1335, 855}},
        {"Nurbo", "Wid1.Label6", Rect{240, 6960, 1095, 375}},
        {"Nurbo", "Wid1.Label9", Rect{240, 7320, 1335, 300}},
        {"Nurbo", "Wid1.Command3", Rect{8400, 7320, 735, 375}},
        {"Nurbo", "Wid1.Command2", Rect{9240, 7305, 735, 390}},
        {"Nurbo", "Wid1.Frame10", Rect{8160, 480, 3375, 2775}},
        {"Nurbo", "Wid1.Picture10", Rect{8040, 360, 3615, 3015}},
        // Its pages 2 and 3: "<<" level with the other buttons, the wrong-answer sign elsewhere.
        {"Nurbo", "Wid2.Command2", QPoint{9240, 7320}},
        {"Nurbo", "Wid2.Image3(20)", Rect{7920, 6540, 555, 390}},
        {"Nurbo", "Wid3.Command2", QPoint{9240, 7320}},
        {"Nurbo", "Wid3.Image3(20)", Rect{7920, 6420, 555, 390}},
        // Pelda, Ohm's law.
        {"Pelda", "Ohm1.Label2(0)", Rect{360, 960, 1095, 495}},
        {"Pelda", "Ohm1.Label2(0)", QString("Frage:")},
        {"Pelda", "Ohm1.Label3", Rect{240, 3480, 1575, 855}},
        {"Pelda", "Ohm1.Label4", Rect{240, 4920, 1455, 495}},
        {"Pelda", "Ohm1.Label5", Rect{240, 5640, 1335, 855}},
        {"Pelda", "Ohm1.Label6", Rect{240, 6840, 1095, 375}},
        {"Pelda", "Ohm1.Label7", Rect{2280, 4980, 6735, 300}},
        {"Pelda", "Ohm1.Label7", instruction},
        {"Pelda", "Ohm1.Label8", Rect{1680, 5400, 7335, 1695}},
        {"Pelda", "Ohm1.Label9", Rect{240, 7200, 1335, 300}},
        {"Pelda", "Ohm1.Image4", Rect{7200, 4680, 4500, 2460}},
        {"Pelda", "Ohm1.Label12", Rect{7440, 6480, 4335, 540}},
        {"Pelda", "Ohm1.Command5", Rect{7560, 7200, 735, 375}},
        {"Pelda", "Ohm1.Command2", Rect{9240, 7200, 735, 375}},
        {"Pelda", "Ohm1.Frame10", Rect{8160, 480, 3375, 2775}},
        {"Pelda", "Ohm1.Picture10", Rect{8040, 360, 3615, 3015}},
        {"Pelda", "Ohm1.Label10", Rect{240, 360, 2415, 495}},
        // Sorvi, electrical conduction.
        {"Sorvi", "Lei1.Label2(0)", QString("Frage:")},
        {"Sorvi", "Lei1.Label4", QString("Antwort:")},
        {"Sorvi", "Lei1.Label5", QPoint{240, 5640}},
        {"Sorvi", "Lei1.Label7", QPoint{2280, 4980}},
        {"Sorvi", "Lei1.Label7", instruction},
        {"Sorvi", "Lei1.Label8", Rect{1680, 5400, 7335, 1575}},
        {"Sorvi", "Lei1.Label9", Rect{240, 7200, 1335, 300}},
        {"Sorvi", "Lei1.Shape1", Rect{1680, 600, 7335, 2175}},
        {"Sorvi", "Lei1.Shape2", Rect{1680, 2880, 7335, 1935}},
        {"Sorvi", "Lei1.Shape3", Rect{1680, 5400, 7335, 1575}},
        {"Sorvi", "Lei1.Image4", Rect{7320, 4680, 4365, 2415}},
        {"Sorvi", "Lei1.Command5", Rect{7560, 7200, 735, 375}},
        {"Sorvi", "Lei1.Command3", Rect{8400, 7200, 735, 375}},
        {"Sorvi", "Lei1.Command2", Rect{9240, 7200, 735, 375}},
        {"Sorvi", "Lei1.Command4", Rect{10080, 7200, 735, 375}},
        {"Sorvi", "Lei1.Command1", Rect{10920, 7200, 735, 375}},
    };
    support::expectCourseValues(values);
}

} // namespace
