/*
 * Checks page 2, the first task page, with its pictures, quit frame, contents tree and timed hint.
 * Tests enter the page directly through a stored start file and then drive it by menu items,
 * buttons and a clock that moves only by `advance()`. `visibleOverlays` condenses the page to a
 * list of what is showing, so one comparison proves both that the right controls appeared and that
 * the others are hidden. The page's own variables, such as `AufgNr`, are read and preset through
 * `vars()`.
 */
#include "amvic_harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

// Everything the reset of page 2 hides.
const QStringList kOverlays = {"Image2(0)", "Image2(1)", "Image2(2)", "Shape2(0)", "Shape2(1)",
                               "Shape2(2)", "Image3(0)", "Image3(1)", "Image3(2)", "Shape3(0)",
                               "Shape3(1)", "Shape3(2)", "Image4(0)", "Image4(1)", "Image4(2)",
                               "Shape4(0)", "Shape4(1)", "Shape4(2)", "Image5",    "Shape5",
                               "TreeView1", "Command9",  "Picture2",  "Frame1",    "Shape9"};

// The result follows the order of `kOverlays`, not the order in which things were revealed.
// Expected lists must use the same order, for example "Image2(0)" before "Shape2(0)" and "Frame1"
// before "Shape9".
QStringList visibleOverlays(Harness& h, const QString& page) {
    QStringList out;
    for (const QString& c : kOverlays)
        if (h.visible(page + "." + c)) out << c;
    return out;
}

// The stored 2 makes start-up skip the start screen and the control centre. The file must be
// written before `start()`.
void openPageTwo(Harness& h) {
    h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
    h.start();
}

TEST(TaskPage, DesignStateOfPageTwo) {
    Harness h = support::amvic();
    openPageTwo(h);
    EXPECT_EQ(h.caption("Dalo_2"), forms::spaced("Elektrizitätslehre", 135, "Seite 2"));
    // The title has 18 characters, the filling 135 and "Seite 2" 7, which makes 160.
    EXPECT_EQ(h.caption("Dalo_2").size(), 160);
    EXPECT_EQ(visibleOverlays(h, "Dalo_2"), QStringList());
    EXPECT_TRUE(h.visible("Dalo_2.Image7"));
    EXPECT_TRUE(h.checked("Dalo_2.mnuSteuer"));
    EXPECT_FALSE(h.visible("Dalo_2.Label8"));
    EXPECT_EQ(h.vars().Seite, 2);
    // Chapters count from 0, so the first one cannot be told from an unset variable by this value
    // alone.
    EXPECT_EQ(h.vars().Kapitel, 0);
    EXPECT_EQ(h.focus(), "Dalo_2.Command1");
}

TEST(TaskPage, EveryMenuItemRevealsOnlyItsPictureOnItsBackdrop) {
    struct Item {
        const char* menu;
        const char* image;
        const char* shape;
    };
    const Item items[] = {
        {"mnuTippa", "Image3(0)", "Shape3(0)"}, {"mnuTippb", "Image3(1)", "Shape3(1)"},
        {"mnuTippc", "Image3(2)", "Shape3(2)"}, {"mnuLoea", "Image2(0)", "Shape2(0)"},
        {"mnuLoeb", "Image2(1)", "Shape2(1)"},  {"mnuLoec", "Image2(2)", "Shape2(2)"},
        {"mnuVora", "Image4(0)", "Shape4(0)"},  {"mnuVorb", "Image4(1)", "Shape4(1)"},
        {"mnuVorc", "Image4(2)", "Shape4(2)"},  {"mnuGes", "Image5", "Shape5"},
    };
    Harness h = support::amvic();
    openPageTwo(h);
    // Start from an open quit frame and tree: every reveal closes them.
    h.click("Dalo_2.Command3");
    h.menu("Dalo_2.mnuWo");
    for (const Item& item : items) {
        SCOPED_TRACE(item.menu);
        // Any value other than 3 would do; it makes sure that the 3 expected below was written by
        // this very menu item and not left from the one before.
        h.vars().AufgNr = 17;
        h.menu(QString("Dalo_2.") + item.menu);
        // The page is not reset between the items, so each round also proves that the previous
        // picture and backdrop were hidden.
        EXPECT_EQ(visibleOverlays(h, "Dalo_2"), (QStringList{item.image, item.shape}));
        EXPECT_EQ(h.vars().AufgNr, 3);
        EXPECT_TRUE(h.visible("Dalo_2.Image7")); // the explanation keeps its state
    }
    h.click("Dalo_2.Command4");
    EXPECT_EQ(visibleOverlays(h, "Dalo_2"), QStringList());
}

TEST(TaskPage, TheQuitButtonHidesWhatWasRevealed) {
    Harness h = support::amvic();
    openPageTwo(h);
    // The order matters: revealing a picture closes the tree, while opening the tree leaves the
    // picture. Both are therefore open when the quit button is pressed.
    h.menu("Dalo_2.mnuLoea");
    h.menu("Dalo_2.mnuWo");
    h.click("Dalo_2.Command3");
    EXPECT_EQ(visibleOverlays(h, "Dalo_2"), (QStringList{"Frame1", "Shape9"}));
}

TEST(TaskPage, ButtonExplanationTogglesWithItsCheckMark) {
    Harness h = support::amvic();
    openPageTwo(h);
    h.menu("Dalo_2.mnuSteuer");
    EXPECT_FALSE(h.visible("Dalo_2.Image7"));
    EXPECT_FALSE(h.checked("Dalo_2.mnuSteuer"));
    h.click("Dalo_2.Command4"); // "xx" leaves the explanation alone
    EXPECT_FALSE(h.visible("Dalo_2.Image7"));
    h.menu("Dalo_2.mnuSteuer");
    EXPECT_TRUE(h.visible("Dalo_2.Image7"));
    EXPECT_TRUE(h.checked("Dalo_2.mnuSteuer"));
}

TEST(TaskPage, FirstPageHintComesAfterTenSecondsForFifteen) {
    Harness h = support::amvic();
    openPageTwo(h);
    h.advance(9999);
    EXPECT_TRUE(h.visible("Dalo_2.Image7"));
    EXPECT_FALSE(h.visible("Dalo_2.Label8"));
    // The tick at 10000 ms swaps the two: the explanation goes with its check mark and the hint
    // comes. The hint then lasts 15000 ms, until 25000 ms after the start.
    h.advance(1);
    EXPECT_FALSE(h.visible("Dalo_2.Image7"));
    EXPECT_FALSE(h.checked("Dalo_2.mnuSteuer"));
    EXPECT_TRUE(h.visible("Dalo_2.Label8"));
    h.advance(14999);
    EXPECT_TRUE(h.visible("Dalo_2.Label8"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Dalo_2.Label8"));
    h.advance(60000); // nothing ticks any more
    EXPECT_FALSE(h.visible("Dalo_2.Label8"));
    EXPECT_FALSE(h.visible("Dalo_2.Image7"));
}

TEST(TaskPage, ExplanationSwitchedOffBeforeTheTickStaysOff) {
    Harness h = support::amvic();
    openPageTwo(h);
    // The explanation starts visible, so three clicks run off, on, off. The tick must then hide it
    // and not toggle it, since toggling would bring it back; the hint comes all the same.
    h.menu("Dalo_2.mnuSteuer");
    h.menu("Dalo_2.mnuSteuer");
    h.menu("Dalo_2.mnuSteuer"); // off again
    h.advance(10000);
    EXPECT_FALSE(h.visible("Dalo_2.Image7"));
    EXPECT_FALSE(h.checked("Dalo_2.mnuSteuer"));
    EXPECT_TRUE(h.visible("Dalo_2.Label8"));
}

TEST(ContentsTree, WhereAmIShowsTheTreeWithTheChapterSelected) {
    Harness h = support::amvic();
    openPageTwo(h);
    h.menu("Dalo_2.mnuLoeb");
    h.menu("Dalo_2.mnuWo");
    // The reference stays valid through the test because the page is not left or rebuilt.
    auto& tree = static_cast<forms::TreeView&>(h.control("Dalo_2.TreeView1"));
    EXPECT_TRUE(h.shown("Dalo_2.TreeView1"));
    EXPECT_TRUE(h.shown("Dalo_2.Picture2"));
    // The picture behind the tree is shown but disabled.
    EXPECT_FALSE(h.enabled("Dalo_2.Picture2"));
    EXPECT_TRUE(h.shown("Dalo_2.Command9"));
    ASSERT_EQ(tree.nodes().size(), 7u);
    EXPECT_EQ(tree.nodes()[0].text, "Elektrizitätslehre");
    EXPECT_TRUE(tree.nodes()[0].expanded);
    // `selectedIndex()` counts from 1 while `nodes()` counts from 0. Index 2 is therefore
    // `nodes()[1]`, the first chapter below the root.
    EXPECT_EQ(tree.selectedIndex(), 2);
    EXPECT_EQ(tree.nodes()[1].text, "Gesetze im Gleichstromkreis (S. 2 / 3 / 4 / 5 / 6 / 7)");
    EXPECT_EQ(h.focus(), "Dalo_2.TreeView1");
    // The revealed solution stays behind the tree; "Schließen" closes only the tree.
    EXPECT_TRUE(h.visible("Dalo_2.Image2(1)"));
    h.click("Dalo_2.Command9");
    EXPECT_FALSE(h.visible("Dalo_2.TreeView1"));
    EXPECT_FALSE(h.visible("Dalo_2.Picture2"));
    EXPECT_FALSE(h.visible("Dalo_2.Command9"));
    EXPECT_TRUE(h.visible("Dalo_2.Image2(1)"));
    // Twice in a row leaves it open with the chapter selected again.
    h.menu("Dalo_2.mnuWo");
    // Moving the selection away first shows that the second menu call sets it again; otherwise the
    // 2 could be left from the first call.
    tree.select(5);
    h.menu("Dalo_2.mnuWo");
    EXPECT_EQ(tree.selectedIndex(), 2);
}

TEST(ContentsTree, ClickingTheCurrentChapterRebuildsThePage) {
    Harness h = support::amvic();
    openPageTwo(h);
    h.advance(10000); // explanation gone, hint showing
    h.menu("Dalo_2.mnuGes");
    h.menu("Dalo_2.mnuWo");
    h.clickNode("Dalo_2.TreeView1", 1);
    // The form has the same name as before, so only its state can show that it is a new one: the
    // explanation is back, the hint and the revealed picture are gone.
    ASSERT_EQ(h.activeForm(), "Dalo_2");
    EXPECT_EQ(visibleOverlays(h, "Dalo_2"), QStringList());
    EXPECT_TRUE(h.visible("Dalo_2.Image7"));
    EXPECT_TRUE(h.checked("Dalo_2.mnuSteuer"));
    EXPECT_FALSE(h.visible("Dalo_2.Label8"));
    // A fresh ten seconds are counted from the rebuild, not from the first opening.
    h.advance(10000); // the hint runs again
    EXPECT_TRUE(h.visible("Dalo_2.Label8"));
}

TEST(TaskPage, PreviousButtonOnTheFirstPageOpensTheControlCentre) {
    Harness h = support::amvic();
    openPageTwo(h);
    h.click("Dalo_2.Command2");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_FALSE(h.isLoaded("Dalo_2"));
    EXPECT_EQ(h.vars().Seite, 2); // the control centre records no page
    // The click on the option opens the page at once, without a further button, and unloads the
    // control centre.
    h.click("Steuerzentrum.Option1(0)");
    EXPECT_EQ(h.activeForm(), "Dalo_2");
    EXPECT_FALSE(h.isLoaded("Steuerzentrum"));
}

} // namespace
