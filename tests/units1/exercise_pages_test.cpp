/*
 * Walks the exercise pages Wexal4 to Wexal11 and the info pages Wexal1 to Wexal3 as a learner
 * would, checking which remark an answer shows, what it locks, and where buttons, menus and the
 * page list lead. Two tables hold the expected remarks; the table of picture tasks repeats rows of
 * the larger one, so a changed remark must be changed in both. An answer locks its task, so the
 * table tests open a new harness for each option, while the navigation tests keep one harness and
 * depend on the order of their clicks. Tasks count from 0 in the tables and calls, but from 1 in
 * the control names.
 */
#include "wexal1b_harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

// Gives the form name, which is also the prefix of every control path on that page.
QString page(int n) {
    return QString("Wexal%1").arg(n);
}
// The task is part of the array's name and the option is the index in it: opt(10, 3, 1) gives
// "Wexal10.Option4(1)".
QString opt(int p, int task, int option) {
    return QString("%1.Option%2(%3)").arg(page(p)).arg(task + 1).arg(option);
}

// The remark each option shows, task by task, option 0 first.
struct PageRemarks {
    // shown[task][option] is the index of the remark in the page's Image2 and Shape2 arrays. These
    // indexes run through the whole page, and several wrong options of a task may share one
    // remark.
    int page;
    std::vector<std::vector<int>> shown;
};

// On page 4, task 1 is {1, 2, 0, 3, 1}: option 2 shows remark 0, while options 0 and 4 both show
// remark 1.
const PageRemarks kRemarks[] = {
    {4, {{1, 2, 0, 3, 1}, {6, 5, 7, 4, 4}, {10, 10, 8, 11, 9}, {14, 15, 15, 13, 12}, {17, 18, 18, 16, 16}}},
    {5, {{2, 0, 3, 1, 0}, {6, 4, 7, 5, 4}, {10, 9, 10, 11, 8}, {14, 12, 15, 15, 13}, {17, 18, 18, 16, 16}}},
    {6, {{2, 0, 3, 1, 0}, {6, 4, 7, 5, 4}, {11, 9, 11, 10, 8}, {14, 15, 13, 15, 12}, {17, 18, 18, 18, 16}}},
    {7, {{3, 3, 0, 2, 1}, {4, 6, 5, 7, 4}, {9, 11, 11, 10, 8}, {15, 13, 12, 14, 12}, {16, 18, 18, 17, 16}}},
    {8, {{0, 1, 0, 0}, {2, 3, 2, 2}, {4, 4, 5, 4}, {6, 7, 6, 6}, {8, 9, 8, 8}}},
    {9, {{2, 3, 1, 0}, {6, 5, 6, 4}, {8, 10, 9, 7}, {11, 12, 11, 11}, {14, 16, 15, 13}}},
    {10, {{3, 1, 2, 0, 0}, {4, 18, 5, 18, 4}, {9, 9, 6, 8, 7}, {11, 13, 10, 12, 10}, {16, 17, 15, 17, 14}}},
    {11, {{1, 3, 2, 4, 0}, {7, 5, 8, 6, 5}, {11, 12, 13, 10, 9}, {17, 15, 16, 18, 14}, {20, 20, 21, 21, 19}}},
};

// Each option needs its own run, 190 in all: 25 on each of the six pages with five options a task,
// 20 on each of pages 8 and 9.
TEST(Wexal1BExercisePages, EveryOptionShowsItsRemarkAndLocksItsTask) {
    for (const PageRemarks& p : kRemarks) {
        for (int t = 0; t < int(p.shown.size()); ++t) {
            for (int i = 0; i < int(p.shown[t].size()); ++i) {
                SCOPED_TRACE(
                    QString("page %1 task %2 option %3").arg(p.page).arg(t + 1).arg(i).toStdString());
                Harness h = support::wexal1b();
                // The third argument opens the page directly at task t, so the earlier tasks need
                // no answers first.
                support::openWexal1(h, QString::number(p.page), t);
                h.click(opt(p.page, t, i));
                const int r = p.shown[t][i];
                EXPECT_TRUE(h.visible(QString("%1.Image2(%2)").arg(page(p.page)).arg(r)));
                EXPECT_TRUE(h.visible(QString("%1.Shape2(%2)").arg(page(p.page)).arg(r)));
                int shown = 0;
                // Counts the visible remarks to prove that no second one shows. The highest index
                // in the table is 21, so 30 covers them all; find comes first because pages have
                // fewer remarks than that and h.visible should only be asked about a control that
                // exists.
                for (int k = 0; k < 30; ++k)
                    if (h.program().form(page(p.page)).find("Image2", k) &&
                        h.visible(QString("%1.Image2(%2)").arg(page(p.page)).arg(k)))
                        ++shown;
                EXPECT_EQ(shown, 1);
                for (int j = 0; j < int(p.shown[t].size()); ++j)
                    EXPECT_FALSE(h.enabled(opt(p.page, t, j)));
                // Pages 8 and 9 have four options a task, the others five.
                EXPECT_EQ(h.program().form(page(p.page)).find(QString("Option%1").arg(t + 1), 4) != nullptr,
                          p.shown[t].size() == 5);
                // Any answer, right or wrong, frees Command1 and moves the focus there.
                EXPECT_TRUE(h.enabled(page(p.page) + ".Command1"));
                EXPECT_EQ(h.focus(), page(p.page) + ".Command1");
                // Command5 is expected to be enabled after the second task and disabled after each
                // of the other four.
                EXPECT_EQ(h.enabled(page(p.page) + ".Command5"), t == 1);
            }
        }
    }
}

// The tasks answered by pictures: page 9 tasks 2 to 4 (Image4 to Image6), page 10 task 3 (Image5).
struct PictureTask {
    // The array holds the pictures that can be clicked in place of the options, with the same
    // indexes. The cover is an index into Image11, which page 9 shares among its three picture
    // tasks.
    int page, task;
    const char* array;
    int cover;
    std::vector<int> remarks;
};
// With five tasks a page from page 4 on, the course number is (page - 4) * 5 + task + 1: page 9
// task 2 is task 28, and page 10 task 3 is task 34.
const PictureTask kPictureTasks[] = {
    {9, 2, "Image4", 0, {8, 10, 9, 7}},
    {9, 3, "Image5", 1, {11, 12, 11, 11}},
    {9, 4, "Image6", 2, {14, 16, 15, 13}},
    {10, 3, "Image5", 0, {11, 13, 10, 12, 10}},
};

TEST(Wexal1BPictureTasks, APictureAnswersAsItsOptionAndIsCovered) {
    for (const PictureTask& c : kPictureTasks) {
        for (int i = 0; i < int(c.remarks.size()); ++i) {
            SCOPED_TRACE(
                QString("page %1 task %2 picture %3").arg(c.page).arg(c.task + 1).arg(i).toStdString());
            Harness h = support::wexal1b();
            support::openWexal1(h, QString::number(c.page), c.task);
            const QString pic = QString("%1.%2(%3)").arg(page(c.page), c.array).arg(i);
            const QString cover = QString("%1.Image11(%2)").arg(page(c.page)).arg(c.cover);
            // A resume at the task shows it unanswered: pictures enabled, no cover.
            EXPECT_TRUE(h.visible(pic));
            // These checks must come before the click, since the answer reverses them: the
            // pictures are disabled and the cover appears.
            EXPECT_TRUE(h.enabled(pic));
            EXPECT_FALSE(h.visible(cover));
            // The option's text is a single blank, as the picture beside it carries the answer.
            EXPECT_EQ(h.caption(opt(c.page, c.task, i)), " ");
            h.click(pic);
            const int r = c.remarks[i];
            EXPECT_TRUE(h.visible(QString("%1.Image2(%2)").arg(page(c.page)).arg(r)));
            EXPECT_TRUE(h.visible(cover));
            // One click must lock both arrays in full, or a second answer could be given through
            // the other one.
            for (int j = 0; j < int(c.remarks.size()); ++j) {
                EXPECT_FALSE(h.enabled(opt(c.page, c.task, j)));
                EXPECT_FALSE(h.enabled(QString("%1.%2(%3)").arg(page(c.page), c.array).arg(j)));
            }
            EXPECT_TRUE(h.enabled(page(c.page) + ".Command1"));
            // Later clicks reach nothing: the pictures and options are disabled (above) and the
            // cover lies over the pictures.
        }
    }
}

// A click on the option button of a picture task covers the pictures as well.
TEST(Wexal1BPictureTasks, TheOptionButtonCoversThePictures) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "10", 3);
    h.click("Wexal10.Option4(1)");
    EXPECT_TRUE(h.visible("Wexal10.Image2(13)"));
    EXPECT_TRUE(h.visible("Wexal10.Image11(0)"));
    // Picture 4 is not the one that belongs to the clicked option 1, so this shows that the lock
    // reaches the rest of the array.
    EXPECT_FALSE(h.enabled("Wexal10.Image5(4)"));
}

// Page 10 leads on to page 11, page 11 to the test; the page list has no row for page 11.
TEST(Wexal1BExercisePages, PageElevenIsReachedFromPageTen) {
    Harness h = support::wexal1b();
    // Opens page 10 at its last task, so that a single answer is enough for Command1 to lead on to
    // the next page.
    support::openWexal1(h, "10", 4);
    h.click("Wexal10.Option5(0)");
    h.click("Wexal10.Command1");
    ASSERT_EQ(h.activeForm(), "Wexal11");
    EXPECT_EQ(h.vars().Seite, 11);
    h.menu("Wexal11.mnuWo");
    EXPECT_TRUE(h.shown("Wexal11.Frame2"));
    EXPECT_EQ(h.caption("Wexal11.Label2(9)"), "Gemischt (Aufg. 31-40)");
    // This is the height of row 9, the row of page 10: rows are 240 apart, and row 1 stands at 630
    // on page 2, so 630 + 8 * 240 = 2550.
    EXPECT_EQ(h.control("Wexal11.Shape5").rect().top, 2550);
    h.click("Wexal11.Label2(9)");
    ASSERT_EQ(h.activeForm(), "Wexal10");
    // Command4 turns to the next page without any task being answered, and Command2 goes back.
    h.click("Wexal10.Command4");
    ASSERT_EQ(h.activeForm(), "Wexal11");
    h.click("Wexal11.Command4");
    EXPECT_EQ(h.activeForm(), "Wexal12");
    h.click("Wexal12.Command2");
    EXPECT_EQ(h.activeForm(), "Wexal11");
}

// The info pages hold the list in Frame1, rows without leading blanks; row 10 opens the test.
TEST(Wexal1BInfoPages, PageListInFrameOne) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "2");
    EXPECT_EQ(h.caption("Wexal2"),
              "Das Dudovozir uro Zavuzevad 1 - Umrechnungszahlen" + QString(81, ' ') + "Seite 2");
    // On page 2 this menu item is disabled; the exercise page 8 below can open the same window.
    EXPECT_FALSE(h.menuItem("Wexal2.mnuURZ1").enabled());
    h.menu("Wexal2.mnuWo");
    EXPECT_TRUE(h.shown("Wexal2.Frame1"));
    EXPECT_EQ(h.caption("Wexal2.Label2(0)"), "Prinzip Umrechnen");
    EXPECT_EQ(h.caption("Wexal2.Label2(3)"), "Länge (Aufg. 1 -  5)");
    EXPECT_EQ(h.control("Wexal2.Shape5").rect().top, 630);
    // Up to row 9, row n leads to page n + 1; page 11 has no row, so row 10 leads to page 12.
    h.click("Wexal2.Label2(10)");
    EXPECT_EQ(h.activeForm(), "Wexal12");
}

// The three picture windows, their captions with their blanks; each closes back to the page.
TEST(Wexal1BInfoPages, PictureWindowsFromAnExercisePage) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "8", 2);
    struct Case {
        const char* item;
        const char* window;
        QString caption;
    };
    // The captions are compared with their trailing blanks. The second has an extra blank before
    // the 1 and one fewer at its end than the third, so the two are equally long.
    const Case cases[] = {
        {"Wexal8.mnuPr", "WexalPr", "Das Dudovozir uro Zavuzevad 1 - Prinzip" + QString(103, ' ')},
        {"Wexal8.mnuURZ1", "WexalURZ1",
         "Das Dudovozir uro Zavuzevad  1 - Umrechnungszahlen" + QString(83, ' ')},
        {"Wexal8.mnuURZ2", "WexalURZ2",
         "Das Dudovozir uro Zavuzevad 1 - Umrechnungszahlen" + QString(84, ' ')},
    };
    // All three windows are opened in one run, so each must give the page back in a state from
    // which the next can be opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        h.menu(c.item);
        ASSERT_EQ(h.activeForm(), c.window);
        EXPECT_EQ(h.caption(c.window), c.caption);
        h.click(QString(c.window) + ".Command1");
        EXPECT_EQ(h.activeForm(), "Wexal8");
        // The question of task 3 is still showing, so the page returns at the task where it was
        // left and not at its start.
        EXPECT_TRUE(h.visible("Wexal8.Image1(2)"));
        EXPECT_EQ(h.vars().Seite, 8);
    }
}

// The info pages' navigation: page 1 back to the control centre, page 3 on to page 4.
TEST(Wexal1BInfoPages, PreviousAndNext) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "3");
    // On the info pages Command1 leads forward, whereas an exercise page uses Command4 for that;
    // Command2 leads back on both kinds.
    h.click("Wexal3.Command1");
    EXPECT_EQ(h.activeForm(), "Wexal4");
    h.click("Wexal4.Command2");
    h.click("Wexal3.Command2");
    h.click("Wexal2.Command2");
    ASSERT_EQ(h.activeForm(), "Wexal1");
    EXPECT_TRUE(h.visible("Wexal1.Image2"));
    h.click("Wexal1.Command2");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");
}

} // namespace
