#include "fake_course.h"

#include "kinds/matching.h"

#include <gtest/gtest.h>

using support::Harness;
using support::startAt;

namespace {

void open(Harness& h) {
    startAt(h, 2);
    h.menu("Wolke_2.mnuZuord");
    ASSERT_EQ(h.activeForm(), "Zuord1");
}

// The blanks fill strictly in their order: a word that is not due shows the notice and stays;
// the right word moves into its blank and its tile goes.
TEST(Matching, BlanksFillInOrder) {
    Harness h = support::tulmo();
    open(h);
    EXPECT_EQ(h.caption("Zuord1"), "Wetter und Messgeräte");
    EXPECT_EQ(h.caption("Zuord1.Label1(1)"), "Thermometer");
    EXPECT_FALSE(h.visible("Zuord1.Label2"));
    h.click("Zuord1.Label1(0)"); // "Barometer" belongs to the second blank
    EXPECT_TRUE(h.visible("Zuord1.Label2"));
    EXPECT_EQ(h.caption("Zuord1.Label2"), "Das passt hier nicht!");
    EXPECT_EQ(static_cast<forms::Label&>(h.control("Zuord1.Label2")).alignment, forms::Align::Left);
    EXPECT_EQ(h.text("Zuord1.Text1(0)"), "");
    EXPECT_TRUE(h.visible("Zuord1.Label1(0)"));

    h.click("Zuord1.Label1(1)");
    EXPECT_FALSE(h.visible("Zuord1.Label2"));
    EXPECT_EQ(h.text("Zuord1.Text1(0)"), "Thermometer");
    EXPECT_FALSE(h.visible("Zuord1.Label1(1)"));
    EXPECT_EQ(h.focus(), "Zuord1.Text1(1)");
    h.click("Zuord1.Label1(0)");
    EXPECT_EQ(h.text("Zuord1.Text1(1)"), "Barometer");
    h.click("Zuord1.Label1(2)");
    EXPECT_EQ(h.text("Zuord1.Text1(2)"), "Hygrometer");
    EXPECT_EQ(static_cast<kinds::Matching&>(h.program().form("Zuord1")).Luecke, 3);
    EXPECT_EQ(h.focus(), "Zuord1.Command4");
    EXPECT_FALSE(h.visible("Zuord1.Label3"));

    // "Neu beginnen" starts over with every tile back.
    h.click("Zuord1.Command1");
    EXPECT_EQ(h.activeForm(), "Zuord1");
    EXPECT_EQ(h.text("Zuord1.Text1(0)"), "");
    EXPECT_TRUE(h.visible("Zuord1.Label1(1)"));
    EXPECT_TRUE(h.visible("Zuord1.Label3"));
    h.click("Zuord1.Command4");
    EXPECT_EQ(h.activeForm(), "Wolke_2");
}

void openSecond(Harness& h) {
    startAt(h, 2);
    h.menu("Wolke_2.mnuZuord2");
    ASSERT_EQ(h.activeForm(), "Zuord2");
}

// Tiles stand where their own row puts them; the window has a fixed border and its own
// instruction size.
TEST(Matching, OptionsPlaceTilesAndFixTheBorder) {
    Harness h = support::tulmo();
    openSecond(h);
    const forms::Form& w = h.program().form("Zuord2");
    EXPECT_EQ(w.borderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_FALSE(w.maximized());
    EXPECT_EQ(h.control("Zuord2.Label1(0)").rect().left, 240);
    EXPECT_EQ(h.control("Zuord2.Label1(2)").rect().left, 2760);
    EXPECT_EQ(h.control("Zuord2.Label1(2)").rect().top, 6720);
    EXPECT_EQ(h.control("Zuord2.Label3").font().size, 9.75);
    EXPECT_EQ(static_cast<forms::Label&>(h.control("Zuord2.Label2")).alignment, forms::Align::Center);
    EXPECT_EQ(static_cast<forms::Label&>(h.control("Zuord2.Label3")).alignment, forms::Align::Left);
    EXPECT_EQ(h.control("Zuord2.Text1(1)").rect().height, 885);
}

// A group's blank takes all its words at once, in the group's order, whichever is clicked.
TEST(Matching, GroupBlankTakesItsWordsAsLines) {
    Harness h = support::tulmo();
    openSecond(h);
    h.click("Zuord2.Label1(2)"); // belongs to the second blank, not due yet
    EXPECT_TRUE(h.visible("Zuord2.Label2"));
    h.click("Zuord2.Label1(1)");
    h.click("Zuord2.Label1(2)");
    EXPECT_EQ(h.text("Zuord2.Text1(1)"), "Graupel\r\nSchnee");
    EXPECT_FALSE(h.visible("Zuord2.Label1(2)"));
    EXPECT_FALSE(h.visible("Zuord2.Label1(3)"));
    EXPECT_EQ(static_cast<kinds::Matching&>(h.program().form("Zuord2")).Luecke, 2);
    EXPECT_EQ(h.focus(), "Zuord2.Text1(2)");
    h.click("Zuord2.Label1(0)");
    EXPECT_EQ(h.focus(), "Zuord2.Command4");
}

// Every blank is a tab stop after the close button. A key empties what was typed into a blank,
// but never a placed word, also when Shift+Tab lands in it.
TEST(Matching, KeysGoThroughTheBlanksButNeverRemoveAPlacedWord) {
    Harness h = support::tulmo();
    openSecond(h);
    EXPECT_EQ(h.focus(), "Zuord2.Text1(0)");
    const char* const round[] = {"Zuord2.Command4", "Zuord2.Text1(1)", "Zuord2.Text1(2)", "Zuord2.Command1"};
    for (const char* next : round) {
        h.key(h.focus(), Qt::Key_Tab);
        EXPECT_EQ(h.focus(), next);
    }
    h.keys("Zuord2.Text1(0)", "Dunst");
    EXPECT_EQ(h.text("Zuord2.Text1(0)"), "");

    h.click("Zuord2.Label1(1)"); // "Nebel" into the first blank
    h.keys("Zuord2.Text1(1)", "x");
    EXPECT_EQ(h.text("Zuord2.Text1(1)"), "");
    h.click("Zuord2.Label1(3)");
    h.keys("Zuord2.Text1(2)", "x");
    EXPECT_EQ(h.text("Zuord2.Text1(2)"), "");
    h.key("Zuord2.Text1(2)", Qt::Key_Backtab);
    EXPECT_EQ(h.focus(), "Zuord2.Text1(1)");
    h.keys("Zuord2.Text1(1)", "x");
    h.key("Zuord2.Text1(1)", Qt::Key_Delete);
    h.key("Zuord2.Text1(1)", Qt::Key_Backspace);
    EXPECT_EQ(h.text("Zuord2.Text1(1)"), "Graupel\r\nSchnee");
    // Once its word is placed, the first blank is no tab stop any more.
    h.key("Zuord2.Text1(1)", Qt::Key_Backtab);
    h.key(h.focus(), Qt::Key_Backtab);
    EXPECT_EQ(h.focus(), "Zuord2.Command1");
    EXPECT_EQ(h.text("Zuord2.Text1(0)"), "Nebel");

    // The exercise can still be finished.
    h.click("Zuord2.Label1(0)");
    EXPECT_EQ(h.text("Zuord2.Text1(2)"), "Regen");
    EXPECT_FALSE(h.visible("Zuord2.Label3"));
}

} // namespace

namespace {

void openThird(Harness& h) {
    startAt(h, 2);
    h.menu("Wolke_2.mnuZuord3");
    ASSERT_EQ(h.activeForm(), "Zuord3");
}

int luecke3(Harness& h) {
    return static_cast<kinds::Matching&>(h.program().form("Zuord3")).Luecke;
}

// Either "Haufen" takes the first blank and then the third; "Schicht (Stratus)" fills the second
// blank and the fifth with texts of its own; the fourth blank is filled last although the fifth
// has a higher index.
TEST(Matching, WordsForTheNextFreeBlankAndForTwoBlanksAndALastBlankOfItsOwn) {
    Harness h = support::tulmo();
    openThird(h);
    const forms::Form& w = h.program().form("Zuord3");
    EXPECT_TRUE(w.maximized());
    EXPECT_EQ(h.control("Zuord3.Shape1").rect().width, 11750);
    EXPECT_EQ(h.control("Zuord3.Label1(1)").rect().height, 540);
    EXPECT_EQ(h.control("Zuord3.Label1(0)").rect().height, 300);
    EXPECT_EQ(h.control("Zuord3.Label1(0)").foreColor(), 0x000000FFu);
    EXPECT_EQ(h.backColor("Zuord3.Label2"), 0x00FFFF80u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(static_cast<forms::TextBox&>(h.control(QString("Zuord3.Text1(%1)").arg(k))).alignment,
                  k == 1 || k == 4 ? forms::Align::Left : forms::Align::Center)
            << k;

    h.click("Zuord3.Label1(2)");
    EXPECT_EQ(h.text("Zuord3.Text1(0)"), "Haufen");
    h.click("Zuord3.Label1(0)"); // now it belongs to the third blank, not due yet
    EXPECT_TRUE(h.visible("Zuord3.Label2"));
    h.click("Zuord3.Label1(1)");
    EXPECT_EQ(h.text("Zuord3.Text1(1)"), "Schicht");
    EXPECT_EQ(h.text("Zuord3.Text1(4)"), " (Stratus)");
    EXPECT_EQ(h.focus(), "Zuord3.Text1(2)");
    // The word's second blank is placed too: no key removes it.
    h.key("Zuord3.Text1(4)", Qt::Key_Delete);
    EXPECT_EQ(h.text("Zuord3.Text1(4)"), " (Stratus)");
    h.click("Zuord3.Label1(0)");
    EXPECT_EQ(h.text("Zuord3.Text1(2)"), "Haufen");
    // A click on a filled blank before the last one brings the cursor to the blank due.
    h.click("Zuord3.Text1(0)");
    EXPECT_EQ(h.focus(), "Zuord3.Text1(3)");
    h.click("Zuord3.Label1(3)");
    EXPECT_EQ(luecke3(h), 4);
    EXPECT_EQ(h.focus(), "Zuord3.Command4");
    EXPECT_FALSE(h.visible("Zuord3.Label3"));
    h.click("Zuord3.Text1(1)");
    EXPECT_EQ(h.focus(), "Zuord3.Text1(3)");
}

} // namespace
