#include "fake_course.h"

#include <QDir>
#include <gtest/gtest.h>

using support::Harness;
using support::startAt;
using support::startFileBytes;

namespace {

// Opens the second test part as a learner gets there: both typed tasks checked, two seconds.
void openChoicePart(Harness& h) {
    startAt(h, 5);
    h.type("Wolke_5.Text1(0)", "0 °C");
    h.click("Wolke_5.Command6");
    h.type("Wolke_5.Text1(1)", "24 h");
    h.click("Wolke_5.Command6");
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Wolke_5A");
}

// Every page kind has the quit frame: it opens over its backdrop, "Ich möchte nicht beenden"
// closes it again, and the two other buttons store what the page's row says and end the program.
TEST(PageChrome, QuitFrameOfEveryKindStoresWhatThePageSays) {
    struct Case {
        int page;        // start page
        bool choicePart; // go on to the second test part
        const char* window;
        const char* frame;
        const char* backdrop;
        const char* button;
        QByteArray bytes;
    };
    const Case cases[] = {
        {2, false, "Wolke_2", "Frame1", "Shape9", "Command10", startFileBytes("50")},
        {2, false, "Wolke_2", "Frame1", "Shape9", "Command11", startFileBytes("2")},
        // Page 3's row: 0 after 50; the task and the position after the page value.
        {3, false, "Wolke_3", "Frame1", "Shape9", "Command10", startFileBytes("50", {0})},
        {3, false, "Wolke_3", "Frame1", "Shape9", "Command11", startFileBytes("3", {3, 7})},
        {5, false, "Wolke_5", "Frame10", "Shape10", "Command10", startFileBytes("50")},
        {5, false, "Wolke_5", "Frame10", "Shape10", "Command11", startFileBytes("5")},
        {5, true, "Wolke_5A", "Frame10", "Picture10", "Command10", startFileBytes("50", {0})},
        {5, true, "Wolke_5A", "Frame10", "Picture10", "Command11", startFileBytes("5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button);
        Harness h = support::tulmo();
        if (c.choicePart)
            openChoicePart(h);
        else
            startAt(h, c.page);
        ASSERT_EQ(h.activeForm(), c.window);
        const QString w = c.window;
        EXPECT_FALSE(h.visible(w + "." + c.frame));
        EXPECT_FALSE(h.visible(w + "." + c.backdrop));
        h.click(w + ".Command3");
        EXPECT_TRUE(h.shown(w + "." + c.frame));
        EXPECT_TRUE(h.visible(w + "." + c.backdrop));
        EXPECT_EQ(h.caption(w + "." + c.frame), "Wie möchtest du beenden?");
        h.click(w + ".Command12");
        EXPECT_FALSE(h.visible(w + "." + c.frame));
        EXPECT_FALSE(h.visible(w + "." + c.backdrop));
        EXPECT_FALSE(h.ended());

        h.vars().AbbrAufg = 7;
        h.click(w + ".Command3"); // on a task page this resets the page: `AufgNr` is 3
        h.click(w + "." + c.button);
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartTulmo.txt"), c.bytes);
    }
}

// The first test part hides the question with its frame and gives the focus back to the answer.
TEST(PageChrome, StayingOnTheFirstTestPartGoesBackToTheAnswer) {
    Harness h = support::tulmo();
    startAt(h, 5);
    EXPECT_FALSE(h.visible("Wolke_5.Label18"));
    h.click("Wolke_5.Command3");
    EXPECT_TRUE(h.visible("Wolke_5.Label18"));
    h.click("Wolke_5.Command12");
    EXPECT_FALSE(h.visible("Wolke_5.Label18"));
    EXPECT_EQ(h.focus(), "Wolke_5.Text1(0)");
}

// On a course's first page the explanation of the buttons shows for ten seconds, then the hint
// how to get it back for fifteen; the first test part has the same pair at eight and eight.
TEST(PageChrome, ExplanationTimersOfTheFirstPageAndTheFirstTestPart) {
    struct Case {
        int page;
        const char* window;
        const char* image;
        const char* hint;
        int hideAfter;
        int hintFor;
    };
    for (const Case& c : {Case{2, "Wolke_2", "Image7", "Label8", 10000, 15000},
                          Case{5, "Wolke_5", "Image2", "Label20", 8000, 8000}}) {
        SCOPED_TRACE(c.window);
        Harness h = support::tulmo();
        startAt(h, c.page);
        const QString w = c.window;
        EXPECT_TRUE(h.visible(w + "." + c.image));
        EXPECT_TRUE(h.checked(w + ".mnuSteuer"));
        EXPECT_FALSE(h.visible(w + "." + c.hint));
        h.advance(c.hideAfter - 1);
        EXPECT_TRUE(h.visible(w + "." + c.image));
        h.advance(1);
        EXPECT_FALSE(h.visible(w + "." + c.image));
        EXPECT_FALSE(h.checked(w + ".mnuSteuer"));
        EXPECT_TRUE(h.visible(w + "." + c.hint));
        EXPECT_EQ(h.caption(w + "." + c.hint),
                  "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
        h.advance(c.hintFor);
        EXPECT_FALSE(h.visible(w + "." + c.hint));
        h.advance(60000);
        EXPECT_FALSE(h.visible(w + "." + c.image));
    }
    // A later page has neither the timers nor the hint, and its explanation starts hidden.
    Harness h = support::tulmo();
    startAt(h, 3);
    EXPECT_FALSE(h.visible("Wolke_3.Image7"));
    EXPECT_FALSE(h.checked("Wolke_3.mnuSteuer"));
    EXPECT_EQ(h.program().form("Wolke_3").find("Label8"), nullptr);
    EXPECT_EQ(h.program().form("Wolke_3").find("Timer1"), nullptr);
}

// "Erklärung Steuerbuttons" shows and hides the explanation; on the second test part the
// picture beside it takes its place while it is hidden.
TEST(PageChrome, ExplanationMenuTogglesThePicture) {
    Harness h = support::tulmo();
    startAt(h, 3);
    EXPECT_EQ(h.menuItem("Wolke_3.mnuAns").caption(), "&Ansicht");
    h.menu("Wolke_3.mnuSteuer");
    EXPECT_TRUE(h.visible("Wolke_3.Image7"));
    EXPECT_TRUE(h.checked("Wolke_3.mnuSteuer"));
    h.menu("Wolke_3.mnuSteuer");
    EXPECT_FALSE(h.visible("Wolke_3.Image7"));
    EXPECT_FALSE(h.checked("Wolke_3.mnuSteuer"));

    Harness t = support::tulmo();
    openChoicePart(t);
    EXPECT_EQ(t.menuItem("Wolke_5A.mnuAns").caption(), "A&nsicht");
    EXPECT_FALSE(t.visible("Wolke_5A.Image1"));
    EXPECT_TRUE(t.visible("Wolke_5A.Image2"));
    t.menu("Wolke_5A.mnuSteuer");
    EXPECT_TRUE(t.visible("Wolke_5A.Image1"));
    EXPECT_FALSE(t.visible("Wolke_5A.Image2"));
    t.menu("Wolke_5A.mnuSteuer");
    EXPECT_FALSE(t.visible("Wolke_5A.Image1"));
    EXPECT_TRUE(t.visible("Wolke_5A.Image2"));
}

// The Info menu of every page kind opens the shell's windows over the page.
TEST(PageChrome, InfoMenuOpensItsWindowsOverEveryKindOfPage) {
    struct Item {
        const char* menu;
        const char* caption;
        const char* window;
    };
    const Item items[] = {{"mnuAWeise", "&Arbeitsweise", "ArbWei"},
                          {"mnuAuflösung", "&Bildschirmauflösung ändern", "Auflösung"},
                          {"mnuVoraus", "&Voraussetzungen und Besonderheiten", "Voraus"},
                          {"mnuAutor", "A&utor und Version", "Autor"}};
    for (int page : {2, 5, 6}) {
        Harness h = support::tulmo();
        if (page == 6)
            openChoicePart(h);
        else
            startAt(h, page);
        const QString w = h.activeForm();
        SCOPED_TRACE(w.toStdString());
        EXPECT_EQ(h.menuItem(w + ".mnuInfo").caption(), "&Info");
        for (const Item& item : items) {
            EXPECT_EQ(h.menuItem(w + "." + item.menu).caption(), item.caption);
            h.menu(w + "." + item.menu);
            EXPECT_EQ(h.activeForm(), item.window);
            EXPECT_TRUE(h.isLoaded(w));
            h.program().run([&] { h.program().form(item.window).unload(); });
        }
        EXPECT_EQ(h.activeForm(), w);
    }
}

// The task pages carry the course's menu of exercise windows; a row may grey an item. The test
// parts do not have it.
TEST(PageChrome, CourseWindowMenuOnTheTaskPages) {
    Harness h = support::tulmo();
    startAt(h, 2);
    EXPECT_EQ(h.menuItem("Wolke_2.mnuRaetsel").caption(), "&Rätsel");
    EXPECT_EQ(h.menuItem("Wolke_2.mnuKreuz").caption(), "&Kreuzworträtsel");
    EXPECT_EQ(h.menuItem("Wolke_2.mnuZuord").caption(), "&Zuordnung");
    h.menu("Wolke_2.mnuKreuz");
    EXPECT_EQ(h.activeForm(), "Wolk1");
    h.click("Wolk1.Command3");
    h.menu("Wolke_2.mnuZuord");
    EXPECT_EQ(h.activeForm(), "Zuord1");
    EXPECT_TRUE(h.isLoaded("Wolke_2"));
    // The menu stands between "Gesetze und Fakten" and "Wo bin ich?".
    QStringList bar;
    for (const auto& m : h.program().form("Wolke_2").menus())
        if (!m->parent()) bar << m->name();
    EXPECT_EQ(bar, (QStringList{"mnuAns", "mnuTipp", "mnuLoe", "mnuVor", "mnuGes", "mnuRaetsel", "mnuWo",
                                "mnuInfo"}));

    Harness other = support::tulmo();
    startAt(other, 3);
    EXPECT_TRUE(other.menuItem("Wolke_3.mnuKreuz").enabled());
    EXPECT_FALSE(other.menuItem("Wolke_3.mnuZuord").enabled());
    EXPECT_THROW(other.menu("Wolke_3.mnuZuord"), std::exception);

    Harness test = support::tulmo();
    startAt(test, 5);
    EXPECT_EQ(test.program().form("Wolke_5").menu("mnuRaetsel"), nullptr);
}

// Activation stores the start file's path, the page and the chapter; the second test part leaves
// page and chapter as the first part set them and adds the paths of its files.
TEST(PageChrome, ActivationSetsPathPageAndChapter) {
    Harness h = support::tulmo();
    startAt(h, 4);
    const QString dir = QDir::toNativeSeparators(h.folder()) + QDir::separator();
    EXPECT_EQ(h.vars().StartDatei, dir + "StartTulmo.txt");
    EXPECT_EQ(h.vars().Seite, 4);
    EXPECT_EQ(h.vars().Kapitel, 1);
    h.click("Wolke_4.Command2");
    EXPECT_EQ(h.vars().Seite, 3);
    EXPECT_EQ(h.vars().Kapitel, 0);

    Harness t = support::tulmo();
    openChoicePart(t);
    const QString tdir = QDir::toNativeSeparators(t.folder()) + QDir::separator();
    EXPECT_EQ(t.vars().Seite, 5);
    EXPECT_EQ(t.vars().Kapitel, 2);
    EXPECT_EQ(t.vars().StartDatei, tdir + "StartTulmo.txt");
    EXPECT_EQ(t.vars().ZensurDatei, tdir + "ZensurWetter.txt");
    EXPECT_EQ(t.vars().ErgebnisDatei, tdir + "TestergebnisWetter.doc");
    t.vars().Seite = 9;
    t.menu("Wolke_5A.mnuAutor");
    t.program().run([&] { t.program().form("Autor").unload(); });
    ASSERT_EQ(t.activeForm(), "Wolke_5A");
    EXPECT_EQ(t.vars().Seite, 9);
}

} // namespace
