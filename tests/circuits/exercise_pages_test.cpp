#include "fimbob_harness.h"
#include "forms/controls.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

const QString kTitle = "Unverzweigter und verzweigter Stromkreis (Reihen- und Parallelschaltung)";

QString page(int n) {
    return QString("Fimbo%1").arg(n);
}
// Option button i of task t (0 to 4) and the choice picture beside it.
QString opt(int p, int t, int i) {
    return QString("%1.Option%2(%3)").arg(page(p)).arg(t + 1).arg(i);
}
QString pic(int p, int t, int i) {
    return QString("%1.Image%2(%3)").arg(page(p)).arg(t + 3).arg(i);
}
QString remark(int p, int r) {
    return QString("%1.Image2(%2)").arg(page(p)).arg(r);
}

// Opens page p (page value p + 3) from the start file.
void openPage(Harness& h, int p) {
    support::openFimbo(h, QString::number(p + 3));
    ASSERT_EQ(h.activeForm(), page(p));
}

// The remarks on the screen of page p.
std::vector<int> shownRemarks(Harness& h, int p) {
    std::vector<int> out;
    for (int r = 0; r < 20; ++r)
        if (h.program().form(page(p)).find("Image2", r) && h.visible(remark(p, r))) out.push_back(r);
    return out;
}

// Every task of every page: the remark of option 0, 1 and 2, and the remarks that say "Richtig!".
struct PageKey {
    int page;
    std::array<std::array<int, 3>, 5> remarks;
    std::vector<int> right;
    int remarkCount;
};

const PageKey kKeys[] = {
    {1, {{{0, 0, 1}, {2, 3, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}}, {1, 2, 6, 7, 10}, 13},
    {2, {{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 12, 13}}}, {2, 4, 8, 9, 13}, 14},
    {3, {{{0, 1, 0}, {2, 3, 4}, {5, 6, 5}, {7, 8, 7}, {9, 10, 10}}}, {1, 3, 6, 8, 9}, 11},
    {4, {{{0, 1, 2}, {3, 4, 5}, {6, 7, 6}, {8, 9, 10}, {11, 12, 13}}}, {2, 3, 7, 10, 12}, 14},
    {5, {{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 13, 14}}}, {0, 4, 7, 9, 12}, 15},
    {6, {{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 9, 10}, {11, 12, 13}}}, {2, 3, 8, 11, 13}, 14},
    {7, {{{0, 1, 0}, {2, 3, 4}, {5, 6, 7}, {8, 9, 10}, {11, 12, 13}}}, {1, 4, 7, 8, 12}, 14},
    {8, {{{0, 1, 2}, {3, 4, 5}, {6, 6, 7}, {8, 9, 10}, {11, 12, 12}}}, {2, 4, 7, 9, 11}, 13},
};

// Each page walked through three times, choosing option 0, 1 or 2 of every task, once by the option
// button and once by the choice picture beside it: the task's remark shows alone, the task locks,
// the next-task button takes the focus, and the restart button waits for the second task.
TEST(FimboBExercisePages, EveryOptionAndItsPictureShowTheRemarkOfTheTable) {
    for (const PageKey& k : kKeys) {
        for (int i = 0; i < 3; ++i) {
            for (bool byPicture : {false, true}) {
                Harness h = support::fimbob();
                openPage(h, k.page);
                for (int t = 0; t < 5; ++t) {
                    SCOPED_TRACE(QString("page %1 task %2 option %3 %4")
                                     .arg(k.page)
                                     .arg(t + 1)
                                     .arg(i)
                                     .arg(byPicture ? "picture" : "button")
                                     .toStdString());
                    EXPECT_FALSE(h.enabled(page(k.page) + ".Command1"));
                    EXPECT_EQ(h.caption(opt(k.page, t, i)), "");
                    h.click(byPicture ? pic(k.page, t, i) : opt(k.page, t, i));
                    EXPECT_EQ(shownRemarks(h, k.page), std::vector<int>{k.remarks[t][i]});
                    for (int j = 0; j < 3; ++j) {
                        EXPECT_FALSE(h.enabled(opt(k.page, t, j)));
                        EXPECT_FALSE(static_cast<forms::OptionButton&>(h.control(opt(k.page, t, j))).value());
                    }
                    EXPECT_TRUE(h.enabled(page(k.page) + ".Command1"));
                    EXPECT_EQ(h.focus(), page(k.page) + ".Command1");
                    EXPECT_EQ(h.enabled(page(k.page) + ".Command5"), t >= 1);
                    if (t < 4) h.click(page(k.page) + ".Command1");
                }
            }
        }
    }
}

// Which remarks say "Richtig!", and that a page has exactly the remarks of its table.
TEST(FimboBExercisePages, RightRemarksAndRemarkCounts) {
    for (const PageKey& k : kKeys) {
        SCOPED_TRACE(k.page);
        Harness h = support::fimbob();
        openPage(h, k.page);
        EXPECT_NE(h.program().form(page(k.page)).find("Image2", k.remarkCount - 1), nullptr);
        EXPECT_EQ(h.program().form(page(k.page)).find("Image2", k.remarkCount), nullptr);
        for (int r = 0; r < k.remarkCount; ++r) {
            const bool right = std::find(k.right.begin(), k.right.end(), r) != k.right.end();
            const QString role = static_cast<forms::Image&>(h.control(remark(k.page, r))).role;
            EXPECT_EQ(role == "Bemerkung: Richtig!", right) << r;
        }
    }
    // Page 6's remark 10 does not begin "Richtig!": it is right for whoever knows a law it shows.
    Harness h = support::fimbob();
    openPage(h, 6);
    EXPECT_EQ(static_cast<forms::Image&>(h.control(remark(6, 10))).role, "Bemerkung: richtig, wenn ...");
}

// An answered task stays answered: its pictures do nothing, not even where the other option's
// remark would say "Richtig!" (page 3, task 11: option 0 "Falsch!", option 1 "Richtig!").
TEST(FimboBExercisePages, AfterAnAnswerThePicturesDoNothing) {
    Harness h = support::fimbob();
    openPage(h, 3);
    h.click(pic(3, 0, 0));
    ASSERT_EQ(shownRemarks(h, 3), std::vector<int>{0});
    h.click(pic(3, 0, 1));
    h.click(pic(3, 0, 2));
    EXPECT_EQ(shownRemarks(h, 3), std::vector<int>{0});
    for (int j = 0; j < 3; ++j)
        EXPECT_FALSE(static_cast<forms::OptionButton&>(h.control(opt(3, 0, j))).value());
    // The next task is open again to its own pictures.
    h.click("Fimbo3.Command1");
    EXPECT_TRUE(shownRemarks(h, 3).empty());
    h.click(pic(3, 1, 1));
    EXPECT_EQ(shownRemarks(h, 3), std::vector<int>{3});
}

// The next-task button moves through the five tasks; after the fifth it opens the next page and
// unloads this one. Page 8 leads into the final test.
TEST(FimboBExercisePages, TheFifthTaskLeadsToTheNextPage) {
    for (int p = 1; p <= 8; ++p) {
        SCOPED_TRACE(p);
        Harness h = support::fimbob();
        openPage(h, p);
        for (int t = 0; t < 5; ++t) {
            EXPECT_TRUE(h.visible(QString("%1.Image1(%2)").arg(page(p)).arg(t)));
            EXPECT_TRUE(h.visible(QString("%1.Frame1(%2)").arg(page(p)).arg(t)));
            EXPECT_TRUE(h.visible(QString("%1.Shape1(%2)").arg(page(p)).arg(t)));
            if (t > 0) {
                EXPECT_FALSE(h.visible(QString("%1.Image1(%2)").arg(page(p)).arg(t - 1)));
                EXPECT_FALSE(h.visible(QString("%1.Frame1(%2)").arg(page(p)).arg(t - 1)));
            }
            h.click(opt(p, t, 2));
            h.click(page(p) + ".Command1");
            if (t < 4) {
                EXPECT_TRUE(shownRemarks(h, p).empty());
            }
        }
        EXPECT_EQ(h.activeForm(), page(p + 1));
        EXPECT_EQ(h.loadedForms(), QStringList{page(p + 1)});
    }
}

// "<<" and ">>" from the start; page 1's "<<" opens the control centre. The restart opens the
// page anew at its first task.
TEST(FimboBExercisePages, PreviousNextAndRestart) {
    struct Case {
        int page;
        const char* prev;
        const char* next;
    };
    const Case cases[] = {{1, "Steuerzentrum", "Fimbo2"},
                          {2, "Fimbo1", "Fimbo3"},
                          {4, "Fimbo3", "Fimbo5"},
                          {7, "Fimbo6", "Fimbo8"},
                          {8, "Fimbo7", "Fimbo9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Harness h = support::fimbob();
        openPage(h, c.page);
        h.click(page(c.page) + ".Command2");
        EXPECT_EQ(h.activeForm(), c.prev);
        EXPECT_FALSE(h.isLoaded(page(c.page)));
        openPage(h, c.page);
        h.click(page(c.page) + ".Command4");
        EXPECT_EQ(h.activeForm(), c.next);
        EXPECT_FALSE(h.isLoaded(page(c.page)));
    }
    Harness h = support::fimbob();
    openPage(h, 5);
    h.click(opt(5, 0, 0));
    EXPECT_FALSE(h.enabled("Fimbo5.Command5"));
    h.click("Fimbo5.Command1");
    h.click(pic(5, 1, 1));
    ASSERT_TRUE(h.enabled("Fimbo5.Command5"));
    h.click("Fimbo5.Command5");
    ASSERT_EQ(h.activeForm(), "Fimbo5");
    EXPECT_TRUE(h.visible("Fimbo5.Image1(0)"));
    EXPECT_FALSE(h.visible("Fimbo5.Image1(1)"));
    EXPECT_TRUE(shownRemarks(h, 5).empty());
    EXPECT_FALSE(h.enabled("Fimbo5.Command5"));
    EXPECT_FALSE(h.enabled("Fimbo5.Command1"));
}

// The page list: nine rows from Label2(3), the marker beside the page's own row; a row opens its
// page, the page's own row opens it anew at task 1.
TEST(FimboBExercisePages, PageList) {
    const char* captions[] = {
        "Seite 1 (Aufg. 1 -  5)",  "Seite 2 (Aufg. 6 - 10)",  "Seite 3 (Aufg. 11 - 15)",
        "Seite 4 (Aufg. 16 - 20)", "Seite 5 (Aufg. 21 - 25)", "Seite 6 (Aufg. 26 - 30)",
        "Seite 7 (Aufg. 31 - 35)", "Seite 8 (Aufg. 36 - 40)", "Seite 9 (Abschlusstest)"};
    const int markerTops[] = {390, 615, 870, 1110, 1350, 1575, 1815, 2055};
    Harness h = support::fimbob();
    openPage(h, 2);
    h.menu("Fimbo2.mnuWo");
    EXPECT_TRUE(h.shown("Fimbo2.Frame2"));
    EXPECT_TRUE(h.shown("Fimbo2.Shape4"));
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(h.program().form("Fimbo2").find("Label2", i), nullptr);
    for (int i = 3; i <= 11; ++i) {
        EXPECT_EQ(h.caption(QString("Fimbo2.Label2(%1)").arg(i)), captions[i - 3]);
        EXPECT_EQ(h.control(QString("Fimbo2.Label2(%1)").arg(i)).rect().top, 360 + 240 * (i - 3));
    }
    h.click("Fimbo2.Command6");
    EXPECT_FALSE(h.visible("Fimbo2.Frame2"));
    EXPECT_FALSE(h.visible("Fimbo2.Shape4"));
    for (int p = 1; p <= 8; ++p) {
        SCOPED_TRACE(p);
        Harness g = support::fimbob();
        openPage(g, p);
        EXPECT_EQ(g.control(page(p) + ".Shape5").rect().top, markerTops[p - 1]);
        g.click(opt(p, 0, 0));
        g.click(page(p) + ".Command1");
        g.menu(page(p) + ".mnuWo");
        g.click(QString("%1.Label2(%2)").arg(page(p)).arg(p + 2));
        ASSERT_EQ(g.activeForm(), page(p));
        EXPECT_TRUE(g.visible(page(p) + ".Image1(0)"));
        EXPECT_FALSE(g.visible(page(p) + ".Image1(1)"));
        g.menu(page(p) + ".mnuWo");
        g.click(QString("%1.Label2(11)").arg(page(p)));
        EXPECT_EQ(g.activeForm(), "Fimbo9");
        EXPECT_FALSE(g.isLoaded(page(p)));
    }
}

// Page 1 alone has the title, the help hint after 5 s and the button explanation that hides after
// 10 s, leaving its hint until 20 s; pages 2 to 8 start with the explanation hidden.
TEST(FimboBExercisePages, FirstPageAids) {
    Harness h = support::fimbob();
    openPage(h, 1);
    EXPECT_EQ(h.caption("Fimbo1.Label1"), "Übungen");
    EXPECT_TRUE(h.visible("Fimbo1.Picture1"));
    EXPECT_TRUE(h.checked("Fimbo1.mnuSteuer"));
    EXPECT_FALSE(h.visible("Fimbo1.Label4"));
    h.advance(4999);
    EXPECT_FALSE(h.visible("Fimbo1.Label4"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Fimbo1.Label4"));
    EXPECT_EQ(h.caption("Fimbo1.Label4"), " Wenn du möchtest, kannst du    hier Hilfe holen.");
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(h.visible(QString("Fimbo1.Line1(%1)").arg(i))) << i;
    EXPECT_EQ(h.program().form("Fimbo1").find("Line1", 10), nullptr);
    EXPECT_TRUE(h.visible("Fimbo1.Picture1"));
    EXPECT_FALSE(h.visible("Fimbo1.Label8"));
    h.advance(5000);
    EXPECT_FALSE(h.visible("Fimbo1.Picture1"));
    EXPECT_FALSE(h.checked("Fimbo1.mnuSteuer"));
    EXPECT_TRUE(h.visible("Fimbo1.Label8"));
    EXPECT_EQ(h.caption("Fimbo1.Label8"),
              "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
    h.advance(9999);
    EXPECT_TRUE(h.visible("Fimbo1.Label8"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Fimbo1.Label8"));
    EXPECT_TRUE(h.visible("Fimbo1.Label4")); // nothing hides the help hint
    h.advance(30000);
    EXPECT_FALSE(h.visible("Fimbo1.Label8"));
    EXPECT_FALSE(h.visible("Fimbo1.Picture1"));
    h.menu("Fimbo1.mnuSteuer");
    EXPECT_TRUE(h.visible("Fimbo1.Picture1"));
    EXPECT_TRUE(h.checked("Fimbo1.mnuSteuer"));

    for (int p = 2; p <= 8; ++p) {
        SCOPED_TRACE(p);
        Harness g = support::fimbob();
        openPage(g, p);
        auto& form = g.program().form(page(p));
        for (const char* none : {"Label1", "Label4", "Label8", "Timer1", "Timer2", "Timer3", "Line1"})
            EXPECT_EQ(form.find(none), nullptr) << none;
        EXPECT_EQ(form.find("Line1", 0), nullptr);
        EXPECT_FALSE(g.visible(page(p) + ".Picture1"));
        EXPECT_FALSE(g.checked(page(p) + ".mnuSteuer"));
        g.advance(20000);
        EXPECT_FALSE(g.visible(page(p) + ".Picture1"));
        g.menu(page(p) + ".mnuSteuer");
        EXPECT_TRUE(g.visible(page(p) + ".Picture1"));
        EXPECT_TRUE(g.checked(page(p) + ".mnuSteuer"));
    }
}

// Toggling the explanation before 10 s: the timer still hides it and removes the tick.
TEST(FimboBExercisePages, TheTimerHidesTheExplanationAfterAToggle) {
    Harness h = support::fimbob();
    openPage(h, 1);
    h.menu("Fimbo1.mnuSteuer");
    h.menu("Fimbo1.mnuSteuer");
    h.advance(10000);
    EXPECT_FALSE(h.visible("Fimbo1.Picture1"));
    EXPECT_FALSE(h.checked("Fimbo1.mnuSteuer"));
}

// Captions, and the window's own places of answer frames, their backdrops and options.
TEST(FimboBExercisePages, CaptionsAndAnswerFramePlaces) {
    for (int p = 1; p <= 8; ++p) {
        Harness h = support::fimbob();
        openPage(h, p);
        EXPECT_EQ(h.caption(page(p)), kTitle + QString(44, ' ') + QString("Seite %1").arg(p));
    }
    struct Place {
        int page, task;
        forms::Rect frame, backdrop;
        std::array<int, 3> tops;
    };
    const Place places[] = {
        {1, 0, {8160, 1560, 3375, 2775}, {8040, 1440, 3615, 3015}, {840, 1440, 2160}},
        {1, 4, {8160, 1560, 3375, 2775}, {8040, 1440, 3615, 3015}, {720, 1440, 2160}},
        {2, 2, {8160, 1560, 3375, 2775}, {8040, 1440, 3615, 3015}, {840, 1440, 2160}},
        {2, 3, {8160, 1560, 2535, 2775}, {8040, 1440, 2775, 3015}, {840, 1440, 2040}},
        {5, 0, {8160, 600, 3375, 4335}, {8040, 480, 3615, 4575}, {720, 1920, 3120}},
        {6, 2, {8160, 2160, 2415, 2295}, {8040, 2040, 2655, 2535}, {840, 1320, 1800}},
        {7, 2, {8160, 1590, 2535, 2535}, {8040, 1440, 2775, 2775}, {840, 1320, 2040}},
        {8, 1, {8160, 960, 3135, 3495}, {8040, 840, 3375, 3735}, {840, 1560, 2520}},
        {8, 0, {8160, 1560, 3015, 2535}, {8040, 1440, 3255, 2775}, {840, 1320, 1800}},
    };
    // The instruction of task t is element 4 - t of Label5.
    {
        Harness h = support::fimbob();
        openPage(h, 2);
        for (int t = 0; t < 5; ++t) {
            const QString path = QString("Fimbo2.Label5(%1)").arg(4 - t);
            EXPECT_EQ(h.caption(path), "Klicke die richtige Lösung an.");
            forms::Control& instruction = h.control(path);
            ASSERT_NE(instruction.container(), nullptr);
            EXPECT_EQ(instruction.container()->fullName(), QString("Frame1(%1)").arg(t));
        }
    }
    for (const Place& c : places) {
        SCOPED_TRACE(QString("page %1 task %2").arg(c.page).arg(c.task + 1).toStdString());
        Harness h = support::fimbob();
        openPage(h, c.page);
        EXPECT_EQ(h.control(QString("%1.Frame1(%2)").arg(page(c.page)).arg(c.task)).rect(), c.frame);
        EXPECT_EQ(h.control(QString("%1.Shape1(%2)").arg(page(c.page)).arg(c.task)).rect(), c.backdrop);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(h.control(opt(c.page, c.task, i)).rect(), (forms::Rect{120, c.tops[i], 255, 255}));
            EXPECT_EQ(h.control(pic(c.page, c.task, i)).rect().left, 480);
            EXPECT_EQ(h.control(pic(c.page, c.task, i)).rect().top, c.tops[i]);
        }
    }
}

// The overviews of series and parallel circuits from every exercise page's menu bar; closing one
// returns to the page as it was.
TEST(FimboBExercisePages, OverviewWindows) {
    struct Case {
        const char* item;
        const char* window;
        int blanks;
        const char* title;
    };
    const Case cases[] = {
        {"mnuRei", "Rei1", 52, "Der unverzweigte Stromkreis (Reihenschaltung)"},
        {"mnuPar", "Par1", 57, "Der verzweigte Stromkreis (Parallelschaltung)"},
        {"mnuVer", "Ver1", 57, "Vergleich: Reihen- und Parallelschaltung"},
    };
    Harness h = support::fimbob();
    openPage(h, 4);
    h.click(opt(4, 0, 1));
    h.click("Fimbo4.Command1");
    h.click(pic(4, 1, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_EQ(h.menuItem(QString("Fimbo4.") + c.item).parent(), nullptr);
        h.menu(QString("Fimbo4.") + c.item);
        ASSERT_EQ(h.activeForm(), c.window);
        EXPECT_EQ(h.caption(c.window), kTitle + QString(c.blanks, ' '));
        EXPECT_EQ(h.caption(QString(c.window) + ".Label1"), c.title);
        EXPECT_EQ(h.backColor(QString(c.window) + ".Label1"), 0x00C0FFC0u);
        EXPECT_TRUE(h.isLoaded("Fimbo4"));
        h.click(QString(c.window) + ".Command1");
        ASSERT_EQ(h.activeForm(), "Fimbo4");
        EXPECT_FALSE(h.isLoaded(c.window));
        EXPECT_TRUE(h.visible("Fimbo4.Image1(1)"));
        EXPECT_EQ(shownRemarks(h, 4), std::vector<int>{3});
        EXPECT_TRUE(h.enabled("Fimbo4.Command1"));
        EXPECT_TRUE(h.enabled("Fimbo4.Command5"));
        EXPECT_EQ(h.vars().Seite, 7);
    }
}

} // namespace
