/*
 * Checks the exercise pages of Wexal2B, 4 to 10, against a table of which remark each option
 * shows. One test clicks every option in a program of its own, another compares the table with the
 * remark kinds in the page rows without opening a window. The rest follow a page as a learner uses
 * it: answer, next task, restart, page list. Tasks and options count from 0 here, while the
 * control names count tasks from 1. The finders at the end read the current task back from the
 * pictures shown.
 */
#include "courses/units2/pages.h"
#include "kinds/exercise_page.h"
#include "wexal2b_harness.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

using support::Harness;
using support::openWexal;
using support::wexal;

namespace {

// The task is part of the control's name and the option is its index: opt(7, 1, 2) is
// Wexal27.Option2(2).
QString opt(int page, int task, int option) {
    return QString("%1.Option%2(%3)").arg(wexal(page)).arg(task + 1).arg(option);
}
// Remarks are numbered through the whole page, not per task, so the index alone names one.
QString remark(int page, int r) {
    return QString("%1.Image2(%2)").arg(wexal(page)).arg(r);
}

// The remark each option shows, task by task, and the remarks that say "Richtig!".
struct PageRemarks {
    int page;
    std::vector<std::vector<int>> shown; // per task, option 0, 1, ...
    std::vector<int> right;              // remarks with the verdict "Richtig!"
};

// To read a row: on page 4, task 1, option 2 shows remark 0, and 0 is in the right list, so option
// 2 is right. A task with no remark in that list, such as page 4's task 4, has its entry in
// kOtherIsRight. Page 5's task 4 has only four options.
const PageRemarks kRemarks[] = {
    {4,
     {{2, 3, 0, 3, 1}, {4, 5, 4, 4, 6}, {9, 8, 8, 11, 10}, {12, 12, 12, 14, 13}, {15, 17, 16, 17, 18}},
     {0, 5, 9, 16}},
    {5,
     {{2, 1, 0, 3, 3}, {6, 5, 4, 7, 7}, {8, 10, 9, 11, 8}, {14, 12, 15, 13}, {16, 18, 17, 19, 16}},
     {1, 5, 9, 17}},
    {6, {{0, 0, 0, 0, 1}, {2, 2, 3, 2, 2}, {4, 4, 4, 5, 4}}, {3, 5}},
    // Task 5: 5,5 at = 5,39 bar, so "5,39 bar" shows the "Richtig!" remark 15.
    {7,
     {{3, 2, 2, 1, 3}, {7, 6, 5, 6, 7}, {8, 9, 8, 8, 10}, {13, 13, 18, 11, 12}, {15, 14, 16, 16, 17}},
     {1, 5, 9, 15}},
    {8,
     {{0, 0, 0, 0, 1},
      {2, 3, 2, 2, 2},
      {4, 5, 5, 6, 5},
      {7, 10, 8, 10, 9},
      {12, 11, 11, 11, 13},
      {14, 16, 17, 15, 16},
      {18, 20, 19, 21, 18}},
     {3, 4, 8, 12, 15, 19}},
    {9,
     {{0, 2, 3, 1, 2},
      {4, 6, 5, 6, 7},
      {8, 10, 10, 11, 9},
      {13, 12, 14, 14, 14},
      {15, 17, 17, 16, 18},
      {19, 20, 21, 22, 22},
      {23, 25, 24, 26, 23}},
     {1, 5, 13, 16, 20, 24}},
    {10,
     {{1, 9, 9, 0, 2},
      {5, 3, 4, 6, 5},
      {7, 7, 7, 7, 8},
      {12, 11, 11, 10, 12},
      {14, 13, 13, 15, 15},
      {17, 17, 16, 18, 19}},
     {1, 4, 10, 14, 17}},
};

// The right-on-condition remarks, where "andere Lösung" is the right answer.
const std::map<int, std::pair<int, int>> kOtherIsRight = {
    {4, {3, 13}}, {5, {3, 13}}, {6, {0, 1}}, {7, {3, 12}}, {8, {0, 1}}, {9, {2, 9}}, {10, {2, 8}}};

TEST(Wexal2BExercisePages, EveryOptionShowsItsRemarkAndLocksItsTask) {
    for (const PageRemarks& p : kRemarks) {
        for (int t = 0; t < int(p.shown.size()); ++t) {
            for (int i = 0; i < int(p.shown[t].size()); ++i) {
                SCOPED_TRACE(
                    QString("page %1 task %2 option %3").arg(p.page).arg(t + 1).arg(i).toStdString());
                // A click locks the whole task, so every option needs a fresh program, opened
                // straight at its task.
                Harness h = support::wexal2b();
                openWexal(h, p.page, t);
                h.click(opt(p.page, t, i));
                const int r = p.shown[t][i];
                EXPECT_TRUE(h.visible(remark(p.page, r)));
                EXPECT_TRUE(h.visible(QString("%1.Shape2(%2)").arg(wexal(p.page)).arg(r)));
                int shown = 0;
                // The bound only has to lie above the highest remark number, 26 on page 9. Numbers
                // a page does not have are passed over by find.
                for (int k = 0; k < 30; ++k)
                    if (h.program().form(wexal(p.page)).find("Image2", k) && h.visible(remark(p.page, k)))
                        ++shown;
                EXPECT_EQ(shown, 1);
                for (int j = 0; j < int(p.shown[t].size()); ++j) {
                    EXPECT_FALSE(h.enabled(opt(p.page, t, j)));
                    // The clicked option does not stay selected either; the remark is the only
                    // trace of the choice.
                    EXPECT_FALSE(static_cast<forms::OptionButton&>(h.control(opt(p.page, t, j))).value());
                }
                EXPECT_TRUE(h.enabled(wexal(p.page) + ".Command1"));
                EXPECT_EQ(h.backColor(wexal(p.page) + ".Command1"), 0x00E0E0E0u);
                EXPECT_EQ(h.focus(), wexal(p.page) + ".Command1");
                // The restart button is turned on by the answer to the second task alone. A page
                // opened at task 3 and answered there still has it off.
                EXPECT_EQ(h.enabled(wexal(p.page) + ".Command5"), t == 1);
            }
        }
    }
}

// Exactly one remark of each task says "Richtig!" (page 10's task 6 has two right options that
// share it), or, where "andere Lösung" is right, the remark that calls the learner's own result right.
TEST(Wexal2BExercisePages, EachTaskHasOneRightRemark) {
    for (const PageRemarks& p : kRemarks) {
        // Each page in kRemarks needs a row in exercisePages, since the pointer found is
        // dereferenced at once.
        const auto& row = *[&] {
            for (const auto& r : units2::exercisePages().rows)
                if (r.page == p.page) return &r;
            // The cast gives both returns of the lambda the same type, which a bare nullptr would
            // not.
            return static_cast<const kinds::ExercisePageRow*>(nullptr);
        }();
        for (int t = 0; t < int(p.shown.size()); ++t) {
            SCOPED_TRACE(QString("page %1 task %2").arg(p.page).arg(t + 1).toStdString());
            // The set counts different remarks, rightOptions counts options. On page 10, task 6,
            // options 0 and 1 both show remark 17, which gives one remark but two options.
            std::set<int> rightRemarks;
            int rightOptions = 0;
            for (int r : p.shown[t])
                if (std::count(p.right.begin(), p.right.end(), r)) {
                    rightRemarks.insert(r);
                    ++rightOptions;
                }
            const auto other = kOtherIsRight.find(p.page);
            // The pair holds the task, from 0, and its remark: {3, 13} for page 4 means task 4 and
            // remark 13.
            const bool otherIsRight = other != kOtherIsRight.end() && other->second.first == t;
            EXPECT_EQ(rightRemarks.size(), otherIsRight ? 0u : 1u);
            EXPECT_EQ(rightOptions, otherIsRight ? 0 : (p.page == 10 && t == 5 ? 2 : 1));
            if (otherIsRight) {
                // "andere Lösung" is the last option of its task, so its remark stands at the end
                // of the list.
                EXPECT_EQ(p.shown[t].back(), other->second.second);
            }
            // The page's pictures say what the table says.
            for (int r : p.shown[t]) {
                // The row's remarks are indexed by the same page-wide numbers. On page 4, task 4,
                // remark 13 must be RightOnCondition, 12 and 14 Wrong.
                const kinds::RemarkKind kind = row.remarks[r].kind;
                if (otherIsRight && r == other->second.second)
                    EXPECT_EQ(kind, kinds::RemarkKind::RightOnCondition);
                else
                    EXPECT_EQ(kind, std::count(p.right.begin(), p.right.end(), r) ? kinds::RemarkKind::Right
                                                                                  : kinds::RemarkKind::Wrong);
            }
        }
    }
}

// The next-task button moves on one task at a time and leaves the page after the last.
TEST(Wexal2BExercisePages, NextTaskButtonMovesOnAndLeavesAfterTheLastTask) {
    struct Case {
        int page;
        int tasks;
        const char* next;
    };
    // Each task of these pages has an option 4, which the loop below clicks; page 5 could not be
    // added as it is, its fourth task ending at option 3.
    for (const Case& c :
         {Case{4, 5, "Wexal25"}, Case{6, 3, "Wexal27"}, Case{7, 5, "Wexal28"}, Case{8, 7, "Wexal29"}}) {
        SCOPED_TRACE(c.page);
        Harness h = support::wexal2b();
        openWexal(h, c.page);
        const QString w = wexal(c.page);
        EXPECT_FALSE(h.enabled(w + ".Command1"));
        EXPECT_FALSE(h.enabled(w + ".Command5"));
        for (int t = 0; t < c.tasks; ++t) {
            EXPECT_TRUE(h.visible(QString("%1.Image1(%2)").arg(w).arg(t)));
            EXPECT_TRUE(h.visible(QString("%1.Frame1(%2)").arg(w).arg(t)));
            EXPECT_TRUE(h.visible(QString("%1.Shape1(%2)").arg(w).arg(t)));
            if (t > 0) {
                EXPECT_FALSE(h.visible(QString("%1.Image1(%2)").arg(w).arg(t - 1)));
            }
            h.click(opt(c.page, t, 4));
            // Walking from task 1, the restart button comes on at the second task and stays on,
            // unlike on a page opened at a later task.
            EXPECT_EQ(h.enabled(w + ".Command5"), t >= 1);
            h.click(w + ".Command1");
            if (t < c.tasks - 1) {
                EXPECT_FALSE(h.enabled(w + ".Command1"));
                // The colour follows the state: 0x00E0E0E0 once an answer has enabled the button,
                // this one while it is off.
                EXPECT_EQ(h.backColor(w + ".Command1"), 0x8000000Fu);
                // 22 covers remarks 0 to 21, the highest on these four pages, found on page 8.
                for (int r = 0; r < 22; ++r)
                    if (h.program().form(w).find("Image2", r)) {
                        EXPECT_FALSE(h.visible(remark(c.page, r)));
                    }
                // AufgNr holds the task just left, not the one now shown: after task 1 it is 0
                // while Image1(1) is up.
                EXPECT_EQ(h.vars().AufgNr, t);
            }
        }
        EXPECT_FALSE(h.isLoaded(w));
        EXPECT_EQ(h.activeForm(), c.next);
    }
}

// Restart and the page's own row of the list bring the page back at task 1.
TEST(Wexal2BExercisePages, RestartAndOwnRowReloadAtTheFirstTask) {
    Harness h = support::wexal2b();
    openWexal(h, 7);
    h.click(opt(7, 0, 3));
    h.click("Wexal27.Command1");
    // A second task has to be answered, because Command5 is off until then.
    h.click(opt(7, 1, 2));
    h.click("Wexal27.Command5");
    EXPECT_EQ(h.activeForm(), "Wexal27");
    EXPECT_TRUE(h.visible("Wexal27.Image1(0)"));
    EXPECT_FALSE(h.visible("Wexal27.Image1(1)"));
    EXPECT_FALSE(h.enabled("Wexal27.Command5"));
    EXPECT_TRUE(h.enabled(opt(7, 0, 3)));

    // This brings up remark 1 again, so that finding it hidden after the click on the row proves a
    // reload.
    h.click(opt(7, 0, 3));
    h.menu("Wexal27.mnuWo");
    EXPECT_TRUE(h.visible("Wexal27.Frame2"));
    EXPECT_TRUE(h.visible("Wexal27.Shape4"));
    EXPECT_EQ(h.caption("Wexal27.Label2(6)"), "     Druck (Aufg. 14 - 18)");
    h.click("Wexal27.Label2(6)");
    EXPECT_EQ(h.activeForm(), "Wexal27");
    EXPECT_FALSE(h.visible("Wexal27.Frame2"));
    EXPECT_FALSE(h.visible("Wexal27.Image2(1)"));
    EXPECT_FALSE(h.enabled("Wexal27.Command1"));
}

// The finders: the highest shown question picture wins; none shown keeps `AufgNr`.
TEST(Wexal2BFinders, HighestShownTaskWinsAndNoneKeepsTheValue) {
    Harness h = support::wexal2b();
    openWexal(h, 4);
    auto& page = h.program().form("Wexal24");
    // With task 1's picture already up, 0, 1 and 3 are now shown together, and 3 must win.
    page.ctl<forms::Image>("Image1", 1).setVisible(true);
    page.ctl<forms::Image>("Image1", 3).setVisible(true);
    h.program().form<kinds::ExercisePage>("Wexal24").findCurrentTask();
    EXPECT_EQ(h.vars().AufgNr, 3);
    for (int t = 0; t < 5; ++t)
        page.ctl<forms::Image>("Image1", t).setVisible(false);
    // 17 is no task of this page, so it can only be the value left untouched.
    h.vars().AufgNr = 17;
    h.program().form<kinds::ExercisePage>("Wexal24").findCurrentTask();
    EXPECT_EQ(h.vars().AufgNr, 17);

    struct Case {
        int page;
        int shown;
    };
    // A page opened at a stored position shows that task's picture, and the finder must give the
    // same position back, be it the page's last task or one in the middle.
    for (const Case& c : {Case{6, 1}, Case{8, 6}, Case{5, 4}, Case{7, 2}, Case{9, 5}, Case{10, 5}}) {
        Harness p = support::wexal2b();
        openWexal(p, c.page, c.shown);
        p.program().form<kinds::ExercisePage>(QString("Wexal2%1").arg(c.page)).findCurrentTask();
        EXPECT_EQ(p.vars().AufgNr, c.shown) << c.page;
    }
}

} // namespace
