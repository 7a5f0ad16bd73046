/*
 * Tests the small windows opened from a page's menu and the closing page Dalo_50, both starting
 * from page 2. The menu windows must lie over the page without resetting it and give the focus
 * back when closed. The closing page must ask before ending, and its answer decides whether the
 * start file changes.
 */
#include "amvic_harness.h"

#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;

namespace {

// The file has to be written before start(), which reads it to choose the page.
void openPageTwo(Harness& h) {
    h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
    h.start();
}

TEST(PictureWindows, OpenOnceOverThePageAndCloseWithTheirButton) {
    struct Row {
        const char* menu;
        const char* window;
        int blanks;
        const char* name;
    };
    const Row rows[] = {{"mnuAWeise", "ArbWei", 127, "Arbeitsweise"},
                        {"mnuAutor", "Autor", 119, "Autor und Version"},
                        {"mnuVoraus", "Voraus", 88, "Voraussetzungen und Besonderheiten"},
                        {"mnuFZTab", "Tabelle", 113, "Größen und Einheiten"}};
    Harness h = support::amvic();
    openPageTwo(h);
    // Solution c) is left visible as a marker; if opening or closing a window reset the page, the
    // last check of the loop would fail.
    h.menu("Dalo_2.mnuLoec");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        h.menu(QString("Dalo_2.") + r.menu);
        EXPECT_EQ(h.activeForm(), r.window);
        EXPECT_EQ(h.caption(r.window), forms::spaced("Elektrizitätslehre", r.blanks, r.name));
        h.menu(QString("Dalo_2.") + r.menu); // a second pick brings the same window forward
        EXPECT_EQ(h.activeForm(), r.window);
        EXPECT_EQ(h.loadedForms().count(r.window), 1);
        h.click(QString(r.window) + ".Command1");
        EXPECT_FALSE(h.isLoaded(r.window));
        EXPECT_EQ(h.activeForm(), "Dalo_2");
        EXPECT_TRUE(h.visible("Dalo_2.Image2(2)")); // the page keeps what it showed
    }
}

TEST(PictureWindows, SeveralCanBeOpenAndThePageActivatesAgainWhenTheyClose) {
    Harness h = support::amvic();
    openPageTwo(h);
    h.menu("Dalo_2.mnuAWeise");
    // Overwritten so that the 2 at the end can only come from the page being activated again. That
    // happens after the last window closes, as closing Autor first activates ArbWei.
    h.vars().Seite = 0;
    h.menu("Dalo_2.mnuAutor");
    EXPECT_EQ(h.loadedForms(), (QStringList{"ArbWei", "Autor", "Dalo_2"}));
    h.click("Autor.Command1");
    EXPECT_EQ(h.activeForm(), "ArbWei");
    h.click("ArbWei.Command1");
    EXPECT_EQ(h.activeForm(), "Dalo_2");
    EXPECT_EQ(h.vars().Seite, 2); // the page's Activate ran again
}

void showClosingPage(Harness& h) {
    h.program().run([&] { h.program().form("Dalo_50").show(); });
}

TEST(ClosingPage, EndeAsksAndNoKeepsThePage) {
    Harness h = support::amvic();
    openPageTwo(h);
    showClosingPage(h);
    EXPECT_EQ(h.focus(), "Dalo_50.Command3");
    // The reply has to be set before the click, because the box is asked and answered during it.
    h.answer(MsgResult::No);
    h.click("Dalo_50.Command3");
    ASSERT_EQ(h.boxes().asked.size(), 1u);
    const auto& box = h.boxes().asked[0];
    EXPECT_EQ(box.text, "Möchtest du wirklich die gesamte Arbeit beenden?");
    EXPECT_EQ(box.title, "Ende?");
    EXPECT_EQ(box.buttons, forms::MsgButtons::YesNo);
    EXPECT_EQ(box.icon, forms::MsgIcon::Question);
    EXPECT_TRUE(box.secondIsDefault);
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.activeForm(), "Dalo_50");
    // Still the content written by openPageTwo, so answering No stores nothing.
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), support::startFileBytes("2"));
}

TEST(ClosingPage, EndeYesStoresFiftyAndEnds) {
    Harness h = support::amvic();
    openPageTwo(h);
    showClosingPage(h);
    h.answer(MsgResult::Yes);
    h.click("Dalo_50.Command3");
    EXPECT_TRUE(h.ended());
    // The bytes are written out in full, so this check does not depend on startFileBytes, which
    // other tests use for both writing and comparing.
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    h.restart();
    // A stored 50 opens the Start window instead of resuming at a page.
    EXPECT_EQ(h.activeForm(), "Start");
}

} // namespace
