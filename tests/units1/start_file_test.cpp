/*
 * Stores a start value in StartPiroxB.txt, starts the program and looks at the form that opens.
 * The values 1, 3, 4 and 12 open their own windows; 50, 13 and a start without a file lead to
 * Start.
 */
#include "wexal1b_harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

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
        // An empty entry means a start without the file, so nothing is written for it.
        if (!c.bytes.isEmpty()) h.writeFile("StartPiroxB.txt", c.bytes);
        h.start();
        EXPECT_EQ(h.activeForm(), c.active);
    }
}

TEST(Wexal1BStart, TheTestOpensAsItLoads) {
    Harness h = support::wexal1b();
    // Position 4 is stored, yet the first frame shows and Command4 is off.
    support::openWexal1(h, "12", 4);
    EXPECT_TRUE(h.visible("Wexal12.Frame1(0)"));
    EXPECT_FALSE(h.visible("Wexal12.Frame1(1)"));
    EXPECT_FALSE(h.enabled("Wexal12.Command4"));
}

} // namespace
