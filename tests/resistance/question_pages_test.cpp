/*
 * Drives the six question pages through the harness and checks how letters are judged, how the
 * reading time locks buttons, and how points, start file and side windows behave. Each test builds
 * its own program and moves the clock by hand, so the order of waiting, typing and clicking
 * decides the result. A typed letter is judged at once: a right one unlocks `Command1` for the
 * next question, a wrong one unlocks `Command5` for a retry. Points live in the program's
 * variables and survive a change of page, while a resume or the control centre sets them back to
 * 0.
 */
#include "nurbo_harness.h"
#include "support/file_faults.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;
using support::openWid;
using support::openWid1;
using support::wid;

namespace {

// Questions are answered after their reading time unless a test says otherwise.
void waitAndType(Harness& h, int page, const QString& text) {
    // The longest reading time in `kKey` is 12 seconds. Waiting 13 keeps the answer from being too
    // fast, which would lock `Command2` to `Command4` for the clicks that follow.
    h.advance(13000);
    h.type(wid(page) + ".Text1", text);
}

// Pastes a whole text into the answer box at once.
void paste(Harness& h, const QString& box, const QString& text) {
    // The cast is unchecked, so `box` must name a text box. The text arrives as a single edit,
    // which lets `AB` be judged as a pair and not letter by letter.
    static_cast<forms::TextBox&>(h.control(box)).learnerEdited(text);
}

TEST(NurboQuestionPage, RightLetterInLowerCaseIsShownInCapitalsCountedOnceAndUnlocksNext) {
    Harness h = support::nurbo();
    openWid1(h);
    ASSERT_EQ(h.activeForm(), "Wid1");
    EXPECT_EQ(h.caption("Wid1.Label9"), " 0 von 0");
    EXPECT_EQ(h.focus(), "Wid1.Text1");
    waitAndType(h, 1, "c");
    EXPECT_EQ(h.text("Wid1.Text1"), "C");
    // `Image3(2)` is the remark for C on question 1, and `Image3(20)` the sign of a wrong answer,
    // which must stay away here.
    EXPECT_TRUE(h.visible("Wid1.Image3(2)"));
    EXPECT_FALSE(h.visible("Wid1.Image3(20)"));
    EXPECT_EQ(h.caption("Wid1.Label9"), " 1 von 1");
    EXPECT_EQ(h.vars().SeitenAnz, 1);
    EXPECT_TRUE(h.enabled("Wid1.Command1"));
    // The background follows the lock: 0x00E0E0E0 while the button is enabled, 0x8000000F while it
    // is disabled.
    EXPECT_EQ(h.backColor("Wid1.Command1"), 0x00E0E0E0u);
    EXPECT_FALSE(h.enabled("Wid1.Command5"));
    EXPECT_EQ(h.focus(), "Wid1.Command1");
}

TEST(NurboQuestionPage, WrongLetterShowsItsRemarkAndTheSignAndTheRetryStartsOver) {
    Harness h = support::nurbo();
    openWid1(h);
    waitAndType(h, 1, "A");
    EXPECT_TRUE(h.visible("Wid1.Image3(0)"));
    EXPECT_TRUE(h.visible("Wid1.Image3(20)"));
    // A wrong answer raises the second count and leaves the first alone.
    EXPECT_EQ(h.caption("Wid1.Label9"), " 0 von 1");
    EXPECT_TRUE(h.enabled("Wid1.Command5"));
    EXPECT_EQ(h.backColor("Wid1.Command5"), 0x00E0E0E0u);
    EXPECT_FALSE(h.enabled("Wid1.Command1"));
    EXPECT_EQ(h.focus(), "Wid1.Command5");
    h.click("Wid1.Command5");
    EXPECT_FALSE(h.visible("Wid1.Image3(0)"));
    EXPECT_FALSE(h.visible("Wid1.Image3(20)"));
    // The retry empties the box, which must not pass for invalid input: picture 10 is the notice
    // for that on page 1.
    EXPECT_FALSE(h.visible("Wid1.Image3(10)"));
    EXPECT_EQ(h.text("Wid1.Text1"), "");
    EXPECT_EQ(h.focus(), "Wid1.Text1");
    EXPECT_FALSE(h.enabled("Wid1.Command5"));
    EXPECT_EQ(h.backColor("Wid1.Command5"), 0x8000000Fu);
    // No new wait is needed, because the retry keeps the moment at which the question appeared,
    // now 13 seconds back.
    h.type("Wid1.Text1", "C");
    EXPECT_EQ(h.caption("Wid1.Label9"), " 1 von 2");
}

TEST(NurboQuestionPage, InvalidInputShowsEachPagesNoticeAndEmptiesTheBox) {
    // The index of the notice among the `Image3` pictures, by page; it differs because the pages
    // have different numbers of remarks.
    const int notice[6] = {10, 9, 7, 7, 11, 7};
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::nurbo();
        openWid(h, page);
        const QString p = wid(page);
        const QString remark = QString("%1.Image3(%2)").arg(p).arg(notice[page - 1]);
        h.advance(13000);
        // A letter outside A to C, two valid letters at once, and a valid letter behind a blank:
        // none of them is trimmed or cut down to an answer.
        for (const char* typed : {"x", "AB", " a"}) {
            paste(h, p + ".Text1", typed);
            EXPECT_TRUE(h.visible(remark)) << typed;
            EXPECT_EQ(h.text(p + ".Text1"), "");
        }
        h.keys(p + ".Text1", "\n");
        EXPECT_TRUE(h.visible(remark));
        EXPECT_EQ(h.text(p + ".Text1"), "");
        // Invalid input is not an answer: neither count moves, and both the retry and the next
        // question stay locked.
        EXPECT_EQ(h.caption(p + ".Label9"), " 0 von 0");
        EXPECT_FALSE(h.enabled(p + ".Command5"));
        EXPECT_FALSE(h.enabled(p + ".Command1"));
    }
}

// The whole key: per question its reading time, the remark of A, B and C and the right letter
// (a wrong letter shows its remark with the sign), the figures shown with the question and the
// figure that the right letter brings.
struct Key {
    int question;
    // In seconds; the walk multiplies it by 1000 for the clock.
    int zeit;
    // Indices into the page's `Image3`, in the order A, B, C. Letters may share a picture: B and C
    // of question 11 both show remark 1.
    int remark[3];
    char right;
    std::vector<int> figures;
    // -1 means that the right letter brings no further figure, and the walk then leaves out that
    // check.
    int extraFigure = -1;
};

// The rows must stay in question order, since the walk moves on with `Command1` and never jumps.
// Question 25 as an example: 9 seconds to read, A is right and shows remark 8, B and C show 9 and
// 10 with the sign, figure 2 stands with the question and figure 3 joins it after A.
const Key kKey[30] = {
    {1, 6, {0, 1, 2}, 'C', {}},       {2, 6, {3, 2, 4}, 'B', {}},      {3, 7, {5, 2, 5}, 'B', {}},
    {4, 10, {2, 6, 7}, 'A', {}},      {5, 10, {2, 8, 9}, 'A', {}},     {6, 12, {0, 1, 2}, 'C', {}},
    {7, 8, {3, 2, 4}, 'B', {}},       {8, 8, {2, 5, 6}, 'A', {}},      {9, 7, {7, 7, 2}, 'C', {}},
    {10, 7, {2, 8, 8}, 'A', {}},      {11, 10, {0, 1, 1}, 'A', {}},    {12, 5, {0, 2, 2}, 'A', {}},
    {13, 7, {0, 3, 3}, 'A', {}},      {14, 9, {0, 4, 5}, 'A', {}},     {15, 6, {6, 0, 6}, 'B', {}},
    {16, 6, {0, 1, 1}, 'A', {0}},     {17, 12, {2, 2, 0}, 'C', {0}},   {18, 10, {3, 0, 3}, 'B', {}},
    {19, 6, {4, 0, 4}, 'B', {1}},     {20, 8, {5, 6, 0}, 'C', {2}},    {21, 6, {0, 1, 1}, 'A', {}},
    {22, 6, {2, 0, 3}, 'B', {0}},     {23, 5, {4, 4, 5}, 'C', {1}},    {24, 8, {0, 6, 7}, 'A', {}},
    {25, 9, {8, 9, 10}, 'A', {2}, 3}, {26, 8, {0, 1, 2}, 'B', {0}, 1}, {27, 8, {3, 3, 1}, 'C', {}},
    {28, 8, {4, 4, 1}, 'C', {}},      {29, 8, {5, 5, 1}, 'C', {}},     {30, 8, {1, 6, 6}, 'A', {}},
};

// Entry 0 is a filler so that the page number can be the index: page 4 has figures 0 to 2, page 5
// has 0 to 3, page 6 has 0 and 1.
const int kFigures[7] = {0, 0, 0, 0, 3, 4, 2}; // figures `Image5` per page

// Through all thirty questions from the control centre: each wrong letter first (its remark and
// the sign; the first one just before the reading time is up, so it is too fast), then the
// right one (its remark without the sign, and its figure).
TEST(NurboAnswerKey, EveryLetterOfEveryQuestionShowsItsRemark) {
    Harness h = support::nurbo();
    openWid1(h);
    int right = 0, answers = 0;
    for (const Key& k : kKey) {
        SCOPED_TRACE(k.question);
        // Five questions to a page: question 17 gives 16 / 5 + 1 = page 4 and 16 % 5 = index 1,
        // its second question.
        const int page = (k.question - 1) / 5 + 1;
        const int index = (k.question - 1) % 5;
        const QString p = wid(page);
        ASSERT_EQ(h.activeForm(), p);
        EXPECT_TRUE(h.visible(QString("%1.Image1(%2)").arg(p).arg(index)));
        EXPECT_TRUE(h.visible(QString("%1.Image2(%2)").arg(p).arg(index)));
        // Figures that don't belong to the question are checked too, so one left over from the
        // question before is noticed.
        for (int f = 0; f < kFigures[page]; ++f) {
            const bool shown = std::find(k.figures.begin(), k.figures.end(), f) != k.figures.end();
            EXPECT_EQ(h.visible(QString("%1.Image5(%2)").arg(p).arg(f)), shown) << "figure " << f;
        }
        bool first = true;
        for (int letter = 0; letter < 3; ++letter) {
            if ('A' + letter == k.right) continue;
            // The start is rounded to whole seconds: 600 ms before the time is too fast however the
            // clock stood when the question appeared.
            if (first) h.advance(k.zeit * 1000 - 600);
            h.type(p + ".Text1", QString(QChar('a' + letter)));
            ++answers;
            // Question 1 gets its first wrong letter after 6000 - 600 = 5400 ms, which is too
            // fast. The second wrong letter comes 5000 ms later, past the 6 seconds, and must not
            // bring the notice.
            EXPECT_EQ(h.visible(p + ".Label8"), first) << "reading time " << k.zeit;
            EXPECT_TRUE(h.visible(QString("%1.Image3(%2)").arg(p).arg(k.remark[letter]))) << letter;
            EXPECT_TRUE(h.visible(p + ".Image3(20)"));
            EXPECT_TRUE(h.enabled(p + ".Command5"));
            EXPECT_FALSE(h.enabled(p + ".Command1"));
            // Lets the five-second lock of the fast answer run out and carries the clock past the
            // reading time, for the second wrong letter and the right one alike.
            if (first) h.advance(5000);
            first = false;
            h.click(p + ".Command5");
        }
        const int r = k.right - 'A';
        h.type(p + ".Text1", QString(QChar(k.right)));
        ++answers;
        ++right;
        EXPECT_TRUE(h.visible(QString("%1.Image3(%2)").arg(p).arg(k.remark[r])));
        EXPECT_FALSE(h.visible(p + ".Image3(20)"));
        EXPECT_FALSE(h.visible(p + ".Label8"));
        EXPECT_TRUE(h.enabled(p + ".Command1"));
        if (k.extraFigure >= 0) {
            EXPECT_TRUE(h.visible(QString("%1.Image5(%2)").arg(p).arg(k.extraFigure)));
        }
        // Each question adds two wrong answers and a right one: " 1 von 3" after question 1, " 2
        // von 6" after question 2.
        EXPECT_EQ(h.caption(p + ".Label9"), QString(" %1 von %2").arg(right).arg(answers));
        h.click(p + ".Command1");
    }
    EXPECT_EQ(h.activeForm(), "Wid7");
    // Thirty right letters, and thirty times three answers in total.
    EXPECT_EQ(h.vars().SeitenPkt, 30);
    EXPECT_EQ(h.vars().SeitenAnz, 90);
}

TEST(NurboAnswerKey, RightAnswerToQuestionTwoHidesTheButtonExplanation) {
    Harness h = support::nurbo();
    openWid1(h);
    // Within the explanation's first ten seconds.
    h.advance(6000);
    // Six seconds are just enough for question 1, and its right answer leaves the explanation in
    // place. The explanation's own ten seconds are not over, so it can only be the answer to
    // question 2 that hides it.
    h.type("Wid1.Text1", "c");
    h.click("Wid1.Command1");
    ASSERT_TRUE(h.visible("Wid1.Image4"));
    h.type("Wid1.Text1", "b");
    EXPECT_EQ(h.text("Wid1.Text1"), "B");
    EXPECT_TRUE(h.visible("Wid1.Image3(2)"));
    EXPECT_FALSE(h.visible("Wid1.Image4"));
    EXPECT_FALSE(h.checked("Wid1.mnuSteuer"));
    // The menu item is a switch: the answer has cleared its check mark, so choosing it brings the
    // explanation back.
    h.menu("Wid1.mnuSteuer");
    EXPECT_TRUE(h.visible("Wid1.Image4"));
    EXPECT_TRUE(h.checked("Wid1.mnuSteuer"));
    // Switched on again, it stands in front of the remark at once.
    EXPECT_TRUE(h.shown("Wid1.Image3(2)"));
    EXPECT_TRUE(h.inFront("Wid1.Image4", "Wid1.Image3(2)"));
}

TEST(NurboAnswerKey, FiguresOfQuestionsTwentyFiveAndTwentySix) {
    Harness h = support::nurbo();
    openWid(h, 5);
    // The right letters of questions 21 to 24, which lead to question 25.
    for (const char* letter : {"a", "b", "c", "a"}) {
        waitAndType(h, 5, letter);
        h.click("Wid5.Command1");
    }
    // Figure 2 belongs to question 25 itself; figure 3 has to wait for the right letter, as it
    // would give the answer's picture away.
    EXPECT_TRUE(h.visible("Wid5.Image5(2)"));
    EXPECT_FALSE(h.visible("Wid5.Image5(3)"));
    waitAndType(h, 5, "a");
    EXPECT_EQ(h.text("Wid5.Text1"), "A");
    EXPECT_TRUE(h.visible("Wid5.Image3(8)"));
    EXPECT_TRUE(h.visible("Wid5.Image5(2)"));
    EXPECT_TRUE(h.visible("Wid5.Image5(3)"));
    h.click("Wid5.Command1");
    ASSERT_EQ(h.activeForm(), "Wid6");
    EXPECT_TRUE(h.visible("Wid6.Image5(0)"));
    waitAndType(h, 6, "a");
    h.click("Wid6.Command5");
    // A is wrong for question 26. The retry clears the remark but must leave the figure that
    // belongs to the question.
    EXPECT_TRUE(h.visible("Wid6.Image5(0)"));
    h.type("Wid6.Text1", "B");
    EXPECT_TRUE(h.visible("Wid6.Image3(1)"));
    EXPECT_TRUE(h.visible("Wid6.Image5(1)"));
    h.click("Wid6.Command1");
    // Question 27 has no figures, so both the question's own and the one its answer brought have
    // to go.
    EXPECT_FALSE(h.visible("Wid6.Image5(0)"));
    EXPECT_FALSE(h.visible("Wid6.Image5(1)"));
    EXPECT_TRUE(h.visible("Wid6.Image1(1)"));
}

// Question 1 of `Wid1` (`Zeit` 6) answered at several moments after it appeared.
TEST(NurboReadingTime, AnswersBeforeTheReadingTimeAreTooFastButCounted) {
    struct Case {
        const char* what;
        int wrongAfterMs; // -1: no wrong answer first
        int answerAfterMs;
        bool tooFast;
    };
    const Case cases[] = {
        {"5,9 s", -1, 5900, true},
        {"exactly 6 s", -1, 6000, false},
        {"retry after a fast wrong answer keeps the start", 2000, 6000, false},
        {"retry, still before the time", 2000, 5500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h = support::nurbo();
        openWid1(h);
        int waited = 0;
        if (c.wrongAfterMs >= 0) {
            h.advance(c.wrongAfterMs);
            waited = c.wrongAfterMs;
            h.type("Wid1.Text1", "A");
            h.click("Wid1.Command5");
            // The fast wrong answer's lock is not part of the case.
            h.advance(5000);
            waited += 5000;
        }
        if (c.answerAfterMs > waited) h.advance(c.answerAfterMs - waited);
        if (c.answerAfterMs < waited) continue;
        h.type("Wid1.Text1", "C");
        // After 5900 ms the notice `Label8` appears, after exactly 6000 ms it doesn't: the limit
        // itself is long enough.
        EXPECT_EQ(h.visible("Wid1.Label8"), c.tooFast);
        // The lock covers the three buttons that leave the page or open the quit frame, and lasts
        // as long as the notice.
        EXPECT_EQ(h.enabled("Wid1.Command2"), !c.tooFast);
        EXPECT_EQ(h.enabled("Wid1.Command3"), !c.tooFast);
        EXPECT_EQ(h.enabled("Wid1.Command4"), !c.tooFast);
        // Judged and counted all the same.
        EXPECT_TRUE(h.visible("Wid1.Image3(2)"));
        EXPECT_TRUE(h.enabled("Wid1.Command1"));
        EXPECT_EQ(h.vars().SeitenPkt, 1);
    }
}

TEST(NurboReadingTime, TheLockEndsFiveSecondsAfterTheFastAnswer) {
    Harness h = support::nurbo();
    openWid1(h);
    // Two of the six seconds, so the right letter is too fast.
    h.advance(2000);
    h.type("Wid1.Text1", "c");
    ASSERT_TRUE(h.visible("Wid1.Label8"));
    // The caption is laid out with runs of blanks and compared as a whole, so each count is part
    // of the expected text.
    auto blanks = [](int n) { return QString(n, ' '); };
    EXPECT_EQ(h.caption("Wid1.Label8"),
              "  Hinweis:" + blanks(108) + "Damit du dir bei diesem Lernprogramm viel merken kannst, ist es" +
                  blanks(10) + "notwendig, dass" + blanks(2) +
                  "du dir die Fragen gründlich durchliest, bevor du sie" + blanks(6) + "beantwortest." +
                  blanks(100) + "Du arbeitest also zu hastig!");
    EXPECT_EQ(h.backColor("Wid1.Command3"), 0x8000000Fu);
    // The next question and the page list stay usable during the lock.
    EXPECT_TRUE(h.enabled("Wid1.Command1"));
    // The five seconds run from the answer, not from the question. One millisecond before the end
    // the lock must hold, and the next one must lift it.
    h.advance(4999);
    EXPECT_TRUE(h.visible("Wid1.Label8"));
    EXPECT_FALSE(h.enabled("Wid1.Command4"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Wid1.Label8"));
    EXPECT_TRUE(h.enabled("Wid1.Command2"));
    EXPECT_TRUE(h.enabled("Wid1.Command3"));
    EXPECT_EQ(h.backColor("Wid1.Command3"), 0x00E0E0E0u);
    EXPECT_TRUE(h.enabled("Wid1.Command4"));
}

// A question shown at 23:59:58 and answered at 00:00:07 was read for 9 seconds.
TEST(NurboReadingTime, AnAnswerAfterMidnightCountsTheRealTime) {
    // The answers come 9 and 4 seconds after the question, on either side of the 6 seconds that
    // question 1 needs.
    for (const auto& [answerAt, tooFast] :
         {std::pair{QTime(0, 0, 7), false}, std::pair{QTime(0, 0, 2), true}}) {
        SCOPED_TRACE(answerAt.toString().toStdString());
        Harness h = support::nurbo();
        h.clock().set(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 50)));
        h.start();
        h.click("Start.Command1");
        // Brings the clock from 23:59:50 to 23:59:58 before the question appears.
        h.advance(8000);
        h.click("Steuerzentrum.Command2");
        ASSERT_EQ(h.activeForm(), "Wid1");
        ASSERT_EQ(h.clock().now().time(), QTime(23, 59, 58));
        // `msecsTo` knows no date and turns negative across midnight; one day is added to make up
        // for it. For 00:00:07 that is -86391000 + 86400000 = 9000 ms.
        h.advance(QTime(23, 59, 58).msecsTo(answerAt) + 24 * 3600 * 1000);
        h.type("Wid1.Text1", "C");
        EXPECT_EQ(h.visible("Wid1.Label8"), tooFast);
    }
}

TEST(NurboPoints, CarriedAcrossPagesAndResetByTheControlCentre) {
    Harness h = support::nurbo();
    openWid1(h);
    waitAndType(h, 1, "a");
    h.click("Wid1.Command5");
    h.type("Wid1.Text1", "c");
    // `Command4` turns to the next page although questions of page 1 are still open; the points go
    // along.
    h.click("Wid1.Command4");
    ASSERT_EQ(h.activeForm(), "Wid2");
    EXPECT_EQ(h.caption("Wid2.Label9"), " 1 von 2");
    waitAndType(h, 2, "c");
    EXPECT_EQ(h.caption("Wid2.Label9"), " 2 von 3");
    h.click("Wid2.Command2");
    ASSERT_EQ(h.activeForm(), "Wid1");
    EXPECT_EQ(h.caption("Wid1.Label9"), " 2 von 3");
    // The item switches the points display on and off, its label `Label6` included; the counts
    // themselves are not touched.
    h.menu("Wid1.mnuPunkt");
    EXPECT_FALSE(h.visible("Wid1.Label9"));
    EXPECT_FALSE(h.visible("Wid1.Label6"));
    h.menu("Wid1.mnuPunkt");
    EXPECT_TRUE(h.visible("Wid1.Label9"));
    h.click("Wid1.Command2");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    // Entering through the control centre sets the counts to zero, unlike going back from page 2
    // to page 1 above.
    h.click("Steuerzentrum.Command2");
    EXPECT_EQ(h.caption("Wid1.Label9"), " 0 von 0");
}

TEST(NurboStartFile, CarryOnOnPageOneWithThreeOfFiveStoresBothCountsAndAResumeStartsAtZero) {
    Harness h = support::nurbo();
    openWid1(h);
    // Wrong and right for question 1, right for question 2, wrong and right for question 3: three
    // of five. Which button is unlocked tells the loop whether to go on or to retry.
    for (const char* letter : {"a", "c", "b", "a", "b"}) {
        waitAndType(h, 1, letter);
        if (h.enabled("Wid1.Command1"))
            h.click("Wid1.Command1");
        else
            h.click("Wid1.Command5");
    }
    ASSERT_EQ(h.caption("Wid1.Label9"), " 3 von 5");
    h.click("Wid1.Command3");
    EXPECT_TRUE(h.visible("Wid1.Frame10"));
    EXPECT_TRUE(h.visible("Wid1.Picture10"));
    h.click("Wid1.Command11");
    EXPECT_TRUE(h.ended());
    // Page 1 in quotation marks, then 3 right and 5 answers as bare numbers, each line ended by CR
    // LF. The next start takes the page from it but begins both counts at 0.
    EXPECT_EQ(h.fileBytes("StartNurbo.txt"), QByteArray("\x22\x31\x22\x0D\x0A\x33\x0D\x0A\x35\x0D\x0A"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Wid1");
    EXPECT_EQ(h.vars().SeitenPkt, 0);
    EXPECT_EQ(h.vars().SeitenAnz, 0);
    EXPECT_EQ(h.caption("Wid1.Label9"), " 0 von 0");
}

TEST(NurboStartFile, StartOverStoresFiftyAndEveryPageResumes) {
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::nurbo();
        openWid(h, page);
        ASSERT_EQ(h.activeForm(), wid(page));
        EXPECT_EQ(h.vars().Seite, page);
        h.click(wid(page) + ".Command3");
        // Starting over stores just the 50, with no counts behind it, whichever page it is chosen
        // on.
        h.click(wid(page) + ".Command10");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartNurbo.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    }
}

TEST(NurboStartFile, BothQuitButtonsEndTheProgramInAReadOnlyFolder) {
    for (const char* button : {"Wid3.Command10", "Wid3.Command11"}) {
        SCOPED_TRACE(button);
        Harness h = support::nurbo();
        openWid(h, 3);
        support::ReadOnlyFolder readOnly(h.folder());
        // Where the folder can't be made read-only the case proves nothing, so it is skipped and
        // does not fail.
        if (!readOnly.ok()) GTEST_SKIP() << readOnly.how().toStdString();
        h.click("Wid3.Command3");
        h.click(button);
        EXPECT_TRUE(h.ended());
        // The file still names page 3, from which the program was resumed: the write that failed
        // neither kept the program open nor damaged the old content.
        EXPECT_EQ(h.fileBytes("StartNurbo.txt"), support::startFileBytes("3"));
    }
}

TEST(NurboQuitFrame, StayingPutsTheFocusIntoTheBoxOnlyWhenItIsEmpty) {
    Harness h = support::nurbo();
    openWid(h, 2);
    h.click("Wid2.Command3");
    h.click("Wid2.Command12");
    EXPECT_FALSE(h.visible("Wid2.Frame10"));
    EXPECT_FALSE(h.visible("Wid2.Picture10"));
    EXPECT_EQ(h.focus(), "Wid2.Text1");
    // A right answer fills the box. Staying must then leave the focus out of it, since there is
    // nothing left to type.
    waitAndType(h, 2, "c");
    h.click("Wid2.Command3");
    h.click("Wid2.Command12");
    EXPECT_NE(h.focus(), "Wid2.Text1");
}

TEST(NurboNavigation, CaptionsOfThePagesAndTheTest) {
    for (int page = 1; page <= 7; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::nurbo();
        openWid(h, page);
        // The blanks push the page number to the right within the caption. The longer title of the
        // test takes 96 of them, the question pages 119.
        const QString expected =
            page < 7 ? "Der elektrische Widerstand" + QString(119, ' ') + QString("Seite %1").arg(page)
                     : "Der elektrische Widerstand -  Abschlusstest" + QString(96, ' ') + "Seite 7";
        EXPECT_EQ(h.program().existingForm(wid(page))->caption(), expected);
    }
}

TEST(NurboNavigation, NeighboursOfEveryPage) {
    const char* prev[6] = {"Steuerzentrum", "Wid1", "Wid2", "Wid3", "Wid4", "Wid5"};
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        // Turning a page unloads it, so each direction needs a program of its own.
        Harness back = support::nurbo();
        openWid(back, page);
        back.click(wid(page) + ".Command2");
        EXPECT_EQ(back.activeForm(), prev[page - 1]);
        EXPECT_FALSE(back.isLoaded(wid(page)));
        Harness on = support::nurbo();
        openWid(on, page);
        on.click(wid(page) + ".Command4");
        // From page 6 this is `Wid7`, the final test.
        EXPECT_EQ(on.activeForm(), wid(page + 1));
        EXPECT_FALSE(on.isLoaded(wid(page)));
    }
}

TEST(NurboPageList, SevenRowsTheMarkerBesideTheOwnRowAndARowReloads) {
    const char* rows[7] = {"Seite 1 (Frage 1 -  5)",  "Seite 2 (Frage 6 - 10)",  "Seite 3 (Frage 11 - 15)",
                           "Seite 4 (Frage 16 - 20)", "Seite 5 (Frage 21 - 25)", "Seite 6 (Frage 26 - 30)",
                           "Seite 7 (Abschlusstest)"};
    // The rows are not evenly spaced (steps of 255, 240 and 225), so the marker's positions are
    // listed and not calculated.
    const int markerTop[6] = {375, 630, 870, 1110, 1350, 1575};
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::nurbo();
        openWid(h, page);
        const QString p = wid(page);
        h.menu(p + ".mnuWo");
        EXPECT_TRUE(h.visible(p + ".Frame2"));
        EXPECT_TRUE(h.visible(p + ".Shape6"));
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(h.caption(QString("%1.Label11(%2)").arg(p).arg(i)), rows[i]);
        EXPECT_EQ(h.control(p + ".Shape5").rect().top, markerTop[page - 1]);
        h.click(p + ".Command6");
        EXPECT_FALSE(h.visible(p + ".Frame2"));
    }
    Harness h = support::nurbo();
    openWid(h, 4);
    waitAndType(h, 4, "a");
    h.click("Wid4.Command1");
    waitAndType(h, 4, "c");
    h.click("Wid4.Command1");
    // Questions 16 and 17 both show figure 0 and question 18 has none. Its absence proves that the
    // page has moved on before the list is used.
    EXPECT_FALSE(h.visible("Wid4.Image5(0)"));
    h.menu("Wid4.mnuWo");
    // Rows count from 0, so this is page 4 itself. It is loaded afresh at question 16 with its
    // figure, but the two points stay.
    h.click("Wid4.Label11(3)");
    EXPECT_EQ(h.activeForm(), "Wid4");
    EXPECT_TRUE(h.visible("Wid4.Image1(0)"));
    EXPECT_TRUE(h.visible("Wid4.Image5(0)"));
    EXPECT_EQ(h.caption("Wid4.Label9"), " 2 von 2");
    h.menu("Wid4.mnuWo");
    h.click("Wid4.Label11(6)");
    EXPECT_EQ(h.activeForm(), "Wid7");
}

TEST(NurboFirstPage, ExplanationForTenSecondsThenTheHintForTen) {
    Harness h = support::nurbo();
    openWid1(h);
    EXPECT_TRUE(h.visible("Wid1.Image4"));
    EXPECT_TRUE(h.checked("Wid1.mnuSteuer"));
    h.advance(10000);
    EXPECT_FALSE(h.visible("Wid1.Image4"));
    EXPECT_FALSE(h.checked("Wid1.mnuSteuer"));
    // The hint takes the explanation's place at the same moment and has its own ten seconds.
    EXPECT_TRUE(h.visible("Wid1.Label12"));
    h.advance(10000);
    EXPECT_FALSE(h.visible("Wid1.Label12"));
    Harness two = support::nurbo();
    openWid(two, 2);
    EXPECT_FALSE(two.visible("Wid2.Image4"));
    EXPECT_FALSE(two.checked("Wid2.mnuSteuer"));
    // The hint does not exist on page 2 at all, which is more than being hidden.
    EXPECT_EQ(two.program().existingForm("Wid2")->findLoaded("Label12"), nullptr);
}

TEST(NurboFactWindows, EachOpensOnceTwoAtATimeAndClosingLeavesTheQuestionAsItWas) {
    Harness h = support::nurbo();
    openWid1(h);
    h.advance(2000);
    h.type("Wid1.Text1", "a");
    // The start of the reading time is kept for comparison at the end: looking something up must
    // not restart it.
    const qint64 start = support::questionPage(h, 1).StartZeit;
    const struct {
        const char* item;
        const char* window;
    } items[] = {{"mnuOhm", "OhmWid"},
                 {"mnuSchalt", "Schalt"},
                 {"mnuRei", "Rei1"},
                 {"mnuPar", "Par1"},
                 {"mnuVer", "Ver1"}};
    for (const auto& it : items) {
        SCOPED_TRACE(it.window);
        h.menu(QString("Wid1.") + it.item);
        EXPECT_EQ(h.activeForm(), it.window);
        EXPECT_EQ(h.program().existingForm(it.window)->caption(), "Der elektrische Widerstand");
        h.click(QString(it.window) + ".Command1");
        EXPECT_FALSE(h.isLoaded(it.window));
        EXPECT_EQ(h.activeForm(), "Wid1");
    }
    h.menu("Wid1.mnuRei");
    EXPECT_EQ(h.caption("Rei1.Label1"), "Der unverzweigte Stromkreis (Reihenschaltung)");
    h.menu("Wid1.mnuPar");
    // `Rei1` is already open behind `Par1`. Choosing it again brings it to the front without a
    // second copy, so a single click closes it for good.
    h.menu("Wid1.mnuRei");
    EXPECT_EQ(h.activeForm(), "Rei1");
    EXPECT_TRUE(h.isLoaded("Par1"));
    h.click("Rei1.Command1");
    EXPECT_TRUE(h.isLoaded("Par1"));
    h.click("Par1.Command1");
    EXPECT_EQ(h.activeForm(), "Wid1");
    EXPECT_EQ(h.text("Wid1.Text1"), "A");
    EXPECT_TRUE(h.visible("Wid1.Image3(0)"));
    EXPECT_TRUE(h.visible("Wid1.Image1(0)"));
    EXPECT_EQ(h.caption("Wid1.Label9"), " 0 von 1");
    // The typed letter, its remark, the points and the start of the reading time have all
    // outlasted the side windows.
    EXPECT_EQ(support::questionPage(h, 1).StartZeit, start);
}

TEST(NurboFactWindows, TheItemOfPageSixReadsOtherwise) {
    Harness h = support::nurbo();
    openWid(h, 6);
    // The caption is compared with its `&`, which marks the access key of the menu item.
    EXPECT_EQ(h.menuItem("Wid6.mnuOhm").caption(), "&Ohmsches Gesetz und Widerstandsgesetz");
    Harness four = support::nurbo();
    openWid(four, 4);
    EXPECT_EQ(four.menuItem("Wid4.mnuOhm").caption(), "&Ohmsches Gesetz, Widerstandsgesetz");
}

} // namespace
