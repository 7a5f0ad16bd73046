/*
 * Plays a learner on the six question pages of Pelda: it advances the clock, types letters, clicks
 * buttons and then reads back what the windows show. Controls are addressed by text such as
 * `Ohm2.Text1`, where the part before the dot is the page. The key table and the small helpers at
 * the top feed the walk through all thirty questions; the later tests each take up one rule, such
 * as the points, the reading time, the focus, the start file, navigation or layout. Tests start
 * from their own harness, so points and clock do not carry over between them. Within a test the
 * order matters, because `Command1` opens the next question only after a right answer and
 * `Command5` has to clear a wrong one first.
 */
#include "pelda_harness.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;
using support::ohmPage;
using support::openOhm;
using support::openOhm1;

namespace {

// Questions are answered after their reading time unless a test says otherwise.
void waitAndType(Harness& h, int page, const QString& text) {
    // 29 s is longer than the longest reading time in the key, the 28 s of question 26, so the
    // same wait serves every question.
    h.advance(29000);
    h.type(ohmPage(page) + ".Text1", text);
}

// Pastes a whole text into the answer box at once.
void paste(Harness& h, const QString& box, const QString& text) {
    // The text arrives as one edit, so "AB" is seen whole instead of as an A followed by a B. The
    // cast is unchecked: `box` has to name a text box.
    static_cast<forms::TextBox&>(h.control(box)).learnerEdited(text);
}

// `remark(1, 0)` gives `Ohm1.Image3(0)`.
QString remark(int page, int index) {
    return QString("%1.Image3(%2)").arg(ohmPage(page)).arg(index);
}

// The last remark picture of each page: `Image3(0)` up to this one.
const int kLastRemark[7] = {0, 6, 10, 8, 7, 10, 14};

// The remark pictures of `page` that are visible.
std::vector<int> visibleRemarks(Harness& h, int page) {
    // `page` has to be 1 to 6: entry 0 of `kLastRemark` only fills the place before page 1, and 7
    // would read past the end. The result is in ascending order, so it can be compared with a
    // literal list.
    std::vector<int> out;
    for (int i = 0; i <= kLastRemark[page]; ++i)
        if (h.visible(remark(page, i))) out.push_back(i);
    return out;
}

// The whole key: per question its reading time and, for A, B and C, the remark picture and
// whether the letter is right.
struct Letter {
    // Index into `Image3` of the question's own page, not a number across the course: the indices
    // start at 0 again on the next page.
    int remark;
    bool right;
};
// One row per question. `letters[0]` is A, `letters[1]` B and `letters[2]` C.
struct Key {
    int question;
    // In seconds; the tests multiply by 1000 to advance the clock.
    int zeit;
    Letter letters[3];
};

// The rows have to stay in question order, five to a page, because the walk below follows the
// windows as they come up. Each row has exactly one right letter. Two wrong letters may share a
// remark, as A and C of question 1 do, and a remark may serve several questions of a page.
const Key kKey[30] = {
    {1, 8, {{0, false}, {1, true}, {0, false}}},    {2, 8, {{0, false}, {1, true}, {0, false}}},
    {3, 10, {{2, false}, {2, false}, {1, true}}},   {4, 10, {{3, false}, {4, true}, {3, false}}},
    {5, 12, {{5, false}, {6, true}, {5, false}}},   {6, 12, {{0, false}, {0, false}, {1, true}}},
    {7, 12, {{2, false}, {1, true}, {3, false}}},   {8, 12, {{4, false}, {5, false}, {1, true}}},
    {9, 8, {{1, true}, {6, false}, {7, false}}},    {10, 6, {{1, true}, {8, false}, {8, false}}},
    {11, 12, {{0, false}, {0, false}, {1, true}}},  {12, 8, {{2, false}, {3, true}, {8, false}}},
    {13, 8, {{0, false}, {4, true}, {0, false}}},   {14, 8, {{4, true}, {0, false}, {0, false}}},
    {15, 8, {{4, true}, {5, false}, {5, false}}},   {16, 8, {{0, false}, {1, true}, {0, false}}},
    {17, 8, {{2, false}, {1, true}, {2, false}}},   {18, 8, {{1, true}, {3, false}, {3, false}}},
    {19, 12, {{1, true}, {4, false}, {4, false}}},  {20, 8, {{5, false}, {5, false}, {1, true}}},
    {21, 20, {{0, false}, {0, false}, {1, true}}},  {22, 12, {{2, false}, {1, true}, {2, false}}},
    {23, 20, {{1, true}, {3, false}, {4, false}}},  {24, 20, {{5, false}, {5, false}, {1, true}}},
    {25, 20, {{6, true}, {7, false}, {8, false}}},  {26, 28, {{0, true}, {1, false}, {2, false}}},
    {27, 20, {{3, false}, {4, true}, {5, false}}},  {28, 20, {{6, false}, {7, true}, {8, false}}},
    {29, 6, {{9, false}, {10, false}, {11, true}}}, {30, 12, {{12, false}, {13, true}, {14, false}}},
};

// Through all thirty questions from the control centre: each wrong letter first (only its own
// remark; the first one just before the reading time is up, so it is too fast), then the right
// one. A click into the box sends the focus to the button that the remark unlocked.
TEST(PeldaAnswerKey, EveryLetterOfEveryQuestionShowsItsRemark) {
    Harness h = support::pelda();
    openOhm1(h);
    int right = 0, answers = 0;
    for (const Key& k : kKey) {
        SCOPED_TRACE(k.question);
        // Question 7, for example, gives page (7 - 1) / 5 + 1 = 2 and index 6 % 5 = 1, the second
        // question of `Ohm2`.
        const int page = (k.question - 1) / 5 + 1;
        const int index = (k.question - 1) % 5;
        const QString p = ohmPage(page);
        ASSERT_EQ(h.activeForm(), p);
        EXPECT_TRUE(h.visible(QString("%1.Image1(%2)").arg(p).arg(index)));
        EXPECT_TRUE(h.visible(QString("%1.Image2(%2)").arg(p).arg(index)));
        EXPECT_TRUE(visibleRemarks(h, page).empty());
        // True until the first wrong letter has been judged; only that answer is meant to come too
        // early.
        bool first = true;
        int rightLetter = -1;
        for (int letter = 0; letter < 3; ++letter) {
            const Letter& l = k.letters[letter];
            if (l.right) {
                // The right letter is kept for the end, since giving it would unlock the next
                // question and leave the remaining wrong letters untried.
                rightLetter = letter;
                continue;
            }
            // The start is rounded to whole seconds: 600 ms before the time is too fast however the
            // clock stood when the question appeared.
            if (first) h.advance(k.zeit * 1000 - 600);
            h.type(p + ".Text1", QString(QChar('a' + letter)));
            ++answers;
            // The hint belongs to the early answer alone. The second wrong letter is typed
            // straight after the retry and must not count as too fast, so a retry does not demand
            // the reading time again.
            EXPECT_EQ(h.visible(p + ".Label8"), first) << "reading time " << k.zeit;
            EXPECT_EQ(visibleRemarks(h, page), std::vector<int>{l.remark}) << letter;
            // After a wrong letter only the retry is open; the next question stays locked until
            // the right letter is given.
            EXPECT_TRUE(h.enabled(p + ".Command5"));
            EXPECT_FALSE(h.enabled(p + ".Command1"));
            h.click(p + ".Text1");
            EXPECT_EQ(h.focus(), p + ".Command5");
            // Waits out the five-second lock that the early answer set off, so that the hint is
            // gone before the next letter is typed.
            if (first) h.advance(5000);
            first = false;
            h.click(p + ".Command5");
            EXPECT_TRUE(visibleRemarks(h, page).empty());
        }
        // Stops on a row without a right letter, where -1 would otherwise turn into the character
        // before 'A'.
        ASSERT_GE(rightLetter, 0);
        // Typed as a capital, while the wrong letters above were small, so the walk covers both
        // spellings.
        h.type(p + ".Text1", QString(QChar('A' + rightLetter)));
        ++answers;
        ++right;
        EXPECT_EQ(visibleRemarks(h, page), std::vector<int>{k.letters[rightLetter].remark});
        EXPECT_FALSE(h.visible(p + ".Label8"));
        EXPECT_TRUE(h.enabled(p + ".Command1"));
        EXPECT_FALSE(h.enabled(p + ".Command5"));
        h.click(p + ".Text1");
        EXPECT_EQ(h.focus(), p + ".Command1");
        // Every judged letter counts as an answer, retries included: after question 1 the label
        // reads " 1 von 3", after question 2 " 2 von 6".
        EXPECT_EQ(h.caption(p + ".Label9"), QString(" %1 von %2").arg(right).arg(answers));
        h.click(p + ".Command1");
    }
    EXPECT_EQ(h.activeForm(), "Ohm7");
    EXPECT_EQ(h.vars().SeitenPkt, 30);
    // Thirty questions with two wrong letters and one right letter each: 30 * 3 = 90 answers.
    EXPECT_EQ(h.vars().SeitenAnz, 90);
}

// Tries two questions on both sides of their limit. The distance is 1000 ms for question 21 and
// 600 ms for question 29, which leaves room for the start being rounded to whole seconds.
TEST(PeldaAnswerKey, EachQuestionsTimeHoldsToTheSecond) {
    // Question 21 (20 s) and question 29 (6 s): just before and just after the time.
    struct Case {
        int page;
        // Three skipped questions on page 6 lead from question 26 to question 29.
        int skip; // questions answered before, after their time
        const char* letter;
        int afterMs;
        bool tooFast;
    };
    // Only right letters will do here, because the click on `Command1` after each one needs the
    // button unlocked. They have to agree with rows 26 to 28 of `kKey`.
    const char* page6 = "abb"; // the right letters of questions 26 to 28
    const Case cases[] = {
        {5, 0, "c", 19000, true},
        {5, 0, "c", 21000, false},
        {6, 3, "c", 5400, true},
        {6, 3, "c", 6600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " after " << c.afterMs);
        Harness h = support::pelda();
        openOhm(h, c.page);
        const QString p = ohmPage(c.page);
        for (int i = 0; i < c.skip; ++i) {
            waitAndType(h, c.page, QString(QChar(page6[i])));
            h.click(p + ".Command1");
        }
        // Counted from the moment the question appeared, which is either the opening of the page
        // or the last `Command1` click.
        h.advance(c.afterMs);
        h.type(p + ".Text1", c.letter);
        EXPECT_EQ(h.visible(p + ".Label8"), c.tooFast);
        // An early answer locks the way to the next page, but not the next question, since the
        // letter itself was right.
        EXPECT_EQ(h.enabled(p + ".Command4"), !c.tooFast);
        EXPECT_TRUE(h.enabled(p + ".Command1"));
    }
}

TEST(PeldaQuestionPage, RightAnswerToQuestionTwoHidesTheButtonExplanation) {
    Harness h = support::pelda();
    openOhm1(h);
    // Page 1 opens with the explanation already shown and its menu item ticked; the later pages
    // open without it.
    EXPECT_TRUE(h.visible("Ohm1.Image4"));
    EXPECT_TRUE(h.checked("Ohm1.mnuSteuer"));
    // Within the explanation's first ten seconds.
    h.advance(8000);
    h.type("Ohm1.Text1", "b");
    h.click("Ohm1.Command1");
    ASSERT_TRUE(h.visible("Ohm1.Image4"));
    h.advance(8000);
    h.type("Ohm1.Text1", "b");
    EXPECT_FALSE(h.visible("Ohm1.Image4"));
    EXPECT_FALSE(h.checked("Ohm1.mnuSteuer"));
    // No right answer of another page touches it.
    Harness three = support::pelda();
    openOhm(three, 3);
    // Page 3 starts with the explanation off, so it has to be switched on before the test can show
    // that it stays.
    three.menu("Ohm3.mnuSteuer");
    ASSERT_TRUE(three.visible("Ohm3.Image4"));
    waitAndType(three, 3, "c");
    three.click("Ohm3.Command1");
    // This is the right letter of question 12, the second question of page 3, and so the
    // counterpart of question 2 on page 1.
    waitAndType(three, 3, "b");
    EXPECT_TRUE(three.visible("Ohm3.Image4"));
    EXPECT_TRUE(three.checked("Ohm3.mnuSteuer"));
    int remarks = 0;
    // Runs past the last remark of the page on purpose: `findLoaded` gives null for an index that
    // is not there, and the condition skips it.
    for (int k = 0; k <= 20; ++k)
        if (const forms::Control* r = three.program().existingForm("Ohm3")->findLoaded("Image3", k);
            r && r->visible()) {
            ++remarks;
            EXPECT_TRUE(three.inFront("Ohm3.Image4", QString("Ohm3.Image3(%1)").arg(k))) << k;
        }
    // Exactly one remark has to be up, which also proves that the stacking check inside the loop
    // was reached.
    EXPECT_EQ(remarks, 1);
}

TEST(PeldaQuestionPage, AnInvalidEntryOnlyEmptiesTheBox) {
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::pelda();
        openOhm(h, page);
        const QString p = ohmPage(page);
        h.advance(29000);
        // "AB" begins with a valid letter and still has to be refused as a whole, with no
        // judgement of its A.
        for (const char* typed : {"x", "1", " ", "AB", "d"}) {
            paste(h, p + ".Text1", typed);
            EXPECT_EQ(h.text(p + ".Text1"), "") << typed;
            EXPECT_TRUE(visibleRemarks(h, page).empty()) << typed;
        }
        // Enter on the empty box has to do as little as the invalid texts did.
        h.keys(p + ".Text1", "\n");
        EXPECT_EQ(h.text(p + ".Text1"), "");
        EXPECT_TRUE(visibleRemarks(h, page).empty());
        // None of the refused entries counts as an answer.
        EXPECT_EQ(h.caption(p + ".Label9"), " 0 von 0");
        EXPECT_FALSE(h.enabled(p + ".Command5"));
        EXPECT_FALSE(h.enabled(p + ".Command1"));
        // There is no wrong-answer sign beside the remarks.
        EXPECT_EQ(h.program().existingForm(p)->findLoaded("Image3", 20), nullptr);
    }
}

TEST(PeldaQuestionPage, ASecondCharacterEmptiesTheBoxAndIsNotJudged) {
    Harness h = support::pelda();
    openOhm(h, 2);
    // Just past the 12 s of question 6, so no reading-time lock interferes.
    h.advance(13000);
    h.keys("Ohm2.Text1", "a");
    EXPECT_EQ(h.text("Ohm2.Text1"), "A");
    EXPECT_EQ(h.caption("Ohm2.Label9"), " 0 von 1");
    // The second key empties the box, but the judgement of the A stands.
    h.keys("Ohm2.Text1", "c");
    EXPECT_EQ(h.text("Ohm2.Text1"), "");
    // C is the right letter of question 6. It still earns nothing here, because the wrong A has
    // not been cleared with `Command5`: count, remark and buttons stay as they were.
    h.type("Ohm2.Text1", "c");
    EXPECT_EQ(h.caption("Ohm2.Label9"), " 0 von 1");
    EXPECT_EQ(visibleRemarks(h, 2), std::vector<int>{0});
    EXPECT_TRUE(h.enabled("Ohm2.Command5"));
    EXPECT_FALSE(h.enabled("Ohm2.Command1"));
}

// Page 1 has the remarks `Image3(0)` to `Image3(6)`: the retry and the next question hide all of
// them and look for no others.
TEST(PeldaQuestionPage, RetryAndNextQuestionOfPageOneHideItsSevenRemarks) {
    Harness h = support::pelda();
    openOhm1(h);
    auto* page = h.program().existingForm("Ohm1");
    EXPECT_EQ(page->findLoaded("Image3", 7), nullptr);
    EXPECT_EQ(page->findLoaded("Image3", 8), nullptr);
    // A judged letter shows a single remark, which would not reveal whether the others are hidden
    // too. Turning all seven on makes the later check cover each of them.
    auto showAll = [&] {
        for (int i = 0; i <= 6; ++i)
            h.control(remark(1, i)).setVisible(true);
    };
    waitAndType(h, 1, "a");
    showAll();
    h.click("Ohm1.Command5");
    EXPECT_TRUE(visibleRemarks(h, 1).empty());
    // Clearing the remarks must not end the program by reaching for one that page 1 does not have.
    EXPECT_FALSE(h.ended());
    h.type("Ohm1.Text1", "b");
    showAll();
    h.click("Ohm1.Command1");
    EXPECT_TRUE(visibleRemarks(h, 1).empty());
    EXPECT_TRUE(h.visible("Ohm1.Image1(1)"));
    EXPECT_EQ(h.focus(), "Ohm1.Text1");
}

TEST(PeldaPoints, ResetByPageOnesLoadAndNotByTheControlCentre) {
    Harness h = support::pelda();
    openOhm1(h);
    waitAndType(h, 1, "a");
    h.click("Ohm1.Command5");
    h.type("Ohm1.Text1", "b");
    // `Command4` goes on to the next page at once, with four questions of page 1 still open; the
    // points go along.
    h.click("Ohm1.Command4");
    ASSERT_EQ(h.activeForm(), "Ohm2");
    EXPECT_EQ(h.caption("Ohm2.Label9"), " 1 von 2");
    // The right letter of question 6 raises both numbers, from 1 of 2 to 2 of 3.
    waitAndType(h, 2, "c");
    EXPECT_EQ(h.caption("Ohm2.Label9"), " 2 von 3");
    // Back to page 1: its Load starts the count again.
    h.click("Ohm2.Command2");
    ASSERT_EQ(h.activeForm(), "Ohm1");
    EXPECT_EQ(h.caption("Ohm1.Label9"), " 0 von 0");
    EXPECT_EQ(h.vars().SeitenPkt, 0);
    EXPECT_EQ(h.vars().SeitenAnz, 0);
    waitAndType(h, 1, "b");
    h.click("Ohm1.Command1");
    // C is wrong for question 2, so the count stands at 1 of 2 before the control centre is
    // opened.
    waitAndType(h, 1, "c");
    // The control centre keeps the count; a chapter past page 1 goes on with it.
    h.click("Ohm1.Command2");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_EQ(h.vars().SeitenPkt, 1);
    EXPECT_EQ(h.vars().SeitenAnz, 2);
    // The options count from 0, so index 3 is page 4.
    h.click("Steuerzentrum.Option1(3)");
    ASSERT_EQ(h.activeForm(), "Ohm4");
    EXPECT_EQ(h.caption("Ohm4.Label9"), " 1 von 2");
    // The page list's row of page 1 loads it afresh.
    h.menu("Ohm4.mnuWo");
    h.click("Ohm4.Label11(0)");
    ASSERT_EQ(h.activeForm(), "Ohm1");
    EXPECT_EQ(h.caption("Ohm1.Label9"), " 0 von 0");
}

TEST(PeldaPoints, HiddenPointsCountOnAndEveryPageShowsThemAgain) {
    Harness h = support::pelda();
    openOhm(h, 2);
    h.menu("Ohm2.mnuPunkt");
    EXPECT_FALSE(h.visible("Ohm2.Label9"));
    EXPECT_FALSE(h.visible("Ohm2.Label6"));
    EXPECT_FALSE(h.checked("Ohm2.mnuPunkt"));
    // Answered while the labels are hidden; showing them again has to reveal " 1 von 1".
    waitAndType(h, 2, "c");
    h.menu("Ohm2.mnuPunkt");
    EXPECT_TRUE(h.visible("Ohm2.Label9"));
    EXPECT_EQ(h.caption("Ohm2.Label9"), " 1 von 1");
    // Hides the points once more before leaving, to show that the choice belongs to the page and
    // is not passed on to `Ohm3`.
    h.menu("Ohm2.mnuPunkt");
    h.click("Ohm2.Command4");
    EXPECT_TRUE(h.visible("Ohm3.Label9"));
    EXPECT_TRUE(h.checked("Ohm3.mnuPunkt"));
}

TEST(PeldaReadingTime, TheLockEndsFiveSecondsAfterTheFastAnswer) {
    Harness h = support::pelda();
    openOhm1(h);
    // Two seconds are well short of the 8 s of question 1.
    h.advance(2000);
    h.type("Ohm1.Text1", "b");
    ASSERT_TRUE(h.visible("Ohm1.Label8"));
    // The caption is compared exactly, so the runs of spaces that lay out its lines count as well.
    auto blanks = [](int n) { return QString(n, ' '); };
    EXPECT_EQ(h.caption("Ohm1.Label8"),
              "  Hinweis:" + blanks(108) + "Damit du dir bei diesem Lernprogramm viel merken kannst, ist es" +
                  blanks(10) + "notwendig, dass" + blanks(2) +
                  "du dir die Fragen gründlich durchliest, bevor du sie" + blanks(6) + "beantwortest." +
                  blanks(100) + "Du arbeitest also zu hastig!");
    EXPECT_FALSE(h.enabled("Ohm1.Command2"));
    EXPECT_FALSE(h.enabled("Ohm1.Command3"));
    EXPECT_EQ(h.backColor("Ohm1.Command3"), 0x8000000Fu);
    EXPECT_FALSE(h.enabled("Ohm1.Command4"));
    // Judged all the same, and the next question stays usable.
    EXPECT_TRUE(h.visible(remark(1, 1)));
    EXPECT_TRUE(h.enabled("Ohm1.Command1"));
    // 4999 ms and then 1 ms more pin the end of the lock to the millisecond.
    h.advance(4999);
    EXPECT_TRUE(h.visible("Ohm1.Label8"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Ohm1.Label8"));
    EXPECT_TRUE(h.enabled("Ohm1.Command2"));
    EXPECT_TRUE(h.enabled("Ohm1.Command3"));
    EXPECT_EQ(h.backColor("Ohm1.Command3"), 0x00E0E0E0u);
    EXPECT_TRUE(h.enabled("Ohm1.Command4"));
}

// A question shown at 23:59:58 and answered at 00:00:07 was read for 9 seconds.
TEST(PeldaReadingTime, AnAnswerAfterMidnightCountsTheRealTime) {
    for (const auto& [answerAt, tooFast] :
         {std::pair{QTime(0, 0, 7), false}, std::pair{QTime(0, 0, 4), true}}) {
        SCOPED_TRACE(answerAt.toString().toStdString());
        Harness h = support::pelda();
        // The clock has to be set before the program starts. With the 8 s spent in the control
        // centre, question 1 appears at 23:59:58.
        h.clock().set(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 50)));
        h.start();
        h.click("Start.Command1");
        h.advance(8000);
        h.click("Steuerzentrum.Command2");
        ASSERT_EQ(h.activeForm(), "Ohm1");
        // `msecsTo` compares times within one day and so gives a negative value here; adding a day
        // corrects it. For 00:00:07 that is -86391000 + 86400000 = 9000 ms, over the 8 s of
        // question 1. For 00:00:04 it is 6000 ms, which is too fast.
        h.advance(QTime(23, 59, 58).msecsTo(answerAt) + 24 * 3600 * 1000);
        h.type("Ohm1.Text1", "B");
        EXPECT_EQ(h.visible("Ohm1.Label8"), tooFast);
    }
}

TEST(PeldaFocus, StayingInTheQuitFrameFocusesTheBoxOrTheQuitButton) {
    Harness h = support::pelda();
    openOhm(h, 2);
    // `Command3` only opens the quit frame and its backing picture; `Command12` closes both and
    // stays on the page.
    h.click("Ohm2.Command3");
    EXPECT_TRUE(h.visible("Ohm2.Frame10"));
    EXPECT_TRUE(h.visible("Ohm2.Picture10"));
    h.click("Ohm2.Command12");
    EXPECT_FALSE(h.visible("Ohm2.Frame10"));
    EXPECT_FALSE(h.visible("Ohm2.Picture10"));
    // Nothing has been answered yet, so the learner goes back to typing.
    EXPECT_EQ(h.focus(), "Ohm2.Text1");
    waitAndType(h, 2, "a");
    h.click("Ohm2.Command3");
    h.click("Ohm2.Command12");
    // Once a letter has been judged, the focus returns to the button that opened the frame.
    EXPECT_EQ(h.focus(), "Ohm2.Command3");
    // During the lock the quit button is disabled: the focus is not put on it.
    Harness fast = support::pelda();
    openOhm(fast, 2);
    fast.click("Ohm2.Command3");
    fast.type("Ohm2.Text1", "c"); // at once: within the reading time of question 6
    ASSERT_FALSE(fast.enabled("Ohm2.Command3"));
    fast.click("Ohm2.Command12");
    EXPECT_FALSE(fast.visible("Ohm2.Frame10"));
    // The right letter unlocked `Command1`, so that button takes the focus in place of the
    // disabled one.
    EXPECT_EQ(fast.focus(), "Ohm2.Command1");
}

TEST(PeldaFocus, ClosingThePageListFocusesTheBoxOrTheUnlockedButton) {
    Harness h = support::pelda();
    openOhm(h, 3);
    // Opens and closes the list in each of the three states below: unanswered, answered wrongly
    // and answered rightly.
    auto closeList = [&] {
        h.menu("Ohm3.mnuWo");
        EXPECT_TRUE(h.visible("Ohm3.Frame2"));
        EXPECT_TRUE(h.visible("Ohm3.Shape6"));
        h.click("Ohm3.Command6");
        EXPECT_FALSE(h.visible("Ohm3.Frame2"));
        EXPECT_FALSE(h.visible("Ohm3.Shape6"));
    };
    closeList();
    EXPECT_EQ(h.focus(), "Ohm3.Text1");
    waitAndType(h, 3, "a");
    closeList();
    EXPECT_EQ(h.focus(), "Ohm3.Command5");
    h.click("Ohm3.Command5");
    h.type("Ohm3.Text1", "c");
    closeList();
    EXPECT_EQ(h.focus(), "Ohm3.Command1");
}

TEST(PeldaStartFile, CarryOnOnPageOneStoresThePointsAndAResumeStartsAtZero) {
    Harness h = support::pelda();
    openOhm1(h);
    // Question 1 wrong and then right, then questions 2 and 3 right: 3 of 4.
    for (const char* letter : {"a", "b", "b", "c"}) {
        waitAndType(h, 1, letter);
        // Exactly one of the two buttons is unlocked after an answer, so this takes the retry or
        // the next question as the letter deserves.
        h.click(h.enabled("Ohm1.Command1") ? "Ohm1.Command1" : "Ohm1.Command5");
    }
    ASSERT_EQ(h.caption("Ohm1.Label9"), " 3 von 4");
    h.click("Ohm1.Command3");
    h.click("Ohm1.Command11");
    EXPECT_TRUE(h.ended());
    // Compared byte for byte, so any change to the layout of the stored file fails here.
    EXPECT_EQ(h.fileBytes("StartPelda.txt"), QByteArray("\x22\x31\x22\x0D\x0A\x33\x0D\x0A\x34\x0D\x0A"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Ohm1");
    // The page is taken up again, but the stored points are not: page 1 counts from zero.
    EXPECT_EQ(h.caption("Ohm1.Label9"), " 0 von 0");
}

TEST(PeldaStartFile, EveryPageResumesAndStartOverStoresFifty) {
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::pelda();
        openOhm(h, page);
        const QString p = ohmPage(page);
        ASSERT_EQ(h.activeForm(), p);
        EXPECT_EQ(h.vars().Seite, page);
        EXPECT_EQ(h.caption(p + ".Label9"), " 0 von 0");
        h.click(p + ".Command3");
        // `Command10` ends the program with the start-over entry, whatever page was open; the
        // carry-on button is `Command11`.
        h.click(p + ".Command10");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartPelda.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    }
}

TEST(PeldaNavigation, CaptionsNeighboursAndTheLastQuestionOfEachPage) {
    const char* prev[6] = {"Steuerzentrum", "Ohm1", "Ohm2", "Ohm3", "Ohm4", "Ohm5"};
    const int height[6] = {8460, 8460, 8460, 8310, 8310, 8310};
    // Indexed by page - 1 and then by question within the page. The letters have to agree with
    // `kKey`.
    const char* rightLetters[6] = {"BBCBB", "CBCAA", "CBBAA", "BBAAC", "CBACA", "ABBCB"};
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        const QString p = ohmPage(page);
        // Each way off the page gets its own harness, because leaving unloads the page.
        Harness back = support::pelda();
        openOhm(back, page);
        auto* form = back.program().existingForm(p);
        EXPECT_EQ(form->caption(), "Das ohmsche Gesetz" + QString(130, ' ') + QString("Seite %1").arg(page));
        EXPECT_EQ(form->backColor(), 0x00808000u);
        EXPECT_EQ(form->clientHeight(), height[page - 1]);
        back.click(p + ".Command2");
        EXPECT_EQ(back.activeForm(), prev[page - 1]);
        EXPECT_FALSE(back.isLoaded(p));
        Harness on = support::pelda();
        openOhm(on, page);
        on.click(p + ".Command4");
        EXPECT_EQ(on.activeForm(), ohmPage(page + 1));
        EXPECT_FALSE(on.isLoaded(p));
        Harness through = support::pelda();
        openOhm(through, page);
        for (int q = 0; q < 5; ++q) {
            waitAndType(through, page, QString(QChar(rightLetters[page - 1][q])));
            // The first four clicks open the next question of the page; the fifth leaves it for
            // the next page.
            through.click(p + ".Command1");
        }
        EXPECT_EQ(through.activeForm(), ohmPage(page + 1));
        EXPECT_FALSE(through.isLoaded(p));
    }
}

TEST(PeldaNavigation, OnlyPageOneExplainsItsButtons) {
    Harness h = support::pelda();
    openOhm1(h);
    h.advance(10000);
    EXPECT_FALSE(h.visible("Ohm1.Image4"));
    EXPECT_FALSE(h.checked("Ohm1.mnuSteuer"));
    EXPECT_TRUE(h.visible("Ohm1.Label12"));
    EXPECT_EQ(h.caption("Ohm1.Label12"),
              "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
    // The line about the menu takes over when the explanation goes and stays for another ten
    // seconds, until 20 s after the page opened.
    h.advance(10000);
    EXPECT_FALSE(h.visible("Ohm1.Label12"));
    for (int page = 2; page <= 6; ++page) {
        SCOPED_TRACE(page);
        Harness later = support::pelda();
        openOhm(later, page);
        const QString p = ohmPage(page);
        EXPECT_FALSE(later.visible(p + ".Image4"));
        EXPECT_FALSE(later.checked(p + ".mnuSteuer"));
        // The later pages have no such label at all, not merely a hidden one.
        EXPECT_EQ(later.program().existingForm(p)->findLoaded("Label12"), nullptr);
    }
}

TEST(PeldaPageList, SevenRowsTheMarkerBesideTheOwnRowAndARowReloads) {
    const char* rows[7] = {"Seite 1 (Frage 1 -  5)",  "Seite 2 (Frage 6 - 10)",  "Seite 3 (Frage 11 - 15)",
                           "Seite 4 (Frage 16 - 20)", "Seite 5 (Frage 21 - 25)", "Seite 6 (Frage 26 - 30)",
                           "Seite 7 (Abschlusstest)"};
    // The steps between the tops vary from 225 to 255 twips, so the places are listed and not
    // worked out from the row.
    const int markerTop[6] = {375, 615, 870, 1110, 1335, 1590};
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::pelda();
        openOhm(h, page);
        const QString p = ohmPage(page);
        h.menu(p + ".mnuWo");
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(h.caption(QString("%1.Label11(%2)").arg(p).arg(i)), rows[i]);
        EXPECT_EQ(h.control(p + ".Shape5").rect().left, 2190);
        EXPECT_EQ(h.control(p + ".Shape5").rect().top, markerTop[page - 1]);
        EXPECT_EQ(h.caption(p + ".Label1"), "(Durch Anklicken einer Zeile kannst du dorthin springen.)");
    }
    Harness h = support::pelda();
    openOhm(h, 5);
    waitAndType(h, 5, "c");
    h.click("Ohm5.Command1");
    h.menu("Ohm5.mnuWo");
    // Index 4 is the row of page 5 itself. Choosing it goes back from question 22 to question 21,
    // and the count of 1 of 1 is kept.
    h.click("Ohm5.Label11(4)");
    EXPECT_EQ(h.activeForm(), "Ohm5");
    EXPECT_TRUE(h.visible("Ohm5.Image1(0)"));
    EXPECT_EQ(h.caption("Ohm5.Label9"), " 1 von 1");
    h.menu("Ohm5.mnuWo");
    // The last row leads straight to the final test, with the questions of page 6 unanswered.
    h.click("Ohm5.Label11(6)");
    EXPECT_EQ(h.activeForm(), "Ohm7");
    EXPECT_FALSE(h.isLoaded("Ohm5"));
}

TEST(PeldaLaws, OneCommandOpensTheLawsWindowOverThePage) {
    Harness h = support::pelda();
    openOhm1(h);
    waitAndType(h, 1, "a");
    // Kept to show that a look at the laws neither restarts nor shifts the reading time of the
    // question.
    const qint64 start = support::questionPage(h, 1).StartZeit;
    auto* page = h.program().existingForm("Ohm1");
    ASSERT_NE(page->menu("mnuGes"), nullptr);
    EXPECT_EQ(h.menuItem("Ohm1.mnuGes").caption(), "&Gesetze und Fakten");
    EXPECT_EQ(page->menu("mnuGesetze"), nullptr);
    h.menu("Ohm1.mnuGes");
    ASSERT_EQ(h.activeForm(), "Ges");
    EXPECT_EQ(h.caption("Ges"), "Das ohmsche Gesetz" + QString(123, ' ') + "Arbeitsweise");
    EXPECT_EQ(h.program().existingForm("Ges")->backColor(), 0x00C0FFC0u);
    EXPECT_EQ(h.control("Ges.Image1").rect().left, 1560);
    h.click("Ges.Command1");
    EXPECT_FALSE(h.isLoaded("Ges"));
    EXPECT_EQ(h.activeForm(), "Ohm1");
    // The judged letter, its remark and the count have to be found as they were left.
    EXPECT_EQ(h.text("Ohm1.Text1"), "A");
    EXPECT_TRUE(h.visible(remark(1, 0)));
    EXPECT_EQ(h.caption("Ohm1.Label9"), " 0 von 1");
    EXPECT_EQ(support::questionPage(h, 1).StartZeit, start);
}

// Places of page 1's controls as the window lays them out, in twips.
TEST(PeldaLayout, PageOnesControlsStandInTheirPlaces) {
    Harness h = support::pelda();
    openOhm1(h);
    struct Place {
        const char* control;
        int left, top, width, height;
    };
    // Hidden controls are measured too. The places fit together: `Picture10` and `Shape6` reach
    // 120 twips beyond their frames on every side, `Label8` and `Shape3` share one rectangle, and
    // the five buttons of the bottom row stand 840 twips apart.
    const Place places[] = {
        {"Command4", 10080, 7200, 735, 375},  {"Command2", 9240, 7200, 735, 375},
        {"Command5", 7560, 7200, 735, 375},   {"Command3", 8400, 7200, 735, 375},
        {"Command1", 10920, 7200, 735, 375},  {"Frame10", 8160, 480, 3375, 2775},
        {"Picture10", 8040, 360, 3615, 3015}, {"Frame2", 480, 480, 2535, 3015},
        {"Shape6", 360, 360, 2775, 3255},     {"Text1", 1680, 4920, 495, 405},
        {"Label12", 7440, 6480, 4335, 540},   {"Image4", 7200, 4680, 4500, 2460},
        {"Label8", 1680, 5400, 7335, 1695},   {"Shape3", 1680, 5400, 7335, 1695},
        {"Image3(0)", 1800, 5520, 9195, 765}, {"Image3(1)", 1920, 5520, 9075, 510},
        {"Image1(2)", 1920, 840, 4815, 1710}, {"Image2(0)", 2040, 3120, 9075, 1545},
        {"Label9", 240, 7200, 1335, 300},     {"Label6", 240, 6840, 1095, 375},
        {"Label7", 2280, 4980, 6735, 300},    {"Label4", 240, 4920, 1455, 495},
        {"Label2(0)", 360, 960, 1095, 495},   {"Label5", 240, 5640, 1335, 855},
        {"Label3", 240, 3480, 1575, 855},     {"Shape1", 1680, 600, 7335, 2175},
        {"Shape2", 1680, 2880, 7335, 1935},   {"Label11(3)", 120, 1080, 2055, 285},
        {"Label1", 120, 2040, 2055, 855},     {"Command6", 1200, 2520, 1095, 315},
    };
    for (const Place& p : places) {
        const forms::Rect r = h.control(QString("Ohm1.") + p.control).rect();
        // Comparing the four numbers as one array puts all of them into a single failure message.
        EXPECT_EQ((std::array<int, 4>{r.left, r.top, r.width, r.height}),
                  (std::array<int, 4>{p.left, p.top, p.width, p.height}))
            << p.control;
    }
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Ohm1.Shape1")).fillColor, 0x00404000u);
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Ohm1.Shape2")).fillColor, 0x00A0C0C0u);
    EXPECT_EQ(h.caption("Ohm1.Label2(0)"), "Frage:");
    EXPECT_EQ(h.caption("Ohm1.Label7"), " Antworte mit A, B oder C; du kannst auch a, b oder c eingeben.");
    EXPECT_EQ(static_cast<forms::Label&>(h.control("Ohm1.Label7")).alignment, forms::Align::Center);
}

} // namespace
