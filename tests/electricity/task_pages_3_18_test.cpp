/*
 * Checks pages 2 to 18 against tables that say which worked calculations each page has and which
 * chapter it belongs to. From these tables the helpers derive the controls that must exist, the
 * menu items that reveal them and the caption. `existing` asks which controls a page has and
 * `visibleOf` which of them are showing, so whole lists are compared and a surplus control fails
 * as well as a missing one. Most tests enter a page through `openPage` with a new `Harness`, while
 * the walk goes through all the pages in one run by their own buttons.
 */
#include "amvic_harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

// What each page has: worked calculations by sub-task letter, chapter ordinal.
struct PageCase {
    int page;
    // An empty string means that the page has no worked calculation at all.
    const char* worked; // "ab": Image4(0) and Image4(1)
    int kapitel;
};
// The walk takes neighbouring entries as neighbouring pages, so the list must start at page 2 and
// rise without gaps. Chapters begin at pages 2, 8 and 16.
const PageCase kPages[] = {
    {2, "abc", 0}, {3, "ab", 0},  {4, "c", 0},  {5, "ab", 0},   {6, "ac", 0}, {7, "", 0},
    {8, "b", 1},   {9, "abc", 1}, {10, "b", 1}, {11, "abc", 1}, {12, "a", 1}, {13, "c", 1},
    {14, "ac", 1}, {15, "", 1},   {16, "", 2},  {17, "", 2},    {18, "", 2},
};

QString form(int page) {
    return QString("Dalo_%1").arg(page);
}

// Every overlay control a page can have, with the menu item that reveals it.
struct OverlayItem {
    // Null where the name follows from the picture and its sub-task letter; the reveal test then
    // builds it.
    const char* menu;
    QString image;
    QString shape;
};
// Solutions and tips exist for all three sub-tasks, worked calculations only for the letters in
// `worked`. For "ac" that gives six items plus Image4(0) and Image4(2), and with the overall
// solution `Image5` nine in all.
std::vector<OverlayItem> overlayItems(const char* worked) {
    std::vector<OverlayItem> out;
    const char* letters = "abc";
    for (int k = 0; k < 3; ++k) {
        out.push_back({nullptr, QString("Image2(%1)").arg(k), QString("Shape2(%1)").arg(k)});
        out.push_back({nullptr, QString("Image3(%1)").arg(k), QString("Shape3(%1)").arg(k)});
        if (std::strchr(worked, letters[k]))
            out.push_back({nullptr, QString("Image4(%1)").arg(k), QString("Shape4(%1)").arg(k)});
    }
    out.push_back({"mnuGes", "Image5", "Shape5"});
    return out;
}

const QStringList kAllOverlays = {"Image2(0)", "Image2(1)", "Image2(2)", "Shape2(0)", "Shape2(1)",
                                  "Shape2(2)", "Image3(0)", "Image3(1)", "Image3(2)", "Shape3(0)",
                                  "Shape3(1)", "Shape3(2)", "Image4(0)", "Image4(1)", "Image4(2)",
                                  "Shape4(0)", "Shape4(1)", "Shape4(2)", "Image5",    "Shape5"};
const QStringList kFrameAndTree = {"TreeView1", "Command9", "Picture2", "Frame1", "Shape9"};

// A name such as "Image2(1)" is split at the bracket: the part after it is "1)", and without its
// last character the index 1. A name without a bracket is looked up with index -1. The order of
// `names` is kept, so results can be compared directly with the lists above.
QStringList existing(Harness& h, const QString& page, const QStringList& names) {
    QStringList out;
    for (const QString& c : names)
        if (h.program().form(page).findLoaded(c.section('(', 0, 0),
                                              c.contains('(') ? c.section('(', 1).chopped(1).toInt() : -1))
            out << c;
    return out;
}

QStringList visibleOf(Harness& h, const QString& page, const QStringList& names) {
    QStringList out;
    // Pages differ in their controls, so visibility is asked only for those that are there.
    for (const QString& c : existing(h, page, names))
        if (h.visible(page + "." + c)) out << c;
    return out;
}

QStringList expectedOverlays(const char* worked) {
    QStringList out;
    for (const QString& c : kAllOverlays) {
        if (c.startsWith("Image4") || c.startsWith("Shape4")) {
            const int k = c.section('(', 1).chopped(1).toInt();
            // The index picks the letter, so it must stay within 0 to 2. For "c" the picture and
            // backdrop of indices 0 and 1 are left out, and 16 of the 20 names remain.
            if (!std::strchr(worked, "abc"[k])) continue;
        }
        out << c;
    }
    return out;
}

// Reads what the menu really holds, in menu order, so surplus items show up too.
QStringList workedItems(Harness& h, const QString& page) {
    QStringList out;
    for (forms::Menu* m : h.menuItem(page + ".mnuVor").children())
        out << m->name() + " " + m->caption();
    return out;
}

// A failed ASSERT leaves only this function and not the calling test, which then goes on with
// whatever form is in front.
void openPage(Harness& h, int page) {
    h.writeFile("StartAmvic.txt", support::startFileBytes(QString::number(page)));
    h.start();
    ASSERT_EQ(h.activeForm(), form(page));
}

// The design state of one page: caption, page values, overlays and menus.
void checkPage(Harness& h, const PageCase& c) {
    const QString f = form(c.page);
    SCOPED_TRACE(f.toStdString());
    ASSERT_EQ(h.activeForm(), f);
    // Pages from 10 on have one more character in "Seite 10", so the filling is one shorter and
    // the length stays the same: 18 + 135 + 7 = 160 and 18 + 134 + 8 = 160.
    EXPECT_EQ(h.caption(f),
              forms::spaced("Elektrizitätslehre", c.page < 10 ? 135 : 134, QString("Seite %1").arg(c.page)));
    EXPECT_EQ(h.caption(f).size(), 160);
    EXPECT_EQ(h.vars().Seite, c.page);
    EXPECT_EQ(h.vars().Kapitel, c.kapitel);
    EXPECT_EQ(existing(h, f, kAllOverlays), expectedOverlays(c.worked));
    EXPECT_EQ(visibleOf(h, f, kAllOverlays + kFrameAndTree), QStringList());
    // Page 2 differs as the first page: it opens with the explanation showing and has the timed
    // hint. The later pages start without the explanation and must not even contain the timers or
    // the hint label.
    if (c.page > 2) {
        EXPECT_EQ(h.program().form(f).clientHeight(), 7890);
        EXPECT_FALSE(h.visible(f + ".Image7"));
        EXPECT_FALSE(h.checked(f + ".mnuSteuer"));
        EXPECT_EQ(existing(h, f, {"Timer1", "Timer2", "Label8"}), QStringList());
        EXPECT_EQ(h.control(f + ".Picture2").rect().left, 720);
    }
}

TEST(TaskPages, WalkForwardByNextAndBackByPrevious) {
    Harness h = support::amvic();
    openPage(h, 2);
    for (const PageCase& c : kPages) {
        checkPage(h, c);
        // Page 18 is left loaded, because the way back starts from it.
        if (c.page == 18) break;
        h.click(form(c.page) + ".Command1");
        EXPECT_FALSE(h.isLoaded(form(c.page)));
    }
    // The index stops at 1, since each round leaves page i and checks page i - 1. The full design
    // state is checked again because going back opens the page anew.
    for (int i = int(std::size(kPages)) - 1; i > 0; --i) {
        h.click(form(kPages[i].page) + ".Command2");
        EXPECT_FALSE(h.isLoaded(form(kPages[i].page)));
        checkPage(h, kPages[i - 1]);
    }
    h.click("Dalo_2.Command2");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");
}

// Every menu item of every page shows its own picture on its backdrop and nothing else; the
// page's reset then hides it again and leaves `AufgNr` at 3.
TEST(TaskPages, EveryRevealShowsOnlyItsPictureAndTheResetHidesIt) {
    for (const PageCase& c : kPages) {
        // Page 2 starts with the explanation showing, so the toggle below would switch it off
        // there instead of on.
        if (c.page == 2) continue;
        const QString f = form(c.page);
        SCOPED_TRACE(f.toStdString());
        Harness h = support::amvic();
        openPage(h, c.page);
        h.menu(f + ".mnuSteuer"); // the explanation survives every reset
        // The quit frame and the tree are opened first, so the first reveal also has to close
        // both.
        h.click(f + ".Command3");
        h.menu(f + ".mnuWo");
        for (const OverlayItem& o : overlayItems(c.worked)) {
            QString item = o.menu ? QString(o.menu) : QString();
            if (!o.menu) {
                // Builds the menu name from the picture: "Image4(2)" gives index 2 and the prefix
                // mnuVor, hence mnuVorc.
                const int k = o.image.section('(', 1).chopped(1).toInt();
                const char* prefix = o.image.startsWith("Image2")   ? "mnuLoe"
                                     : o.image.startsWith("Image3") ? "mnuTipp"
                                                                    : "mnuVor";
                item = QString(prefix) + "abc"[k];
            }
            SCOPED_TRACE(item.toStdString());
            // Set to another value before each item, so that the 3 below must come from this
            // click.
            h.vars().AufgNr = 0;
            h.menu(f + "." + item);
            EXPECT_EQ(visibleOf(h, f, kAllOverlays + kFrameAndTree), (QStringList{o.image, o.shape}));
            EXPECT_EQ(h.vars().AufgNr, 3);
        }
        h.click(f + ".Command4");
        EXPECT_EQ(visibleOf(h, f, kAllOverlays + kFrameAndTree), QStringList());
        // The explanation is not part of the overlays: neither the reveals nor `Command4` may
        // touch it or its check mark.
        EXPECT_TRUE(h.visible(f + ".Image7"));
        EXPECT_TRUE(h.checked(f + ".mnuSteuer"));
    }
}

TEST(TaskPages, WorkedCalculationMenuHoldsOnlyThePagesItems) {
    struct Case {
        int page;
        bool enabled;
        // Each entry is the item's name, a blank and its caption. The letter in the name need not
        // match the caption: on page 7 the item mnuVorb is labelled c).
        QStringList items;
    };
    const Case cases[] = {
        {3, true, {"mnuVora Vorrechnen der Aufgabe &a)", "mnuVorb Vorrechnen der Aufgabe &b)"}},
        {4, true, {"mnuVorc Vorrechnen der Aufgabe &c)"}},
        {6, true, {"mnuVora Vorrechnen der Aufgabe &a)", "mnuVorc Vorrechnen der Aufgabe &c)"}},
        {7, false, {"mnuVora Vorrechnen der Aufgabe &a)", "mnuVorb Vorrechnen der Aufgabe &c)"}},
        {8, true, {"mnuVorb Vorrechnen der Aufgabe &b)"}},
        {12, true, {"mnuVora Vorrechnen der Aufgabe &a)"}},
        {15,
         false,
         {"mnuVora Vorrechnen der Aufgabe &a)", "mnuVorb Vorrechnen der Aufgabe &b)",
          "mnuVorc Vorrechnen der Aufgabe &c)"}},
        {17,
         false,
         {"mnuVora Vorrechnen der Aufgabe &a)", "mnuVorb Vorrechnen der Aufgabe &b)",
          "mnuVorc Vorrechnen der Aufgabe &c)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Harness h = support::amvic();
        openPage(h, c.page);
        const QString f = form(c.page);
        EXPECT_EQ(h.menuItem(f + ".mnuVor").enabled(), c.enabled);
        EXPECT_EQ(workedItems(h, f), c.items);
        // A disabled menu still lists its items, but the harness refuses to click them with an
        // exception, and nothing may have been revealed by the attempt.
        if (!c.enabled) {
            EXPECT_THROW(h.menu(f + ".mnuVora"), std::runtime_error);
            EXPECT_EQ(visibleOf(h, f, kAllOverlays), QStringList());
        }
        // Every other menu is whole.
        EXPECT_TRUE(h.menuItem(f + ".mnuTippc").available());
        EXPECT_TRUE(h.menuItem(f + ".mnuLoeb").available());
        EXPECT_TRUE(h.menuItem(f + ".mnuGes").available());
    }
}

TEST(TaskPages, PageFifteenNamesWhereAmIWithoutAccessKey) {
    Harness h = support::amvic();
    openPage(h, 15);
    EXPECT_EQ(h.menuItem("Dalo_15.mnuWo").caption(), "Wo bin ich?");
    h.menu("Dalo_15.mnuWo");
    EXPECT_TRUE(h.shown("Dalo_15.TreeView1"));
    // Page 14 is opened as a contrast: there the same item has its access key.
    h.click("Dalo_15.Command2");
    EXPECT_EQ(h.menuItem("Dalo_14.mnuWo").caption(), "&Wo bin ich?");
}

// Front-to-back order of the pictures: the explanation lies in front of every overlay; on pages 8
// to 10 the task picture covers the backdrop of solution a).
TEST(TaskPages, StackingOfTaskPictureAndExplanation) {
    // Page 11 lies just past the range in which the task picture covers the backdrop; 3 and 17
    // stand for pages further away.
    for (int page : {3, 8, 9, 10, 11, 17}) {
        SCOPED_TRACE(page);
        Harness h = support::amvic();
        openPage(h, page);
        const auto& cs = h.program().form(form(page)).controls();
        // Gives the place in the form's list of controls, where a lower number lies nearer the
        // front. Index -1 means a control that is not part of an array.
        auto pos = [&](const QString& name, int index = -1) {
            for (size_t i = 0; i < cs.size(); ++i)
                if (cs[i]->name() == name && cs[i]->index() == index) return int(i);
            return -1;
        };
        EXPECT_LT(pos("Image7"), pos("Image5"));
        EXPECT_LT(pos("Image7"), pos("Shape2", 0));
        EXPECT_LT(pos("Image2", 0), pos("Image1"));
        const bool taskCovers = page >= 8 && page <= 10;
        // Compares two truth values, so the covering is required on pages 8 to 10 and forbidden on
        // the others.
        EXPECT_EQ(pos("Image1") < pos("Shape2", 0), taskCovers);
    }
}

TEST(TaskPages, SolutionCOfPageSeventeenCoversTheTask) {
    Harness h = support::amvic();
    openPage(h, 17);
    h.menu("Dalo_17.mnuLoec");
    const forms::Rect r = h.control("Dalo_17.Shape2(2)").rect();
    // The backdrop reaches from 840 down to 6375.
    EXPECT_EQ(r.top, 840);
    EXPECT_EQ(r.height, 5535);
    // The task picture is covered by the stacking and is not hidden, so it still counts as
    // visible.
    EXPECT_TRUE(h.visible("Dalo_17.Image1"));
    h.click("Dalo_17.Command3");
    EXPECT_EQ(visibleOf(h, "Dalo_17", kAllOverlays + kFrameAndTree), (QStringList{"Frame1", "Shape9"}));
}

TEST(TaskPages, ControlCentreOpensTheFirstPageOfEachChapter) {
    // Pairs of option index and first page. The index is also the chapter ordinal, which is why
    // `Kapitel` is compared with it below.
    const std::pair<int, int> chapters[] = {{1, 8}, {2, 16}};
    for (auto [option, page] : chapters) {
        Harness h = support::amvic();
        h.start();
        h.click("Start.Command1");
        ASSERT_EQ(h.activeForm(), "Steuerzentrum");
        h.click(QString("Steuerzentrum.Option1(%1)").arg(option));
        EXPECT_EQ(h.activeForm(), form(page));
        EXPECT_EQ(h.vars().Seite, page);
        EXPECT_EQ(h.vars().Kapitel, option);
    }
}

TEST(TaskPages, TreeMarksTheChapterAndOpensItsFirstPage) {
    struct Case {
        int page;
        // Counted from 1 with the root first, so it is the chapter ordinal plus 2: page 12 is in
        // chapter 1 and selects 3.
        int selected;
        // Counts like `selected`. Nodes 1 and 2 both open page 2, node 3 opens page 8 and node 4
        // page 16.
        int node;
        int opens;
    };
    const Case cases[] = {
        {5, 2, 1, 2},   {7, 2, 2, 2},   {12, 3, 3, 8},  {8, 3, 3, 8},
        {18, 4, 4, 16}, {16, 4, 4, 16}, {13, 3, 4, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Harness h = support::amvic();
        openPage(h, c.page);
        const QString f = form(c.page);
        // The tree has to be opened last, because revealing a solution closes it. Picture and
        // explanation are switched on so that their absence afterwards proves a fresh page.
        h.menu(f + ".mnuLoeb");
        h.menu(f + ".mnuSteuer");
        h.menu(f + ".mnuWo");
        auto& tree = static_cast<forms::TreeView&>(h.control(f + ".TreeView1"));
        EXPECT_EQ(tree.selectedIndex(), c.selected);
        h.clickNode(f + ".TreeView1", c.node);
        ASSERT_EQ(h.activeForm(), form(c.opens));
        // If the node leads to the page already open, a form of the same name is loaded again, so
        // this check applies only to a change of page.
        if (c.opens != c.page) {
            EXPECT_FALSE(h.isLoaded(f));
        }
        // A page opened afresh, also the one that was left: nothing revealed, no explanation.
        EXPECT_EQ(visibleOf(h, form(c.opens), kAllOverlays + kFrameAndTree), QStringList());
        // Page 2 is the only one that opens with its explanation showing.
        EXPECT_EQ(h.visible(form(c.opens) + ".Image7"), c.opens == 2);
        EXPECT_EQ(h.vars().Seite, c.opens);
    }
}

TEST(TaskPages, ExplanationStateStaysWithItsPage) {
    Harness h = support::amvic();
    openPage(h, 6);
    h.menu("Dalo_6.mnuSteuer");
    EXPECT_TRUE(h.visible("Dalo_6.Image7"));
    h.click("Dalo_6.Command1");
    // The next page does not take over the setting, and because leaving page 6 unloads it, coming
    // back finds the explanation off again.
    EXPECT_FALSE(h.visible("Dalo_7.Image7"));
    EXPECT_FALSE(h.checked("Dalo_7.mnuSteuer"));
    h.click("Dalo_7.Command2");
    EXPECT_FALSE(h.visible("Dalo_6.Image7"));
}

TEST(TaskPages, ContinueHereStoresThePageAndTheNextStartResumesThere) {
    for (int page : {4, 10, 14, 17}) {
        SCOPED_TRACE(page);
        Harness h = support::amvic();
        openPage(h, page);
        h.click(form(page) + ".Command3");
        h.click(form(page) + ".Command11");
        EXPECT_TRUE(h.ended());
        // The stored value is the page number without padding, so one-digit and two-digit pages
        // are both tried.
        EXPECT_EQ(h.fileBytes("StartAmvic.txt"), support::startFileBytes(QString::number(page)));
        h.restart();
        EXPECT_EQ(h.activeForm(), form(page));
    }
}

TEST(TaskPages, NextOnPageEighteenLeadsIntoTheNextChapterPart) {
    Harness h = support::amvic();
    openPage(h, 18);
    h.click("Dalo_18.Command1");
    // The expected result depends on whether the program knows a form for page 19, so the test
    // holds in both cases.
    if (h.program().hasFormType("Dalo_19")) {
        EXPECT_EQ(h.activeForm(), "Dalo_19");
        EXPECT_FALSE(h.isLoaded("Dalo_18"));
    } else {
        // Without the following page the learner stays here and the program goes on.
        EXPECT_EQ(h.activeForm(), "Dalo_18");
        EXPECT_FALSE(h.ended());
    }
}

} // namespace
