#include "wexal1b_harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

// Page value "11" with position 1 opens the second page of mixed tasks at its second task (task 37).
TEST(Wexal1BStart, ResumesOnPageElevenAtItsSecondTask) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "11", 1);
    EXPECT_EQ(h.activeForm(), "Wexal11");
    EXPECT_FALSE(h.visible("Wexal11.Image1(0)"));
    EXPECT_TRUE(h.visible("Wexal11.Image1(1)"));
    EXPECT_TRUE(h.visible("Wexal11.Frame1(1)"));
}

TEST(Wexal1BStart, PageValuesOpenTheirPages) {
    struct Case {
        QByteArray bytes;
        QString active;
    };
    const Case cases[] = {
        // The test opens as it loads; the position is not its own.
        {support::startFileBytes("12", {3}), "Wexal12"},
        {support::startFileBytes("1", {0}), "Wexal1"},
        {support::startFileBytes("3", {4}), "Wexal3"},
        {support::startFileBytes("4", {0}), "Wexal4"},
        {support::startFileBytes("50", {0}), "Start"},
        {support::startFileBytes("13", {0}), "Start"},
        {QByteArray(), "Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        Harness h = support::wexal1b();
        if (!c.bytes.isEmpty()) h.writeFile("StartPiroxB.txt", c.bytes);
        h.start();
        EXPECT_EQ(h.activeForm(), c.active);
    }
}

TEST(Wexal1BStart, TheTestOpensAsItLoads) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "12", 4);
    EXPECT_TRUE(h.visible("Wexal12.Frame1(0)"));
    EXPECT_FALSE(h.visible("Wexal12.Frame1(1)"));
    EXPECT_FALSE(h.enabled("Wexal12.Command4"));
}

// "... hier weiterarbeiten" on page 11 at task index 3 stores "11" and 3.
TEST(Wexal1BStart, QuitOnPageElevenStoresThePageAndTheTask) {
    Harness h = support::wexal1b();
    support::openWexal1(h, "11", 3);
    h.click("Wexal11.Command3");
    h.click("Wexal11.Command11");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartPiroxB.txt"), QByteArray("\x22\x31\x31\x22\x0D\x0A\x33\x0D\x0A", 9));
}

} // namespace
