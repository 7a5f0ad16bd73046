#include "wexal2b_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::wexal;

namespace {

// The right option of each task, page by page: every page answered right at the first try.
const std::vector<std::pair<int, std::vector<int>>> kRightOptions = {
    {4, {2, 1, 0, 4, 2}},       {5, {1, 1, 2, 3, 2}},       {6, {4, 2, 3}},           {7, {3, 2, 1, 4, 0}},
    {8, {4, 1, 0, 2, 0, 3, 2}}, {9, {3, 2, 4, 0, 3, 1, 2}}, {10, {0, 2, 4, 3, 0, 0}},
};

// From the start screen through the control centre, the info pages and every exercise page; the
// way out through the quit frame and the next start at the stored task.
TEST(Wexal2BWalk, FromTheStartScreenThroughEveryPage) {
    Harness h = support::wexal2b();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    h.click("Steuerzentrum.Command2");
    ASSERT_EQ(h.activeForm(), "Wexal21");
    h.click("Wexal21.Command1");
    h.click("Wexal22.Command1");
    h.click("Wexal23.Command1");
    for (const auto& [page, rights] : kRightOptions) {
        SCOPED_TRACE(page);
        ASSERT_EQ(h.activeForm(), wexal(page));
        EXPECT_EQ(h.loadedForms(), QStringList{wexal(page)});
        EXPECT_EQ(h.vars().Seite, page);
        for (int t = 0; t < int(rights.size()); ++t) {
            h.click(QString("%1.Option%2(%3)").arg(wexal(page)).arg(t + 1).arg(rights[t]));
            if (page == 8 && t == 3) {
                // Leaving in the middle of a page: the next start comes back to this task.
                h.click("Wexal28.Command3");
                h.click("Wexal28.Command11");
                ASSERT_TRUE(h.ended());
                EXPECT_EQ(h.fileBytes("StartPirox2B.txt"), support::startFileBytes("8", {3}));
                h.restart();
                ASSERT_EQ(h.activeForm(), "Wexal28");
                EXPECT_TRUE(h.visible("Wexal28.Image1(3)"));
                h.click("Wexal28.Option4(2)");
            }
            h.click(wexal(page) + ".Command1");
        }
    }
    EXPECT_FALSE(h.isLoaded("Wexal29"));
    EXPECT_EQ(h.loadedForms(), QStringList{"Wexal210"}) << "the final test is still to come";
}

} // namespace
