#include "courses/units2/pages.h"
#include "support/content_checks.h"
#include "support/exercise_content.h"
#include "support/page_shots.h"
#include "wexal2b_harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

using support::Harness;
using support::openWexal;
using support::wexal;
using support::content::ExerciseKey;
using support::content::Picture;
using support::content::readPicture;

namespace {

support::content::Course wexal2bContent() {
    return {.pictures = ":/assets/units2",
            .sourceFolder = LP_SOURCE_DIR "/assets/units2",
            .buttonRowTop = 7200,
            .textSizes = {9, 13, 14}};
}

Picture picture(const QString& key) {
    return readPicture(":/assets/units2/" + key + ".svg");
}

TEST(Wexal2BContent, PicturesAreMadeFromTheirSourcesAndKeepTheirMargins) {
    QStringList faults = support::content::textPictureFaults(wexal2bContent());
    faults << support::content::figureFaults(wexal2bContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every picture a window of the program draws is there: the question and remark pictures of every
// exercise page, the principle and the two tables (the picture windows and the info pages show
// them), the button explanations, the final test's, and the shell windows' and control centre's.
TEST(Wexal2BContent, EveryWindowHasItsPictures) {
    QStringList keys = {"Steuererklaerung",  "Steuererklaerung_Info", "Wexal2Pr/Image1", "Wexal2URZ1/Image1",
                        "Wexal2URZ2/Image1", "Wexal211/Image1",       "Start/Image2",    "Start/Image4",
                        "Wexal50/Image1",    "Wexal50/Image2",        "ArbWei/Image1",   "Autor/Image1",
                        "Voraus/Image1",     "Steuerzentrum/Image1"};
    for (const auto& info : units2::infoPages().rows)
        keys << QString::fromUtf8(info.content) + "/Image1";
    keys << support::content::exercisePictureKeys(units2::exercisePages());
    for (const QString& key : keys)
        EXPECT_TRUE(picture(key).valid) << key.toStdString();
}

// Per task: its number in the course, the options that are right and the value of its solution,
// which every remark of the task shows.
const ExerciseKey kKeys[] = {
    {4, 0, {2}, "2 500 N"},    {4, 1, {1}, "69 MN"},        {4, 2, {0}, "0,583 kN"},
    {4, 3, {4}, "0,007 2 MN"}, {4, 4, {2}, "50 N"},         {5, 0, {1}, "13,89 m/s"},
    {5, 1, {1}, "0,11 m/s"},   {5, 2, {2}, "25,92 km/h"},   {5, 3, {3}, "3 m/s"},
    {5, 4, {2}, "43,2 km/h"},  {6, 0, {4}, "= 22,1 kg/dm"}, {6, 1, {2}, "= 0,4 t/m"},
    {6, 2, {3}, "= 133 g/cm"}, {7, 0, {3}, "250 000 Pa"},   {7, 1, {2}, "300 Pa"},
    {7, 2, {1}, "0,25 bar"},   {7, 3, {4}, "104 300 Pa"},   {7, 4, {0}, "5,39 bar"},
    {8, 0, {4}, "24 Ws"},      {8, 1, {1}, "0,7 J"},        {8, 2, {0}, "0,233 kJ"},
    {8, 3, {2}, "60 J"},       {8, 4, {0}, "0,02 kWh"},     {8, 5, {3}, "22 320 kJ"},
    {8, 6, {2}, "60,7 kJ"},    {9, 0, {3}, "24 000 mW"},    {9, 1, {2}, "400 kW"},
    {9, 2, {4}, "35 000 W"},   {9, 3, {0}, "0,035 MW"},     {9, 4, {3}, "70 000 mW"},
    {9, 5, {1}, "55,2 kW"},    {9, 6, {2}, "149,5 PS"},     {10, 0, {0}, "0,29 kN"},
    {10, 1, {2}, "54 km/h"},   {10, 2, {4}, "= 7,2 g/cm"},  {10, 3, {3}, "3 000 Pa"},
    {10, 4, {0}, "0,03 kWh"},  {10, 5, {0, 1}, "0,42 kW"},
};

// The remark an option shows says "Richtig!" exactly for the right options (or, where "andere
// Lösung" is right, that the learner's own result is right), "Falsch!" for every other option, as
// the page's row calls the remark; every remark of a task gives the task's solution, and the
// question pictures count the tasks through the course from "Aufgabe 1:" to "Aufgabe 38:".
TEST(Wexal2BContent, EachRemarkJudgesItsOptionsAsTheKeySays) {
    int tasks = 0;
    const QStringList faults =
        support::content::remarkFaults(units2::exercisePages(), ":/assets/units2", kKeys,
                                       {.lastIsOwnResult = true, .solutionInEveryRemark = true}, tasks);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_EQ(tasks, 38);
}

// Every remark, shown by an option or not, reads as the learner expects it: the verdict "Richtig!" or
// "Falsch!" alone on the first line, bold and red (#c00000); after "Falsch!" the reasons and, last,
// the line "Lösung:"; a remark on "andere Lösung" begins "Wenn du" and has no "Lösung:" line.
TEST(Wexal2BContent, EveryRemarkShowsItsVerdictFirstAndItsSolutionLast) {
    const QStringList faults = support::content::remarkFormFaults(units2::exercisePages(), ":/assets/units2");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// On every exercise page: no line of a question picture lies under the option frame beside it,
// every remark's lines lie 8 px inside its backdrop, and no backdrop reaches the button row or
// the option frame above it.
TEST(Wexal2BContent, QuestionsBesideTheirOptionsAndRemarksInsideTheirBackdrops) {
    const auto& set = units2::exercisePages();
    for (const auto& row : set.rows) {
        Harness h = support::wexal2b();
        openWexal(h, row.page);
        const QStringList faults = support::content::exerciseLayoutFaults(
            h.program().form(set.windowName(row.page)), row, ":/assets/units2", 7200);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

// Not a check: saves a screenshot of every exercise page at every task, with each remark, the
// button explanation and the help hint, and of the info pages, picture windows and shell windows,
// for looking at them. Run with --gtest_also_run_disabled_tests --gtest_filter='*Wexal2B*PageShots'.
TEST(Wexal2BContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/wexal2b-pages");
    QDir().mkpath(folder);
    Harness h = support::wexal2b();
    h.start();
    auto save = [&](forms::Form& form, const QString& name) {
        QCoreApplication::processEvents();
        form.window()->grab().save(QString("%1/%2.png").arg(folder, name));
    };
    save(h.program().form("Start"), "Start");
    const auto& set = units2::exercisePages();
    for (const auto& row : set.rows) {
        const QString window = set.windowName(row.page);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        support::saveExerciseTaskShots(h, page, row, folder);
        h.menu(window + ".mnuSteuer");
        h.advance(6000);
        save(page, window + "_buttons");
        h.program().run([&] { page.unload(); });
    }
    support::saveWindowShots(h,
                             {"Wexal21", "Wexal22", "Wexal23", "Wexal2Pr", "Wexal2URZ1", "Wexal2URZ2",
                              "ArbWei", "Autor", "Voraus", "Steuerzentrum", "Wexal50"},
                             folder);
}

} // namespace
