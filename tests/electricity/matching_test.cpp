/*
 * Plays the matching exercise, in which words are clicked into a table whose blanks come due in a
 * fixed order. Luecke is the index of the blank that is due and so also the number of words
 * placed; focus, notice and the effect of a click follow from it. The first test ties the
 * exercise's table to the two arrays below, which the other tests use to find the right tile. The
 * last one checks the drawn table picture pixel by pixel.
 */
#include "amvic_harness.h"
#include "courses/electricity/matching_ge1.h"
#include "forms/pictures.h"
#include "kinds/matching.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using support::Harness;

namespace {

// The tiles in the order their blanks are due.
const int kTilesInOrder[] = {5, 8, 2, 7, 3, 4, 1, 9, 0, 6, 13, 11, 12, 10};
// Runs parallel to kTilesInOrder: blank 1 takes tile 8, whose caption is "1 V (Volt)".
const char* const kWordsInOrder[] = {"U", "1 V (Volt)",  "Stromstärke", "1 A (Ampere)", "Widerstand",
                                     "R", "Leistung",    "1 W (Watt)",  "Arbeit",       "W",
                                     "C", "1 F (Farad)", "Q",           "1 C (Coulomb)"};

QString blank(int k) {
    return QString("GE1.Text1(%1)").arg(k);
}
QString tile(int i) {
    return QString("GE1.Label1(%1)").arg(i);
}

void openExercise(Harness& h, int page = 2) {
    // The start file decides on which page the program opens, so it has to be written before
    // start().
    h.writeFile("StartAmvic.txt", support::startFileBytes(QString::number(page)));
    h.start();
    h.menu(QString("Dalo_%1.mnuÜb").arg(page));
    ASSERT_EQ(h.activeForm(), "GE1");
}

// Needs an empty table and n of at most 14: the k-th click is right only while Luecke equals k.
void placeFirst(Harness& h, int n) {
    for (int k = 0; k < n; ++k)
        h.click(tile(kTilesInOrder[k]));
}

kinds::Matching& ge1(Harness& h) {
    return static_cast<kinds::Matching&>(h.program().form("GE1"));
}

// With as many words as blanks and exactly one owner for each blank, no word can be left over or
// point outside the table.
TEST(Matching, TheTableMapsEveryWordOntoItsOwnBlank) {
    const auto& def = electricity::ge1();
    ASSERT_EQ(def.words.size(), def.blanks.size());
    for (int k = 0; k < int(def.blanks.size()); ++k) {
        int owners = 0;
        for (const auto& w : def.words)
            if (w.blank == k) {
                ++owners;
                EXPECT_EQ(w.tile, kTilesInOrder[k]);
                EXPECT_STREQ(w.caption, kWordsInOrder[k]);
            }
        EXPECT_EQ(owners, 1) << k;
    }
}

TEST(Matching, OpensWithTheCursorInTheFirstBlank) {
    Harness h = support::amvic();
    openExercise(h);
    EXPECT_FALSE(h.program().form("GE1").maximized());
    EXPECT_EQ(h.caption("GE1"), "Größen und Einheiten der Elektrizitätslehre");
    EXPECT_EQ(h.focus(), "GE1.Text1(0)");
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_TRUE(h.visible("GE1.Label3"));
    EXPECT_EQ(h.caption("GE1.Label3"), "  Klicke links auf die Lösung, die zu" + QString(6, ' ') +
                                           "dem Feld gehört, in" + QString(2, ' ') + "dem der" +
                                           QString(14, ' ') + "Cursor blinkt.");
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(h.visible(tile(i))) << i;
    h.click(blank(7)); // a click on another blank brings the cursor back
    EXPECT_EQ(h.focus(), "GE1.Text1(0)");
}

TEST(Matching, CompletedInOrderEndsOnTheCloseButton) {
    Harness h = support::amvic();
    openExercise(h);
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        h.click(tile(kTilesInOrder[k]));
        EXPECT_EQ(h.text(blank(k)), kWordsInOrder[k]);
        EXPECT_FALSE(h.visible(tile(kTilesInOrder[k])));
        // A placed tile is hidden and also loses its caption, so a restart has to bring back both.
        EXPECT_EQ(h.caption(tile(kTilesInOrder[k])), "");
        EXPECT_EQ(ge1(h).Luecke, k + 1);
        if (k < 13) {
            EXPECT_EQ(h.focus(), blank(k + 1));
        }
    }
    EXPECT_EQ(h.focus(), "GE1.Command4");
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_FALSE(h.visible("GE1.Label3"));
    h.click("GE1.Command4");
    EXPECT_FALSE(h.isLoaded("GE1"));
    EXPECT_EQ(h.activeForm(), "Dalo_2");
}

TEST(Matching, AWordNotDueShowsTheNoticeAndChangesNothing) {
    Harness h = support::amvic();
    openExercise(h);
    // Blank 0 is due, so the word goes neither there nor into its own blank 8, and Luecke stays 0.
    h.click(tile(0)); // "Arbeit" belongs to blank 8
    EXPECT_TRUE(h.visible("GE1.Label2"));
    EXPECT_EQ(h.caption("GE1.Label2"), "  Die Zuordnung ist leider" + QString(24, ' ') + "falsch!");
    EXPECT_EQ(h.text(blank(0)), "");
    EXPECT_EQ(h.text(blank(8)), "");
    EXPECT_TRUE(h.visible(tile(0)));
    EXPECT_EQ(h.focus(), "GE1.Text1(0)");
    EXPECT_EQ(ge1(h).Luecke, 0);
    h.click(tile(6)); // a second wrong word keeps the notice
    EXPECT_TRUE(h.visible("GE1.Label2"));
    h.click(tile(5)); // "U", the right one, hides it
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_EQ(h.text(blank(0)), "U");
}

TEST(Matching, ClickingABlankBringsTheCursorToTheBlankThatIsDue) {
    Harness h = support::amvic();
    openExercise(h);
    // Five words make blank 5 the one due, and clicks before and behind it both lead back there.
    // Once all 14 are placed Luecke is 14, which has no blank, and the focus goes to the last one,
    // 13.
    placeFirst(h, 5);
    for (int k : {9, 2, 5, 13, 0}) {
        h.click(blank(k));
        EXPECT_EQ(h.focus(), blank(5)) << k;
    }
    for (int k = 5; k < 12; ++k)
        h.click(tile(kTilesInOrder[k]));
    for (int k : {0, 11, 13}) {
        h.click(blank(k));
        EXPECT_EQ(h.focus(), blank(12)) << k;
    }
    h.click(tile(kTilesInOrder[12]));
    h.click(tile(kTilesInOrder[13]));
    h.click(blank(4));
    EXPECT_EQ(h.focus(), blank(13));
    h.click(blank(13));
    EXPECT_EQ(h.focus(), blank(13));
}

TEST(Matching, TabReachesOnlyTheButtonsOnceTheFirstWordIsPlaced) {
    Harness h = support::amvic();
    openExercise(h);
    h.click(tile(5));
    EXPECT_FALSE(h.control(blank(0)).tabStop);
    h.key(blank(1), Qt::Key_Tab);
    EXPECT_EQ(h.focus(), "GE1.Command4");
    h.key("GE1.Command4", Qt::Key_Tab);
    EXPECT_EQ(h.focus(), "GE1.Command1");
    h.key("GE1.Command1", Qt::Key_Tab);
    EXPECT_EQ(h.focus(), "GE1.Command4");
}

// Typed text is never judged: the word replaces it. A placed word cannot be typed away, so the
// table always ends complete.
TEST(Matching, TypedTextIsReplacedAndPlacedWordsStay) {
    Harness h = support::amvic();
    openExercise(h);
    h.click(tile(5));
    h.keys(blank(1), "Ohm");
    EXPECT_EQ(h.text(blank(1)), "Ohm");
    h.click(tile(8));
    EXPECT_EQ(h.text(blank(1)), "1 V (Volt)");
    h.click(blank(0));
    // The click above sends the focus on to blank 2, which is due. Setting it directly is the way
    // to try the keys on a filled blank.
    h.program().form("GE1").setFocus(h.control(blank(0)));
    h.key(blank(0), Qt::Key_Backspace);
    h.key(blank(0), Qt::Key_Delete);
    h.keys(blank(0), "x");
    EXPECT_EQ(h.text(blank(0)), "U");
    EXPECT_EQ(h.text(blank(1)), "1 V (Volt)");
}

TEST(Matching, RestartBringsBackEveryWordAndEmptiesEveryBlank) {
    Harness h = support::amvic();
    openExercise(h);
    placeFirst(h, 6);
    // After six words blank 6 is due, which takes tile 1, so tile 0 is a wrong choice.
    h.click(tile(0)); // the notice is up
    h.click("GE1.Command1");
    ASSERT_EQ(h.activeForm(), "GE1");
    EXPECT_EQ(ge1(h).Luecke, 0);
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(h.text(blank(k)), "") << k;
        EXPECT_TRUE(h.visible(tile(k))) << k;
        EXPECT_EQ(h.caption(tile(kTilesInOrder[k])), kWordsInOrder[k]);
    }
    EXPECT_FALSE(h.visible("GE1.Label2"));
    EXPECT_EQ(h.focus(), "GE1.Text1(0)");
    EXPECT_TRUE(h.control(blank(0)).tabStop);
    h.click(tile(5));
    EXPECT_EQ(h.text(blank(0)), "U");
}

TEST(Matching, KeepsItsStateWhileThePagesMoveOn) {
    Harness h = support::amvic();
    openExercise(h, 9);
    placeFirst(h, 3);
    // Turning the page leaves the exercise loaded, and the menu of the next page brings the same
    // table back. Only closing it with Command4 makes the menu open an empty one.
    h.click("Dalo_9.Command1");
    EXPECT_EQ(h.activeForm(), "Dalo_10");
    h.menu("Dalo_10.mnuÜb");
    EXPECT_EQ(h.activeForm(), "GE1");
    EXPECT_EQ(h.text(blank(2)), "Stromstärke");
    EXPECT_EQ(ge1(h).Luecke, 3);
    h.click("GE1.Command4");
    EXPECT_EQ(h.activeForm(), "Dalo_10");
    h.menu("Dalo_10.mnuÜb");
    EXPECT_EQ(h.text(blank(0)), "");
    EXPECT_EQ(ge1(h).Luecke, 0);
}

// The table picture draws no line and no text where a blank lies: each blank sits inside its cell.
TEST(Matching, TheTablePictureLeavesEveryBlankFree) {
    const auto& exercise = electricity::ge1();
    const QSize size = forms::pictures::naturalSize("electricity/GE1/Image1");
    ASSERT_TRUE(size.isValid());
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&picture);
        forms::pictures::draw(p, QRect(QPoint(0, 0), size), "electricity/GE1/Image1", "");
    }
    for (std::size_t k = 0; k < exercise.blanks.size(); ++k) {
        const forms::Rect& b = exercise.blanks[k];
        // The blank in the picture's pixels with the pixel around its border; only the picture's
        // red marking of the blank may be drawn there.
        const QRect area(forms::px(b.left - exercise.textPicture.left) - 1,
                         forms::px(b.top - exercise.textPicture.top) - 1, forms::px(b.width) + 2,
                         forms::px(b.height) + 2);
        int drawn = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = picture.pixel(x, y);
                const bool marking = qRed(c) > qGreen(c) + 60;
                // An untouched pixel is transparent black with gray 0, so the alpha test has to
                // exclude it. Pure red has a gray value of 87 and would count as drawn, but its
                // red exceeds its green by 255, more than 60, which makes it marking. Opaque black
                // passes all three conditions and is counted.
                if (qAlpha(c) > 64 && qGray(c) < 200 && !marking) ++drawn;
            }
        EXPECT_EQ(drawn, 0) << "blank " << k << " at " << area.x() << ", " << area.y();
    }
}

} // namespace
