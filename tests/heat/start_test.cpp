/*
 * Checks what startGorvel.txt holds after leaving a page, which form the next start opens from it,
 * and how the control centre leads into the chapters. On a page, Command3 opens the quit frame; in
 * it Command11 stores the current page, Command10 stores 50, and Command12 closes the frame
 * without writing. Tests that go on to restart() keep the same harness, because the stored file
 * has to survive from one run to the next.
 */
#include "gorvel_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openTh;
using support::th;

namespace {

TEST(GorvelStartFile, ContinueHereOnPageSeventeenStoresSeventeenAndTheNextStartOpensIt) {
    Harness h = support::gorvel();
    openTh(h, 17);
    ASSERT_EQ(h.activeForm(), "Th17");
    h.click("Th17.Command3");
    EXPECT_EQ(h.caption("Th17.Frame1"), "Wie möchtest du beenden?");
    EXPECT_EQ(h.caption("Th17.Label10"), "Ich möchte beim nächsten Programmstart ...");
    h.click("Th17.Command11");
    EXPECT_TRUE(h.ended());
    // The file is the page number in double quotes followed by CR and LF, compared byte by byte so
    // that a change of quoting or line ending shows up.
    EXPECT_EQ(h.fileBytes("startGorvel.txt"), QByteArray("\x22\x31\x37\x22\x0D\x0A"));
    EXPECT_FALSE(h.fileExists("StartGorvel.txt"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Th17");
    EXPECT_EQ(h.loadedForms(), QStringList{"Th17"});
}

TEST(GorvelStartFile, StartOverStoresFiftyOnEveryFirstChapterPage) {
    // Pages 2 to 4 make up the first chapter; 17 is the last task page.
    for (int page : {2, 3, 4, 17}) {
        SCOPED_TRACE(page);
        Harness h = support::gorvel();
        openTh(h, page);
        h.click(th(page) + ".Command3");
        h.click(th(page) + ".Command10");
        EXPECT_TRUE(h.ended());
        // The value 50 lies outside the task pages 2 to 17, and the next start answers it with the
        // Start form instead of a page.
        EXPECT_EQ(h.fileBytes("startGorvel.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
        h.restart();
        EXPECT_EQ(h.activeForm(), "Start");
    }
}

TEST(GorvelStartFile, NotQuittingClosesTheFrameAndWritesNothing) {
    Harness h = support::gorvel();
    openTh(h, 3);
    h.click("Th3.Command3");
    h.click("Th3.Command12");
    EXPECT_FALSE(h.visible("Th3.Frame1"));
    EXPECT_FALSE(h.visible("Th3.Shape9"));
    EXPECT_FALSE(h.ended());
    // The file still holds the 3 it had when the page was opened.
    EXPECT_EQ(h.fileBytes("startGorvel.txt"), support::startFileBytes("3"));
}

// `Seite` is kept as a number and written as quoted decimal text: the very bytes a String holds.
TEST(GorvelStartFile, EveryPageValueFromTwoToSeventeenResumesItsPage) {
    for (int page = 2; page <= 17; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::gorvel();
        openTh(h, page);
        EXPECT_EQ(h.activeForm(), th(page));
        EXPECT_EQ(h.loadedForms(), QStringList{th(page)});
        EXPECT_EQ(h.vars().Seite, page);
        // The index counts the task pages from zero: page 2 gives 0 and page 17 gives 15.
        EXPECT_EQ(h.vars().SeitenIndex, page - 2);
        EXPECT_EQ(h.vars().StartDatei,
                  QDir::toNativeSeparators(h.folder()) + QDir::separator() + "startGorvel.txt");
        h.click(th(page) + ".Command3");
        h.click(th(page) + ".Command11");
        EXPECT_EQ(h.fileBytes("startGorvel.txt"), "\"" + QByteArray::number(page) + "\"\r\n");
    }
}

TEST(GorvelControlCentre, ChaptersOpenTheirFirstPages) {
    struct Case {
        const char* button;
        const char* opens;
    };
    // Command2 and the first option both lead to page 2; the other options open the first page of
    // their chapter.
    const Case cases[] = {
        {"Command2", "Th2"},   {"Option1(0)", "Th2"},  {"Option1(1)", "Th5"},
        {"Option1(2)", "Th9"}, {"Option1(3)", "Th13"}, {"Option1(4)", "Th15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Harness h = support::gorvel();
        h.start();
        h.click("Start.Command1");
        ASSERT_EQ(h.activeForm(), "Steuerzentrum");
        h.click(QString("Steuerzentrum.") + c.button);
        EXPECT_EQ(h.activeForm(), c.opens);
        EXPECT_FALSE(h.isLoaded("Steuerzentrum"));
    }
    Harness h = support::gorvel();
    h.start();
    h.click("Start.Command1");
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(0)").startsWith("Wärmeausdehnung "));
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(0)").endsWith(" - Seite 2"));
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(5)").startsWith("Abschlusstest "));
    h.click("Steuerzentrum.Command2");
    // Page 2 has no task page before it, so its back button returns to the control centre.
    h.click("Th2.Command2");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_FALSE(h.isLoaded("Th2"));
}

} // namespace
