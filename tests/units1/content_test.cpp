#include "courses/units1/pages.h"
#include "support/content_checks.h"
#include "support/exercise_content.h"
#include "support/page_shots.h"
#include "wexal1b_harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

using support::Harness;
using support::content::ExerciseKey;
using support::content::Picture;
using support::content::readPicture;

namespace {

support::content::Course wexal1bContent() {
    return {.pictures = ":/assets/units1",
            .sourceFolder = LP_SOURCE_DIR "/assets/units1",
            .buttonRowTop = 7200,
            .textSizes = {9, 13, 14}};
}

Picture picture(const QString& key) {
    return readPicture(":/assets/units1/" + key + ".svg");
}

// The choice pictures of tasks 28 to 30 and 34 stand in rows 18 to 23 px high, 24 px apart inside
// the option frame: their one label cannot keep 8 px to the top and bottom edge, so only their
// margin is let pass; every other fault of them, and every fault of the other pictures, counts.
bool smallChoicePictureMargin(const QString& fault) {
    static const QRegularExpression choice(
        R"(^(Wexal9/Image[456]_\d|Wexal10/Image5_\d): line .* is not 8 px inside)");
    return choice.match(fault).hasMatch();
}

TEST(Wexal1BContent, PicturesAreMadeFromTheirSourcesAndKeepTheirMargins) {
    QStringList faults = support::content::textPictureFaults(wexal1bContent());
    faults.removeIf(smallChoicePictureMargin);
    faults << support::content::figureFaults(wexal1bContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every picture a window of the program draws is there: the question and remark pictures of the
// exercise pages, the choice and cover pictures of the picture tasks 28 to 30 and 34, the
// principle and the two unit tables, the button explanations and the shell windows' pictures.
TEST(Wexal1BContent, EveryWindowHasItsPictures) {
    QStringList keys = {"Steuererklaerung",    "Steuererklaerung_Info", "WexalPr/Image1", "WexalURZ1/Image1",
                        "WexalURZ2/Image1",    "Start/Image2",          "Start/Image4",   "Wexal50/Image1",
                        "Wexal50/Image2",      "ArbWei/Image1",         "Autor/Image1",   "Voraus/Image1",
                        "Steuerzentrum/Image1"};
    keys << "Wexal9/Image11_0"
         << "Wexal9/Image11_1"
         << "Wexal9/Image11_2"
         << "Wexal10/Image11_0";
    for (const auto& info : units1::infoPages().rows)
        keys << QString::fromUtf8(info.content) + "/Image1";
    keys << support::content::exercisePictureKeys(units1::exercisePages());
    for (const QString& key : keys)
        EXPECT_TRUE(picture(key).valid) << key.toStdString();
}

// Per task: the options that are right and the value of its solution.
const ExerciseKey kKeys[] = {
    {4, 0, {2}, "65,2 dm"},
    {4, 1, {1}, "2,24 cm"},
    {4, 2, {4}, "0,725 km"},
    {4, 3, {3}, "300 m"},
    {4, 4, {0}, "450 mm"},
    {5, 0, {3}, "2400 cm"},
    {5, 1, {3}, "170 m"},
    {5, 2, {1}, "50 cm"},
    {5, 3, {1}, "0,007 m"},
    {5, 4, {0}, "0,19 ha"},
    {6, 0, {3}, "400 mm"},
    {6, 1, {3}, "19 400 dm"},
    {6, 2, {1}, "1,5 l"},
    {6, 3, {2}, "22 l"},
    {6, 4, {0}, "0,017 m"},
    {7, 0, {2}, "6 700 kg"},
    {7, 1, {2}, "96 dt"},
    {7, 2, {0}, "0,366 t"},
    {7, 3, {1}, "0,42 dt"},
    {7, 4, {3}, "300 000 g"},
    {8, 0, {1}, "5 h"},
    {8, 1, {1}, "2 h 50 min"},
    {8, 2, {2}, "480 s"},
    {8, 3, {1}, "60 h"},
    {8, 4, {1}, "10 min 10 s"},
    {9, 0, {2}, "13 300 Ct"},
    {9, 1, {1}, "86 Ct"},
    {9, 2, {0}, "2,45 €"},
    {9, 3, {1}, "50 Ct + 20 Ct + 5 Ct"},
    {9, 4, {0}, "307 Ct"},
    {10, 0, {1}, "0,03 t"},
    {10, 1, {2}, "123 h"},
    {10, 2, {4}, "1600 m"},
    {10, 3, {0}, "250 ml"},
    {10, 4, {2}, "70 cm"},
    {11, 0, {0}, "7 min"},
    {11, 1, {3}, "3 600 dm"},
    {11, 2, {3}, "17 000 mg"},
    {11, 3, {1}, "4 a"},
    {11, 4, {0, 1}, "1,5 h"},
};

// The remark an option shows says "Richtig!" exactly for the right options (or, where "andere
// Lösung" is right, that the learner's own result is right), "Falsch!" for every other option, as
// the page's row calls the remark; a right remark gives the solution, and so does the "Lösung:"
// line of a wrong one; the question pictures count the tasks through the course, five a page.
TEST(Wexal1BContent, EachRemarkJudgesItsOptionsAsTheKeySays) {
    int tasks = 0;
    const QStringList faults =
        support::content::remarkFaults(units1::exercisePages(), ":/assets/units1", kKeys,
                                       {.lastIsOwnResult = true, .solutionInEveryRemark = false}, tasks);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_EQ(tasks, 40);
}

// Every remark, shown by an option or not, reads as the learner expects it: the verdict "Richtig!" or
// "Falsch!" alone on the first line, bold and red (#c00000); after "Falsch!" the reasons and, last,
// the line "Lösung:"; a remark on "andere Lösung" begins "Wenn du" and has no "Lösung:" line.
TEST(Wexal1BContent, EveryRemarkShowsItsVerdictFirstAndItsSolutionLast) {
    const QStringList faults = support::content::remarkFormFaults(units1::exercisePages(), ":/assets/units1");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// On every exercise page: no line of a question picture lies under the option frame beside it,
// every remark's lines lie 8 px inside its backdrop, and no backdrop reaches the button row or
// the option frame above it.
TEST(Wexal1BContent, QuestionsBesideTheirOptionsAndRemarksInsideTheirBackdrops) {
    const auto& set = units1::exercisePages();
    for (const auto& row : set.rows) {
        Harness h = support::wexal1b();
        support::openWexal1(h, QString::number(row.page));
        const QStringList faults = support::content::exerciseLayoutFaults(
            h.program().form(set.windowName(row.page)), row, ":/assets/units1", 7200);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

// Not a check: saves a screenshot of every exercise page at every task with each remark, and of
// the info pages, picture windows and shell windows, for looking at them. Run with
// --gtest_also_run_disabled_tests --gtest_filter='*Wexal1B*PageShots'.
TEST(Wexal1BContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/wexal1b-pages");
    QDir().mkpath(folder);
    Harness h = support::wexal1b();
    h.start();
    const auto& set = units1::exercisePages();
    for (const auto& row : set.rows) {
        const QString window = set.windowName(row.page);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        support::saveExerciseTaskShots(h, page, row, folder);
        h.program().run([&] { page.unload(); });
    }
    support::saveWindowShots(h,
                             {"Wexal1", "Wexal2", "Wexal3", "WexalPr", "WexalURZ1", "WexalURZ2", "ArbWei",
                              "Autor", "Voraus", "Steuerzentrum", "Wexal50"},
                             folder);
}

} // namespace
