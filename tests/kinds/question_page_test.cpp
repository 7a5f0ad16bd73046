// The question page kind on the made-up course, with each course option.
#include "question_course.h"

#include "kinds/question_page.h"

#include <gtest/gtest.h>

using support::Harness;
using support::QuestionVariant;

namespace {

// Goes through the control centre and returns with question 1 just shown. No time is advanced
// afterwards, so an answer typed at once is too fast.
void openFrage1(Harness& h) {
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
}

// Answers after the reading time.
void answer(Harness& h, const QString& page, const QString& text) {
    // 6 s lie past the 5 s that each question key of this course asks for, which keeps the lock
    // for fast answers out of tests that are not about it.
    h.advance(6000);
    h.type(page + ".Text1", text);
}

// Pastes a whole text into the answer box at once.
void paste(Harness& h, const QString& box, const QString& text) {
    // Key by key, "AB" would already be judged at its A. Handing over the whole text makes the
    // page judge it as one entry.
    static_cast<forms::TextBox&>(h.control(box)).learnerEdited(text);
}

// Asks whether the control was created at all, not whether it is visible. The form must already be
// open, because the result of `existingForm` is used unchecked.
bool exists(Harness& h, const QString& form, const QString& control, int index) {
    return h.program().existingForm(form)->findLoaded(control, index) != nullptr;
}

TEST(QuestionPageKind, OpensAtItsFirstQuestionWithBothAnswerButtonsLocked) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    ASSERT_EQ(h.activeForm(), "Frage1");
    EXPECT_EQ(h.caption("Frage1.Label9"), " 0 von 0");
    EXPECT_TRUE(h.visible("Frage1.Image1(0)"));
    EXPECT_TRUE(h.visible("Frage1.Image2(0)"));
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(h.visible(QString("Frage1.Image1(%1)").arg(i)));
        EXPECT_FALSE(h.visible(QString("Frage1.Image2(%1)").arg(i)));
    }
    // A right letter unlocks `Command1`, which goes on; a wrong one unlocks `Command5`, the retry.
    // Before the first answer there is nothing to go on from or to repeat.
    EXPECT_FALSE(h.enabled("Frage1.Command1"));
    EXPECT_FALSE(h.enabled("Frage1.Command5"));
    EXPECT_EQ(h.focus(), "Frage1.Text1");
    // The reference set gives no background colour, so this is the default of the options.
    EXPECT_EQ(h.program().existingForm("Frage1")->backColor(), 0x00808000u);
}

TEST(QuestionPageKind, InvalidEntriesShowTheLastRemarkOfThePageAndEmptyTheBox) {
    struct Case {
        const char* page;
        int notice;
    };
    // The notice is the `lastRemark` of each page's row: 5 on page 1, 3 on page 2.
    for (const Case c : {Case{"Frage1", 5}, Case{"Frage2", 3}}) {
        SCOPED_TRACE(c.page);
        Harness h = support::tulmoQuestions(QuestionVariant::Reference);
        openFrage1(h);
        // `Command4` turns the page without an answer, so the points are still at zero on page 2.
        if (QLatin1String(c.page) == QLatin1String("Frage2")) h.click("Frage1.Command4");
        const QString page = c.page;
        const QString notice = QString("%1.Image3(%2)").arg(page).arg(c.notice);
        for (const char* typed : {"x", "AB", "a ", " b"}) {
            paste(h, page + ".Text1", typed);
            EXPECT_TRUE(h.visible(notice)) << typed;
            EXPECT_EQ(h.text(page + ".Text1"), "");
        }
        // Enter alone is an entry too: it gets the notice and leaves no line break in the box.
        h.keys(page + ".Text1", "\n");
        EXPECT_TRUE(h.visible(notice));
        EXPECT_EQ(h.text(page + ".Text1"), "");
        // An invalid entry is not an answer: the count stays at 0 and the retry stays locked.
        EXPECT_EQ(h.vars().SeitenAnz, 0);
        EXPECT_FALSE(h.enabled(page + ".Command5"));
        // The letter b is right on page 1 and wrong on page 2. Either way it counts as one answer,
        // takes the notice away and stands in the box as a capital.
        answer(h, page, "b");
        EXPECT_FALSE(h.visible(notice));
        EXPECT_EQ(h.text(page + ".Text1"), "B");
        EXPECT_EQ(h.vars().SeitenAnz, 1);
    }
}

TEST(QuestionPageKind, SeveralRightLettersEachShowTheirRemarkAndRightLettersTheirExtras) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    answer(h, "Frage1", "b");
    h.click("Frage1.Command1");
    // Question 2: the right letter hides the button explanation and its tick.
    ASSERT_TRUE(h.visible("Frage1.Image4"));
    // A is the letter marked `hidesExplanation`; the tick in the menu has to go together with the
    // picture.
    answer(h, "Frage1", "a");
    EXPECT_TRUE(h.visible("Frage1.Image3(1)"));
    EXPECT_FALSE(h.visible("Frage1.Image4"));
    EXPECT_FALSE(h.checked("Frage1.mnuSteuer"));
    h.click("Frage1.Command1");
    // Question 3: B is right with a remark of its own; A is right too and brings a figure.
    answer(h, "Frage1", "B");
    EXPECT_TRUE(h.visible("Frage1.Image3(4)"));
    // `Image3(20)` is the wrong-answer sign, which a right letter leaves hidden.
    EXPECT_FALSE(h.visible("Frage1.Image3(20)"));
    EXPECT_FALSE(h.visible("Frage1.Image5(1)"));
    EXPECT_EQ(h.caption("Frage1.Label9"), " 3 von 3");
    // An answered question takes no second letter, so the other right letter of question 3 needs a
    // fresh program led to the same place.
    Harness h2 = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h2);
    for (const char* letter : {"b", "a"}) {
        answer(h2, "Frage1", letter);
        h2.click("Frage1.Command1");
    }
    answer(h2, "Frage1", "a");
    EXPECT_TRUE(h2.visible("Frage1.Image3(1)"));
    EXPECT_TRUE(h2.visible("Frage1.Image5(1)"));
    // Figure 0 is not in the letter's `shows` list; it was up before the answer, and A only adds
    // figure 1 to it.
    EXPECT_TRUE(h2.visible("Frage1.Image5(0)"));
    // Leaving question 3 hides both figures; the retry would leave them.
    h2.click("Frage1.Command1");
    // The hiding comes from the row's `figureChanges` entry for question index 2, not from the
    // letter that was chosen.
    EXPECT_FALSE(h2.visible("Frage1.Image5(0)"));
    EXPECT_FALSE(h2.visible("Frage1.Image5(1)"));
    EXPECT_TRUE(h2.visible("Frage1.Image1(3)"));
    EXPECT_FALSE(h2.visible("Frage1.Image1(2)"));
}

// The button explanation lies in front of the remarks: shown from the start or switched on over a
// shown remark, it stays or shows at once, and the menu switches it alone, whatever is under it.
TEST(QuestionPageKind, TheButtonExplanationStandsInFrontOfAShownRemark) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    ASSERT_TRUE(h.visible("Frage1.Image4"));
    // The explanation is still up from the start of the page, so the remark now appears underneath
    // it.
    answer(h, "Frage1", "a"); // wrong
    EXPECT_TRUE(h.shown("Frage1.Image3(0)"));
    EXPECT_TRUE(h.shown("Frage1.Image4"));
    EXPECT_TRUE(h.inFront("Frage1.Image4", "Frage1.Image3(0)"));

    h.click("Frage1.Command5");
    h.click("Frage1.Command4");
    ASSERT_EQ(h.activeForm(), "Frage2");
    // Only page 1's row is marked `firstPage`; page 2 opens with the explanation hidden, so here
    // the menu has to bring it up over a remark that is already shown.
    EXPECT_FALSE(h.visible("Frage2.Image4"));
    answer(h, "Frage2", "b"); // wrong
    h.menu("Frage2.mnuSteuer");
    EXPECT_TRUE(h.checked("Frage2.mnuSteuer"));
    EXPECT_TRUE(h.shown("Frage2.Image4"));
    EXPECT_TRUE(h.shown("Frage2.Image3(1)"));
    h.menu("Frage2.mnuSteuer");
    EXPECT_FALSE(h.visible("Frage2.Image4"));
    EXPECT_TRUE(h.shown("Frage2.Image3(1)"));
}

// While an answer stands in the box, a click there passes the focus on: to the retry after the
// wrong A, to `Command1` after the right B. After the retry the box is empty and keeps the focus.
TEST(QuestionPageKind, ClickIntoTheBoxAfterAnAnswerGoesToTheUnlockedButton) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    answer(h, "Frage1", "a");
    h.click("Frage1.Text1");
    EXPECT_EQ(h.focus(), "Frage1.Command5");
    h.click("Frage1.Command5");
    h.click("Frage1.Text1");
    EXPECT_EQ(h.focus(), "Frage1.Text1");
    // Typed without waiting, which does not matter here: the lock for fast answers concerns
    // `Command2` to `Command4`, so `Command1` can take the focus in any case.
    h.type("Frage1.Text1", "b");
    h.click("Frage1.Text1");
    EXPECT_EQ(h.focus(), "Frage1.Command1");
}

TEST(QuestionPageKind, AFastAnswerIsJudgedAndLocksTheNavigationForFiveSeconds) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    // 4 s of the 5 s in question 1's key: too fast, yet the answer is judged and counted as usual.
    // Only the buttons that leave the page are locked, so the learner can still go on to the next
    // question.
    h.advance(4000);
    h.type("Frage1.Text1", "b");
    EXPECT_TRUE(h.visible("Frage1.Label8"));
    EXPECT_EQ(h.caption("Frage1.Label9"), " 1 von 1");
    EXPECT_TRUE(h.enabled("Frage1.Command1"));
    for (const char* b : {"Frage1.Command2", "Frage1.Command3", "Frage1.Command4"})
        EXPECT_FALSE(h.enabled(b)) << b;
    // `Command3` has a colour of its own, which the lock replaces and the timer must put back
    // along with the enabled state.
    EXPECT_EQ(h.backColor("Frage1.Command3"), 0x8000000Fu);
    // The two steps pin the end of the lock to exactly 5000 ms.
    h.advance(4999);
    EXPECT_TRUE(h.visible("Frage1.Label8"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Frage1.Label8"));
    for (const char* b : {"Frage1.Command2", "Frage1.Command3", "Frage1.Command4"})
        EXPECT_TRUE(h.enabled(b)) << b;
    EXPECT_EQ(h.backColor("Frage1.Command3"), 0x00E0E0E0u);
}

TEST(QuestionPageKind, PointsRunOnOverThePagesAndTheControlCentreResetsThem) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    // The wrong A gives 0 of 1, and the right A on page 2 makes it 1 of 2. Turning back to page 1
    // changes nothing, and only the control centre sets both numbers to 0.
    answer(h, "Frage1", "a");
    h.click("Frage1.Command4");
    ASSERT_EQ(h.activeForm(), "Frage2");
    // A page is unloaded when it is left, so the points cannot live in it; they are kept in the
    // program's variables `SeitenAnz` (answers) and `SeitenPkt` (right ones).
    EXPECT_FALSE(h.isLoaded("Frage1"));
    EXPECT_EQ(h.caption("Frage2.Label9"), " 0 von 1");
    answer(h, "Frage2", "A");
    EXPECT_EQ(h.caption("Frage2.Label9"), " 1 von 2");
    h.click("Frage2.Command2");
    EXPECT_EQ(h.caption("Frage1.Label9"), " 1 von 2");
    h.click("Frage1.Command2");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_EQ(h.vars().SeitenAnz, 0);
    EXPECT_EQ(h.vars().SeitenPkt, 0);
}

TEST(QuestionPageKind, FiveRightAnswersLeadToTheNextPage) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    // These are the right letters of page 1's row in the order of its questions. The fifth click
    // on `Command1` finds no further question and opens the next page instead.
    for (const char* letter : {"B", "A", "B", "A", "C"}) {
        answer(h, "Frage1", letter);
        h.click("Frage1.Command1");
    }
    EXPECT_EQ(h.activeForm(), "Frage2");
    EXPECT_FALSE(h.isLoaded("Frage1"));
    EXPECT_EQ(h.caption("Frage2.Label9"), " 5 von 5");
}

TEST(QuestionPageKind, PageListRowOfThePageItselfReloadsItWithThePointsKept) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    answer(h, "Frage1", "b");
    h.click("Frage1.Command1");
    h.menu("Frage1.mnuWo");
    EXPECT_TRUE(h.visible("Frage1.Frame2"));
    EXPECT_TRUE(h.visible("Frage1.Shape6"));
    // Row 0 is the page that is already open. Choosing it loads the page anew, so it is back at
    // question 1 although question 2 was showing, while the points stay in the program's
    // variables. With the `Later` options page 1's Load would reset them.
    h.click("Frage1.Label11(0)");
    EXPECT_EQ(h.activeForm(), "Frage1");
    EXPECT_TRUE(h.visible("Frage1.Image1(0)"));
    EXPECT_FALSE(h.visible("Frage1.Image1(1)"));
    EXPECT_EQ(h.caption("Frage1.Label9"), " 1 von 1");
    h.menu("Frage1.mnuWo");
    h.click("Frage1.Label11(1)");
    EXPECT_EQ(h.activeForm(), "Frage2");
}

TEST(QuestionPageKind, StayingInTheQuitFrameOrClosingTheListFocusesOnlyAnEmptyBox) {
    Harness h = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(h);
    h.click("Frage1.Command3");
    h.click("Frage1.Command12");
    EXPECT_FALSE(h.visible("Frage1.Frame10"));
    EXPECT_EQ(h.focus(), "Frage1.Text1");
    // The box is now filled, so closing the frame must not put the focus into it. The reference
    // options do not move it to `Command3` either, unlike `Later`.
    answer(h, "Frage1", "b");
    h.click("Frage1.Command3");
    h.click("Frage1.Command12");
    EXPECT_NE(h.focus(), "Frage1.Text1");
    EXPECT_NE(h.focus(), "Frage1.Command3");
}

TEST(QuestionPageKind, TheLawsMenuIsASubmenuOneCommandOrNone) {
    {
        Harness h = support::tulmoQuestions(QuestionVariant::Reference);
        openFrage1(h);
        h.menu("Frage1.mnuOhm");
        EXPECT_EQ(h.activeForm(), "Autor");
        // The law window opens over the page, which stays loaded, so its menu can be used again
        // for the second law.
        EXPECT_TRUE(h.isLoaded("Frage1"));
        h.menu("Frage1.mnuRei");
        EXPECT_EQ(h.activeForm(), "Voraus");
    }
    {
        Harness h = support::tulmoQuestions(QuestionVariant::Later);
        openFrage1(h);
        h.menu("Frage1.mnuGesetze");
        EXPECT_EQ(h.activeForm(), "Voraus");
    }
    {
        Harness h = support::tulmoQuestions(QuestionVariant::NoLaws);
        openFrage1(h);
        EXPECT_EQ(h.program().existingForm("Frage1")->menu("mnuGesetze"), nullptr);
        // Only the laws are missing; the page list's menu is still there.
        EXPECT_NE(h.program().existingForm("Frage1")->menu("mnuWo"), nullptr);
    }
}

TEST(QuestionPageLater, AnInvalidEntryOnlyEmptiesTheBoxAndAWrongLetterShowsNoSign) {
    Harness h = support::tulmoQuestions(QuestionVariant::Later);
    openFrage1(h);
    h.type("Frage1.Text1", "x");
    EXPECT_EQ(h.text("Frage1.Text1"), "");
    EXPECT_FALSE(h.visible("Frage1.Image3(5)"));
    answer(h, "Frage1", "a");
    EXPECT_TRUE(h.visible("Frage1.Image3(0)"));
    // Without `wrongSign` the sign is not even created, so its existence is checked instead of its
    // visibility.
    EXPECT_FALSE(exists(h, "Frage1", "Image3", 20));
    EXPECT_TRUE(h.enabled("Frage1.Command5"));
    h.click("Frage1.Command5");
    EXPECT_FALSE(h.visible("Frage1.Image3(0)"));
    // The retry takes the remark away but not the attempt: the wrong answer still counts, 0 of 1.
    EXPECT_EQ(h.caption("Frage1.Label9"), " 0 von 1");
}

TEST(QuestionPageLater, PageOnesLoadResetsThePointsAndTheControlCentreDoesNot) {
    Harness h = support::tulmoQuestions(QuestionVariant::Later);
    openFrage1(h);
    answer(h, "Frage1", "b");
    h.click("Frage1.Command4");
    answer(h, "Frage2", "a");
    EXPECT_EQ(h.caption("Frage2.Label9"), " 2 von 2");
    h.click("Frage2.Command2");
    // Going back loads page 1 anew, and that drops the 2 of 2 to 0 of 0. The same step with the
    // reference options keeps the points.
    EXPECT_EQ(h.caption("Frage1.Label9"), " 0 von 0");
    answer(h, "Frage1", "b");
    h.click("Frage1.Command2");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    // The one answer given since that Load survives the way to the control centre, where the
    // reference course would show 0.
    EXPECT_EQ(h.vars().SeitenAnz, 1);
}

TEST(QuestionPageLater, ClosingTheQuitFrameOrTheListFocusesTheButtons) {
    Harness h = support::tulmoQuestions(QuestionVariant::Later);
    openFrage1(h);
    answer(h, "Frage1", "b");
    h.click("Frage1.Command3");
    h.click("Frage1.Command12");
    // After the quit frame the focus goes to `Command3`, the button that opened it, and not to the
    // unlocked `Command1`.
    EXPECT_EQ(h.focus(), "Frage1.Command3");
    h.menu("Frage1.mnuWo");
    h.click("Frage1.Command6");
    EXPECT_FALSE(h.visible("Frage1.Frame2"));
    // After the page list it is the unlocked answer button: `Command1` here, since B is right in
    // question 1, and `Command5` below, since B is wrong in question 2.
    EXPECT_EQ(h.focus(), "Frage1.Command1");
    h.click("Frage1.Command1");
    answer(h, "Frage1", "b");
    h.menu("Frage1.mnuWo");
    h.click("Frage1.Command6");
    EXPECT_EQ(h.focus(), "Frage1.Command5");
    // An empty box takes the focus.
    h.click("Frage1.Command5");
    h.menu("Frage1.mnuWo");
    h.click("Frage1.Command6");
    EXPECT_EQ(h.focus(), "Frage1.Text1");
}

TEST(QuestionPageLater, DuringTheLockClosingTheListStillFocusesTheUnlockedButton) {
    Harness h = support::tulmoQuestions(QuestionVariant::Later);
    openFrage1(h);
    h.type("Frage1.Text1", "b"); // at once: too fast
    // The lock has disabled `Command3`, but `Command1` was unlocked by the right answer and stays
    // able to take the focus.
    ASSERT_FALSE(h.enabled("Frage1.Command3"));
    h.menu("Frage1.mnuWo");
    h.click("Frage1.Command6");
    EXPECT_EQ(h.focus(), "Frage1.Command1");
}

TEST(QuestionPageLater, TheLayoutValuesOfTheCourseApply) {
    Harness h = support::tulmoQuestions(QuestionVariant::Later);
    openFrage1(h);
    auto* page = h.program().existingForm("Frage1");
    EXPECT_EQ(page->backColor(), 0x00C08080u);
    EXPECT_EQ(page->clientHeight(), 8175);
    // `Command5` gets its top from `retryPlace`, the other three from `buttonTop`; the row lines
    // up only because the course gives both the value 7200.
    for (const char* b : {"Command1", "Command3", "Command4", "Command5"})
        EXPECT_EQ(h.control(QString("Frage1.") + b).rect().top, 7200) << b;
}

TEST(QuestionPageLater, TheCoursesPlacesColoursAndOwnPageHeight) {
    Harness h = support::tulmoQuestions(QuestionVariant::Later);
    openFrage1(h);
    // Returning the rectangle as an array lets one comparison cover all four numbers and print
    // them when it fails.
    auto place = [&](const char* control) {
        const forms::Rect r = h.control(QString("Frage1.") + control).rect();
        return std::array<int, 4>{r.left, r.top, r.width, r.height};
    };
    EXPECT_EQ(place("Command5"), (std::array<int, 4>{7560, 7200, 735, 375}));
    // The course sets only the top of the points label; left, width and height are the defaults of
    // the kind.
    EXPECT_EQ(place("Label9"), (std::array<int, 4>{240, 7200, 1335, 300}));
    EXPECT_EQ(place("Label6"), (std::array<int, 4>{240, 6840, 1095, 375}));
    // `Label8` and the shape behind it take the same `tooFast` rectangle, so text and frame stay
    // together.
    EXPECT_EQ(place("Label8"), (std::array<int, 4>{1680, 5400, 7335, 1695}));
    EXPECT_EQ(place("Shape3"), (std::array<int, 4>{1680, 5400, 7335, 1695}));
    // `questionTitleIndex` 0 makes the title an element of a control array, to be addressed as
    // `Label2(0)`; without it the title is the plain `Label2`, as the reference page shows at the
    // end.
    EXPECT_EQ(place("Label2(0)"), (std::array<int, 4>{360, 960, 1095, 495}));
    EXPECT_EQ(h.caption("Frage1.Label2(0)"), "Frage:");
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Frage1.Shape1")).fillColor, 0x00404000u);
    // The course sets a colour for `Shape1` only, so `Shape2` shows the default.
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Frage1.Shape2")).fillColor, 0x00A0C0C0u);
    h.click("Frage1.Command4");
    ASSERT_EQ(h.activeForm(), "Frage2");
    // Page 2's row has a height of its own, 8310, which wins over the 8175 of the set.
    EXPECT_EQ(h.program().existingForm("Frage2")->clientHeight(), 8310);
    // The reference pages keep theirs.
    Harness ref = support::tulmoQuestions(QuestionVariant::Reference);
    openFrage1(ref);
    EXPECT_EQ(ref.control("Frage1.Command5").rect().left, 7440);
    EXPECT_EQ(ref.program().existingForm("Frage1")->findLoaded("Label2", 0), nullptr);
    EXPECT_NE(ref.program().existingForm("Frage1")->findLoaded("Label2"), nullptr);
}

} // namespace
