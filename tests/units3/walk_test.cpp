#include "wexal3b_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::wexal3;

namespace {

// The right option of each task, page by page: every page answered right at the first try.
const std::vector<std::pair<int, std::vector<int>>> kRightOptions = {
    {4, {3, 0, 4, 0, 3}}, {5, {1, 2, 4, 0, 3}}, {6, {2, 0, 2, 1, 0}},  {7, {4, 0, 0, 3, 2}},
    {8, {4, 3, 0, 3, 0}}, {9, {1, 3, 2, 2, 1}}, {10, {2, 0, 0, 4, 3}},
};

void answerTest(Harness& h) {
    const int right[10] = {0, 6, 8, 14, 17, 22, 24, 28, 34, 37};
    for (int t = 0; t < 10; ++t) {
        h.click(QString("Wexal311.Option1(%1)").arg(right[t]));
        if (t == 4) h.advance(3000);
    }
}

// From the start screen through the control centre, the info pages and every exercise page; the
// way out through the quit frame and the next start at the stored task.
TEST(Wexal3BWalk, FromTheStartScreenThroughEveryPage) {
    Harness h = support::wexal3b();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    h.click("Steuerzentrum.Command2");
    ASSERT_EQ(h.activeForm(), "Wexal31");
    h.click("Wexal31.Command1");
    h.click("Wexal32.Command1");
    h.click("Wexal33.Command1");
    for (const auto& [page, rights] : kRightOptions) {
        SCOPED_TRACE(page);
        ASSERT_EQ(h.activeForm(), wexal3(page));
        EXPECT_EQ(h.loadedForms(), QStringList{wexal3(page)});
        EXPECT_EQ(h.vars().Seite, page);
        for (int t = 0; t < int(rights.size()); ++t) {
            h.click(QString("%1.Option%2(%3)").arg(wexal3(page)).arg(t + 1).arg(rights[t]));
            if (page == 9 && t == 2) {
                // Leaving in the middle of a page: the next start comes back to this task.
                h.click("Wexal39.Command3");
                h.click("Wexal39.Command11");
                ASSERT_TRUE(h.ended());
                EXPECT_EQ(h.fileBytes("StartPirox3B.txt"), support::startFileBytes("9", {2}));
                h.restart();
                ASSERT_EQ(h.activeForm(), "Wexal39");
                EXPECT_TRUE(h.visible("Wexal39.Image1(2)"));
                h.click("Wexal39.Option3(2)");
            }
            h.click(wexal3(page) + ".Command1");
        }
    }
    ASSERT_EQ(h.activeForm(), "Wexal311");
    EXPECT_EQ(h.loadedForms(), QStringList{"Wexal311"});
    answerTest(h);
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 10);
    EXPECT_TRUE(h.enabled("Wexal311.Command1"));
    h.click("Wexal311.Command1");
    ASSERT_EQ(h.activeForm(), "Wexal50");
    h.click("Wexal50.Command1");
    ASSERT_EQ(h.activeForm(), "Wexal311");
    EXPECT_FALSE(h.enabled("Wexal311.Command1"));
    answerTest(h);
    h.click("Wexal311.Command1");
    h.answer(forms::MsgResult::Yes);
    h.click("Wexal50.Command3");
    ASSERT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartPirox3B.txt"), support::startFileBytes("50", {0}));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

} // namespace
