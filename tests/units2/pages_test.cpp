/*
 * Opens the pages of the course one at a time and checks their captions, page list, hint and
 * explanation timers, menus and picture windows. Nearly every case builds a fresh Harness and
 * calls openWexal, which writes a start file and starts the program, so it resumes on the wanted
 * page without walking there. From then on the test clicks controls by name, as in
 * "Wexal24.Label2(3)", moves time on with advance() in milliseconds and reads back the state of
 * the windows. The windows are named by wexal(page), so page 10 is "Wexal210".
 */
#include "wexal2b_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openWexal;
using support::wexal;

namespace {

// The run of blanks before the page number differs from caption to caption. Giving it as a count
// keeps it readable, and since the captions are compared whole, one blank more or fewer fails.
QString spaced(const QString& head, int blanks, const QString& tail) {
    return head + QString(blanks, QLatin1Char(' ')) + tail;
}

TEST(Wexal2BPages, CaptionsOfThePages) {
    const QString t = "Das Dudovozir uro Zavuzevad 2 - ";
    const std::pair<int, QString> cases[] = {
        {1, spaced(t + "Prinzip", 100, "Seite 1")},
        {2, spaced(t + "Umrechnungszahlen", 81, "Seite 2")},
        {3, spaced(t + "Umrechnungszahlen", 81, "Seite 3")},
        {4, spaced(t + "Einheiten der Kraft", 83, "Seite 4")},
        {5, spaced(t + "Einheiten der Geschwindigkeit", 66, "Seite 5")},
        {6, spaced(t + "Einheiten der Dichte", 80, "Seite 6")},
        {7, spaced(t + "Einheiten des Drucks", 79, "Seite 7")},
        {8, spaced(t + "Einheiten der Arbeit und Energie", 63, "Seite 8")},
        {9, spaced(t + "Einheiten der Leistung", 77, "Seite 9")},
        {10, spaced(t + "Gemischte Aufgaben", 78, "Seite 10")},
    };
    for (const auto& [page, caption] : cases) {
        Harness h = support::wexal2b();
        openWexal(h, page);
        EXPECT_EQ(h.caption(wexal(page)), caption);
        EXPECT_EQ(h.vars().Seite, page);
    }
}

// Every row of every page's list opens its page; the marker stands beside the page's own row.
TEST(Wexal2BPages, PageListRowsOpenTheirPages) {
    // The leading blanks and the double blank in "1 -  5" belong to the captions, which are
    // compared exactly.
    const char* const captions[] = {"     Prinzip Umrechnen",
                                    "     Umrechnungszahlen 1",
                                    "     Umrechnungszahlen 2",
                                    "     Kraft (Aufg. 1 -  5)",
                                    "     Geschwindigkeit (Aufg. 6 - 10)",
                                    "     Dichte (Aufg. 11 - 13)",
                                    "     Druck (Aufg. 14 - 18)",
                                    "     Arbeit und Energie (Aufg. 19 - 25)",
                                    "     Leistung (Aufg. 26 - 32)",
                                    "     Gemischt (Aufg. 33 - 38)",
                                    "     Abschlusstest"};
    // Indexed by page - 1, so page 4 expects 1100. The steps between rows vary from 220 to 250, so
    // the places are listed and not computed.
    const int markerTop[] = {390, 610, 850, 1100, 1330, 1570, 1810, 2050, 2290, 2540};
    for (int page = 1; page <= 10; ++page) {
        // All 100 pairs of page and row get a program of their own, because the click at the end
        // leaves the page.
        for (int row = 0; row <= 9; ++row) {
            SCOPED_TRACE(QString("page %1 row %2").arg(page).arg(row).toStdString());
            Harness h = support::wexal2b();
            openWexal(h, page);
            const QString w = wexal(page);
            EXPECT_FALSE(h.visible(w + ".Frame2"));
            h.menu(w + ".mnuWo");
            EXPECT_TRUE(h.shown(w + ".Frame2"));
            EXPECT_TRUE(h.visible(w + ".Shape4"));
            EXPECT_EQ(h.caption(QString("%1.Label2(%2)").arg(w).arg(row)), captions[row]);
            EXPECT_EQ(h.caption(w + ".Label3"), "(Durch Anklicken einer Zeile kannst du dorthin springen.)");
            EXPECT_EQ(h.control(w + ".Shape5").rect().top, markerTop[page - 1]);
            // Closing the list by its button is tried once per page, at row 0. It must take the
            // backdrop Shape4 away too, and the list has to be opened again for the click on the
            // row below.
            if (row == 0) {
                h.click(w + ".Command6");
                EXPECT_FALSE(h.visible(w + ".Frame2"));
                EXPECT_FALSE(h.visible(w + ".Shape4"));
                h.menu(w + ".mnuWo");
            }
            h.click(QString("%1.Label2(%2)").arg(w).arg(row));
            // Rows count from 0 and pages from 1: row 3 opens Wexal24.
            EXPECT_EQ(h.activeForm(), wexal(row + 1));
            // The page left behind must be unloaded. Where the row is the page's own, this also
            // shows that no second copy stays loaded.
            EXPECT_EQ(h.loadedForms(), QStringList{wexal(row + 1)});
        }
    }
}

// The help hint comes 5 s after page 4 is loaded and stays; the other pages have none.
TEST(Wexal2BPages, HelpHintOnTheFirstExercisePageOnly) {
    Harness h = support::wexal2b();
    openWexal(h, 4);
    // 4999 ms and then 1 ms more enclose the limit from both sides, so a hint that comes early
    // fails as well as one that comes late.
    h.advance(4999);
    EXPECT_FALSE(h.visible("Wexal24.Label4"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Wexal24.Label4"));
    EXPECT_EQ(h.caption("Wexal24.Label4"), " Wenn du möchtest, kannst du    hier Hilfe holen.");
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(h.visible(QString("Wexal24.Line1(%1)").arg(i)));
    h.advance(60000);
    EXPECT_TRUE(h.visible("Wexal24.Label4"));
    for (int page : {5, 6, 7, 8, 9, 10}) {
        Harness o = support::wexal2b();
        openWexal(o, page);
        // A null result means that the page has no such control at all, which is stricter than
        // finding it hidden.
        EXPECT_EQ(o.program().form(wexal(page)).find("Label4"), nullptr);
        EXPECT_EQ(o.program().form(wexal(page)).find("Timer1"), nullptr);
    }
}

// Info page 1 shows the button explanation, takes it away after 10 s with a hint for 10 s more.
TEST(Wexal2BPages, FirstInfoPageExplanationTimers) {
    Harness h = support::wexal2b();
    openWexal(h, 1);
    EXPECT_TRUE(h.visible("Wexal21.Image2"));
    EXPECT_TRUE(h.checked("Wexal21.mnuSteuer"));
    EXPECT_FALSE(h.menuItem("Wexal21.mnuPr").enabled());
    // One timer step does three things: the explanation goes, its menu item loses the check mark
    // and the hint Label8 appears.
    h.advance(10000);
    EXPECT_FALSE(h.visible("Wexal21.Image2"));
    EXPECT_FALSE(h.checked("Wexal21.mnuSteuer"));
    EXPECT_TRUE(h.visible("Wexal21.Label8"));
    h.advance(10000);
    EXPECT_FALSE(h.visible("Wexal21.Label8"));
    // An explanation called up from the menu is not timed: after 30 s, three times the first
    // delay, it is still there.
    h.menu("Wexal21.mnuSteuer");
    h.advance(30000);
    EXPECT_TRUE(h.visible("Wexal21.Image2"));
    // Row 0 loads the page anew and the timers run again.
    h.menu("Wexal21.mnuWo");
    h.click("Wexal21.Label2(0)");
    EXPECT_TRUE(h.visible("Wexal21.Image2"));
    h.advance(10000);
    EXPECT_TRUE(h.visible("Wexal21.Label8"));

    Harness two = support::wexal2b();
    openWexal(two, 2);
    EXPECT_FALSE(two.visible("Wexal22.Image2"));
    EXPECT_FALSE(two.checked("Wexal22.mnuSteuer"));
    EXPECT_EQ(two.program().form("Wexal22").find("Timer1"), nullptr);
}

// Each info page greys the item of the window that shows its own picture.
TEST(Wexal2BPages, InfoPageMenusAndNeighbours) {
    // prev and next are the windows that Command2 and Command1 must lead to. The ends of the row
    // leave the info pages: page 1 goes back to the control centre, page 3 goes on to the first
    // exercise page.
    struct Case {
        int page;
        const char* disabled;
        const char* prev;
        const char* next;
    };
    for (const Case& c :
         {Case{1, "mnuPr", "Steuerzentrum", "Wexal22"}, Case{2, "mnuURZ1", "Wexal21", "Wexal23"},
          Case{3, "mnuURZ2", "Wexal22", "Wexal24"}}) {
        SCOPED_TRACE(c.page);
        const QString w = wexal(c.page);
        for (const char* item : {"mnuPr", "mnuURZ1", "mnuURZ2"}) {
            Harness h = support::wexal2b();
            openWexal(h, c.page);
            // Wrapping both sides in QLatin1String compares the texts; two bare const char
            // pointers would be compared by address.
            EXPECT_EQ(h.menuItem(w + "." + item).enabled(), QLatin1String(item) != QLatin1String(c.disabled));
        }
        // Each direction needs its own program, since the first click already unloads the page.
        Harness h = support::wexal2b();
        openWexal(h, c.page);
        h.click(w + ".Command1");
        EXPECT_EQ(h.activeForm(), c.next);
        EXPECT_FALSE(h.isLoaded(w));
        Harness b = support::wexal2b();
        openWexal(b, c.page);
        b.click(w + ".Command2");
        EXPECT_EQ(b.activeForm(), c.prev);
        EXPECT_FALSE(b.isLoaded(w));
    }
}

// A picture window opens once over the page; "Zurück zur Aufgabe" returns to the page as it was.
TEST(Wexal2BPages, PictureWindowsReturnToThePageUnchanged) {
    struct Case {
        const char* item;
        const char* window;
        const char* caption;
    };
    // The caption of Wexal2URZ1 has two blanks before the "2", the other two have one.
    const Case cases[] = {
        {"mnuPr", "Wexal2Pr", "Das Dudovozir uro Zavuzevad 2 - Prinzip"},
        {"mnuURZ1", "Wexal2URZ1", "Das Dudovozir uro Zavuzevad  2 - Umrechnungszahlen"},
        {"mnuURZ2", "Wexal2URZ2", "Das Dudovozir uro Zavuzevad 2 - Umrechnungszahlen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Harness h = support::wexal2b();
        // Position 1 is the second task, so its options are the group Option2. Answering it first
        // gives the page a state that the window could disturb: the remark picture and the two
        // enabled buttons checked at the end.
        openWexal(h, 7, 1);
        h.click("Wexal27.Option2(2)");
        // Seite is spoiled on purpose. The 7 expected at the end can then only come from the
        // program setting it again, not from a value left over from opening the page.
        h.vars().Seite = 0;
        h.menu(QString("Wexal27.") + c.item);
        EXPECT_EQ(h.activeForm(), c.window);
        EXPECT_EQ(h.caption(c.window), c.caption);
        EXPECT_EQ(h.program().form(c.window).backColor(), 0x00FF0000u);
        EXPECT_EQ(h.caption(QString(c.window) + ".Command1"), "Zurück zur Aufgabe");
        // The item is chosen a second time while its window is open; the count of 1 shows that no
        // second window is loaded.
        h.menu(QString("Wexal27.") + c.item);
        EXPECT_EQ(h.loadedForms().count(c.window), 1);
        h.click(QString(c.window) + ".Command1");
        EXPECT_FALSE(h.isLoaded(c.window));
        EXPECT_EQ(h.activeForm(), "Wexal27");
        EXPECT_EQ(h.vars().Seite, 7);
        EXPECT_TRUE(h.visible("Wexal27.Image2(5)"));
        EXPECT_TRUE(h.enabled("Wexal27.Command1"));
        EXPECT_TRUE(h.enabled("Wexal27.Command5"));
    }
}

// The button explanation of the exercise pages; page 10 has it as `Image4`.
TEST(Wexal2BPages, ButtonExplanationAndMenuCaptions) {
    for (int page : {4, 10}) {
        Harness h = support::wexal2b();
        openWexal(h, page);
        const QString image = wexal(page) + (page == 10 ? ".Image4" : ".Image3");
        EXPECT_FALSE(h.visible(image));
        h.menu(wexal(page) + ".mnuSteuer");
        EXPECT_TRUE(h.visible(image));
        EXPECT_TRUE(h.checked(wexal(page) + ".mnuSteuer"));
        // The same menu item works as a switch: the second choice hides the picture and clears the
        // check mark.
        h.menu(wexal(page) + ".mnuSteuer");
        EXPECT_FALSE(h.visible(image));
        EXPECT_FALSE(h.checked(wexal(page) + ".mnuSteuer"));
    }
    Harness h = support::wexal2b();
    openWexal(h, 10);
    // Page 10 really lacks the usual name, so the choice of image name above cannot be dropped.
    EXPECT_EQ(h.program().form("Wexal210").find("Image3"), nullptr);
    // The trailing blank is part of the caption. The mnuAutor captions of pages 6 and 8 have one
    // as well, while that of page 7, checked below, has none.
    EXPECT_EQ(h.menuItem("Wexal210.mnuURZ").caption(), "&Umrechnungszahlen ");
    EXPECT_EQ(h.program().form("Wexal210").clientWidth(), 11400);
    for (int page : {6, 8}) {
        Harness a = support::wexal2b();
        openWexal(a, page);
        EXPECT_EQ(a.menuItem(wexal(page) + ".mnuAutor").caption(), "A&utor und Version ");
    }
    Harness a = support::wexal2b();
    openWexal(a, 7);
    EXPECT_EQ(a.menuItem("Wexal27.mnuAutor").caption(), "A&utor und Version");
    EXPECT_EQ(a.caption("Wexal27.Option5(0)"), "5,39 bar");
}

} // namespace
