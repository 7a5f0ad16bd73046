#include "fake_course.h"

#include "kinds/task_page.h"

#include <gtest/gtest.h>

using support::Harness;
using support::startAt;

namespace {

QStringList shownOverlays(Harness& h, const QString& window) {
    QStringList out;
    for (const auto& c : h.program().form(window).controls()) {
        const QString n = c->name();
        if ((n.startsWith("Image") || n.startsWith("Shape")) && n != "Image1" && n != "Shape1" &&
            n != "Image7" && c->visible())
            out << c->fullName();
    }
    out.sort();
    return out;
}

// Window name, caption and neighbours follow from the page number.
TEST(TaskPage, NameCaptionAndNeighboursFollowFromThePageNumber) {
    Harness h = support::tulmo();
    startAt(h, 2);
    EXPECT_EQ(h.caption("Wolke_2"), "Wetterkunde" + QString(20, ' ') + "Seite 2");
    h.click("Wolke_2.Command1");
    ASSERT_EQ(h.activeForm(), "Wolke_3");
    EXPECT_FALSE(h.isLoaded("Wolke_2"));
    h.click("Wolke_3.Command1");
    ASSERT_EQ(h.activeForm(), "Wolke_4");
    EXPECT_EQ(h.caption("Wolke_4"), "Wetterkunde" + QString(20, ' ') + "Seite 4");
    // After the last task page comes the final test.
    h.click("Wolke_4.Command1");
    ASSERT_EQ(h.activeForm(), "Wolke_5");
    h.click("Wolke_5.Command2");
    ASSERT_EQ(h.activeForm(), "Wolke_4");
    h.click("Wolke_4.Command2");
    h.click("Wolke_3.Command2");
    ASSERT_EQ(h.activeForm(), "Wolke_2");
    // The first page goes back to the control centre.
    h.click("Wolke_2.Command2");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");

    // A page number of more digits takes as many blanks fewer, so that the captions end alike.
    const kinds::TaskPageSet set{
        .windowPrefix = "Wolke_", .firstPrev = "Steuerzentrum", .captionBlanks = 20, .rows = {}};
    EXPECT_EQ(set.blanksBefore(9), 20);
    EXPECT_EQ(set.blanksBefore(10), 19);
    EXPECT_EQ(set.blanksBefore(100), 18);
}

// One help at a time: each menu item shows its picture over its backdrop and hides what was shown
// before; an item may reveal a second sub-task with its own; "xx" clears the page.
TEST(TaskPage, MenusRevealOneHelpAtATime) {
    Harness h = support::tulmo();
    startAt(h, 2);
    EXPECT_EQ(shownOverlays(h, "Wolke_2"), QStringList());
    h.menu("Wolke_2.mnuTippa");
    EXPECT_EQ(shownOverlays(h, "Wolke_2"), (QStringList{"Image3(0)", "Shape3(0)"}));
    h.menu("Wolke_2.mnuLoea");
    EXPECT_EQ(shownOverlays(h, "Wolke_2"), (QStringList{"Image2(0)", "Shape2(0)"}));
    h.menu("Wolke_2.mnuLoec");
    EXPECT_EQ(shownOverlays(h, "Wolke_2"), (QStringList{"Image2(1)", "Image2(2)", "Shape2(1)", "Shape2(2)"}));
    h.menu("Wolke_2.mnuGes");
    EXPECT_EQ(shownOverlays(h, "Wolke_2"), (QStringList{"Image5", "Shape5"}));
    h.menu("Wolke_2.mnuWo");
    h.vars().AufgNr = 0;
    h.click("Wolke_2.Command4");
    EXPECT_EQ(shownOverlays(h, "Wolke_2"), QStringList());
    EXPECT_FALSE(h.visible("Wolke_2.TreeView1"));
    EXPECT_EQ(h.vars().AufgNr, 3);
    // Captions and backdrop colours of each family.
    EXPECT_EQ(h.menuItem("Wolke_2.mnuLoeb").caption(), "Lösung von Aufgabe &b)");
    EXPECT_EQ(h.menuItem("Wolke_2.mnuTippa").caption(), "Tipp zur Aufgabe &a)");
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Wolke_2.Shape2(0)")).fillColor, 0x00004080u);
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Wolke_2.Shape3(0)")).fillColor, 0x00C0C0C0u);
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Wolke_2.Shape5")).fillColor, 0x00E0E0E0u);
}

// The contents tree and the button explanation come up in front of the page and hide nothing:
// the task picture stays shown under the tree, and the explanation switched on over a worked
// calculation shows at once, in front of it, and goes at once when switched off; "xx" leaves it.
TEST(TaskPage, TreeAndExplanationComeUpInFrontOfWhatIsShown) {
    Harness h = support::tulmo();
    startAt(h, 2);
    h.click("Wolke_2.Command1");
    ASSERT_EQ(h.activeForm(), "Wolke_3");
    h.menu("Wolke_3.mnuWo");
    EXPECT_TRUE(h.shown("Wolke_3.TreeView1"));
    EXPECT_TRUE(h.shown("Wolke_3.Image1"));
    EXPECT_TRUE(h.inFront("Wolke_3.TreeView1", "Wolke_3.Image1"));
    h.click("Wolke_3.Command9");
    EXPECT_FALSE(h.visible("Wolke_3.TreeView1"));
    EXPECT_TRUE(h.shown("Wolke_3.Image1"));

    h.menu("Wolke_3.mnuVorc");
    h.menu("Wolke_3.mnuSteuer");
    EXPECT_TRUE(h.checked("Wolke_3.mnuSteuer"));
    EXPECT_TRUE(h.shown("Wolke_3.Image7"));
    EXPECT_TRUE(h.shown("Wolke_3.Image4(2)"));
    EXPECT_TRUE(h.inFront("Wolke_3.Image7", "Wolke_3.Image4(2)"));
    EXPECT_TRUE(h.inFront("Wolke_3.Image7", "Wolke_3.Shape4(2)"));
    h.click("Wolke_3.Command4");
    EXPECT_FALSE(h.visible("Wolke_3.Image4(2)"));
    EXPECT_TRUE(h.shown("Wolke_3.Image7"));
    h.menu("Wolke_3.mnuVorc");
    h.menu("Wolke_3.mnuSteuer");
    EXPECT_FALSE(h.visible("Wolke_3.Image7"));
    EXPECT_FALSE(h.checked("Wolke_3.mnuSteuer"));
    EXPECT_TRUE(h.shown("Wolke_3.Image4(2)"));
}

// What a page lacks: left out of its menu or shown greyed as the row says; a menu with nothing
// in it is greyed, and may hold placeholder items.
TEST(TaskPage, MissingHelpsAreLeftOutOrGreyed) {
    struct Case {
        int page;
        const char* item;
        bool present;
        bool enabled;
    };
    const Case cases[] = {
        {2, "mnuTippa", true, true},  {2, "mnuTippb", false, false}, {2, "mnuTippc", false, false},
        {2, "mnuVor", true, false},   {2, "mnuVora", true, true},    {2, "mnuVorb", true, true},
        {2, "mnuVorc", false, false}, {2, "mnuGes", true, true},     {3, "mnuTippa", true, false},
        {3, "mnuTippb", true, true},  {3, "mnuVora", true, false},   {3, "mnuVorc", true, true},
        {3, "mnuVor", true, true},    {3, "mnuGes", true, false},    {4, "mnuLoeb", false, false},
        {4, "mnuTipp", true, false},  {4, "mnuVor", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("Wolke_%1.%2").arg(c.page).arg(c.item).toStdString());
        Harness h = support::tulmo();
        startAt(h, c.page);
        forms::Menu* m = h.program().form(QString("Wolke_%1").arg(c.page)).menu(c.item);
        ASSERT_EQ(m != nullptr, c.present);
        if (m) {
            EXPECT_EQ(m->enabled(), c.enabled);
        }
    }
    Harness h = support::tulmo();
    startAt(h, 2);
    // The placeholder items stand in a greyed menu and cannot be chosen.
    EXPECT_EQ(h.menuItem("Wolke_2.mnuVorb").caption(), "Vorrechnen der Aufgabe &b)");
    EXPECT_THROW(h.menu("Wolke_2.mnuVorb"), std::exception);
}

// The reset of a page that is not loaded does nothing; of a loaded one hides what it shows.
TEST(TaskPage, ResetByWindowName) {
    Harness h = support::tulmo();
    startAt(h, 3);
    h.menu("Wolke_3.mnuVorc");
    h.program().run([&] { kinds::TaskPage::resetIfLoaded(h.program(), "Wolke_2"); });
    EXPECT_EQ(shownOverlays(h, "Wolke_3"), (QStringList{"Image4(2)", "Shape4(2)"}));
    EXPECT_FALSE(h.isLoaded("Wolke_2"));
    h.program().run([&] { kinds::TaskPage::resetIfLoaded(h.program(), "Wolke_3"); });
    EXPECT_EQ(shownOverlays(h, "Wolke_3"), QStringList());
}

// Options of single pages: a greyed menu whose pictures are never named, controls hidden for good,
// lines shown with solution a), another tree place and another explanation item.
TEST(TaskPage, OptionsOfSinglePages) {
    Harness h = support::tulmo();
    startAt(h, 4);
    EXPECT_EQ(h.menuItem("Wolke_4.mnuSteuer").caption(), "&Erklärung Steuerbutton");
    EXPECT_EQ(h.control("Wolke_4.TreeView1").rect().left, 240);
    EXPECT_EQ(h.control("Wolke_4.TreeView1").rect().top, 480);
    EXPECT_FALSE(h.menuItem("Wolke_4.mnuVor").enabled());
    EXPECT_TRUE(h.menuItem("Wolke_4.mnuVorb").enabled());
    EXPECT_THROW(h.menu("Wolke_4.mnuVorb"), std::exception);
    for (int k = 0; k <= 3; ++k)
        EXPECT_TRUE(
            static_cast<forms::Image&>(h.control(QString("Wolke_4.Image4(%1)").arg(k))).picture.isEmpty());
    EXPECT_EQ(h.caption("Wolke_4.Command5"), "Nur Zierde");

    h.menu("Wolke_4.mnuLoea");
    EXPECT_EQ(shownOverlays(h, "Wolke_4"), (QStringList{"Image2(0)", "Shape2(0)"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(h.visible(QString("Wolke_4.Line1(%1)").arg(i)));
    for (const char* c : {"Image4(3)", "Shape4(3)", "Command5"})
        h.control(QString("Wolke_4.") + c).setVisible(true);
    h.vars().AufgNr = 0;
    h.click("Wolke_4.Command4");
    EXPECT_EQ(shownOverlays(h, "Wolke_4"), QStringList());
    EXPECT_FALSE(h.visible("Wolke_4.Command5"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(h.visible(QString("Wolke_4.Line1(%1)").arg(i)));
    // The reset counts the lines with the same counter.
    EXPECT_EQ(h.vars().AufgNr, 4);
}

} // namespace
