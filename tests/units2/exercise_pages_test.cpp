#include "wexal2b_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openWexal;
using support::wexal;

namespace {

QString opt(int page, int task, int option) {
    return QString("%1.Option%2(%3)").arg(wexal(page)).arg(task + 1).arg(option);
}
QString remark(int page, int r) {
    return QString("%1.Image2(%2)").arg(wexal(page)).arg(r);
}

// The remark each option shows, task by task, and the remarks that say "Richtig!".
struct PageRemarks {
    int page;
    std::vector<std::vector<int>> shown; // per task, option 0, 1, ...
    std::vector<int> right;              // remarks with the verdict "Richtig!"
};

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
                Harness h = support::wexal2b();
                openWexal(h, p.page, t);
                h.click(opt(p.page, t, i));
                const int r = p.shown[t][i];
                EXPECT_TRUE(h.visible(remark(p.page, r)));
                EXPECT_TRUE(h.visible(QString("%1.Shape2(%2)").arg(wexal(p.page)).arg(r)));
                int shown = 0;
                for (int k = 0; k < 30; ++k)
                    if (h.program().form(wexal(p.page)).find("Image2", k) && h.visible(remark(p.page, k)))
                        ++shown;
                EXPECT_EQ(shown, 1);
                for (int j = 0; j < int(p.shown[t].size()); ++j) {
                    EXPECT_FALSE(h.enabled(opt(p.page, t, j)));
                    EXPECT_FALSE(static_cast<forms::OptionButton&>(h.control(opt(p.page, t, j))).value());
                }
                EXPECT_TRUE(h.enabled(wexal(p.page) + ".Command1"));
                EXPECT_EQ(h.backColor(wexal(p.page) + ".Command1"), 0x00E0E0E0u);
                EXPECT_EQ(h.focus(), wexal(p.page) + ".Command1");
                EXPECT_EQ(h.enabled(wexal(p.page) + ".Command5"), t == 1);
            }
        }
    }
}

} // namespace
