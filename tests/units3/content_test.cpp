#include "courses/units3/pages.h"
#include "kinds/exercise_page_row.h"
#include "support/content_checks.h"
#include "support/exercise_content.h"
#include "wexal3b_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openWexal3;
using support::content::ExerciseKey;
using support::content::Picture;
using support::content::readPicture;

namespace {

support::content::Course wexal3bContent() {
    return {.pictures = ":/assets/units3",
            .sourceFolder = LP_SOURCE_DIR "/assets/units3",
            .buttonRowTop = 7200,
            .textSizes = {9, 13, 14}};
}

Picture picture(const QString& key) {
    return readPicture(":/assets/units3/" + key + ".svg");
}

TEST(Wexal3BContent, PicturesAreMadeFromTheirSourcesAndKeepTheirMargins) {
    QStringList faults = support::content::textPictureFaults(wexal3bContent());
    faults << support::content::figureFaults(wexal3bContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every picture a window of the program draws is there: the question and remark pictures of every
// exercise page, the principle and the two tables (the picture windows and the info pages show
// them), the button explanations, the final test's, and the shell windows' and control centre's.
TEST(Wexal3BContent, EveryWindowHasItsPictures) {
    QStringList keys = {"Steuererklaerung",  "Steuererklaerung_Info", "Wexal3Pr/Image1", "Wexal3URZ1/Image1",
                        "Wexal3URZ2/Image1", "Wexal311/Image1",       "Start/Image2",    "Start/Image4",
                        "Wexal50/Image1",    "Wexal50/Image2",        "ArbWei/Image1",   "Autor/Image1",
                        "Voraus/Image1",     "Steuerzentrum/Image1"};
    for (const auto& info : units3::infoPages().rows)
        keys << QString::fromUtf8(info.content) + "/Image1";
    keys << support::content::exercisePictureKeys(units3::exercisePages());
    for (const QString& key : keys)
        EXPECT_TRUE(picture(key).valid) << key.toStdString();
}

// Per task: its number in the course, the options that are right and the value of its solution,
// which every remark of the task shows.
const ExerciseKey kKeys[] = {
    {4, 0, {3}, "43 500 mV"},   {4, 1, {0}, "3,5 V"},      {4, 2, {4}, "13 000 V"},
    {4, 3, {0, 1}, "0,040 kV"}, {4, 4, {3}, "50 000 mV"},  {5, 0, {1}, "5 mA"},
    {5, 1, {2}, "2 360 mA"},    {5, 2, {4}, "20 000 µA"},  {5, 3, {0}, "0,333 A"},
    {5, 4, {3}, "300 µA"},      {6, 0, {2}, "14 370 Ω"},   {6, 1, {0}, "0,927 kΩ"},
    {6, 2, {2}, "169 kΩ"},      {6, 3, {1}, "5,695 MΩ"},   {6, 4, {0}, "0,014 6 MΩ"},
    {7, 0, {4}, "14 000 kW"},   {7, 1, {0}, "0,025 kW"},   {7, 2, {0}, "0,019 8 MW"},
    {7, 3, {3}, "400 000 W"},   {7, 4, {2}, "850 W"},      {8, 0, {4}, "420 J"},
    {8, 1, {3}, "0,7 Ws"},      {8, 2, {0}, "0,000 3 kJ"}, {8, 3, {3}, "10 800 000 Ws"},
    {8, 4, {0}, "0,000 5 kWh"}, {9, 0, {1}, "5,016 kcal"}, {9, 1, {3}, "20 935 kJ"},
    {9, 2, {2}, "293 K"},       {9, 3, {2}, "258 K"},      {9, 4, {1}, "27 °C"},
    {10, 0, {2}, "750 mV"},     {10, 1, {0}, "0,000 5 A"}, {10, 2, {0}, "0,026 W"},
    {10, 3, {4}, "2 kWh"},      {10, 4, {3}, "285 K"},
};

// The remark an option shows says "Richtig!" exactly for the right options (or, where "andere
// Lösung" is right, that the learner's own result is right), "Falsch!" for every other option, as
// the page's row calls the remark; every remark of a task gives the task's solution, and the
// question pictures count the tasks through the course from "Aufgabe 1:" to "Aufgabe 35:".
TEST(Wexal3BContent, EachRemarkJudgesItsOptionsAsTheKeySays) {
    int tasks = 0;
    const QStringList faults =
        support::content::remarkFaults(units3::exercisePages(), ":/assets/units3", kKeys,
                                       {.lastIsOwnResult = true, .solutionInEveryRemark = true}, tasks);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_EQ(tasks, 35);
}

// Every remark, shown by an option or not, reads as the learner expects it: the verdict "Richtig!" or
// "Falsch!" alone on the first line, bold and red (#c00000); after "Falsch!" the reasons and, last,
// the line "Lösung:"; a remark on "andere Lösung" begins "Wenn du" and has no "Lösung:" line.
TEST(Wexal3BContent, EveryRemarkShowsItsVerdictFirstAndItsSolutionLast) {
    const QStringList faults = support::content::remarkFormFaults(units3::exercisePages(), ":/assets/units3");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// On every exercise page: no line of a question picture lies under the option frame beside it,
// every remark's lines lie 8 px inside its backdrop, and no backdrop reaches the button row or
// the option frame above it.
TEST(Wexal3BContent, QuestionsBesideTheirOptionsAndRemarksInsideTheirBackdrops) {
    const auto& set = units3::exercisePages();
    for (const auto& row : set.rows) {
        Harness h = support::wexal3b();
        openWexal3(h, row.page);
        const QStringList faults = support::content::exerciseLayoutFaults(
            h.program().form(set.windowName(row.page)), row, ":/assets/units3", 7200);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

} // namespace
