#include "lantur_harness.h"

#include <gtest/gtest.h>

using support::clickWord;
using support::fill;
using support::fillInPage;
using support::Harness;
using support::openReib;

namespace {

QString blank(const QString& page, int k) {
    return QString("%1.Text1(%2)").arg(page).arg(k);
}

// `Reib1` from "hemmt" on: each word moves into the blank due and leaves the column; a word that
// is not due shows the notice, which the next word click takes away; the last word makes the
// next page and the restart usable.
TEST(LanturFillIn, Reib1FillsInReadingOrder) {
    Harness h = support::lantur();
    h.start();
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Reib1");
    EXPECT_EQ(h.caption("Reib1"), "Reibung" + QString(149, ' ') + "Seite 1");
    EXPECT_EQ(h.focus(), "Reib1.Text1(0)");
    EXPECT_EQ(
        h.caption("Reib1.Label3"),
        "  Klicke  links  auf  die  Lösung,  die  zu  dem  Feld  gehört,  in  dem  der  Cursor  blinkt.");

    h.click("Reib1.Label1(7)"); // "hemmt"
    EXPECT_EQ(h.text("Reib1.Text1(0)"), "hemmt");
    EXPECT_FALSE(h.visible("Reib1.Label1(7)"));
    EXPECT_EQ(h.focus(), "Reib1.Text1(1)");
    EXPECT_EQ(fillInPage(h, "Reib1").Luecke, 1);

    clickWord(h, "Reib1", "Gewicht");
    EXPECT_TRUE(h.visible("Reib1.Label2"));
    EXPECT_EQ(h.caption("Reib1.Label2"), "  Die Zuordnung ist leider                        falsch!");
    EXPECT_EQ(h.text("Reib1.Text1(1)"), "");
    EXPECT_TRUE(h.visible("Reib1.Label1(8)"));
    EXPECT_EQ(fillInPage(h, "Reib1").Luecke, 1);
    clickWord(h, "Reib1", "Haftreibung");
    EXPECT_FALSE(h.visible("Reib1.Label2"));
    EXPECT_EQ(h.text("Reib1.Text1(1)"), "Haftreibung");

    fill(h, "Reib1", 2, 12);
    EXPECT_FALSE(h.enabled("Reib1.Command1"));
    EXPECT_FALSE(h.enabled("Reib1.Command5"));
    EXPECT_TRUE(h.visible("Reib1.Label3"));
    clickWord(h, "Reib1", "verkleinert");

    const QStringList expected{"hemmt",     "Haftreibung", "Gleitreibung",   "Rollreibung", "kleinsten",
                               "größten",   "Gewicht",     "Beschaffenheit", "Größe",       "Stoffen",
                               "erwünscht", "unerwünscht", "vergrößert",     "verkleinert"};
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(h.text(blank("Reib1", k)), expected[k]) << k;
        EXPECT_FALSE(h.visible(QString("Reib1.Label1(%1)").arg(k))) << k;
    }
    EXPECT_EQ(fillInPage(h, "Reib1").Luecke, 14);
    EXPECT_TRUE(h.enabled("Reib1.Command1"));
    EXPECT_TRUE(h.enabled("Reib1.Command5"));
    EXPECT_EQ(h.backColor("Reib1.Command1"), 0x00E0E0E0u);
    EXPECT_EQ(h.backColor("Reib1.Command5"), 0x00E0E0E0u);
    EXPECT_EQ(h.focus(), "Reib1.Command1");
    EXPECT_FALSE(h.visible("Reib1.Label3"));
    EXPECT_FALSE(h.visible("Reib1.Label2"));

    h.click("Reib1.Command1");
    EXPECT_EQ(h.activeForm(), "Reib2");
    EXPECT_FALSE(h.isLoaded("Reib1"));
    EXPECT_EQ(h.vars().Seite, 2);
}

// A word clicked while the wrong blank is due shows the notice; the blank keeps its cursor.
TEST(LanturFillIn, AWrongWordAtTheStartShowsTheNoticeAndMovesNothing) {
    Harness h = support::lantur();
    openReib(h, 1);
    clickWord(h, "Reib1", "Gleitreibung");
    EXPECT_TRUE(h.visible("Reib1.Label2"));
    EXPECT_EQ(h.focus(), "Reib1.Text1(0)");
    EXPECT_EQ(h.text("Reib1.Text1(2)"), "");
    EXPECT_EQ(fillInPage(h, "Reib1").Luecke, 0);
}

// On `Reib2` each of two equal words fills the first of its two blanks still empty, whichever
// tile of the pair the learner takes first.
TEST(LanturFillIn, Reib2EqualWordsFillTheirBlanksInEitherOrder) {
    struct Case {
        int firstGroesser;      // tile 1 or 2
        int firstSchmiermittel; // tile 7 or 8
    };
    for (const Case c : {Case{1, 7}, Case{2, 8}, Case{2, 7}, Case{1, 8}}) {
        SCOPED_TRACE(QString("%1 %2").arg(c.firstGroesser).arg(c.firstSchmiermittel).toStdString());
        Harness h = support::lantur();
        openReib(h, 2);
        ASSERT_EQ(h.activeForm(), "Reib2");
        fill(h, "Reib2", 0, 1);
        h.click(QString("Reib2.Label1(%1)").arg(c.firstSchmiermittel));
        EXPECT_EQ(h.text("Reib2.Text1(2)"), "Schmiermittel");
        fill(h, "Reib2", 3, 4);
        // Blank 5 is due: neither "größer" fits yet, and both stay.
        h.click("Reib2.Label1(1)");
        EXPECT_TRUE(h.visible("Reib2.Label2"));
        h.click("Reib2.Label1(2)");
        EXPECT_TRUE(h.visible("Reib2.Label2"));
        EXPECT_TRUE(h.visible("Reib2.Label1(1)"));
        fill(h, "Reib2", 5, 6);
        h.click(QString("Reib2.Label1(%1)").arg(c.firstGroesser));
        EXPECT_EQ(h.text("Reib2.Text1(7)"), "größer");
        EXPECT_FALSE(h.visible(QString("Reib2.Label1(%1)").arg(c.firstGroesser)));
        clickWord(h, "Reib2", "Gummi");
        h.click(QString("Reib2.Label1(%1)").arg(3 - c.firstGroesser));
        EXPECT_EQ(h.text("Reib2.Text1(9)"), "größer");
        fill(h, "Reib2", 10, 11);
        h.click(QString("Reib2.Label1(%1)").arg(15 - c.firstSchmiermittel));
        EXPECT_EQ(h.text("Reib2.Text1(12)"), "Schmiermittel");
        clickWord(h, "Reib2", "Bremsen");
        EXPECT_EQ(fillInPage(h, "Reib2").Luecke, 14);
        EXPECT_TRUE(h.enabled("Reib2.Command1"));
        EXPECT_TRUE(h.enabled("Reib2.Command5"));
        EXPECT_EQ(h.focus(), "Reib2.Command1");
        EXPECT_FALSE(h.visible("Reib2.Label2"));
    }
}

// While blank 3 wants "verringert", any other word shows the second notice, not the first.
TEST(LanturFillIn, Reib2BlankThreeShowsItsOwnNotice) {
    Harness h = support::lantur();
    openReib(h, 2);
    EXPECT_EQ(h.caption("Reib2.Label4"),
              "  Deine Antwort ist nicht falsch. Verwende     aber hier das Wort \"verringert\".");
    fill(h, "Reib2", 0, 2);
    for (const char* word : {"geringer", "Gummi", "größer"}) {
        clickWord(h, "Reib2", word);
        EXPECT_TRUE(h.visible("Reib2.Label4")) << word;
        EXPECT_FALSE(h.visible("Reib2.Label2")) << word;
    }
    clickWord(h, "Reib2", "verringert");
    EXPECT_FALSE(h.visible("Reib2.Label4"));
    EXPECT_EQ(h.text("Reib2.Text1(3)"), "verringert");
    // Elsewhere the first notice again.
    clickWord(h, "Reib2", "geringer");
    EXPECT_TRUE(h.visible("Reib2.Label2"));
    EXPECT_FALSE(h.visible("Reib2.Label4"));
}

// A click into a blank brings the cursor to the blank due: from an empty blank further down back
// to the first empty one, from a filled blank on to the blank after the filled ones.
TEST(LanturFillIn, ClickedBlanksLeadTheCursorToTheBlankDue) {
    Harness h = support::lantur();
    openReib(h, 1);
    fill(h, "Reib1", 0, 4);
    struct Case {
        int clicked;
        int cursor;
    };
    for (const Case c : {Case{10, 5}, Case{13, 5}, Case{6, 5}, Case{5, 5}, Case{0, 5}, Case{4, 5}}) {
        h.click(blank("Reib1", c.clicked));
        EXPECT_EQ(h.focus(), blank("Reib1", c.cursor)) << c.clicked;
    }
    EXPECT_EQ(fillInPage(h, "Reib1").Luecke, 5);
    // With every blank filled, a click on the last one leaves the cursor there.
    fill(h, "Reib1", 5, 13);
    h.click(blank("Reib1", 13));
    EXPECT_EQ(h.focus(), blank("Reib1", 13));
    h.click(blank("Reib1", 3));
    EXPECT_EQ(h.focus(), blank("Reib1", 13));
}

// No key writes into a blank or takes a placed word out of it; the cursor still goes in.
TEST(LanturFillIn, KeysNeverChangeABlank) {
    Harness h = support::lantur();
    openReib(h, 1);
    h.keys("Reib1.Text1(0)", "hemmt");
    EXPECT_EQ(h.text("Reib1.Text1(0)"), "");
    EXPECT_EQ(fillInPage(h, "Reib1").Luecke, 0);
    fill(h, "Reib1", 0, 1);
    h.key("Reib1.Text1(0)", Qt::Key_Delete);
    h.key("Reib1.Text1(0)", Qt::Key_Backspace);
    h.keys("Reib1.Text1(0)", "x");
    EXPECT_EQ(h.text("Reib1.Text1(0)"), "hemmt");
    h.type("Reib1.Text1(2)", "Gleitreibung");
    EXPECT_EQ(h.text("Reib1.Text1(2)"), "");
    // A typed word is no placed word: the next word still goes into blank 2.
    clickWord(h, "Reib1", "Gleitreibung");
    EXPECT_EQ(h.text("Reib1.Text1(2)"), "Gleitreibung");
}

// A window of the "Info" menu closed over the page brings it back as it was: the words placed
// stay, and the next word still fits.
TEST(LanturFillIn, AnInfoWindowClosedMidPageKeepsTheProgress) {
    Harness h = support::lantur();
    openReib(h, 1);
    fill(h, "Reib1", 0, 2);
    for (const char* item : {"mnuAWeise", "mnuVoraus", "mnuAutor"}) {
        h.menu(QString("Reib1.") + item);
        ASSERT_NE(h.activeForm(), "Reib1");
        const QString window = h.activeForm();
        h.click(window + ".Command1");
        ASSERT_EQ(h.activeForm(), "Reib1") << item;
    }
    EXPECT_EQ(h.text("Reib1.Text1(2)"), "Gleitreibung");
    EXPECT_EQ(fillInPage(h, "Reib1").Luecke, 3);
    clickWord(h, "Reib1", "Rollreibung");
    EXPECT_EQ(h.text("Reib1.Text1(3)"), "Rollreibung");
    EXPECT_FALSE(h.visible("Reib1.Label2"));
    EXPECT_EQ(h.vars().Seite, 1);
}

// "Ich möchte nicht beenden" puts the cursor back into the blank due, the last one included.
TEST(LanturFillIn, StayingPutsTheCursorIntoTheBlankDue) {
    for (const int filled : {0, 6, 13}) {
        Harness h = support::lantur();
        openReib(h, 1);
        fill(h, "Reib1", 0, filled - 1);
        h.click("Reib1.Command3");
        EXPECT_TRUE(h.visible("Reib1.Frame10"));
        EXPECT_TRUE(h.visible("Reib1.Picture10"));
        h.click("Reib1.Command12");
        EXPECT_FALSE(h.visible("Reib1.Frame10"));
        EXPECT_FALSE(h.visible("Reib1.Picture10"));
        EXPECT_EQ(h.focus(), blank("Reib1", filled)) << filled;
    }
    Harness h = support::lantur();
    openReib(h, 1);
    fill(h, "Reib1", 0, 13);
    h.click("Reib1.Command3");
    h.click("Reib1.Command12");
    EXPECT_FALSE(h.focus().startsWith("Reib1.Text1"));
}

// The quit frame stores the page or 50 and ends the program.
TEST(LanturFillIn, QuitFrameStoresThePageOrFifty) {
    struct Case {
        int page;
        const char* button;
        QByteArray bytes;
    };
    const Case cases[] = {{2, "Command11", QByteArray("\x22\x32\x22\x0D\x0A")},
                          {1, "Command11", QByteArray("\x22\x31\x22\x0D\x0A")},
                          {2, "Command10", QByteArray("\x22\x35\x30\x22\x0D\x0A")}};
    for (const Case& c : cases) {
        Harness h = support::lantur();
        openReib(h, c.page);
        const QString page = QString("Reib%1").arg(c.page);
        fill(h, page, 0, 3);
        h.click(page + ".Command3");
        h.click(page + "." + c.button);
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("startMeltas.txt"), c.bytes) << c.page << c.button;
    }
}

// The explanation of the buttons on `Reib1`: hidden after ten seconds, then the hint for ten more;
// the menu item switches it. `Reib2` opens without it.
TEST(LanturFillIn, ButtonExplanationOnTheFirstPage) {
    Harness h = support::lantur();
    openReib(h, 1);
    EXPECT_TRUE(h.visible("Reib1.Picture1"));
    EXPECT_TRUE(h.checked("Reib1.mnuSteuer"));
    EXPECT_FALSE(h.visible("Reib1.Label8"));
    h.advance(9999);
    EXPECT_TRUE(h.visible("Reib1.Picture1"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Reib1.Picture1"));
    EXPECT_FALSE(h.checked("Reib1.mnuSteuer"));
    EXPECT_TRUE(h.visible("Reib1.Label8"));
    EXPECT_EQ(h.caption("Reib1.Label8"),
              "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
    h.advance(10000);
    EXPECT_FALSE(h.visible("Reib1.Label8"));
    h.menu("Reib1.mnuSteuer");
    EXPECT_TRUE(h.visible("Reib1.Picture1"));
    EXPECT_TRUE(h.checked("Reib1.mnuSteuer"));

    h.click("Reib1.Command4");
    ASSERT_EQ(h.activeForm(), "Reib2");
    EXPECT_FALSE(h.visible("Reib2.Picture1"));
    EXPECT_FALSE(h.checked("Reib2.mnuSteuer"));
    EXPECT_EQ(h.program().form("Reib2").find("Timer1"), nullptr);
    h.menu("Reib2.mnuSteuer");
    EXPECT_TRUE(h.visible("Reib2.Picture1"));
}

// The pages carry "Ansicht" and "Info" and no page list.
TEST(LanturFillIn, OnlyTheViewAndInfoMenus) {
    Harness h = support::lantur();
    openReib(h, 2);
    forms::Form& page = h.program().form("Reib2");
    EXPECT_EQ(page.menu("mnuWo"), nullptr);
    EXPECT_EQ(h.menuItem("Reib2.mnuAns").caption(), "&Ansicht");
    EXPECT_EQ(h.menuItem("Reib2.mnuSteuer").caption(), "&Erklärung Steuerbuttons");
    EXPECT_EQ(h.menuItem("Reib2.mnuInfo").caption(), "&Info");
    EXPECT_EQ(h.menuItem("Reib2.mnuAuflösung").caption(), "&Bildschirmauflösung ändern");
}

// The restart button shows the page as new, with its timers; ">>" and "<<" work half-way, and
// coming back shows the page empty.
TEST(LanturFillIn, RestartAndTheArrowsStartPagesAfresh) {
    Harness h = support::lantur();
    openReib(h, 1);
    h.advance(20000);
    fill(h, "Reib1", 0, 13);
    h.click("Reib1.Command5");
    ASSERT_EQ(h.activeForm(), "Reib1");
    EXPECT_EQ(h.text("Reib1.Text1(0)"), "");
    EXPECT_TRUE(h.visible("Reib1.Label1(7)"));
    EXPECT_FALSE(h.enabled("Reib1.Command1"));
    EXPECT_FALSE(h.enabled("Reib1.Command5"));
    EXPECT_TRUE(h.visible("Reib1.Label3"));
    EXPECT_TRUE(h.visible("Reib1.Picture1"));
    EXPECT_EQ(h.focus(), "Reib1.Text1(0)");
    h.advance(10000);
    EXPECT_TRUE(h.visible("Reib1.Label8"));

    fill(h, "Reib1", 0, 5);
    h.click("Reib1.Command4");
    ASSERT_EQ(h.activeForm(), "Reib2");
    fill(h, "Reib2", 0, 3);
    h.click("Reib2.Command2");
    ASSERT_EQ(h.activeForm(), "Reib1");
    EXPECT_EQ(h.text("Reib1.Text1(0)"), "");
    EXPECT_TRUE(h.visible("Reib1.Label1(7)"));
    clickWord(h, "Reib1", "hemmt");
    EXPECT_EQ(h.text("Reib1.Text1(0)"), "hemmt");
    h.click("Reib1.Command4");
    h.click("Reib2.Command4");
    EXPECT_EQ(h.activeForm(), "Reib3");
}

} // namespace
