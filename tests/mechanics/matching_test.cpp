/*
 * Drives the matching exercise GE1 through the harness as a learner would: it opens the window
 * from a page's menu, clicks tiles and blanks, presses keys and compares texts, focus and
 * visibility. The blanks are filled in one fixed order, and the form's counter Luecke is both the
 * number of blanks filled and the index of the one that is due. The two tables below hold that
 * order, and the helpers use it to bring an exercise to a chosen point. Each test starts its own
 * harness, so no progress passes from one to another.
 */
#include "durel_harness.h"
#include "forms/pictures.h"
#include "kinds/matching.h"
#include "support/content_checks.h"

#include <QFile>
#include <QRectF>

#include <gtest/gtest.h>

using support::durel;
using support::Harness;

namespace {

// The tile of each blank, in the order the blanks are due; blank 21 takes three tiles at once.
const int kTilesInOrder[] = {16, 19, 2, 21, 1, 15, 13, 20, 4,  10, 7,  22, 8, 23,
                             5,  18, 9, 17, 6, 14, 11, 25, 26, 0,  12, 3,  27};
// Runs parallel to kTilesInOrder: entry k is what blank k holds once tile kTilesInOrder[k] is
// clicked. Entry 21 differs from its tile, since tile 25 reads only "1 Ws (Wattsekunde)" while the
// blank receives three lines. A change in the order of one table needs the same change in the
// other.
const char* const kWordsInOrder[] = {"m",
                                     "1 kg (Kilogramm)",
                                     "Kraft",
                                     "1 N (Newton)",
                                     "Zeit",
                                     "t",
                                     "s",
                                     "1 m (Meter)",
                                     "Geschwindigkeit",
                                     "v",
                                     "Beschleunigung",
                                     "1 m/s²",
                                     "Dichte",
                                     "1 g/cm³",
                                     "Fläche",
                                     "1 m²",
                                     "V",
                                     "1 m³",
                                     "Druck",
                                     "p",
                                     "W",
                                     "1 J (Joule)\r\n1 Nm (Newtonmeter)\r\n1 Ws (Wattsekunde)",
                                     "1 kWh (Kilowattstunde)",
                                     "Energie",
                                     "E",
                                     "Leistung",
                                     "1 W (Watt)"};
// The same text as kWordsInOrder[21]. Its lines stand in the order of tiles 24, 28 and 25,
// whichever of them was clicked.
const char* const kWork = "1 J (Joule)\r\n1 Nm (Newtonmeter)\r\n1 Ws (Wattsekunde)";

QString blank(int k) {
    return QString("GE1.Text1(%1)").arg(k);
}
QString tile(int i) {
    return QString("GE1.Label1(%1)").arg(i);
}

// The ASSERT needs a void function and on failure leaves only this helper; the calling test runs
// on.
void openExercise(Harness& h, int page = 2) {
    support::openFerun(h, page);
    h.menu(QString("Ferun_%1.mnuÜb").arg(page));
    ASSERT_EQ(h.activeForm(), "GE1");
}

// Needs a fresh exercise, because it starts at the first tile. Afterwards blanks 0 to n - 1 are
// filled and blank n is due: placeFirst(h, 21) stops right before the blank with three units. n
// may be 27 at most, the length of the table.
void placeFirst(Harness& h, int n) {
    for (int k = 0; k < n; ++k)
        h.click(tile(kTilesInOrder[k]));
}

// The cast is unchecked, so GE1 has to be a kinds::Matching. The value runs from 0 in a fresh
// exercise to 27 when the last blank is filled.
int luecke(Harness& h) {
    return static_cast<kinds::Matching&>(h.program().form("GE1")).Luecke;
}

TEST(MechMatching, WindowBlanksAndTilesStandWhereTheTableHasThem) {
    Harness h = durel();
    openExercise(h);
    const forms::Form& w = h.program().form("GE1");
    EXPECT_EQ(h.caption("GE1"), "Größen und Einheiten der Mechanik");
    EXPECT_FALSE(w.maximized());
    EXPECT_EQ(w.borderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_EQ(w.clientWidth(), 11880);
    EXPECT_EQ(w.clientHeight(), 8640);
    EXPECT_EQ(w.backColor(), 0x00C0FFC0u);

    // Blanks: left, top, width, height.
    const int kBlanks[27][4] = {
        {4590, 1370, 915, 255},  {5565, 1370, 2235, 255}, {2790, 1690, 1725, 255}, {5565, 1690, 2235, 255},
        {2790, 2025, 1725, 255}, {4590, 2025, 915, 255},  {4590, 2350, 915, 255},  {5565, 2350, 2235, 255},
        {2790, 2760, 1725, 255}, {4590, 2760, 915, 255},  {2790, 3210, 1725, 255}, {5565, 3210, 2235, 255},
        {2790, 3540, 1725, 255}, {5565, 3540, 2235, 255}, {2790, 3870, 1725, 255}, {5565, 3870, 2235, 255},
        {4590, 4200, 915, 255},  {5565, 4200, 2235, 255}, {2790, 4530, 1725, 255}, {4590, 4530, 915, 255},
        {4590, 5160, 915, 255},  {5565, 4860, 2235, 885}, {7890, 5160, 2355, 255}, {2790, 5880, 1725, 255},
        {4590, 5880, 915, 255},  {2790, 6330, 1725, 255}, {5565, 6330, 2235, 255}};
    // Blank 21 is the one tall box, 885 against 255, as it has to show three lines. The index
    // streamed into each check names the blank that is out of place.
    for (int k = 0; k < 27; ++k) {
        const forms::Rect r = h.control(blank(k)).rect();
        EXPECT_EQ(r.left, kBlanks[k][0]) << k;
        EXPECT_EQ(r.top, kBlanks[k][1]) << k;
        EXPECT_EQ(r.width, kBlanks[k][2]) << k;
        EXPECT_EQ(r.height, kBlanks[k][3]) << k;
        EXPECT_EQ(h.text(blank(k)), "");
    }
    // Index 27 is one past the last blank, so this pins the count at exactly 27.
    EXPECT_EQ(h.program().form("GE1").findLoaded("Text1", 27), nullptr);

    // Tiles 0 to 21 in a column (5, 6, 7 the other way round), 22 to 28 in two columns below.
    for (int i = 0; i < 29; ++i) {
        // The plain column applies first and the conditions below override it. Tile 21, the last
        // one in it, stands at 240 + 360 × 21 = 7800.
        int left = 240, top = 240 + 360 * i;
        // Mirrors the three tiles around tile 6: tile 5 goes to 240 + 360 × 7 = 2760, tile 7 to
        // 2040, and tile 6 keeps 2400.
        if (i >= 5 && i <= 7) top = 240 + 360 * (12 - i);
        // The comma joins both assignments into one statement, so the condition governs left and
        // top alike.
        if (i >= 22 && i <= 25) left = 2760, top = 6720 + 360 * (i - 22);
        if (i >= 26) left = 5280, top = 6720 + 360 * (i - 26);
        const forms::Rect r = h.control(tile(i)).rect();
        EXPECT_EQ(r.left, left) << i;
        EXPECT_EQ(r.top, top) << i;
        EXPECT_EQ(r.width, 2415) << i;
        EXPECT_EQ(r.height, 285) << i;
        EXPECT_TRUE(h.visible(tile(i))) << i;
    }
    // Tiles 24, 25 and 28 are the group that blank 21 takes together. Tile 26 lies between them by
    // number but belongs to blank 22, so the group is no simple range.
    EXPECT_EQ(h.caption(tile(24)), "1 J (Joule)");
    EXPECT_EQ(h.caption(tile(25)), "1 Ws (Wattsekunde)");
    EXPECT_EQ(h.caption(tile(28)), "1 Nm (Newtonmeter)");
    EXPECT_EQ(h.caption(tile(26)), "1 kWh (Kilowattstunde)");

    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_TRUE(h.visible("GE1.Label3"));
    // The runs of 7 and 12 spaces are part of the caption and are compared exactly.
    EXPECT_EQ(h.caption("GE1.Label3"), "  Klicke links oder unten auf die Lösung," + QString(7, ' ') +
                                           "die zu dem Feld gehört, in dem der" + QString(12, ' ') +
                                           "Cursor blinkt.");
    EXPECT_EQ(h.control("GE1.Label3").font().size, 9.75);
    EXPECT_EQ(static_cast<forms::Label&>(h.control("GE1.Label2")).alignment, forms::Align::Center);
    EXPECT_EQ(h.control("GE1.Label3").rect().left, 7800);
    EXPECT_EQ(h.control("GE1.Label2").rect().top, 6840);
    EXPECT_EQ(h.control("GE1.Command1").rect().top, 7680);
    EXPECT_EQ(h.control("GE1.Command4").rect().left, 10800);
    EXPECT_EQ(h.focus(), "GE1.Text1(0)");
}

// The words are accepted in the table's order only; blank 21 takes its three units at once.
TEST(MechMatching, CompletedInOrderEndsOnTheCloseButton) {
    Harness h = durel();
    openExercise(h);
    // After each click the word is in its blank, its tile is gone, the counter is one higher and
    // the cursor waits in the next blank. The last word has no next blank, so its focus is checked
    // after the loop.
    for (int k = 0; k < 27; ++k) {
        SCOPED_TRACE(k);
        h.click(tile(kTilesInOrder[k]));
        EXPECT_EQ(h.text(blank(k)), kWordsInOrder[k]);
        EXPECT_FALSE(h.visible(tile(kTilesInOrder[k])));
        EXPECT_EQ(luecke(h), k + 1);
        if (k < 26) {
            EXPECT_EQ(h.focus(), blank(k + 1));
        }
    }
    // 27 clicks clear 29 tiles, because the click for blank 21 also hides tiles 24 and 28.
    for (int i = 0; i < 29; ++i)
        EXPECT_FALSE(h.visible(tile(i))) << i;
    EXPECT_EQ(h.focus(), "GE1.Command4");
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_FALSE(h.visible("GE1.Label3"));
    // Clicks on blanks now only move the cursor to the last one.
    h.click(blank(4));
    EXPECT_EQ(h.focus(), blank(26));
    h.click(blank(26));
    EXPECT_EQ(h.focus(), blank(26));
    EXPECT_EQ(h.text(blank(4)), "Zeit");
    h.click("GE1.Command4");
    EXPECT_FALSE(h.isLoaded("GE1"));
    EXPECT_EQ(h.activeForm(), "Ferun_2");
}

TEST(MechMatching, WorkUnitBlankTakesAllThreeUnitsWhicheverIsClicked) {
    // A new harness for each unit, since the first click on one of them uses up all three.
    for (int clicked : {24, 25, 28}) {
        SCOPED_TRACE(clicked);
        Harness h = durel();
        openExercise(h);
        placeFirst(h, 21);
        h.click(tile(clicked));
        EXPECT_EQ(h.text(blank(21)), kWork);
        for (int t : {24, 25, 28})
            EXPECT_FALSE(h.visible(tile(t))) << t;
        EXPECT_EQ(h.focus(), blank(22));
        // Three tiles go, but only one blank is filled: the counter moves from 21 to 22.
        EXPECT_EQ(luecke(h), 22);
    }
}

// A word that is not due shows the notice and stays; the next click hides the notice first.
TEST(MechMatching, AWordNotDueShowsTheNotice) {
    Harness h = durel();
    openExercise(h);
    // Tile 16 is due here. Tile 19 is the very next word after it, and even that counts as wrong
    // while blank 0 is empty.
    for (int i : {0, 19, 24, 27}) {
        h.click(tile(i));
        EXPECT_TRUE(h.visible("GE1.Label2")) << i;
        EXPECT_TRUE(h.visible(tile(i))) << i;
    }
    EXPECT_EQ(h.caption("GE1.Label2"), "Die Zuordnung ist leider falsch.");
    EXPECT_EQ(h.text(blank(0)), "");
    EXPECT_EQ(luecke(h), 0);
    h.click(tile(16));
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_EQ(h.text(blank(0)), "m");
    // Tiles 19 and 2 fill blanks 1 and 2, which makes blank 3 due for the wrong click that
    // follows.
    h.click(tile(19));
    h.click(tile(2));
    h.click(tile(27)); // "1 W (Watt)" while blank 3 is due
    EXPECT_TRUE(h.visible("GE1.Label2"));
    EXPECT_TRUE(h.visible(tile(27)));
    EXPECT_EQ(h.text(blank(26)), "");
    EXPECT_EQ(h.focus(), blank(3));
    // The units of blank 21 are not due either.
    h.click(tile(28));
    EXPECT_EQ(h.text(blank(21)), "");
    EXPECT_TRUE(h.visible(tile(24)));
}

// The clicked blank has no say in where the cursor lands; only the count of filled blanks decides,
// and a click does not change it.
TEST(MechMatching, ClickingABlankBringsTheCursorBackToTheBlankThatIsDue) {
    Harness h = durel();
    openExercise(h);
    h.click(blank(9));
    EXPECT_EQ(h.focus(), blank(0));
    placeFirst(h, 12);
    // Covers filled blanks (3, 0, 11), the due one (12) and later ones (20, 26).
    for (int k : {3, 0, 11, 12, 20, 26}) {
        h.click(blank(k));
        EXPECT_EQ(h.focus(), blank(12)) << k;
    }
    // Ten more words, up to and including the three units of blank 21, so that blank 22 is due.
    for (int k = 12; k < 22; ++k)
        h.click(tile(kTilesInOrder[k]));
    for (int k : {21, 5, 25}) {
        h.click(blank(k));
        EXPECT_EQ(h.focus(), blank(22)) << k;
    }
}

// Every blank is a tab stop after the close button, until "m" takes blank 0 out of the round,
// right or wrong.
TEST(MechMatching, TabVisitsTheBlanksInTheirOrder) {
    Harness h = durel();
    openExercise(h);
    // The walk sets out from blank 0, which has the focus on opening, and so meets it last: 29
    // stops bring it back to where it began.
    QStringList round{"GE1.Command4"};
    for (int k = 1; k < 27; ++k)
        round << blank(k);
    round << "GE1.Command1" << blank(0);
    for (const QString& next : round) {
        h.key(h.focus(), Qt::Key_Tab);
        EXPECT_EQ(h.focus(), next);
    }
    h.click(tile(16));
    EXPECT_FALSE(h.control(blank(0)).tabStop);
    // With blank 0 no longer a stop, Tab leads from Command1 straight to Command4.
    h.key("GE1.Command1", Qt::Key_Tab);
    EXPECT_EQ(h.focus(), "GE1.Command4");

    Harness wrong = durel();
    openExercise(wrong);
    wrong.click(tile(0)); // wrong; "m" has not been clicked
    EXPECT_TRUE(wrong.control(blank(0)).tabStop);
    wrong.click(tile(16)); // right
    EXPECT_FALSE(wrong.control(blank(0)).tabStop);
}

// A key empties what the learner typed into a blank, but a placed word stays placed: Shift+Tab
// back into it and any key there leave it, so the exercise can always be finished.
TEST(MechMatching, KeysNeverRemoveAPlacedWord) {
    Harness h = durel();
    openExercise(h);
    h.keys(blank(0), "masse");
    EXPECT_EQ(h.text(blank(0)), "");
    placeFirst(h, 22);
    EXPECT_EQ(h.focus(), blank(22));
    h.keys(blank(22), "kWh");
    EXPECT_EQ(h.text(blank(22)), "");
    // Starts from blank 22 and steps back through the filled blanks. It ends at 1 because blank 0
    // lost its tab stop when "m" was placed.
    for (int k = 21; k >= 1; --k) {
        h.key(h.focus(), Qt::Key_Backtab);
        // Fatal, because once the focus is off, the keys below would no longer test the blank the
        // learner has reached.
        ASSERT_EQ(h.focus(), blank(k));
        h.keys(blank(k), "x");
        h.key(blank(k), Qt::Key_Delete);
        h.key(blank(k), Qt::Key_Backspace);
        EXPECT_EQ(h.text(blank(k)), kWordsInOrder[k]) << k;
    }
    EXPECT_EQ(h.text(blank(0)), "m");
    // The cursor stands in blank 1 by now, yet the words still go to blanks 22 to 26: a tile fills
    // the blank that is due, not the one with the focus.
    for (int k = 22; k < 27; ++k)
        h.click(tile(kTilesInOrder[k]));
    EXPECT_EQ(h.text(blank(26)), "1 W (Watt)");
    EXPECT_EQ(h.focus(), "GE1.Command4");
}

// Restarts from a state where all there is to reset has changed: filled blanks, hidden tiles, the
// visible notice and the lost tab stop of blank 0.
TEST(MechMatching, RestartBringsBackEveryTile) {
    Harness h = durel();
    openExercise(h);
    placeFirst(h, 23);
    // Blank 23 is due and tile 3 belongs to blank 25.
    h.click(tile(3)); // the notice is up
    h.click("GE1.Command1");
    ASSERT_EQ(h.activeForm(), "GE1");
    EXPECT_EQ(luecke(h), 0);
    for (int k = 0; k < 27; ++k)
        EXPECT_EQ(h.text(blank(k)), "") << k;
    for (int i = 0; i < 29; ++i)
        EXPECT_TRUE(h.visible(tile(i))) << i;
    EXPECT_EQ(h.caption(tile(16)), "m");
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_TRUE(h.visible("GE1.Label3"));
    EXPECT_EQ(h.focus(), "GE1.Text1(0)");
    EXPECT_TRUE(h.control(blank(0)).tabStop);
    // A whole second round shows that the order starts over and that the three units are taken
    // together again.
    placeFirst(h, 27);
    EXPECT_EQ(h.text(blank(21)), kWork);
    EXPECT_EQ(h.focus(), "GE1.Command4");
}

// The exercise is no page's: it keeps its words while the pages move on.
TEST(MechMatching, KeepsItsStateWhileThePagesMoveOn) {
    Harness h = durel();
    openExercise(h, 9);
    placeFirst(h, 3);
    h.click("Ferun_9.Command1");
    ASSERT_EQ(h.activeForm(), "Ferun_10");
    h.menu("Ferun_10.mnuÜb");
    EXPECT_EQ(h.activeForm(), "GE1");
    EXPECT_EQ(h.text(blank(2)), "Kraft");
    EXPECT_EQ(luecke(h), 3);
    // Closing ends the exercise, so the next call from the same menu starts with empty blanks and
    // a count of 0.
    h.click("GE1.Command4");
    h.menu("Ferun_10.mnuÜb");
    EXPECT_EQ(h.text(blank(2)), "");
    EXPECT_EQ(luecke(h), 0);
}

// Each blank lies inside one cell of the table with no text beneath it, and every cell of the
// table shows either its text or a blank.
TEST(MechMatching, TablePictureHasEachBlankInsideItsCell) {
    Harness h = durel();
    openExercise(h);
    const auto& image = static_cast<forms::Image&>(h.control("GE1.Image1"));
    ASSERT_TRUE(forms::pictures::exists(image.picture));
    EXPECT_TRUE(
        forms::pictures::exists(static_cast<forms::CommandButton&>(h.control("GE1.Command1")).picture));
    // The checks above and below are fatal where the rest depends on them: without the picture or
    // its five columns, comparing cells would mean nothing.
    const auto t = support::content::readTablePicture(":/assets/" + image.picture + ".svg");
    ASSERT_EQ(t.columns.size(), 5u);
    ASSERT_GE(t.rows.size(), 15u);
    std::vector<QRectF> blanks;
    for (int k = 0; k < 27; ++k) {
        // Moves each blank from window coordinates to the picture's own corner and scale, 15
        // window units to one picture unit. Blank 0 becomes 915 / 15 = 61 wide and 255 / 15 = 17
        // high.
        const forms::Rect r = h.control(blank(k)).rect();
        blanks.emplace_back((r.left - image.rect().left) / 15.0, (r.top - image.rect().top) / 15.0,
                            r.width / 15.0, r.height / 15.0);
    }
    // The faults come back as a list, so one failing run names them all.
    const QStringList faults = support::content::tableFaults(t, blanks);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
