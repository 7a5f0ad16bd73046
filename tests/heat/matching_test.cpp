/*
 * Drives the matching exercise GE1 through the harness with clicks, keys and Tab, then reads back
 * texts, visibility, focus and the form's own counter. Position k of kTilesInOrder names the tile
 * for blank k, so a test plays the table from the front, either click by click or through
 * placeFirst, which brings it to any chosen blank. The counter Luecke ties the steps together: it
 * is the index of the blank that is due next and reaches 14 when nothing is left to place. Blank
 * 14 has no tile of its own, because tile 3 fills it together with blank 6.
 */
#include "forms/controls.h"
#include "gorvel_harness.h"
#include "kinds/matching.h"

#include <array>
#include <gtest/gtest.h>

using support::Harness;
using support::openTh;

namespace {

// Builds the full path of a blank, so blank(3) is "GE1.Text1(3)". The tests compare h.focus() with
// this same string, so its form must match what the harness reports.
QString blank(int k) {
    return QString("GE1.Text1(%1)").arg(k);
}

// Tiles are numbered from top to bottom of their column, not by the blank they fill: tile(0) is "
// Masse" and goes into blank 10.
QString tile(int i) {
    return QString("GE1.Label1(%1)").arg(i);
}

// Returns a copy of the counter, so it has to be called again after each click. The cast is
// unchecked and holds only while GE1 is a kinds::Matching.
int luecke(Harness& h) {
    return static_cast<kinds::Matching&>(h.program().form("GE1")).Luecke;
}

// The tile due for each blank 0 to 13 in turn; either Kelvin tile serves, here 10 for blank 5 and
// 9 for blank 7.
const int kTilesInOrder[14] = {7, 11, 2, 13, 5, 10, 3, 9, 1, 4, 0, 8, 6, 12};
// What blanks 0 to 14 hold once filled.
const char* const kFilled[15] = {"Q",
                                 "1 J (Joule)",
                                 " Temperatur",
                                 "1 °C (Grad Celsius)",
                                 "T",
                                 "1 K (Kelvin)",
                                 "Temperaturunterschied",
                                 "1 K (Kelvin)",
                                 " Zeit",
                                 "t",
                                 " Masse",
                                 "m",
                                 "l",
                                 "1 m (Meter)",
                                 " (Temperaturdifferenz)"};

// ASSERT_EQ needs a function returning void, and when it fails it leaves only this helper; the
// calling test carries on.
void openExercise(Harness& h, int page = 6) {
    openTh(h, page);
    h.menu(support::th(page) + ".mnuÜb");
    ASSERT_EQ(h.activeForm(), "GE1");
}

// Leaves blank n due: placeFirst(h, 4) plays tiles 7, 11, 2 and 13 into blanks 0 to 3. It expects
// a fresh exercise and an n of at most 14. From n = 7 on, tile 3 has been played as well, so blank
// 14 is filled too.
void placeFirst(Harness& h, int n) {
    for (int k = 0; k < n; ++k)
        h.click(tile(kTilesInOrder[k]));
}

std::array<int, 4> place(Harness& h, const QString& path) {
    const forms::Rect r = h.control(path).rect();
    return {r.left, r.top, r.width, r.height};
}

TEST(GorvelMatching, WindowTilesAndBlanksStandWhereTheTableHasThem) {
    Harness h = support::gorvel();
    openExercise(h);
    const forms::Form& w = h.program().form("GE1");
    // The 95 spaces are part of the caption and push the second half of the title to the right, so
    // the count must match exactly.
    EXPECT_EQ(h.caption("GE1"), "Größen und Einheiten der Wärmelehre" + QString(95, ' ') + "Übungsseite");
    EXPECT_TRUE(w.maximized());
    EXPECT_EQ(w.clientWidth(), 11880);
    EXPECT_EQ(w.clientHeight(), 7995);
    EXPECT_EQ(w.backColor(), 0x00C0FFC0u);
    EXPECT_EQ(place(h, "GE1.Shape1"), (std::array<int, 4>{120, 120, 11750, 8075}));
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("GE1.Shape1")).borderColor, 0x000000FFu);
    EXPECT_EQ(place(h, "GE1.Image1"), (std::array<int, 4>{2850, 450, 8865, 3495}));
    EXPECT_EQ(place(h, "GE1.Label2"), (std::array<int, 4>{7800, 6000, 3735, 735}));
    EXPECT_EQ(place(h, "GE1.Label3"), (std::array<int, 4>{7800, 6840, 3735, 495}));
    EXPECT_EQ(place(h, "GE1.Command1"), (std::array<int, 4>{9960, 7440, 735, 375}));
    EXPECT_EQ(place(h, "GE1.Command4"), (std::array<int, 4>{10800, 7440, 735, 375}));
    EXPECT_EQ(h.caption("GE1.Label3"),
              "  Klicke links auf die Lösung, die zu dem      Feld gehört, in dem der Cursor blinkt.");
    EXPECT_EQ(h.backColor("GE1.Label2"), 0x00FFFF80u);
    EXPECT_EQ(h.backColor("GE1.Label3"), 0x00C0E0FFu);
    EXPECT_FALSE(h.visible("GE1.Label2"));

    struct Tile {
        const char* caption;
        int top;
    };
    const Tile tiles[14] = {{" Masse", 1080},
                            {" Zeit", 1560},
                            {" Temperatur", 2060},
                            {"Temperaturunterschied (Temperaturdifferenz)", 2560},
                            {"t", 3260},
                            {"T", 3720},
                            {"l", 4180},
                            {"Q", 4640},
                            {"m", 5100},
                            {"1 K (Kelvin)", 5560},
                            {"1 K (Kelvin)", 6020},
                            {"1 J (Joule)", 6480},
                            {"1 m (Meter)", 6940},
                            {"1 °C (Grad Celsius)", 7400}};
    // Tile 3 carries the longest caption and is 540 high instead of 300. It ends at 2560 + 540 =
    // 3100, still above tile 4 at 3260.
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.caption(tile(i)), QString::fromUtf8(tiles[i].caption));
        EXPECT_EQ(place(h, tile(i)), (std::array<int, 4>{360, tiles[i].top, 2415, i == 3 ? 540 : 300}));
        EXPECT_EQ(h.backColor(tile(i)), 0x0080FFFFu);
        EXPECT_EQ(h.control(tile(i)).foreColor(), 0x000000FFu);
    }
    // Index 14 is one past the last tile, so a null result shows that the array stops at 13.
    EXPECT_EQ(w.findLoaded("Label1", 14), nullptr);

    // The height is not listed because it is 255 for all the blanks. The flag left means
    // left-aligned text, not a position; without it the text is centred.
    struct Blank {
        std::array<int, 3> at; // left, top, width
        bool left;
    };
    // The left-aligned blanks 2, 8, 10 and 14 are the ones whose words in kFilled begin with a
    // space. Blank 14 comes last in the array but stands right under blank 6 (top 2670 after 2445,
    // same left and width), where the second half of tile 3's word goes on.
    const Blank blanks[15] = {
        {{5520, 1570, 915}, false},  {{6480, 1570, 1995}, false}, {{3000, 1850, 2445}, true},
        {{6480, 1850, 1995}, false}, {{5490, 2130, 915}, false},  {{6480, 2130, 1995}, false},
        {{3000, 2445, 2445}, false}, {{6480, 2550, 1995}, false}, {{3000, 2970, 2445}, true},
        {{5490, 2970, 915}, false},  {{3000, 3240, 2445}, true},  {{5490, 3240, 915}, false},
        {{5490, 3540, 915}, false},  {{6480, 3540, 1995}, false}, {{3000, 2670, 2445}, true},
    };
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE(k);
        const auto& b = static_cast<forms::TextBox&>(h.control(blank(k)));
        EXPECT_EQ(place(h, blank(k)),
                  (std::array<int, 4>{blanks[k].at[0], blanks[k].at[1], blanks[k].at[2], 255}));
        EXPECT_EQ(b.alignment, blanks[k].left ? forms::Align::Left : forms::Align::Center);
        EXPECT_EQ(h.text(blank(k)), "");
        EXPECT_EQ(h.control(blank(k)).foreColor(), 0x000000FFu);
        EXPECT_TRUE(b.tabStop);
    }
    EXPECT_EQ(w.findLoaded("Text1", 15), nullptr);
    EXPECT_EQ(h.focus(), blank(0));
}

// In order, with both Kelvin tiles and tile 3 over two blanks; the last word fills blank 13 and
// the close button takes the focus.
TEST(GorvelMatching, CompletedInOrderEndsOnTheCloseButton) {
    Harness h = support::gorvel();
    openExercise(h);
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(luecke(h), k);
        h.click(tile(kTilesInOrder[k]));
        // A used tile is both hidden and emptied of its caption, so a restart has to bring it
        // back.
        EXPECT_FALSE(h.visible(tile(kTilesInOrder[k])));
        EXPECT_EQ(h.caption(tile(kTilesInOrder[k])), "");
        EXPECT_FALSE(h.visible("GE1.Label2"));
        // After k = 13 there is no further blank to move to; where the focus goes then is checked
        // after the loop.
        if (k < 13) {
            EXPECT_EQ(h.focus(), blank(k + 1));
        }
    }
    // Fourteen clicks fill fifteen blanks: the caption of tile 3, played at k = 6, is split into
    // "Temperaturunterschied" for blank 6 and " (Temperaturdifferenz)" for blank 14.
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(h.text(blank(k)), QString::fromUtf8(kFilled[k])) << k;
    // The value 14 means that all tiles are placed. It does not mean that blank 14 is waiting,
    // since that one was filled back at k = 6.
    EXPECT_EQ(luecke(h), 14);
    EXPECT_EQ(h.focus(), "GE1.Command4");
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_FALSE(h.visible("GE1.Label3"));
    // Once all are filled, a click on a filled blank puts the cursor into blank 13.
    h.click(blank(2));
    EXPECT_EQ(h.focus(), blank(13));
    h.click(blank(14));
    EXPECT_EQ(h.focus(), blank(14));
}

TEST(GorvelMatching, EitherKelvinTileFillsBlankFiveThenBlankSeven) {
    // Tiles 9 and 10 bear the same caption, and 19 - first names the other one: 10 for 9, and 9
    // for 10.
    for (int first : {9, 10}) {
        SCOPED_TRACE(first);
        Harness h = support::gorvel();
        openExercise(h);
        placeFirst(h, 5);
        h.click(tile(first));
        EXPECT_EQ(h.text(blank(5)), "1 K (Kelvin)");
        EXPECT_EQ(h.text(blank(7)), "");
        // The other Kelvin tile now belongs to blank 7, which is not yet due.
        h.click(tile(19 - first));
        // A refusal costs nothing but the notice: the tile stays, blank 6 is still due, and tile 3
        // is accepted next, which makes blank 7 due for the same tile.
        EXPECT_TRUE(h.visible("GE1.Label2"));
        EXPECT_TRUE(h.visible(tile(19 - first)));
        h.click(tile(3));
        EXPECT_EQ(h.text(blank(6)), "Temperaturunterschied");
        EXPECT_EQ(h.text(blank(14)), " (Temperaturdifferenz)");
        EXPECT_EQ(h.focus(), blank(7));
        h.click(tile(19 - first));
        EXPECT_EQ(h.text(blank(7)), "1 K (Kelvin)");
        EXPECT_EQ(luecke(h), 8);
    }
}

TEST(GorvelMatching, AWordNotDueShowsTheNoticeAndFillsNothing) {
    Harness h = support::gorvel();
    openExercise(h);
    h.click(tile(0)); // " Masse" belongs to blank 10
    EXPECT_TRUE(h.visible("GE1.Label2"));
    EXPECT_EQ(h.caption("GE1.Label2"), "Die Zuordnung ist leider falsch.");
    EXPECT_EQ(h.text(blank(10)), "");
    EXPECT_EQ(h.text(blank(0)), "");
    EXPECT_TRUE(h.visible(tile(0)));
    EXPECT_EQ(luecke(h), 0);
    // The tile that is due also takes away the notice left by the wrong one.
    h.click(tile(7));
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_EQ(h.text(blank(0)), "Q");
    EXPECT_FALSE(h.control(blank(0)).tabStop); // blank 0 leaves the round once filled
}

// A click on a blank brings the cursor back to the blank whose turn it is.
TEST(GorvelMatching, ClickingABlankBringsTheCursorBackToTheBlankThatIsDue) {
    Harness h = support::gorvel();
    openExercise(h);
    placeFirst(h, 4);
    // The list mixes blanks still ahead (12, 14, 7, 5), the due one itself and filled ones (0, 1,
    // 3); from each of them the cursor ends in blank 4.
    for (int k : {12, 14, 7, 5, 4, 0, 1, 3}) {
        h.click(blank(k));
        EXPECT_EQ(h.focus(), blank(4)) << k;
    }
    Harness full = support::gorvel();
    openExercise(full);
    placeFirst(full, 13);
    // With 13 tiles placed, blank 13 is due and blank 14 already holds its text. A click on blank
    // 14 now keeps the cursor there, unlike the same click after four tiles.
    for (int k : {0, 6, 12, 14}) {
        full.click(blank(k));
        EXPECT_EQ(full.focus(), k == 14 ? blank(14) : blank(13)) << k;
    }
}

// Every blank is a tab stop: Text1(0) first, then 1 to 13, then 14. A key empties what was typed
// into a blank, but a placed word stays placed, so Tab into a filled blank loses nothing and the
// last Kelvin tile can always be placed.
TEST(GorvelMatching, KeysNeverRemoveAPlacedWord) {
    Harness h = support::gorvel();
    openExercise(h);
    h.keys(blank(0), "Q");
    EXPECT_EQ(h.text(blank(0)), "");
    placeFirst(h, 7);
    EXPECT_EQ(h.focus(), blank(7));
    h.keys(blank(7), "K");
    EXPECT_EQ(h.text(blank(7)), "");
    // Going backwards from blank 7, the walk stops at 1 because blank 0 is no longer a tab stop
    // once it is filled.
    for (int k : {6, 5, 4, 3, 2, 1}) {
        h.key(h.focus(), Qt::Key_Backtab);
        ASSERT_EQ(h.focus(), blank(k));
        h.keys(blank(k), "x");
        h.key(blank(k), Qt::Key_Delete);
        h.key(blank(k), Qt::Key_Backspace);
        EXPECT_EQ(h.text(blank(k)), QString::fromUtf8(kFilled[k])) << k;
    }
    h.key(blank(14), Qt::Key_Delete);
    EXPECT_EQ(h.text(blank(14)), " (Temperaturdifferenz)");
    // Playing the rest shows that the keys did not disturb the count: blank 7, emptied of its
    // typed "K", still takes the second Kelvin tile.
    for (int k = 7; k < 14; ++k)
        h.click(tile(kTilesInOrder[k]));
    EXPECT_EQ(h.text(blank(7)), "1 K (Kelvin)");
    EXPECT_EQ(h.text(blank(13)), "1 m (Meter)");
    EXPECT_EQ(h.focus(), "GE1.Command4");
}

TEST(GorvelMatching, TabVisitsTheBlanksInTheirOrder) {
    Harness h = support::gorvel();
    openExercise(h);
    QStringList order;
    // Seventeen steps are two more than there are blanks, and those two must land on other
    // controls, or blanksSeen would be too long. Nothing may be placed beforehand, as a filled
    // blank 0 would drop out of the round.
    for (int i = 0; i < 17; ++i) {
        order << h.focus();
        h.key(h.focus(), Qt::Key_Tab);
    }
    QStringList blanksSeen;
    for (const QString& f : order)
        if (f.startsWith("GE1.Text1")) blanksSeen << f;
    QStringList expected;
    for (int k = 0; k < 15; ++k)
        expected << blank(k);
    EXPECT_EQ(blanksSeen, expected);
}

TEST(GorvelMatching, RestartAndCloseLeaveThePageAsItWas) {
    Harness h = support::gorvel();
    openExercise(h, 12);
    // Nine tiles fill blanks 0 to 8 and blank 14, so the restart has texts, hidden tiles and a
    // notice to undo.
    placeFirst(h, 9);
    h.click(tile(12)); // not due: the notice is up
    h.click("GE1.Command1");
    ASSERT_EQ(h.activeForm(), "GE1");
    EXPECT_EQ(luecke(h), 0);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(h.text(blank(k)), "") << k;
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(h.visible(tile(i))) << i;
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_TRUE(h.visible("GE1.Label3"));
    EXPECT_EQ(h.focus(), blank(0));
    h.click("GE1.Command4");
    EXPECT_FALSE(h.isLoaded("GE1"));
    EXPECT_EQ(h.activeForm(), "Th12");
    // Closing the exercise returns to page 12 with that page's own values, the index being 12 - 2
    // = 10. Its menu of worked calculations stays greyed.
    EXPECT_EQ(h.vars().Seite, 12);
    EXPECT_EQ(h.vars().SeitenIndex, 10);
    EXPECT_FALSE(h.menuItem("Th12.mnuVor").enabled());
}

} // namespace
