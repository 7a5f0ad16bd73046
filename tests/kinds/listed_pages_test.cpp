#include "kinds/exercise_page_row.h"
#include "listed_course.h"

#include <gtest/gtest.h>

using support::Harness;
using support::startNebelAt;

namespace {

// Which remark an option shows is the row's, decided without a window.
TEST(ExercisePageRow, RemarkOfAnOption) {
    kinds::ExercisePageRow row{.page = 9, .title = "", .captionBlanks = 0, .prev = "", .next = ""};
    row.tasks = {{{{"a", 2}, {"b", 0}, {"c", 2}}}, {{{"d", 1}, {"e", 3}, {"f", 3}, {"g", 4}, {"h", 1}}}};
    struct Case {
        int task, option, remark;
    };
    for (const Case& c : {Case{0, 0, 2}, Case{0, 1, 0}, Case{0, 2, 2}, Case{1, 1, 3}, Case{1, 4, 1},
                          // Options and tasks the page does not have show nothing.
                          Case{0, 3, -1}, Case{1, 5, -1}, Case{2, 0, -1}, Case{-1, 0, -1}, Case{0, -1, -1}})
        EXPECT_EQ(kinds::remarkFor(row, c.task, c.option), c.remark) << c.task << " " << c.option;
    EXPECT_FALSE(kinds::answerEnablesRestart(0));
    EXPECT_TRUE(kinds::answerEnablesRestart(1));
    EXPECT_FALSE(kinds::answerEnablesRestart(2));
}

// The page list: rows by their own indexes, a row of two lines, the marker beside the page's
// row; a row unloads the page and then shows its target, the page's own row reloads it.
TEST(PageList, RowsOpenTheirPagesAndTheOwnRowReloads) {
    Harness h = support::nebel();
    startNebelAt(h, 3);
    h.click("Nebel3.Option1(1)");
    h.menu("Nebel3.mnuWo");
    EXPECT_TRUE(h.shown("Nebel3.Frame2"));
    EXPECT_TRUE(h.visible("Nebel3.Shape4"));
    EXPECT_EQ(h.caption("Nebel3.Frame2"), "Wo bin ich?");
    EXPECT_EQ(h.control("Nebel3.Label2(3)").rect().top, 360 + 3 * 240);
    EXPECT_EQ(h.control("Nebel3.Label2(3)").rect().height, 285 + 240);
    EXPECT_EQ(h.control("Nebel3.Label2(5)").rect().top, 360 + 5 * 240);
    EXPECT_EQ(h.control("Nebel3.Label2(6)").rect().top, 2040) << "a row with its own top";
    EXPECT_EQ(h.program().form("Nebel3").find("Label2", 2), nullptr);
    EXPECT_EQ(h.control("Nebel3.Shape5").rect().top, 360 + 3 * 240 + 10);
    h.click("Nebel3.Label2(3)");
    EXPECT_EQ(h.activeForm(), "Nebel3");
    EXPECT_FALSE(h.visible("Nebel3.Frame2"));
    EXPECT_FALSE(h.visible("Nebel3.Image2(0)"));
    EXPECT_TRUE(h.enabled("Nebel3.Option1(1)"));

    h.menu("Nebel3.mnuWo");
    h.click("Nebel3.Command6");
    EXPECT_FALSE(h.visible("Nebel3.Frame2"));
    EXPECT_FALSE(h.visible("Nebel3.Shape4"));
    h.menu("Nebel3.mnuWo");
    h.click("Nebel3.Label2(5)");
    EXPECT_EQ(h.loadedForms(), QStringList{"Nebel4"});
    EXPECT_EQ(h.control("Nebel4.Shape5").rect().top, 360 + 5 * 240 + 10);
}

// An option locks its task and shows its remark; the next-task button moves on and, after the
// last task, to the next page.
TEST(ExercisePage, AnswerLocksTheTaskAndTheNextButtonMovesOn) {
    Harness h = support::nebel();
    startNebelAt(h, 4);
    EXPECT_EQ(h.caption("Nebel4"), "Nebelkunde - Mehr Nebel" + QString(20, ' ') + "Seite 4");
    EXPECT_EQ(h.menuItem("Nebel4.mnuAutor").caption(), "A&utor und Version ");
    // A page with lower answer frames: each backdrop still stands 120 around its frame.
    EXPECT_EQ(h.control("Nebel4.Frame1(1)").rect().height, 2535);
    EXPECT_EQ(h.control("Nebel4.Shape1(1)").rect().top, 1680);
    EXPECT_EQ(h.control("Nebel4.Shape1(1)").rect().height, 2775);
    h.click("Nebel4.Option1(2)");
    EXPECT_TRUE(h.visible("Nebel4.Image2(1)"));
    EXPECT_TRUE(h.visible("Nebel4.Shape2(1)"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(h.enabled(QString("Nebel4.Option1(%1)").arg(i)));
    EXPECT_EQ(h.focus(), "Nebel4.Command1");
    EXPECT_FALSE(h.enabled("Nebel4.Command5"));
    h.click("Nebel4.Command1");
    EXPECT_FALSE(h.visible("Nebel4.Image2(1)"));
    EXPECT_TRUE(h.visible("Nebel4.Image1(1)"));
    EXPECT_FALSE(h.visible("Nebel4.Image1(0)"));
    h.click("Nebel4.Option2(1)");
    EXPECT_TRUE(h.enabled("Nebel4.Command5"));
    EXPECT_EQ(h.backColor("Nebel4.Command5"), 0x00E0E0E0u);
    // The explanation of this page is `Image4`.
    h.menu("Nebel4.mnuSteuer");
    EXPECT_TRUE(h.visible("Nebel4.Image4"));
    h.click("Nebel4.Command1");
    EXPECT_EQ(h.activeForm(), "Nebel50");
    EXPECT_FALSE(h.isLoaded("Nebel4"));
}

// Answers as pictures: a click on a choice picture chooses its option. Unlocked pictures go on
// answering after the answer; locked ones are disabled and covered by it.
TEST(ExercisePage, ChoicePicturesAnswerAndAreCoveredWhereTheAnswerLocksThem) {
    Harness h = support::nebel();
    startNebelAt(h, 3, 1);
    EXPECT_EQ(h.control("Nebel3.Option2(1)").rect().left, 120);
    EXPECT_EQ(h.control("Nebel3.Option2(1)").rect().top, 1440);
    h.click("Nebel3.Image5(1)");
    EXPECT_TRUE(h.visible("Nebel3.Image2(4)"));
    EXPECT_FALSE(h.enabled("Nebel3.Option2(1)"));
    EXPECT_FALSE(static_cast<forms::OptionButton&>(h.control("Nebel3.Option2(1)")).value());
    h.click("Nebel3.Image5(0)");
    EXPECT_TRUE(h.visible("Nebel3.Image2(3)"));
    EXPECT_TRUE(h.visible("Nebel3.Image2(4)"));
    h.click("Nebel3.Command1");

    EXPECT_FALSE(h.visible("Nebel3.Image11(2)"));
    h.click("Nebel3.Image6(1)");
    EXPECT_TRUE(h.visible("Nebel3.Image2(5)"));
    EXPECT_TRUE(h.visible("Nebel3.Image11(2)"));
    EXPECT_FALSE(h.enabled("Nebel3.Image6(0)"));
    EXPECT_FALSE(h.enabled("Nebel3.Image6(1)"));
}

// The help hint of a course's first exercise page comes after its time and stays.
TEST(ExercisePage, HelpHintComesAfterItsTime) {
    Harness h = support::nebel();
    startNebelAt(h, 3);
    h.advance(3999);
    EXPECT_FALSE(h.visible("Nebel3.Label4"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Nebel3.Label4"));
    EXPECT_EQ(h.caption("Nebel3.Label4"), "Hilfe gibt es hier.");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(h.visible(QString("Nebel3.Line1(%1)").arg(i)));
    EXPECT_EQ(h.program().form("Nebel3").find("Line1", 3), nullptr);
    EXPECT_EQ(h.vars().Zaehler, 3);
}

// The resume puts the stored task on screen; a position the page has not opens its first task.
// The quit frame stores the first task shown.
TEST(ExercisePage, ResumeAtATaskAndTheQuitFrameStoresIt) {
    struct Case {
        int position;
        int shown;
    };
    for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{3, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.position);
        Harness h = support::nebel();
        startNebelAt(h, 3, c.position);
        for (int t = 0; t < 3; ++t) {
            EXPECT_EQ(h.visible(QString("Nebel3.Image1(%1)").arg(t)), t == c.shown);
            EXPECT_EQ(h.visible(QString("Nebel3.Frame1(%1)").arg(t)), t == c.shown);
            EXPECT_EQ(h.visible(QString("Nebel3.Shape1(%1)").arg(t)), t == c.shown);
        }
        EXPECT_FALSE(h.enabled("Nebel3.Command1"));
        h.click("Nebel3.Command3");
        h.click("Nebel3.Command11");
        EXPECT_EQ(h.fileBytes("StartNebel.txt"), support::startFileBytes("3", {c.shown}));
    }
    Harness h = support::nebel();
    startNebelAt(h, 3, 1);
    h.click("Nebel3.Command3");
    h.click("Nebel3.Command10");
    EXPECT_EQ(h.fileBytes("StartNebel.txt"), support::startFileBytes("50", {0}));
}

// The info page: the first page's explanation and timers, the greyed item of its own picture,
// the page's `AufgNr` in the start file, and a picture window of the unit-conversion style.
TEST(InfoPage, FirstPageTimersMenusAndPictureWindow) {
    Harness h = support::nebel();
    startNebelAt(h, 1);
    EXPECT_EQ(h.program().form("Nebel1").backColor(), 0x00FF0000u);
    EXPECT_TRUE(h.visible("Nebel1.Image2"));
    EXPECT_EQ(h.control("Nebel1.Image2").rect().width, 2520) << "the usual place";
    EXPECT_TRUE(h.checked("Nebel1.mnuSteuer"));
    EXPECT_FALSE(h.menuItem("Nebel1.mnuBild").enabled());
    EXPECT_TRUE(h.menuItem("Nebel1.mnuBild2").enabled());
    h.advance(10000);
    EXPECT_FALSE(h.visible("Nebel1.Image2"));
    EXPECT_TRUE(h.visible("Nebel1.Label8"));
    h.advance(10000);
    EXPECT_FALSE(h.visible("Nebel1.Label8"));

    h.menu("Nebel1.mnuBild2");
    EXPECT_EQ(h.activeForm(), "NebelBild");
    EXPECT_EQ(h.caption("NebelBild"), "Nebelkunde - Nebelarten");
    EXPECT_EQ(h.program().form("NebelBild").backColor(), 0x00FF0000u);
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("NebelBild.Shape1")).borderColor, 0x00FFFFFFu);
    EXPECT_EQ(h.caption("NebelBild.Command1"), "Zurück zur Aufgabe");
    h.vars().Seite = 0;
    h.click("NebelBild.Command1");
    EXPECT_EQ(h.activeForm(), "Nebel1");
    EXPECT_EQ(h.vars().Seite, 1);

    h.click("Nebel1.Command1");
    EXPECT_EQ(h.loadedForms(), QStringList{"Nebel2"});
    EXPECT_FALSE(h.visible("Nebel2.Image2"));
    EXPECT_EQ(h.control("Nebel2.Image2").rect().width, 2460) << "a page's own place";
    EXPECT_EQ(h.control("Nebel2.Image2").rect().height, 2685);
    EXPECT_FALSE(h.menuItem("Nebel2.mnuBild2").enabled());
    h.vars().AufgNr = 5;
    h.click("Nebel2.Command3");
    h.click("Nebel2.Command11");
    EXPECT_EQ(h.fileBytes("StartNebel.txt"), support::startFileBytes("2", {5}));
}

// The ten-task test with the course's rows as its page list, under its own control names.
TEST(PageList, RowsOfTheTenTaskTest) {
    Harness h = support::nebel();
    startNebelAt(h, 5);
    EXPECT_FALSE(h.visible("Nebel5.Frame2"));
    h.click("Nebel5.Option1(0)");
    h.menu("Nebel5.mnuWo");
    EXPECT_TRUE(h.shown("Nebel5.Frame2"));
    EXPECT_TRUE(h.visible("Nebel5.Shape4"));
    EXPECT_EQ(h.caption("Nebel5.Label20(1)"), "     Sicht");
    EXPECT_EQ(h.caption("Nebel5.Label18"), "(Durch Anklicken einer Zeile kannst du dorthin springen.)");
    EXPECT_EQ(h.program().form("Nebel5").find("Label20", 2), nullptr);
    EXPECT_EQ(h.control("Nebel5.Shape5").rect().top, 1580);
    h.click("Nebel5.Command6");
    EXPECT_FALSE(h.visible("Nebel5.Frame2"));
    EXPECT_FALSE(h.visible("Nebel5.Shape4"));
    h.menu("Nebel5.mnuWo");
    h.click("Nebel5.Label20(3)");
    EXPECT_EQ(h.loadedForms(), QStringList{"Nebel3"});
}

} // namespace
