#include "wexal2b_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openWexal;

namespace {

// The resume opens the page of line 1 and, on an exercise page, the task of line 2.
TEST(Wexal2BStart, ResumesAtTheTaskInsideThePage) {
    Harness h = support::wexal2b();
    h.writeFile("StartPirox2B.txt", QByteArray("\x22\x35\x22\x0D\x0A\x32\x0D\x0A", 8));
    h.start();
    EXPECT_EQ(h.activeForm(), "Wexal25");
    EXPECT_FALSE(h.isLoaded("Start"));
    EXPECT_FALSE(h.visible("Wexal25.Image1(0)"));
    EXPECT_FALSE(h.visible("Wexal25.Frame1(0)"));
    EXPECT_FALSE(h.visible("Wexal25.Shape1(0)"));
    EXPECT_TRUE(h.visible("Wexal25.Image1(2)"));
    EXPECT_TRUE(h.visible("Wexal25.Frame1(2)"));
    EXPECT_TRUE(h.visible("Wexal25.Shape1(2)"));
    EXPECT_FALSE(h.enabled("Wexal25.Command1"));
    EXPECT_FALSE(h.enabled("Wexal25.Command5"));
    EXPECT_TRUE(h.enabled("Wexal25.Option3(0)"));
    // Going on from there: the answer enables the next task, which is task 4.
    h.click("Wexal25.Option3(2)");
    h.click("Wexal25.Command1");
    EXPECT_TRUE(h.visible("Wexal25.Image1(3)"));
    EXPECT_FALSE(h.visible("Wexal25.Image1(2)"));
}

TEST(Wexal2BStart, PositionsThePageDoesNotHaveAndUnknownPages) {
    struct Case {
        QByteArray bytes;
        QString active;
    };
    const Case cases[] = {
        // A position past the last task opens the page at its first task.
        {support::startFileBytes("6", {7}), "Wexal26"},
        {support::startFileBytes("6", {-1}), "Wexal26"},
        {support::startFileBytes("4", {0}), "Wexal24"},
        // Info pages open as they load; the position is not theirs.
        {support::startFileBytes("2", {4}), "Wexal22"},
        // A page value of no page keeps the start screen, as 50 and no file do.
        {support::startFileBytes("12", {0}), "Start"},
        {support::startFileBytes("50", {0}), "Start"},
        {QByteArray(), "Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        Harness h = support::wexal2b();
        if (!c.bytes.isEmpty()) h.writeFile("StartPirox2B.txt", c.bytes);
        h.start();
        EXPECT_EQ(h.activeForm(), c.active);
        if (c.active.startsWith("Wexal2") && c.active != "Wexal22") {
            EXPECT_TRUE(h.visible(c.active + ".Image1(0)"));
            EXPECT_TRUE(h.visible(c.active + ".Frame1(0)"));
        }
        EXPECT_EQ(h.vars().Grenze1, 96);
    }
}

// The quit frames store the page and the task on screen, or 50 and 0.
TEST(Wexal2BStart, QuitFramesStoreThePageAndTheTask) {
    {
        Harness h = support::wexal2b();
        openWexal(h, 7, 4);
        h.click("Wexal27.Command3");
        EXPECT_TRUE(h.visible("Wexal27.Frame10"));
        EXPECT_TRUE(h.visible("Wexal27.Picture10"));
        h.click("Wexal27.Command11");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartPirox2B.txt"), QByteArray("\x22\x37\x22\x0D\x0A\x34\x0D\x0A", 8));
    }
    {
        Harness h = support::wexal2b();
        openWexal(h, 5, 3);
        h.click("Wexal25.Command3");
        h.click("Wexal25.Command10");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartPirox2B.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A\x30\x0D\x0A", 9));
    }
    {
        // Page 4 at task 3, reached by answering: "4" and 2.
        Harness h = support::wexal2b();
        openWexal(h, 4);
        for (int t = 0; t < 2; ++t) {
            h.click(QString("Wexal24.Option%1(0)").arg(t + 1));
            h.click("Wexal24.Command1");
        }
        h.click("Wexal24.Command3");
        h.click("Wexal24.Command12");
        EXPECT_FALSE(h.visible("Wexal24.Frame10"));
        EXPECT_FALSE(h.visible("Wexal24.Picture10"));
        h.click("Wexal24.Command3");
        h.click("Wexal24.Command11");
        EXPECT_EQ(h.fileBytes("StartPirox2B.txt"), support::startFileBytes("4", {2}));
    }
    {
        // An info page stores its page and `AufgNr`, whatever a finder left there.
        Harness h = support::wexal2b();
        openWexal(h, 2);
        h.vars().AufgNr = 3;
        h.click("Wexal22.Command3");
        h.click("Wexal22.Command11");
        EXPECT_EQ(h.fileBytes("StartPirox2B.txt"), support::startFileBytes("2", {3}));
    }
    {
        Harness h = support::wexal2b();
        openWexal(h, 3);
        h.click("Wexal23.Command3");
        h.click("Wexal23.Command10");
        EXPECT_EQ(h.fileBytes("StartPirox2B.txt"), support::startFileBytes("50", {0}));
    }
}

} // namespace
