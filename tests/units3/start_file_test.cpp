/*
 * Checks both directions of the start file: which form a stored file opens, and which bytes
 * quitting leaves behind. The file has two lines ending in CR LF, the page number in quotes and
 * the task position counted from 0. It must be written before start(), which picks the form from
 * it.
 */
#include "wexal3b_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openWexal3;

namespace {

// "7" with position 3 opens the power page at its fourth task.
TEST(Wexal3BStart, ResumesAtTheTaskInsideThePage) {
    Harness h = support::wexal3b();
    // Written as raw bytes, not through startFileBytes(), so the format itself is pinned: three
    // for "7", one for 3 and two line ends make 8.
    h.writeFile("StartPirox3B.txt", QByteArray("\x22\x37\x22\x0D\x0A\x33\x0D\x0A", 8));
    h.start();
    EXPECT_EQ(h.activeForm(), "Wexal37");
    EXPECT_FALSE(h.isLoaded("Start"));
    EXPECT_FALSE(h.visible("Wexal37.Image1(0)"));
    EXPECT_FALSE(h.visible("Wexal37.Frame1(0)"));
    EXPECT_FALSE(h.visible("Wexal37.Shape1(0)"));
    EXPECT_TRUE(h.visible("Wexal37.Image1(3)"));
    EXPECT_TRUE(h.visible("Wexal37.Frame1(3)"));
    EXPECT_TRUE(h.visible("Wexal37.Shape1(3)"));
    // The right answer of task 4 and the next task lead to task 5.
    h.click("Wexal37.Option4(3)");
    EXPECT_TRUE(h.visible("Wexal37.Image2(13)"));
    h.click("Wexal37.Command1");
    EXPECT_TRUE(h.visible("Wexal37.Image1(4)"));
    EXPECT_FALSE(h.visible("Wexal37.Image1(3)"));
}

TEST(Wexal3BStart, PagesWithoutPositionAndUnknownValues) {
    struct Case {
        QByteArray bytes;
        QString active;
    };
    // Pages 2 and 11 open despite a stored position; 12, 50 and a missing file lead to the start
    // screen.
    const Case cases[] = {
        {support::startFileBytes("2", {3}), "Wexal32"},   {support::startFileBytes("11", {2}), "Wexal311"},
        {support::startFileBytes("10", {4}), "Wexal310"}, {support::startFileBytes("12", {0}), "Start"},
        {support::startFileBytes("50", {0}), "Start"},    {QByteArray(), "Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        Harness h = support::wexal3b();
        // Empty bytes mean that no file is written at all, not that an empty one exists.
        if (!c.bytes.isEmpty()) h.writeFile("StartPirox3B.txt", c.bytes);
        h.start();
        EXPECT_EQ(h.activeForm(), c.active);
    }
}

// The quit frames store the page and the task on screen, or 50 and 0.
TEST(Wexal3BStart, QuitFramesStoreThePageAndTheTask) {
    {
        // Page 5 at task 3, reached by answering.
        Harness h = support::wexal3b();
        openWexal3(h, 5);
        for (int t = 0; t < 2; ++t) {
            // Option 0 is wrong in both tasks, so this also shows that wrong answers lead on. Two
            // answers reach position 2, the digit expected in the file.
            h.click(QString("Wexal35.Option%1(0)").arg(t + 1));
            h.click("Wexal35.Command1");
        }
        EXPECT_TRUE(h.visible("Wexal35.Image1(2)"));
        h.click("Wexal35.Command3");
        h.click("Wexal35.Command11");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartPirox3B.txt"), QByteArray("\x22\x35\x22\x0D\x0A\x32\x0D\x0A", 8));
    }
    {
        Harness h = support::wexal3b();
        // Opened at position 1, so the 0 expected below cannot be left over from this file.
        openWexal3(h, 9, 1);
        h.click("Wexal39.Command3");
        h.click("Wexal39.Command10");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartPirox3B.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A\x30\x0D\x0A", 9));
    }
}

} // namespace
