/*
 * Checks the ten question pages against one table that gives, for each of the 50 questions, its
 * reading time and the remark and verdict of each letter. A test opens a page, lets the simulated
 * clock run, types a letter into the box and then looks at the remarks, the buttons, the focus and
 * the points line. A wrong letter leads to the retry button and a right one to the next question,
 * and the fifth question of a page leads to the next page, so questions must be answered in order.
 * Further tests cover the reading time, the stored start file, the page list, the control centre
 * and the layout.
 */
#include "sorvi_harness.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;
using support::lei;
using support::openLei;
using support::openLei1;

namespace {

// One letter's remark picture and whether the letter counts as right.
struct Letter {
    // Index into the page's own `Image3` pictures, which start at 0 on each page. Letters may
    // share a picture: A and C of question 2 both show number 3.
    int remark;
    bool right;
};
// Builds the entry of a wrong letter; its counterpart below builds that of a right one.
constexpr Letter W(int remark) {
    return {remark, false};
}
constexpr Letter R(int remark) {
    return {remark, true};
}

// The whole key: question, minimum reading time in seconds, A, B, C.
struct Key {
    // Counts from 1 to 50 through the whole course, not per page.
    int question;
    // Whole seconds; an answer given sooner is counted but brings up the notice `Label8`.
    int zeit;
    // In the order a, b, c, so the index is also the distance from the letter 'a'.
    Letter letters[3];
};
// Must stay sorted without gaps, since `answerRight` finds question q at index q - 1. Each row
// needs at least one right letter, or the searches for it find none. Each also has a wrong one, so
// the walk over the whole key can always open a question with a wrong answer. Questions 9, 21, 38
// and 46 have two right letters.
const Key kKey[50] = {
    {1, 9, {W(0), W(1), R(2)}},    {2, 5, {W(3), R(4), W(3)}},     {3, 5, {R(5), W(6), W(7)}},
    {4, 5, {R(8), W(9), W(10)}},   {5, 5, {R(11), W(12), W(13)}},

    {6, 7, {W(0), W(1), R(2)}},    {7, 7, {W(3), W(4), R(5)}},     {8, 9, {W(6), R(7), W(8)}},
    {9, 5, {R(9), R(10), W(11)}},  {10, 7, {R(12), W(13), W(14)}},

    {11, 7, {W(0), R(1), W(2)}},   {12, 5, {W(3), R(4), W(5)}},    {13, 5, {R(6), W(7), W(8)}},
    {14, 5, {W(9), W(10), R(11)}}, {15, 7, {W(12), W(13), R(14)}},

    {16, 5, {W(0), W(1), R(2)}},   {17, 7, {R(3), W(4), W(5)}},    {18, 7, {W(6), W(7), R(8)}},
    {19, 7, {R(9), W(10), W(11)}}, {20, 7, {W(12), R(13), W(14)}},

    {21, 9, {W(0), R(1), R(2)}},   {22, 7, {W(3), W(4), R(5)}},    {23, 7, {R(6), W(7), W(8)}},
    {24, 5, {W(9), W(10), R(11)}}, {25, 5, {W(12), W(13), R(14)}},

    {26, 7, {R(0), W(1), W(2)}},   {27, 7, {W(3), R(4), W(5)}},    {28, 5, {W(6), R(7), W(8)}},
    {29, 9, {W(9), W(9), R(10)}},  {30, 7, {W(11), W(11), R(12)}},

    {31, 9, {W(0), W(0), R(1)}},   {32, 7, {R(1), W(0), W(0)}},    {33, 5, {W(0), R(1), W(0)}},
    {34, 5, {R(2), W(3), W(3)}},   {35, 5, {W(4), R(5), W(4)}},

    {36, 7, {W(0), W(1), R(2)}},   {37, 9, {R(3), W(4), W(4)}},    {38, 9, {W(5), R(6), R(7)}},
    {39, 7, {W(8), R(3), W(8)}},   {40, 7, {W(4), R(3), W(4)}},

    {41, 5, {R(0), W(1), W(1)}},   {42, 7, {W(1), W(1), R(0)}},    {43, 7, {W(1), R(0), W(1)}},
    {44, 9, {W(1), R(0), W(1)}},   {45, 7, {W(2), W(3), R(0)}},

    {46, 7, {W(0), R(1), R(2)}},   {47, 5, {W(3), R(1), W(3)}},    {48, 7, {R(1), W(3), W(3)}},
    {49, 7, {R(1), W(3), W(3)}},   {50, 7, {W(3), W(3), R(1)}},
};
// The last remark picture of pages 1 to 10.
constexpr int kLastRemark[11] = {-1, 15, 16, 16, 16, 16, 14, 7, 10, 5, 5};

// Gives a path such as `Lei3.Image3(5)`.
QString remark(int page, int index) {
    return QString("%1.Image3(%2)").arg(lei(page)).arg(index);
}

// The remarks of the page on show, by index.
QList<int> visibleRemarks(Harness& h, int page) {
    QList<int> out;
    // `kLastRemark` is indexed by the page number itself, with slot 0 as filler. Its limits go two
    // beyond the highest remark in the key, on page 1 to 15 where the key ends at 13, so a picture
    // no letter should show is noticed as well.
    for (int i = 0; i <= kLastRemark[page]; ++i)
        if (h.visible(remark(page, i))) out << i;
    return out;
}

// Answers question `q` (1 to 50) with its first right letter after its reading time.
void answerRight(Harness& h, int q) {
    // Only types the letter; the click on the next-question button is left to the caller. The page
    // of question q must already be open with q on show: for 16 that is page 15 / 5 + 1 = 4.
    const Key& k = kKey[q - 1];
    int letter = 0;
    while (!k.letters[letter].right)
        ++letter;
    // Longer than the longest reading time, so the answer never locks the buttons.
    h.advance(10000);
    h.type(lei((q - 1) / 5 + 1) + ".Text1", QString(QChar('a' + letter)));
}

// Every wrong letter of every question, each followed by the retry, then the first right one: each
// shows its remark alone, the reading time holds for the first answer, and the points count every
// answer.
TEST(SorviAnswerKey, EveryLetterOfEveryQuestionShowsItsRemarkAndCounts) {
    Harness h = support::sorvi();
    openLei1(h);
    // Both counters run across all pages, as the program's points do.
    int right = 0, answers = 0;
    for (const Key& k : kKey) {
        SCOPED_TRACE(k.question);
        // Question 38 is on page 37 / 5 + 1 = 8 and has index 37 % 5 = 2 there.
        const int page = (k.question - 1) / 5 + 1;
        const int index = (k.question - 1) % 5;
        const QString p = lei(page);
        // Holds only if the last click of the round before moved on, after a fifth question even
        // to the next page.
        ASSERT_EQ(h.activeForm(), p);
        EXPECT_TRUE(h.visible(QString("%1.Image1(%2)").arg(p).arg(index)));
        EXPECT_TRUE(h.visible(QString("%1.Image2(%2)").arg(p).arg(index)));
        // Stays true until one answer is given, whichever letter that is. When A is right, the
        // first answer comes from the second loop.
        bool first = true;
        // Types one letter and checks what each answer has in common, right or wrong. What the
        // buttons do differs, so it is checked outside.
        auto type = [&](int letter) {
            // The start is rounded to whole seconds: 600 ms before the time is too fast however
            // the clock stood when the question appeared.
            if (first) h.advance(k.zeit * 1000 - 600);
            h.type(p + ".Text1", QString(QChar('a' + letter)));
            ++answers;
            EXPECT_EQ(h.text(p + ".Text1"), QString(QChar('A' + letter)));
            // Only the first answer is too fast. With 9 seconds required it comes after 8.4; the
            // following ones come past the time because a retry doesn't restart the count.
            EXPECT_EQ(h.visible(p + ".Label8"), first) << "reading time " << k.zeit;
            EXPECT_EQ(visibleRemarks(h, page), QList<int>{k.letters[letter].remark}) << letter;
            // A fast answer locks buttons for five seconds; the wait frees them for the following
            // clicks.
            if (first) h.advance(5000);
            first = false;
        };
        int letter = 0;
        // Stops at the first right letter without typing it: question 1 tries A and B and ends at
        // 2, question 3 types nothing here.
        for (; letter < 3 && !k.letters[letter].right; ++letter) {
            type(letter);
            EXPECT_TRUE(h.enabled(p + ".Command5"));
            EXPECT_FALSE(h.enabled(p + ".Command1"));
            EXPECT_EQ(h.focus(), p + ".Command5");
            h.click(p + ".Command5");
            EXPECT_EQ(visibleRemarks(h, page), QList<int>{});
        }
        // Wrong letters after the right one.
        for (int later = letter + 1; later < 3; ++later) {
            // A second right letter would finish the question too early, so it is passed over and
            // has its own test.
            if (k.letters[later].right) continue;
            type(later);
            h.click(p + ".Command5");
        }
        // Comes last because a right answer locks the retry and opens the way on.
        type(letter);
        ++right;
        EXPECT_TRUE(h.enabled(p + ".Command1"));
        EXPECT_FALSE(h.enabled(p + ".Command5"));
        EXPECT_EQ(h.focus(), p + ".Command1");
        // After question 1, answered A, B, C, the line reads 1 of 3; after question 2, answered A,
        // C, B, it reads 2 of 6.
        EXPECT_EQ(h.caption(p + ".Label9"), QString(" %1 von %2").arg(right).arg(answers));
        h.click(p + ".Command1");
    }
    EXPECT_EQ(h.activeForm(), "Lei11");
    EXPECT_EQ(h.vars().SeitenPkt, 50);
    EXPECT_EQ(h.vars().SeitenAnz, 146); // 150 letters, four of them second right letters
}

// Questions 9, 21, 38 and 46 take B and C (9: A and B) alike: the second right letter shows its own
// remark and counts.
TEST(SorviAnswerKey, TheSecondRightLetterOfTheTwoLetterQuestionsCountsToo) {
    struct Case {
        int question;
        const char* letter;
        int remark;
    };
    const Case cases[] = {{9, "b", 10}, {21, "c", 2}, {38, "c", 7}, {46, "c", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        Harness h = support::sorvi();
        const int page = (c.question - 1) / 5 + 1;
        openLei(h, page);
        const QString p = lei(page);
        // The questions before it on the page are answered right at the first try, so each adds
        // one point and one answer.
        for (int q = (page - 1) * 5 + 1; q < c.question; ++q) {
            answerRight(h, q);
            h.click(p + ".Command1");
        }
        h.advance(10000);
        h.type(p + ".Text1", c.letter);
        EXPECT_EQ(visibleRemarks(h, page), QList<int>{c.remark});
        EXPECT_TRUE(h.enabled(p + ".Command1"));
        EXPECT_EQ(h.focus(), p + ".Command1");
        // For question 38 this is 38 - 35 - 1 = 2, the questions 36 and 37. The page was opened
        // directly, so nothing from earlier pages is included.
        const int before = c.question - (page - 1) * 5 - 1;
        // One argument fills both places, because arg() replaces every occurrence of the same
        // marker.
        EXPECT_EQ(h.caption(p + ".Label9"), QString(" %1 von %1").arg(before + 1));
        // A click into the box goes to the next-question button.
        h.click(p + ".Text1");
        EXPECT_EQ(h.focus(), p + ".Command1");
    }
}

TEST(SorviQuestionPage, AnInvalidEntryOnlyEmptiesTheBoxOnEveryPage) {
    for (int page = 1; page <= 10; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::sorvi();
        openLei(h, page);
        const QString p = lei(page);
        h.advance(10000);
        // The d is the first letter past the valid range; the digit and the blank are no letters
        // at all. None of them may count as an answer, so the points line stays at 0 of 0.
        for (const char* typed : {"x", "d", "1", " "}) {
            h.type(p + ".Text1", typed);
            EXPECT_EQ(h.text(p + ".Text1"), "");
            EXPECT_EQ(visibleRemarks(h, page), QList<int>{}) << typed;
        }
        EXPECT_EQ(h.caption(p + ".Label9"), " 0 von 0");
        // A wrong letter shows its remark and no second sign.
        h.type(p + ".Text1", "b");
        EXPECT_EQ(h.program().existingForm(p)->findLoaded("Image3", 20), nullptr);
    }
}

TEST(SorviQuestionPage, ButtonExplanationOnPageOneOnlyAndQuestionTwoTakesItAway) {
    Harness h = support::sorvi();
    openLei1(h);
    EXPECT_TRUE(h.visible("Lei1.Image4"));
    EXPECT_TRUE(h.checked("Lei1.mnuSteuer"));
    // Its wait of ten seconds is also what makes the explanation disappear.
    answerRight(h, 1);
    h.click("Lei1.Command1");
    // The timer took it away after ten seconds; the learner switches it on again.
    ASSERT_FALSE(h.checked("Lei1.mnuSteuer"));
    h.menu("Lei1.mnuSteuer");
    ASSERT_TRUE(h.visible("Lei1.Image4"));
    h.type("Lei1.Text1", "b");
    EXPECT_FALSE(h.visible("Lei1.Image4"));
    EXPECT_FALSE(h.checked("Lei1.mnuSteuer"));
    for (int page = 2; page <= 10; ++page) {
        SCOPED_TRACE(page);
        Harness later = support::sorvi();
        openLei(later, page);
        EXPECT_FALSE(later.visible(lei(page) + ".Image4"));
        EXPECT_FALSE(later.checked(lei(page) + ".mnuSteuer"));
        EXPECT_TRUE(later.checked(lei(page) + ".mnuPunkt"));
        // `Label12` is the hint that page 1 shows after the explanation. The later pages don't
        // have the control at all, which is more than being hidden.
        EXPECT_EQ(later.program().existingForm(lei(page))->findLoaded("Label12", -1), nullptr);
    }
}

TEST(SorviQuestionPage, ExplanationOnPageOneForTenSecondsThenTheHintForTen) {
    Harness h = support::sorvi();
    openLei1(h);
    // One millisecond short of the ten seconds, so the next step hits the change exactly.
    h.advance(9999);
    EXPECT_TRUE(h.visible("Lei1.Image4"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Lei1.Image4"));
    EXPECT_FALSE(h.checked("Lei1.mnuSteuer"));
    EXPECT_TRUE(h.visible("Lei1.Label12"));
    EXPECT_EQ(h.caption("Lei1.Label12"),
              "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
    h.advance(10000);
    EXPECT_FALSE(h.visible("Lei1.Label12"));
}

TEST(SorviQuestionPage, NoLawsMenu) {
    Harness h = support::sorvi();
    openLei(h, 3);
    EXPECT_EQ(h.program().form("Lei3").menu("mnuGesetze"), nullptr);
    // Shows that the lookup does find a menu that exists, so the null above is no accident of
    // asking.
    EXPECT_NE(h.program().form("Lei3").menu("mnuWo"), nullptr);
}

TEST(SorviReadingTime, AFastAnswerLocksTheWayOutForFiveSecondsAndRetryKeepsTheStart) {
    Harness h = support::sorvi();
    openLei(h, 5);
    // Two of the nine seconds: the notice must appear and the ways off the page must close.
    h.advance(2000);
    h.type("Lei5.Text1", "a"); // question 21 needs 9 seconds
    EXPECT_TRUE(h.visible("Lei5.Label8"));
    EXPECT_FALSE(h.enabled("Lei5.Command2"));
    EXPECT_FALSE(h.enabled("Lei5.Command3"));
    EXPECT_EQ(h.backColor("Lei5.Command3"), 0x8000000Fu);
    EXPECT_FALSE(h.enabled("Lei5.Command4"));
    // Too fast or not, the answer is counted.
    EXPECT_EQ(h.caption("Lei5.Label9"), " 0 von 1");
    h.advance(5000);
    EXPECT_FALSE(h.visible("Lei5.Label8"));
    EXPECT_TRUE(h.enabled("Lei5.Command2"));
    EXPECT_TRUE(h.enabled("Lei5.Command3"));
    // The lock also changes the colour of `Command3`, so both the state and the colour have to
    // come back.
    EXPECT_EQ(h.backColor("Lei5.Command3"), 0x00E0E0E0u);
    EXPECT_TRUE(h.enabled("Lei5.Command4"));
    // Ten seconds after the question appeared, however soon after the retry.
    h.click("Lei5.Command5");
    h.advance(3000);
    h.type("Lei5.Text1", "b");
    // 2 + 5 + 3 seconds have gone by since the question appeared, enough for the 9. Counted from
    // the retry it would be only 3, and the notice would show again.
    EXPECT_FALSE(h.visible("Lei5.Label8"));
    EXPECT_EQ(h.caption("Lei5.Label9"), " 1 von 2");
}

// A question shown at 23:59:58 and answered at 00:00:07 was read for 9 seconds.
TEST(SorviReadingTime, AnAnswerAfterMidnightCountsTheRealTime) {
    for (const auto& [answerAt, tooFast] :
         {std::pair{QTime(0, 0, 7), false}, std::pair{QTime(0, 0, 2), true}}) {
        SCOPED_TRACE(answerAt.toString().toStdString());
        Harness h = support::sorvi();
        // Eight seconds before the wanted moment; the wait in the control centre uses them up, so
        // the question appears at 23:59:58.
        h.clock().set(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 50)));
        h.start();
        h.click("Start.Command1");
        h.advance(8000);
        h.click("Steuerzentrum.Command2");
        // Confirms that the clicks themselves take no simulated time; the sums below depend on it.
        ASSERT_EQ(h.clock().now().time(), QTime(23, 59, 58));
        // Seen within one day the answer lies before the start, so msecsTo is negative: -86391000
        // for 00:00:07. A day of 86400000 ms added gives the real 9000, and 4000 for 00:00:02.
        // Question 1 needs 9 seconds, so exactly 9 is enough.
        h.advance(QTime(23, 59, 58).msecsTo(answerAt) + 24 * 3600 * 1000);
        h.type("Lei1.Text1", "C");
        EXPECT_EQ(h.visible("Lei1.Label8"), tooFast);
    }
}

TEST(SorviPoints, PageOnesLoadResetsThePointsAndTheControlCentreDoesNot) {
    Harness h = support::sorvi();
    openLei1(h);
    answerRight(h, 1);
    EXPECT_EQ(h.caption("Lei1.Label9"), " 1 von 1");
    h.click("Lei1.Command2");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_EQ(h.vars().SeitenPkt, 1);
    EXPECT_EQ(h.vars().SeitenAnz, 1);
    // Option index 2 stands for page 3.
    h.click("Steuerzentrum.Option1(2)");
    ASSERT_EQ(h.activeForm(), "Lei3");
    EXPECT_EQ(h.caption("Lei3.Label9"), " 1 von 1");
    answerRight(h, 11);
    h.click("Lei3.Command2");
    ASSERT_EQ(h.activeForm(), "Lei2");
    // The points travel backwards too: one from page 1 and one from page 3.
    EXPECT_EQ(h.caption("Lei2.Label9"), " 2 von 2");
    // Back on page 1 the points start again, whichever way it is reached.
    h.click("Lei2.Command2");
    ASSERT_EQ(h.activeForm(), "Lei1");
    EXPECT_EQ(h.caption("Lei1.Label9"), " 0 von 0");
    answerRight(h, 1);
    h.menu("Lei1.mnuWo");
    // The row of the page already on show loads it again, and on page 1 that load clears the
    // points.
    h.click("Lei1.Label11(0)");
    ASSERT_EQ(h.activeForm(), "Lei1");
    EXPECT_EQ(h.caption("Lei1.Label9"), " 0 von 0");
    // The page list row of a later page keeps them.
    answerRight(h, 1);
    h.click("Lei1.Command4");
    h.menu("Lei2.mnuWo");
    h.click("Lei2.Label11(1)");
    ASSERT_EQ(h.activeForm(), "Lei2");
    EXPECT_EQ(h.caption("Lei2.Label9"), " 1 von 1");
}

TEST(SorviStartFile, PageOneStoresItsPointsAndLaterPagesThePageValueAlone) {
    Harness h = support::sorvi();
    openLei1(h);
    // Question 1 right, question 2 wrong and then right, question 3 right: 3 of 4.
    for (const char* letter : {"c", "a", "b", "a"}) {
        h.advance(10000);
        h.type("Lei1.Text1", letter);
        // Only one of the two buttons is open after an answer, and it tells whether the letter was
        // right.
        h.click(h.enabled("Lei1.Command1") ? "Lei1.Command1" : "Lei1.Command5");
    }
    ASSERT_EQ(h.caption("Lei1.Label9"), " 3 von 4");
    h.click("Lei1.Command3");
    h.click("Lei1.Command11");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartGarnu.txt"), QByteArray("\x22\x31\x22\x0D\x0A\x33\x0D\x0A\x34\x0D\x0A"));
    h.restart();
    ASSERT_EQ(h.activeForm(), "Lei1");
    // The 3 and 4 are in the file, but page 1 resets the points while loading, so they don't come
    // back.
    EXPECT_EQ(h.caption("Lei1.Label9"), " 0 von 0");

    // Three steps forward without answering, from page 1 to page 4.
    h.click("Lei1.Command4");
    h.click("Lei2.Command4");
    h.click("Lei3.Command4");
    ASSERT_EQ(h.activeForm(), "Lei4");
    answerRight(h, 16);
    h.click("Lei4.Command3");
    h.click("Lei4.Command11");
    EXPECT_TRUE(h.ended());
    // The right answer just given is not stored: later pages write the page value only, and the
    // restart begins at their first question with 0 of 0.
    EXPECT_EQ(h.fileBytes("StartGarnu.txt"), QByteArray("\x22\x34\x22\x0D\x0A"));
    h.restart();
    ASSERT_EQ(h.activeForm(), "Lei4");
    EXPECT_EQ(h.caption("Lei4.Label9"), " 0 von 0");
    EXPECT_TRUE(h.visible("Lei4.Image1(0)"));
}

TEST(SorviStartFile, StartOverStoresFiftyOnEveryPage) {
    for (int page = 1; page <= 10; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::sorvi();
        openLei(h, page);
        ASSERT_EQ(h.activeForm(), lei(page));
        EXPECT_EQ(h.vars().Seite, page);
        h.click(lei(page) + ".Command3");
        h.click(lei(page) + ".Command10");
        EXPECT_TRUE(h.ended());
        // The value that leads to the start screen, with no line of points, not even on page 1.
        EXPECT_EQ(h.fileBytes("StartGarnu.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    }
}

TEST(SorviFocus, ClosingTheQuitFrameOrTheListFocusesTheBoxOrTheUnlockedButton) {
    Harness h = support::sorvi();
    openLei(h, 6);
    h.click("Lei6.Command3");
    h.click("Lei6.Command12");
    EXPECT_FALSE(h.visible("Lei6.Frame10"));
    EXPECT_EQ(h.focus(), "Lei6.Text1");
    answerRight(h, 26);
    h.click("Lei6.Command3");
    h.click("Lei6.Command12");
    // After an answer, closing the quit frame returns to the button that opened it, whereas
    // closing the page list goes to the button that leads on.
    EXPECT_EQ(h.focus(), "Lei6.Command3");
    h.menu("Lei6.mnuWo");
    EXPECT_TRUE(h.visible("Lei6.Shape6"));
    h.click("Lei6.Command6");
    EXPECT_FALSE(h.visible("Lei6.Frame2"));
    EXPECT_FALSE(h.visible("Lei6.Shape6"));
    EXPECT_EQ(h.focus(), "Lei6.Command1");
    h.click("Lei6.Command1");
    h.advance(10000);
    h.type("Lei6.Text1", "a"); // question 27: wrong
    h.menu("Lei6.mnuWo");
    h.click("Lei6.Command6");
    // After a wrong answer the retry is the open button, and a click into the box is sent there
    // too while the remark shows.
    EXPECT_EQ(h.focus(), "Lei6.Command5");
    h.click("Lei6.Text1");
    EXPECT_EQ(h.focus(), "Lei6.Command5");
    // The retry removes the remark, and from then on the box gets the focus again.
    h.click("Lei6.Command5");
    h.menu("Lei6.mnuWo");
    h.click("Lei6.Command6");
    EXPECT_EQ(h.focus(), "Lei6.Text1");
    // With no remark on show a click into the box leaves the focus there.
    h.click("Lei6.Text1");
    EXPECT_EQ(h.focus(), "Lei6.Text1");
}

TEST(SorviNavigation, CaptionsAndNeighboursOfEveryPage) {
    for (int page = 1; page <= 10; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::sorvi();
        openLei(h, page);
        const QString p = lei(page);
        // Page 10 has 114 blanks before its number, two fewer than the others; the blanks are part
        // of the caption.
        EXPECT_EQ(h.program().form(p).caption(), "Elektrische Leitungsvorgänge" +
                                                     QString(page == 10 ? 114 : 116, ' ') +
                                                     QString("Seite %1").arg(page));
        h.click(p + ".Command4");
        EXPECT_EQ(h.activeForm(), page == 10 ? "Lei11" : lei(page + 1));
        EXPECT_FALSE(h.isLoaded(p));
        // Going forward unloaded the page, so the way back is tried in a second program.
        Harness back = support::sorvi();
        openLei(back, page);
        back.click(p + ".Command2");
        EXPECT_EQ(back.activeForm(), page == 1 ? "Steuerzentrum" : lei(page - 1));
    }
}

TEST(SorviNavigation, TheFifthRightAnswerLeadsToTheNextPage) {
    Harness h = support::sorvi();
    openLei(h, 10);
    for (int q = 46; q <= 50; ++q) {
        answerRight(h, q);
        h.click("Lei10.Command1");
    }
    EXPECT_EQ(h.activeForm(), "Lei11");
    EXPECT_FALSE(h.isLoaded("Lei10"));
}

TEST(SorviPageList, ElevenRowsTheMarkerBesideTheOwnRowAndEachRowOpensItsPage) {
    const char* captions[11] = {
        "Seite 1 (Frage 1 -  5)",   "Seite 2 (Frage 6 - 10)",  "Seite 3 (Frage 11 - 15)",
        "Seite 4 (Frage 16 - 20)",  "Seite 5 (Frage 21 - 25)", "Seite 6 (Frage 26 - 30)",
        "Seite 7 (Frage 31 - 35)",  "Seite 8 (Frage 36 - 40)", "Seite 9 (Frage 41 - 45)",
        "Seite 10 (Frage 46 - 50)", "Seite 11 (Abschlusstest)"};
    // The marker doesn't follow a formula: the steps between rows are 255, 225, 240 and so on, and
    // it stands 30 further left on pages 3 and 9. Hence one value for each page.
    const int markerLeft[10] = {2190, 2190, 2160, 2190, 2190, 2190, 2190, 2190, 2160, 2190};
    const int markerTop[10] = {375, 630, 855, 1095, 1350, 1590, 1830, 2055, 2310, 2550};
    for (int page = 1; page <= 10; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::sorvi();
        openLei(h, page);
        const QString p = lei(page);
        h.menu(p + ".mnuWo");
        EXPECT_EQ(h.program().form(p).ctl<forms::Frame>("Frame2").caption, "Wo bin ich?");
        for (int row = 0; row < 11; ++row)
            EXPECT_EQ(h.caption(QString("%1.Label11(%2)").arg(p).arg(row)), captions[row]);
        EXPECT_EQ(h.program().existingForm(p)->findLoaded("Label11", 11), nullptr);
        EXPECT_EQ(h.control(p + ".Shape5").rect().left, markerLeft[page - 1]);
        EXPECT_EQ(h.control(p + ".Shape5").rect().top, markerTop[page - 1]);
        // Rows count from 0 and pages from 1, so row `page` belongs to the next page: on page 3
        // row 3 opens page 4, on page 10 row 10 opens the test.
        const int target = page % 11; // the next page's row, page 10 the test's
        h.click(QString("%1.Label11(%2)").arg(p).arg(target));
        EXPECT_EQ(h.activeForm(), lei(target + 1));
        EXPECT_FALSE(h.isLoaded(p));
    }
}

TEST(SorviControlCentre, CaptionChaptersAndTheirPages) {
    Harness h = support::sorvi();
    h.start();
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_EQ(h.program().form("Steuerzentrum").caption(),
              "Elektrische Leitungsvorgänge" + QString(105, ' ') + "Steuerzentrum");
    const QString blanks75(75, ' ');
    // The blanks are part of each caption and vary with the row, so they are compared in full.
    const QString chapters[11] = {
        "Fragen 1 bis 5" + QString(80, ' ') + "- Seite 1", "Fragen 6 bis 10" + QString(77, ' ') + "- Seite 2",
        "Fragen 11 bis 15" + blanks75 + "- Seite 3",       "Fragen 16 bis 20" + blanks75 + "- Seite 4",
        "Fragen 21 bis 25" + blanks75 + "- Seite 5",       "Fragen 26 bis 30" + blanks75 + "- Seite 6",
        "Fragen 31 bis 35" + blanks75 + "- Seite 7",       "Fragen 36 bis 40" + blanks75 + "- Seite 8",
        "Fragen 41 bis 45" + blanks75 + "- Seite 9",       "Fragen 46 bis 50" + blanks75 + "- Seite 10",
        "Abschlusstest" + QString(80, ' ') + "- Seite 11"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(h.caption(QString("Steuerzentrum.Option1(%1)").arg(i)), chapters[i]) << i;
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        // Choosing a chapter unloads the control centre, so each one needs a new program.
        Harness c = support::sorvi();
        c.start();
        c.click("Start.Command1");
        c.click(QString("Steuerzentrum.Option1(%1)").arg(i));
        EXPECT_EQ(c.activeForm(), lei(i + 1));
        EXPECT_FALSE(c.isLoaded("Steuerzentrum"));
    }
}

} // namespace

namespace {

// Returns left, top, width and height in the order the tables use, so that one comparison covers
// all four.
std::array<int, 4> place(Harness& h, const QString& path) {
    const forms::Rect r = h.control(path).rect();
    return {r.left, r.top, r.width, r.height};
}

TEST(SorviLayout, TheQuestionPagesStandWhereTheirDesignPutsThem) {
    using Place = std::array<int, 4>;
    struct Case {
        const char* control;
        Place rect;
    };
    // Places shared by the pages tested. The notice `Label8` has the same rectangle as `Shape3`
    // and covers it exactly. `Shape6` surrounds `Frame2` by 120 on each side: 480 - 360 at the
    // left, 3135 - 3015 at the right.
    const Case common[] = {
        {"Command5", {7560, 7200, 735, 375}},  {"Command3", {8400, 7200, 735, 375}},
        {"Command2", {9240, 7200, 735, 375}},  {"Command4", {10080, 7200, 735, 375}},
        {"Command1", {10920, 7200, 735, 375}}, {"Label9", {240, 7200, 1335, 300}},
        {"Text1", {1680, 4920, 495, 405}},     {"Image4", {7320, 4680, 4365, 2415}},
        {"Shape1", {1680, 600, 7335, 2175}},   {"Shape2", {1680, 2880, 7335, 1935}},
        {"Shape3", {1680, 5400, 7335, 1575}},  {"Shape4", {120, 120, 11750, 7725}},
        {"Label8", {1680, 5400, 7335, 1575}},  {"Frame2", {480, 480, 2535, 4095}},
        {"Shape6", {360, 360, 2775, 4335}},
    };
    for (int page : {1, 4, 8}) {
        SCOPED_TRACE(page);
        Harness h = support::sorvi();
        openLei(h, page);
        const QString p = lei(page) + ".";
        const forms::Form& form = h.program().form(lei(page));
        EXPECT_EQ(form.backColor(), 0x00808000u);
        EXPECT_EQ(form.clientHeight(), 8310);
        for (const Case& c : common)
            EXPECT_EQ(place(h, p + c.control), c.rect) << c.control;
        EXPECT_EQ(h.control(p + "Label7").rect().top, 4980);
        // The one place in this loop that depends on the page: 120 higher on page 1.
        EXPECT_EQ(h.control(p + "Label5").rect().top, page == 1 ? 5640 : 5760);
    }
    Harness h = support::sorvi();
    openLei1(h);
    // The parentheses around the expected value keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(place(h, "Lei1.Image1(1)"), (Place{2040, 960, 9075, 525}));
    EXPECT_EQ(place(h, "Lei1.Image2(0)"), (Place{2040, 3120, 9075, 1800}));
    // Pictures of one page share their corner but not their height: 1800 for the first question's
    // choices, 1515 for the fourth's.
    EXPECT_EQ(place(h, "Lei1.Image2(3)"), (Place{2040, 3120, 9075, 1515}));
    // Page 8's circuit questions and the remark with the lamps take more room.
    Harness lei8 = support::sorvi();
    openLei(lei8, 8);
    // Indexes 0 and 3 belong to questions 36 and 39; remark 8 is the one for the wrong letters of
    // question 39.
    EXPECT_EQ(place(lei8, "Lei8.Image1(0)"), (Place{2040, 960, 9510, 2820}));
    EXPECT_EQ(place(lei8, "Lei8.Image1(3)"), (Place{1920, 600, 9765, 2220}));
    EXPECT_EQ(place(lei8, "Lei8.Image3(8)"), (Place{1920, 5280, 9195, 1950}));
}

} // namespace
