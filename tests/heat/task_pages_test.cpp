/*
 * Walks the task pages Th2 to Th17 by buttons, menus, the contents tree and elapsed time, and
 * compares what is visible with what each page should show. The table kPages holds the expected
 * values of each page, and visibleOf gathers the open overlays, tree and quit frame into one
 * sorted list, so a single comparison also catches a control that was left open. The shared
 * variables Seite, SeitenIndex and AufgNr are sometimes overwritten first, to tell a value that
 * was set anew from one that merely stayed. The reset tests call TaskPage::resetPage directly,
 * without a menu or button around it.
 */
#include "gorvel_harness.h"
#include "kinds/task_page.h"

#include <array>
#include <gtest/gtest.h>

using support::Harness;
using support::openTh;
using support::th;

namespace {

// Gives left, top, width and height in this order, so one comparison covers the whole rectangle.
std::array<int, 4> place(Harness& h, const QString& path) {
    const forms::Rect r = h.control(path).rect();
    return {r.left, r.top, r.width, r.height};
}

const QString kTitle = "Zuvivozezi (Zuruzidozadod)";

// One row of expectations per task page. The index is page - 2, while node counts from 1 and
// includes the chapter headings: page 5 has index 3 but node 7, after the root, two headings and
// the three pages before it. An empty worked list means that the menu "&Vorrechnen" itself is
// greyed.
struct PageCase {
    int page;
    int seitenIndex;
    int node;           // the tree node "Wo bin ich?" selects
    QStringList worked; // items of "&Vorrechnen" that can be chosen
};
// The rows must stay in page order and end with page 17, because the walking test takes the next
// row after each step forward and the row before after each step back.
const PageCase kPages[] = {
    {2, 0, 3, {"mnuVora", "mnuVorb"}},
    {3, 1, 4, {}},
    {4, 2, 5, {"mnuVorc"}},
    {5, 3, 7, {"mnuVora"}},
    {6, 4, 8, {"mnuVora", "mnuVorb"}},
    {7, 5, 9, {"mnuVora", "mnuVorb"}},
    {8, 6, 10, {"mnuVorc"}},
    {9, 7, 12, {}},
    {10, 8, 13, {}},
    {11, 9, 14, {}},
    {12, 10, 15, {}},
    {13, 11, 17, {}},
    {14, 12, 18, {}},
    {15, 13, 20, {}},
    {16, 14, 21, {}},
    {17, 15, 22, {}},
};

// Tells whether the page has the Image4 and Shape4 controls at all, not whether an item can be
// chosen: page 3 has them and offers nothing, while pages 9 and 15 to 17 lack them.
bool hasWorked(int page) {
    return page <= 8 || (page >= 10 && page <= 14);
}

// Every control a reset or "xx" may hide on a page, in the reset's order.
QStringList overlaysOf(int page) {
    QStringList out;
    // Index 0, 1 and 2 stand for tasks a, b and c. Image2 holds the solutions, Image3 the tips and
    // Image4 the worked calculations, each with the Shape of the same number as its backdrop.
    // Image4 is named only where it exists, since callers turn these names into control paths.
    for (int i = 0; i < 3; ++i) {
        out << QString("Image2(%1)").arg(i) << QString("Image3(%1)").arg(i);
        if (hasWorked(page)) out << QString("Image4(%1)").arg(i);
        out << QString("Shape2(%1)").arg(i) << QString("Shape3(%1)").arg(i);
        if (hasWorked(page)) out << QString("Shape4(%1)").arg(i);
    }
    out << "Image5"
        << "Shape5"
        << "Image6"
        << "Shape6";
    // Only on page 7 is Image7 an overlay, the second picture of worked calculation b. On the
    // other pages that have an Image7 it is the button explanation, which a reset must leave
    // alone.
    if (page == 7) out << "Image7";
    return out;
}
// These appear together through "&Wo bin ich?", and Command9 closes them.
const QStringList kTree = {"TreeView1", "Command9", "Picture2"};
// Command3 opens this pair and Command12 closes it.
const QStringList kQuitFrame = {"Frame1", "Shape9"};

// Looks only at the overlays, the tree and the quit frame. The button explanation and page 2's
// Label8 are not in the list, so tests that care about them ask separately. The result is sorted,
// so expected lists must go through sorted() too.
QStringList visibleOf(Harness& h, int page) {
    QStringList out;
    for (const QString& c : overlaysOf(page) + kTree + kQuitFrame)
        if (h.visible(th(page) + "." + c)) out << c;
    out.sort();
    return out;
}

// The list is taken by value, so a braced list can be passed and the caller's own list keeps its
// order.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

// Returns the items in the order a, b, c, the same as in PageCase::worked, so the two lists
// compare without sorting.
QStringList choosableWorked(Harness& h, int page) {
    QStringList out;
    for (const char* item : {"mnuVora", "mnuVorb", "mnuVorc"})
        if (h.menuItem(th(page) + "." + item).available()) out << item;
    return out;
}

// The design state of one page, its values, its greyed items and its node in the tree.
void checkPage(Harness& h, const PageCase& c) {
    const QString f = th(c.page);
    SCOPED_TRACE(f.toStdString());
    // A failure here ends only checkPage; the walk that called it goes on.
    ASSERT_EQ(h.activeForm(), f);
    // The padding shrinks by one space when the page number gains a digit, so the length stays the
    // same: 26 + 115 + 6 + 1 = 148 on page 2 and 26 + 114 + 6 + 2 = 148 on page 10.
    const QString caption =
        kTitle + QString(c.page < 10 ? 115 : 114, ' ') + "Seite " + QString::number(c.page);
    EXPECT_EQ(h.caption(f), caption);
    EXPECT_EQ(h.caption(f).size(), 148);
    EXPECT_EQ(h.vars().Seite, c.page);
    EXPECT_EQ(h.vars().SeitenIndex, c.seitenIndex);
    // The menu keeps its three children on every page; it is greyed when none of them can be
    // chosen.
    EXPECT_EQ(h.menuItem(f + ".mnuVor").enabled(), !c.worked.isEmpty());
    EXPECT_EQ(h.menuItem(f + ".mnuVor").children().size(), 3u);
    EXPECT_EQ(choosableWorked(h, c.page), c.worked);
    EXPECT_EQ(visibleOf(h, c.page), QStringList());
    const QString explanation = c.page == 7 || c.page == 8 ? "Image8" : "Image7";
    // Only page 2 opens with the explanation shown, and a timer hides it after ten seconds, so
    // this must be checked before the harness clock is moved on.
    EXPECT_EQ(h.visible(f + "." + explanation), c.page == 2);
    EXPECT_EQ(h.checked(f + ".mnuSteuer"), c.page == 2);
    h.menu(f + ".mnuWo");
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control(f + ".TreeView1")).selectedIndex(), c.node);
    EXPECT_EQ(h.focus(), f + ".TreeView1");
    // Closing the tree again leaves the page as it was found, so the walk can continue from it.
    h.click(f + ".Command9");
    EXPECT_EQ(visibleOf(h, c.page), QStringList());
}

TEST(GorvelTaskPages, WalkForwardByNextAndBackByPrevious) {
    Harness h = support::gorvel();
    openTh(h, 2);
    for (const PageCase& c : kPages) {
        checkPage(h, c);
        h.click(th(c.page) + ".Command1");
        // Command1 on page 17 leads out of the table, so that step is checked after the loop
        // instead.
        if (c.page == 17) break;
        EXPECT_FALSE(h.isLoaded(th(c.page)));
    }
    // Page 17 leads into the final test, whose "<<" comes back.
    EXPECT_EQ(h.activeForm(), "Th18");
    EXPECT_FALSE(h.isLoaded("Th17"));
    h.click("Th18.Command2");
    EXPECT_FALSE(h.isLoaded("Th18"));
    checkPage(h, kPages[std::size(kPages) - 1]);
    // Stops at i = 1, since each round leaves page i and checks page i - 1; the last check is
    // therefore page 2.
    for (int i = int(std::size(kPages)) - 1; i > 0; --i) {
        h.click(th(kPages[i].page) + ".Command2");
        EXPECT_FALSE(h.isLoaded(th(kPages[i].page)));
        checkPage(h, kPages[i - 1]);
    }
    h.click("Th2.Command2");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");
}

// A window over the page leaves `Seite` and `SeitenIndex` as they were; closing it activates the
// page again, which sets the same values, with the page's menus unchanged.
TEST(GorvelTaskPages, ValuesStayAfterAWindowOverThePageCloses) {
    struct Over {
        const char* item;
        const char* window;
        const char* close;
    };
    const Over windows[] = {{"mnuÜb", "GE1", "Command4"},
                            {"mnuKreuz1", "ThKreuz1", "Command3"},
                            {"mnuAWeise", "ArbWei", "Command1"}};
    for (const PageCase& c : kPages) {
        for (const Over& o : windows) {
            SCOPED_TRACE(std::to_string(c.page) + " " + o.window);
            Harness h = support::gorvel();
            openTh(h, c.page);
            h.menu(th(c.page) + "." + o.item);
            ASSERT_EQ(h.activeForm(), o.window);
            // No task page sets 0 or 99, so finding the right values after the window closes
            // proves that the page set them again when it became active.
            h.vars().Seite = 0;
            h.vars().SeitenIndex = 99;
            h.click(QString(o.window) + "." + o.close);
            ASSERT_EQ(h.activeForm(), th(c.page));
            EXPECT_EQ(h.vars().Seite, c.page);
            EXPECT_EQ(h.vars().SeitenIndex, c.seitenIndex);
            EXPECT_EQ(choosableWorked(h, c.page), c.worked);
        }
    }
}

TEST(GorvelTaskPages, MenuBarOfEveryPage) {
    Harness h = support::gorvel();
    openTh(h, 9);
    QStringList bar, items;
    // The list holds menus of all levels. Those without a parent form the bar, and from the rest
    // only the children of mnuFZ are collected.
    for (const auto& m : h.program().form("Th9").menus()) {
        if (!m->parent()) bar << m->caption();
        if (m->parent() && m->parent()->name() == "mnuFZ") items << m->name() + " " + m->caption();
    }
    EXPECT_EQ(bar, (QStringList{"&Ansicht", "&Tipps", "&Lösungen", "&Vorrechnen", "&Gesetze und Fakten",
                                "&Formelzeichen und Einheiten", "&Wo bin ich?", "&Info"}));
    EXPECT_EQ(items, (QStringList{"mnuFZTab &Tabelle", "mnuÜb &Übung", "mnuKreuz1 &Kreuzworträtsel"}));
    // The three captions are there even though page 9 lets none of these items be chosen.
    QStringList worked;
    for (forms::Menu* m : h.menuItem("Th9.mnuVor").children())
        worked << m->caption();
    EXPECT_EQ(worked, (QStringList{"Vorrechnen der Aufgabe &a)", "Vorrechnen der Aufgabe &b)",
                                   "Vorrechnen der Aufgabe &c)"}));
    EXPECT_EQ(h.menuItem("Th9.mnuSteuer").caption(), "&Erklärung Steuerbuttons");
}

// The quit frame and the overlays are apart: the quit button leaves what is shown, "xx" leaves
// the frame open, and an overlay item closes both before it shows its own picture alone.
TEST(GorvelTaskPages, QuitFrameAndOverlaysAreApart) {
    for (int page : {2, 5, 11, 14, 17}) {
        SCOPED_TRACE(page);
        Harness h = support::gorvel();
        openTh(h, page);
        const QString f = th(page);
        h.menu(f + ".mnuLoea");
        h.click(f + ".Command3");
        EXPECT_EQ(visibleOf(h, page), sorted({"Image2(0)", "Shape2(0)", "Frame1", "Shape9"}));
        h.click(f + ".Command12");
        EXPECT_EQ(visibleOf(h, page), sorted({"Image2(0)", "Shape2(0)"}));
        h.click(f + ".Command3");
        h.menu(f + ".mnuWo");
        // Starting from 0 shows that "xx" itself sets AufgNr to 3.
        h.vars().AufgNr = 0;
        h.click(f + ".Command4");
        // "xx" has closed both the solution and the tree, but the frame opened just before
        // remains.
        EXPECT_EQ(visibleOf(h, page), sorted({"Frame1", "Shape9"}));
        EXPECT_EQ(h.vars().AufgNr, 3);
        h.menu(f + ".mnuTippb");
        EXPECT_EQ(visibleOf(h, page), sorted({"Image3(1)", "Shape3(1)"}));
    }
}

// "&Tabelle" shows the table of quantities and units over its pale green backdrop; "&Gesetze und
// Fakten" then takes its place.
TEST(GorvelTaskPages, TableOfQuantitiesIsAnOverlayOfThePage) {
    Harness h = support::gorvel();
    openTh(h, 4);
    // The quit frame is opened first so that the next check also shows the table item closing it.
    h.click("Th4.Command3");
    h.menu("Th4.mnuFZTab");
    EXPECT_EQ(h.activeForm(), "Th4");
    EXPECT_EQ(visibleOf(h, 4), sorted({"Image6", "Shape6"}));
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Th4.Shape6")).fillColor, 0x00C0FFC0u);
    EXPECT_EQ(place(h, "Th4.Image6"), (std::array<int, 4>{600, 3840, 9240, 3540}));
    EXPECT_EQ(place(h, "Th4.Shape6"), (std::array<int, 4>{480, 3720, 9255, 3600}));
    h.menu("Th4.mnuGes");
    EXPECT_EQ(visibleOf(h, 4), sorted({"Image5", "Shape5"}));
    // The arrays images, shapes and pages run in parallel: entry 4 is page 9, with the picture at
    // 480, 2750 and its backdrop at 360, 2660. The places differ from page to page, so each listed
    // page is opened in its own harness.
    const std::array<int, 4> images[] = {
        {600, 3600, 9240, 3540}, {600, 3240, 9240, 3540}, {720, 3780, 9240, 3540}, {480, 3750, 9240, 3540},
        {480, 2750, 9240, 3540}, {660, 3480, 9240, 3540}, {720, 3000, 9240, 3540}, {360, 3720, 9240, 3540},
    };
    const std::array<int, 4> shapes[] = {
        {360, 3480, 9255, 3600}, {480, 3120, 9255, 3600}, {600, 3660, 9255, 3600}, {360, 3630, 9255, 3600},
        {360, 2660, 9255, 3600}, {450, 3390, 9375, 3480}, {600, 2880, 9255, 3600}, {240, 3600, 9255, 3600},
    };
    const int pages[] = {2, 3, 6, 7, 9, 12, 14, 17};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(pages[i]);
        Harness p = support::gorvel();
        openTh(p, pages[i]);
        EXPECT_EQ(place(p, th(pages[i]) + ".Image6"), images[i]);
        EXPECT_EQ(place(p, th(pages[i]) + ".Shape6"), shapes[i]);
    }
}

TEST(GorvelTaskPages, PageSevenShowsWorkedCalculationBInTwoPictures) {
    Harness h = support::gorvel();
    openTh(h, 7);
    EXPECT_EQ(place(h, "Th7.Image7"), (std::array<int, 4>{9360, 1800, 9075, 4065}));
    EXPECT_EQ(place(h, "Th7.Image8"), (std::array<int, 4>{7860, 4560, 3840, 2715}));
    h.menu("Th7.mnuVorb");
    EXPECT_EQ(visibleOf(h, 7), sorted({"Image4(1)", "Shape4(1)", "Image7"}));
    h.click("Th7.Command4");
    EXPECT_EQ(visibleOf(h, 7), QStringList());
    // Going straight from b to a must also take away Image7, which belongs to b alone.
    h.menu("Th7.mnuVorb");
    h.menu("Th7.mnuVora");
    EXPECT_EQ(visibleOf(h, 7), sorted({"Image4(0)", "Shape4(0)"}));
    // The button explanation of pages 7 and 8 is Image8; no reset touches it.
    h.menu("Th7.mnuSteuer");
    EXPECT_TRUE(h.visible("Th7.Image8"));
    EXPECT_TRUE(h.checked("Th7.mnuSteuer"));
    // A tip and then "xx" each reset the page while the explanation is showing, and it has to
    // survive both.
    h.menu("Th7.mnuTippa");
    h.click("Th7.Command4");
    EXPECT_TRUE(h.visible("Th7.Image8"));
    h.menu("Th7.mnuSteuer");
    EXPECT_FALSE(h.visible("Th7.Image8"));
    EXPECT_FALSE(h.checked("Th7.mnuSteuer"));
    h.click("Th7.Command1");
    h.menu("Th8.mnuSteuer");
    EXPECT_TRUE(h.visible("Th8.Image8"));
    // Page 8 calls its explanation Image8 just as page 7 does, although it has no Image7.
    EXPECT_FALSE(h.program().form("Th8").findLoaded("Image7"));
}

TEST(GorvelTaskPages, PageNineShowsSolutionsBAndCBesideSolutionA) {
    Harness h = support::gorvel();
    openTh(h, 9);
    h.menu("Th9.mnuLoeb");
    EXPECT_EQ(visibleOf(h, 9), sorted({"Image2(0)", "Shape2(0)", "Image2(1)", "Shape2(1)"}));
    // Solution c takes the place of b, while solution a stays beside it.
    h.menu("Th9.mnuLoec");
    EXPECT_EQ(visibleOf(h, 9), sorted({"Image2(0)", "Shape2(0)", "Image2(2)", "Shape2(2)"}));
    h.menu("Th9.mnuLoea");
    EXPECT_EQ(visibleOf(h, 9), sorted({"Image2(0)", "Shape2(0)"}));
    // Elsewhere every solution stands alone.
    Harness t = support::gorvel();
    openTh(t, 10);
    t.menu("Th10.mnuLoeb");
    EXPECT_EQ(visibleOf(t, 10), sorted({"Image2(1)", "Shape2(1)"}));
}

TEST(GorvelTaskPages, PageTwoHidesTheExplanationAfterTenSecondsAndShowsTheHintForFifteen) {
    Harness h = support::gorvel();
    openTh(h, 2);
    EXPECT_TRUE(h.visible("Th2.Image7"));
    EXPECT_TRUE(h.checked("Th2.mnuSteuer"));
    EXPECT_EQ(place(h, "Th2.Label8"), (std::array<int, 4>{7080, 6600, 4695, 540}));
    EXPECT_EQ(h.caption("Th2.Label8"),
              "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
    // The clock stops one millisecond before each limit and then steps over it, which pins the
    // switches to exactly 10000 ms and, for the hint, 15000 ms later.
    h.advance(9999);
    EXPECT_TRUE(h.visible("Th2.Image7"));
    EXPECT_FALSE(h.visible("Th2.Label8"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Th2.Image7"));
    EXPECT_FALSE(h.checked("Th2.mnuSteuer"));
    EXPECT_TRUE(h.visible("Th2.Label8"));
    h.advance(14999);
    EXPECT_TRUE(h.visible("Th2.Label8"));
    h.advance(1);
    EXPECT_FALSE(h.visible("Th2.Label8"));
    // Switched on by hand, the explanation has no time limit and is still there after another
    // minute.
    h.menu("Th2.mnuSteuer");
    h.advance(60000);
    EXPECT_TRUE(h.visible("Th2.Image7"));
    EXPECT_TRUE(h.checked("Th2.mnuSteuer"));
}

TEST(GorvelTaskPages, NavigationRowAndPageListPlaces) {
    Harness h = support::gorvel();
    openTh(h, 5);
    // The four buttons stand 840 apart and are 735 wide, which leaves a gap of 105 between
    // neighbours.
    EXPECT_EQ(place(h, "Th5.Command3"), (std::array<int, 4>{8400, 7320, 735, 375}));
    EXPECT_EQ(place(h, "Th5.Command4"), (std::array<int, 4>{9240, 7320, 735, 375}));
    EXPECT_EQ(place(h, "Th5.Command2"), (std::array<int, 4>{10080, 7320, 735, 375}));
    EXPECT_EQ(place(h, "Th5.Command1"), (std::array<int, 4>{10920, 7320, 735, 375}));
    EXPECT_EQ(place(h, "Th5.TreeView1"), (std::array<int, 4>{360, 360, 6015, 7215}));
    EXPECT_EQ(place(h, "Th5.Picture2"), (std::array<int, 4>{600, 6600, 2895, 735}));
    EXPECT_EQ(place(h, "Th5.Command9"), (std::array<int, 4>{4560, 6960, 1575, 375}));
    // Shape9 surrounds the frame with a margin of 120 on each side: 8040 - 120 = 7920 on the left,
    // and 3375 + 240 = 3615 in width.
    EXPECT_EQ(place(h, "Th5.Frame1"), (std::array<int, 4>{8040, 480, 3375, 2775}));
    EXPECT_EQ(place(h, "Th5.Shape9"), (std::array<int, 4>{7920, 360, 3615, 3015}));
    EXPECT_EQ(place(h, "Th5.Image1"), (std::array<int, 4>{360, 120, 9075, 3540}));
    EXPECT_EQ(place(h, "Th5.Shape1"), (std::array<int, 4>{120, 120, 11750, 7725}));
    EXPECT_EQ(h.program().form("Th5").backColor(), 0x00FF8080u);
    // On page 13 the frame and its backdrop both stand 120 further to the right, so the margin is
    // unchanged.
    Harness t = support::gorvel();
    openTh(t, 13);
    EXPECT_EQ(place(t, "Th13.Frame1"), (std::array<int, 4>{8160, 480, 3375, 2775}));
    EXPECT_EQ(place(t, "Th13.Shape9"), (std::array<int, 4>{8040, 360, 3615, 3015}));
}

// ---- contents tree ------------------------------------------------------

TEST(GorvelContentsTree, TwentyThreeNodesWithSixExpanded) {
    Harness h = support::gorvel();
    openTh(h, 12);
    h.menu("Th12.mnuWo");
    auto& tree = static_cast<forms::TreeView&>(h.control("Th12.TreeView1"));
    QStringList keys, texts, expanded;
    for (const auto& n : tree.nodes()) {
        keys << n.key;
        texts << n.text;
        if (n.expanded) expanded << n.key;
    }
    EXPECT_EQ(keys,
              (QStringList{"Th",  "WA",  "S2",  "S3", "S4",  "WM",  "S5", "S6",  "S7",  "S8",  "AG", "S9",
                           "S10", "S11", "S12", "WD", "S13", "S14", "WK", "S15", "S16", "S17", "AT"}));
    EXPECT_EQ(texts, (QStringList{
                         "Zuvivozezi (Zuruzidozadod)", "Wärmeausdehnung",
                         "Aufgabe 1 (S. 2)",           "Aufgabe 2 (S. 3)",
                         "Aufgabe 3 (S. 4)",           "Wärmemenge, Wärmeenergie, spezifische Wärmekapazität",
                         "Aufgabe 4 (S. 5)",           "Aufgabe 5 (S. 6)",
                         "Aufgabe 6 (S. 7)",           "Aufgabe 7 (S. 8)",
                         "Aggregatzustandsänderungen", "Aufgabe 8 (S. 9)",
                         "Aufgabe 9 (S. 10)",          "Aufgabe 10 (S. 11)",
                         "Aufgabe 11 (S. 12)",         "Wärmeausbreitung und Wärmedämmung",
                         "Aufgabe 12 (S. 13)",         "Aufgabe 13 (S. 14)",
                         "Wärmekraftmaschinen",        "Aufgabe 14 (S. 15)",
                         "Aufgabe 15 (S. 16)",         "Aufgabe 16 (S. 17)",
                         "Abschlusstest (S. 18)"}));
    EXPECT_EQ(expanded, (QStringList{"Th", "WA", "WM", "AG", "WD", "WK"}));
    // Parents: the chapters and the final test under the root, the pages under their chapter.
    QStringList parents;
    // A parent is given as a node number counted from 1, with 0 for none, so 1 is taken off to
    // index the list: S5 has parent 6, and entry 5 is WM.
    for (const auto& n : tree.nodes())
        parents << (n.parent > 0 ? tree.nodes()[n.parent - 1].key : QString("-"));
    EXPECT_EQ(parents, (QStringList{"-",  "Th", "WA", "WA", "WA", "Th", "WM", "WM", "WM", "WM", "Th", "AG",
                                    "AG", "AG", "AG", "Th", "WD", "WD", "Th", "WK", "WK", "WK", "Th"}));
}

TEST(GorvelContentsTree, NodesOpenTheirPages) {
    struct Case {
        int from;
        int node;
        const char* opens;
    };
    // The root and the chapter headings open the first page below them: node 11 is the heading AG
    // and leads to Th9. The row from page 16 to node 19 goes back to the start of the chapter it
    // is already in.
    const Case cases[] = {
        {5, 1, "Th2"},   {5, 2, "Th2"},   {5, 3, "Th2"},    {2, 6, "Th5"}, {2, 11, "Th9"},
        {2, 16, "Th13"}, {2, 19, "Th15"}, {16, 19, "Th15"}, {2, 9, "Th7"}, {2, 22, "Th17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.node));
        Harness h = support::gorvel();
        openTh(h, c.from);
        h.menu(th(c.from) + ".mnuWo");
        h.clickNode(th(c.from) + ".TreeView1", c.node);
        EXPECT_EQ(h.activeForm(), c.opens);
        EXPECT_EQ(h.loadedForms(), QStringList{c.opens});
    }
}

// The node of the page itself reloads it: every overlay, the frame and the tree closed again.
TEST(GorvelContentsTree, OwnNodeReloadsThePageAndAClickWithTheQuitFrameOpenWritesNothing) {
    Harness h = support::gorvel();
    openTh(h, 4);
    h.menu("Th4.mnuLoeb");
    h.click("Th4.Command3");
    h.menu("Th4.mnuWo");
    // A solution, the quit frame and the tree are open at once, so the reload has something of
    // each kind to close.
    EXPECT_EQ(visibleOf(h, 4), sorted(QStringList{"Image2(1)", "Shape2(1)", "Frame1", "Shape9"} + kTree));
    h.clickNode("Th4.TreeView1", 5);
    EXPECT_EQ(h.activeForm(), "Th4");
    EXPECT_EQ(visibleOf(h, 4), QStringList());
    EXPECT_EQ(h.fileBytes("startGorvel.txt"), support::startFileBytes("4"));
    h.click("Th4.Command3");
    h.menu("Th4.mnuWo");
    // Node 8 is page 6. Leaving through the tree with the quit frame open neither ends the program
    // nor changes the stored page.
    h.clickNode("Th4.TreeView1", 8);
    EXPECT_EQ(h.activeForm(), "Th6");
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.fileBytes("startGorvel.txt"), support::startFileBytes("4"));
}

// Moving the highlight with the keyboard opens nothing; only a mouse click leaves the page.
TEST(GorvelContentsTree, KeyboardMovesTheHighlightWithoutOpeningAPage) {
    Harness h = support::gorvel();
    openTh(h, 5);
    h.menu("Th5.mnuWo");
    h.key("Th5.TreeView1", Qt::Key_Down);
    h.key("Th5.TreeView1", Qt::Key_Down);
    h.key("Th5.TreeView1", Qt::Key_Return);
    EXPECT_EQ(h.activeForm(), "Th5");
    EXPECT_EQ(h.loadedForms(), QStringList{"Th5"});
}

TEST(GorvelContentsTree, AnOrdinalWithoutANodeSelectsNothing) {
    Harness h = support::gorvel();
    openTh(h, 6);
    // The task pages use 0 to 15 and the final test 16, so 17 is the first value without a node.
    // The tree still opens, and selectedIndex() is 0, which stands for no selection because nodes
    // count from 1.
    h.vars().SeitenIndex = 17;
    h.menu("Th6.mnuWo");
    EXPECT_TRUE(h.visible("Th6.TreeView1"));
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control("Th6.TreeView1")).selectedIndex(), 0);
    // The final test's ordinal marks its own node.
    h.vars().SeitenIndex = 16;
    h.menu("Th6.mnuWo");
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control("Th6.TreeView1")).selectedIndex(), 23);
}

// ---- page resets --------------------------------------------------------

void resetOf(Harness& h, int page) {
    // Calls the reset on its own through the program, so no menu item shows a picture afterwards
    // and only the effect of the reset is seen.
    h.program().run([&] { kinds::TaskPage::resetPage(h.program(), th(page)); });
}

// Each reset hides every overlay of its page, the tree and the quit frame, and nothing else: the
// task, the border, the button explanation and page 2's hint stay.
TEST(GorvelPageResets, HideExactlyTheOverlaysTheTreeAndTheQuitFrame) {
    for (int page = 2; page <= 17; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::gorvel();
        openTh(h, page);
        const QString f = th(page);
        const QString explanation = page == 7 || page == 8 ? "Image8" : "Image7";
        QStringList kept = {"Image1", "Shape1", explanation};
        if (page == 2) kept << "Label8";
        // Everything is forced visible, even pictures that the menus would not show together, so
        // each name in the lists is really put to the test.
        for (const QString& c : overlaysOf(page) + kTree + kQuitFrame + kept)
            h.control(f + "." + c).setVisible(true);
        h.vars().AufgNr = 0;
        resetOf(h, page);
        EXPECT_EQ(visibleOf(h, page), QStringList());
        for (const QString& c : kept)
            EXPECT_TRUE(h.visible(f + "." + c)) << c.toStdString();
        EXPECT_EQ(h.vars().AufgNr, 3);
        // A page without worked calculations has none to hide.
        EXPECT_EQ(h.program().form(f).findLoaded("Image4", 0) != nullptr, hasWorked(page));
        // A reset of a page whose overlays are hidden changes nothing.
        resetOf(h, page);
        EXPECT_EQ(visibleOf(h, page), QStringList());
    }
}

// A reset of a page that is not loaded loads it and leaves it hidden.
TEST(GorvelPageResets, LoadTheirPageHiddenWhenItIsNotLoaded) {
    Harness h = support::gorvel();
    openTh(h, 12);
    // This overlay on page 12 serves as a witness: resetting page 13 must not close it.
    h.menu("Th12.mnuGes");
    h.vars().AufgNr = 0;
    resetOf(h, 13);
    EXPECT_EQ(h.loadedForms(), (QStringList{"Th12", "Th13"}));
    EXPECT_FALSE(h.program().form("Th13").visible());
    EXPECT_EQ(h.activeForm(), "Th12");
    EXPECT_EQ(visibleOf(h, 12), sorted({"Image5", "Shape5"}));
    // AufgNr is shared by all pages, so the reset sets it even though page 13 is not the active
    // one.
    EXPECT_EQ(h.vars().AufgNr, 3);
}

// Every item a page offers shows exactly its own picture on its backdrop; a greyed item cannot
// be chosen.
TEST(GorvelTaskPages, EveryItemShowsOnlyItsPictureAfterTheReset) {
    for (const PageCase& c : kPages) {
        const QString f = th(c.page);
        SCOPED_TRACE(f.toStdString());
        Harness h = support::gorvel();
        openTh(h, c.page);
        const QStringList items = {"mnuTippa", "mnuTippb", "mnuTippc", "mnuLoea", "mnuLoeb", "mnuLoec",
                                   "mnuVora",  "mnuVorb",  "mnuVorc",  "mnuGes",  "mnuFZTab"};
        const QStringList images = {"Image3(0)", "Image3(1)", "Image3(2)", "Image2(0)",
                                    "Image2(1)", "Image2(2)", "Image4(0)", "Image4(1)",
                                    "Image4(2)", "Image5",    "Image6"};
        // Entry i of items belongs to entry i of images: mnuLoea at 3 shows Image2(0). The harness
        // is kept from item to item, so the picture of the previous round is still open and must
        // go as well.
        for (int i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].toStdString());
            // A greyed item makes the harness throw; on page 3 this happens for all three worked
            // calculations. Nothing was shown, so the round ends there.
            if (items[i].startsWith("mnuVor") && !c.worked.contains(items[i])) {
                EXPECT_THROW(h.menu(f + "." + items[i]), std::runtime_error);
                continue;
            }
            // Opening the quit frame and the tree first gives the item both of them to close.
            h.click(f + ".Command3");
            h.menu(f + ".mnuWo");
            h.menu(f + "." + items[i]);
            // The backdrop's name follows from the picture's, Image2(0) giving Shape2(0). The name
            // is copied first because replace() changes the string it is called on.
            QStringList expected{images[i], QString(images[i]).replace("Image", "Shape")};
            if (c.page == 9 && (items[i] == "mnuLoeb" || items[i] == "mnuLoec"))
                expected << "Image2(0)"
                         << "Shape2(0)";
            if (c.page == 7 && items[i] == "mnuVorb") expected << "Image7";
            EXPECT_EQ(visibleOf(h, c.page), sorted(expected));
        }
    }
}

} // namespace
