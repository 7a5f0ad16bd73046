/*
 * Checks the task pages 2 to 33 against tables of their design: captions, chapters, greyed menus,
 * pictures and places. kPages holds one row for each page, and checkPage compares a freshly opened
 * page with its row, while the helpers below it list which controls exist, are visible or lack a
 * picture. The remaining tests press menu items and buttons and read the visible controls again,
 * because a page shows one overlay at a time and its reset must clear the previous one. That reset
 * also sets the shared AufgNr, so tests zero it beforehand to see whether a reset ran.
 */
#include "durel_harness.h"
#include "kinds/task_page.h"

#include <array>
#include <gtest/gtest.h>

using support::Harness;
using support::openFerun;

namespace {

QString ferun(int page) {
    return QString("Ferun_%1").arg(page);
}

std::array<int, 4> place(Harness& h, const QString& path) {
    const forms::Rect r = h.control(path).rect();
    return {r.left, r.top, r.width, r.height};
}

// One row of expected values. Both lists are compared in order: disabled follows the form's menu
// order, and empty follows the order of kOverlays and then kPageTen.
struct PageCase {
    int page;
    // Counted from 0, while the tree counts its nodes from 1 and begins with the root. The page's
    // node is therefore kapitel + 2: page 12 has 3 and marks node 5.
    int kapitel;
    QStringList disabled; // menu items and menus greyed in the design
    QStringList empty;    // overlay pictures that nothing shows and so name no picture
};
// The rows must stay in page order without gaps, because the walk takes the neighbouring row as
// the page that the next or previous button opens. Where mnuVor itself is greyed, its three items
// are not listed, since their own flags stay enabled.
const PageCase kPages[] = {
    {2, 0, {}, {}},
    {3, 0, {"mnuVora"}, {"Image4(0)"}},
    {4, 0, {"mnuVora", "mnuVorc"}, {"Image4(0)", "Image4(2)"}},
    {5, 1, {"mnuVor", "mnuGes"}, {"Image4(0)", "Image4(1)", "Image4(2)", "Image5"}},
    {6, 2, {"mnuVora", "mnuVorb"}, {"Image4(0)", "Image4(1)"}},
    {7, 2, {"mnuVora"}, {"Image4(0)"}},
    {8, 2, {"mnuVorb", "mnuVorc", "mnuGes"}, {"Image4(1)", "Image4(2)", "Image5"}},
    {9, 3, {"mnuVorb", "mnuVorc"}, {"Image4(1)", "Image4(2)"}},
    {10, 3, {"mnuVora", "mnuVorc"}, {"Image4(0)", "Image4(2)", "Image4(3)"}},
    {11, 3, {"mnuVora", "mnuVorb"}, {"Image4(0)", "Image4(1)"}},
    {12, 3, {"mnuVora"}, {"Image4(0)"}},
    {13, 3, {"mnuVor"}, {"Image4(0)", "Image4(1)", "Image4(2)"}},
    {14, 4, {"mnuVora"}, {"Image4(0)"}},
    {15, 4, {"mnuVora"}, {"Image4(0)"}},
    {16, 4, {}, {}},
    {17, 4, {"mnuVora"}, {"Image4(0)"}},
    {18, 4, {"mnuVorb", "mnuVorc"}, {"Image4(1)", "Image4(2)"}},
    {19, 4, {}, {}},
    {20, 4, {}, {}},
    {21, 4, {"mnuVorb"}, {"Image4(1)"}},
    {22, 4, {"mnuVora"}, {"Image4(0)"}},
    {23, 4, {"mnuVora", "mnuVorc"}, {"Image4(0)", "Image4(2)"}},
    {24, 4, {}, {}},
    {25, 5, {}, {}},
    {26, 6, {"mnuVor"}, {"Image4(0)", "Image4(1)", "Image4(2)"}},
    {27, 6, {"mnuVor"}, {"Image4(0)", "Image4(1)", "Image4(2)"}},
    {28, 6, {"mnuVora", "mnuVorb"}, {"Image4(0)", "Image4(1)"}},
    {29, 6, {"mnuVor"}, {"Image4(0)", "Image4(1)", "Image4(2)"}},
    {30, 7, {}, {}},
    {31, 7, {"mnuVor"}, {"Image4(0)", "Image4(1)", "Image4(2)"}},
    {32, 7, {}, {}},
    {33, 7, {}, {}},
};

// Every picture has a backdrop of the same number and index, Image3(1) with Shape3(1). The tests
// rely on this pairing to derive one name from the other, and on the order when whole lists are
// compared.
const QStringList kOverlays = {"Image2(0)", "Image2(1)", "Image2(2)", "Shape2(0)", "Shape2(1)",
                               "Shape2(2)", "Image3(0)", "Image3(1)", "Image3(2)", "Shape3(0)",
                               "Shape3(1)", "Shape3(2)", "Image4(0)", "Image4(1)", "Image4(2)",
                               "Shape4(0)", "Shape4(1)", "Shape4(2)", "Image5",    "Shape5"};
// These belong to the tree and the quit frame. They are counted among the visible controls so that
// an open frame or tree cannot pass unnoticed after a reset.
const QStringList kFrameAndTree = {"TreeView1", "Command9", "Picture2", "Frame1", "Shape9"};
// Only page 10 has these: a fourth worked calculation with its backdrop, and a button.
const QStringList kPageTen = {"Image4(3)", "Shape4(3)", "Command5"};
// Only page 11 has these six lines, which accompany solution a.
const QStringList kArrows = {"Line1(0)", "Line1(1)", "Line1(2)", "Line1(3)", "Line1(4)", "Line1(5)"};

forms::Control* find(Harness& h, const QString& page, const QString& c) {
    // Splits a name such as "Image4(3)" into the base "Image4" and the index 3. A name without
    // brackets, such as "Image5", gets -1, which stands for a control outside an array. The result
    // is null if the page has no such control.
    const int index = c.contains('(') ? c.section('(', 1).chopped(1).toInt() : -1;
    return h.program().form(page).findLoaded(c.section('(', 0, 0), index);
}

QStringList existing(Harness& h, const QString& page, const QStringList& names) {
    // Keeps the order of names, so the result can be compared directly with the constant lists.
    QStringList out;
    for (const QString& c : names)
        if (find(h, page, c)) out << c;
    return out;
}

QStringList visibleOf(Harness& h, const QString& page) {
    QStringList out;
    // The names are filtered first because not every page has every control: the arrows and the
    // page 10 extras would otherwise be asked for where they don't exist.
    for (const QString& c : existing(h, page, kOverlays + kFrameAndTree + kPageTen + kArrows))
        if (h.visible(page + "." + c)) out << c;
    return out;
}

QStringList disabledMenus(Harness& h, const QString& page) {
    QStringList out;
    // Reads each menu's own flag. An item under a greyed menu is not reported unless it is greyed
    // itself.
    for (const auto& m : h.program().form(page).menus())
        if (!m->enabled()) out << m->name();
    return out;
}

QStringList emptyPictures(Harness& h, const QString& page) {
    QStringList out;
    // The name test must come before the cast, because the lists also hold shapes and a button,
    // which are not forms::Image.
    for (const QString& c : existing(h, page, kOverlays + kPageTen))
        if (c.startsWith("Image") && static_cast<forms::Image*>(find(h, page, c))->picture.isEmpty())
            out << c;
    return out;
}

// The design state of one page, and its tree marking the page's chapter.
void checkPage(Harness& h, const PageCase& c) {
    const QString f = ferun(c.page);
    SCOPED_TRACE(f.toStdString());
    // A failed assertion leaves only this function. The calling walk continues, so one wrong page
    // can bring a run of later failures after it.
    ASSERT_EQ(h.activeForm(), f);
    // The padding gives way to the second digit so that all captions have the same length: 8 + 147
    // + 6 + 1 and 8 + 146 + 6 + 2 both make 162.
    const QString caption =
        "Mechanik" + QString(c.page < 10 ? 147 : 146, ' ') + "Seite " + QString::number(c.page);
    EXPECT_EQ(h.caption(f), caption);
    EXPECT_EQ(h.caption(f).size(), 162);
    EXPECT_EQ(h.vars().Seite, c.page);
    EXPECT_EQ(h.vars().Kapitel, c.kapitel);
    EXPECT_EQ(disabledMenus(h, f), c.disabled);
    EXPECT_EQ(emptyPictures(h, f), c.empty);
    QStringList extras;
    if (c.page == 10) extras = kPageTen;
    if (c.page == 11) extras = kArrows;
    // This checks absence as well as presence: a page 10 or page 11 extra on any other page would
    // lengthen the list and fail.
    EXPECT_EQ(existing(h, f, kOverlays + kPageTen + kArrows), kOverlays + extras);
    // A page just opened shows no overlay, frame or tree. This has to be read before the tree is
    // opened further down.
    EXPECT_EQ(visibleOf(h, f), QStringList());
    EXPECT_EQ(h.visible(f + ".Image7"), c.page == 2);
    // The menu tick goes with the explanation picture: both are on when page 2 opens and off on
    // the other pages.
    EXPECT_EQ(h.checked(f + ".mnuSteuer"), c.page == 2);
    EXPECT_EQ(h.program().form(f).clientHeight(), c.page == 2 ? 7920 : 7890);
    // Label10 is asked for only to show that it does not exist.
    EXPECT_EQ(existing(h, f, {"Label1", "Label10"}), QStringList{"Label1"});
    EXPECT_EQ(h.menuItem(f + ".mnuSteuer").caption(),
              c.page == 5 ? "&Erklärung Steuerbutton" : "&Erklärung Steuerbuttons");
    h.menu(f + ".mnuWo");
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control(f + ".TreeView1")).selectedIndex(), c.kapitel + 2);
    // The tree is closed again so that the caller gets the page back as it was and can press its
    // buttons.
    h.click(f + ".Command9");
}

TEST(DurelTaskPages, WalkForwardByNextAndBackByPrevious) {
    // One harness serves the whole walk, so leftovers from an earlier page, such as a wrong
    // chapter number or a form still loaded, would show up on a later one.
    Harness h = support::durel();
    openFerun(h, 2);
    for (const PageCase& c : kPages) {
        checkPage(h, c);
        h.click(ferun(c.page) + ".Command1");
        EXPECT_FALSE(h.isLoaded(ferun(c.page)));
    }
    // The last task page leads into the final test, whose "<<" comes back to it.
    ASSERT_EQ(h.activeForm(), "Mech34");
    EXPECT_EQ(h.vars().Seite, 34);
    EXPECT_EQ(h.vars().Kapitel, 8);
    h.click("Mech34.Command2");
    EXPECT_FALSE(h.isLoaded("Mech34"));
    // The last row is page 33. It is checked again after the return from the final test, because
    // going back must produce the same design state as going forward.
    checkPage(h, kPages[std::size(kPages) - 1]);
    // Row i is the page being left and row i - 1 the one that must open. The loop stops after i =
    // 1, which has just brought back page 2, where the previous button leads out of the pages.
    for (int i = int(std::size(kPages)) - 1; i > 0; --i) {
        h.click(ferun(kPages[i].page) + ".Command2");
        EXPECT_FALSE(h.isLoaded(ferun(kPages[i].page)));
        checkPage(h, kPages[i - 1]);
    }
    h.click("Ferun_2.Command2");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");
}

// The item that shows an overlay, "mnuLoea" for Image2(0).
QString itemFor(const QString& image) {
    // This picture has no bracketed index, so it must be dealt with before the index is read
    // below.
    if (image == "Image5") return "mnuGes";
    const char* prefix = image.startsWith("Image2")   ? "mnuLoe"
                         : image.startsWith("Image3") ? "mnuTipp"
                                                      : "mnuVor";
    // The index picks the letter: "Image3(1)" gives "mnuTipp" and 'b', hence mnuTippb.
    return QString(prefix) + "abc"[image.section('(', 1).chopped(1).toInt()];
}

// Every item a page offers shows exactly its own picture on its backdrop, after the page's reset
// has closed the quit frame, the tree and whatever was shown before; a greyed item cannot be
// chosen.
TEST(DurelTaskPages, EveryItemShowsOnlyItsPictureAfterTheReset) {
    for (const PageCase& c : kPages) {
        const QString f = ferun(c.page);
        SCOPED_TRACE(f.toStdString());
        // All items of a page are chosen one after another in the same run, so each has the
        // overlay of the one before to clear away.
        Harness h = support::durel();
        openFerun(h, c.page);
        // Page 2 opens with the explanation already showing, so the item is chosen only on the
        // others. From here on, Image7 should be visible on every page.
        if (c.page != 2) h.menu(f + ".mnuSteuer"); // the explanation survives every reset
        // The quit frame and then the tree are opened to give the first item something to close.
        h.click(f + ".Command3");
        h.menu(f + ".mnuWo");
        for (const QString& image : kOverlays) {
            if (!image.startsWith("Image")) continue;
            const QString item = itemFor(image);
            SCOPED_TRACE(item.toStdString());
            // The list of missing pictures also serves as the list of items that cannot be chosen,
            // whether the item itself or its whole menu is greyed. Page 5 greys mnuVor, and its
            // three Image4 pictures are empty.
            const bool greyed = c.empty.contains(image);
            if (greyed) {
                EXPECT_THROW(h.menu(f + "." + item), std::runtime_error);
                continue;
            }
            // Zeroed before each item so that the value found afterwards must come from this
            // item's reset and not from an earlier one.
            h.vars().AufgNr = 0;
            h.menu(f + "." + item);
            // The backdrop's name comes from the picture's: Image2(1) expects Shape2(1) beside it.
            QStringList expected{image, QString(image).replace("Image", "Shape")};
            if (c.page == 11 && image == "Image2(0)") expected += kArrows;
            QStringList shown = visibleOf(h, f);
            // visibleOf follows the constant lists and expected is put together differently, so
            // both are sorted and only the contents count.
            std::sort(shown.begin(), shown.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(h.vars().AufgNr, c.page == 11 ? 6 : 3);
        }
        // The page's own reset button must clear the last overlay yet leave the explanation
        // standing.
        h.click(f + ".Command4");
        EXPECT_EQ(visibleOf(h, f), QStringList());
        EXPECT_TRUE(h.visible(f + ".Image7"));
    }
}

TEST(DurelTaskPages, MenuBarOfEveryPage) {
    Harness h = support::durel();
    openFerun(h, 16);
    QStringList bar, windows;
    // menus() returns the bar and the entries below it in one list. An entry without a parent
    // belongs to the bar, and the parent's name picks out the entries of one menu.
    for (const auto& m : h.program().form("Ferun_16").menus()) {
        if (!m->parent()) bar << m->caption();
        if (m->parent() && m->parent()->name() == "mnuFZ") windows << m->name() + " " + m->caption();
    }
    EXPECT_EQ(bar, (QStringList{"&Ansicht", "&Tipps", "&Lösungen", "&Vorrechnen", "&Gesetze und Fakten",
                                "&Formelzeichen und Einheiten", "&Wo bin ich?", "&Info"}));
    EXPECT_EQ(windows, (QStringList{"mnuFZTab &Tabelle", "mnuÜb &Übung", "mnuKreuz1 Kreuzworträtsel&1",
                                    "mnuKreuz2 Kreuzworträtsel&2", "mnuKreuz3 Kreuzworträtsel&3"}));
    QStringList worked;
    for (forms::Menu* m : h.menuItem("Ferun_16.mnuVor").children())
        worked << m->caption();
    EXPECT_EQ(worked, (QStringList{"Vorrechnen der Aufgabe &a)", "Vorrechnen der Aufgabe &b)",
                                   "Vorrechnen der Aufgabe &c)"}));
}

// A whole "&Vorrechnen" menu is greyed although its items stand in it.
TEST(DurelTaskPages, GreyedWorkedCalculationMenuKeepsItsItems) {
    for (int page : {5, 13}) {
        SCOPED_TRACE(page);
        Harness h = support::durel();
        openFerun(h, page);
        const QString f = ferun(page);
        // enabled() is the menu's own flag, while available() also takes the parent into account.
        // That is why the items below count as unavailable although disabledMenus names only
        // mnuVor for these pages.
        EXPECT_FALSE(h.menuItem(f + ".mnuVor").enabled());
        EXPECT_EQ(h.menuItem(f + ".mnuVor").children().size(), 3u);
        for (const char* item : {"mnuVora", "mnuVorb", "mnuVorc"})
            EXPECT_FALSE(h.menuItem(f + "." + item).available());
    }
}

TEST(DurelTaskPages, PlacesThatDifferFromPageToPage) {
    Harness h = support::durel();
    // The pages are visited in order in a single run. Each place must be read before Command1 is
    // clicked, because that click closes the page.
    openFerun(h, 2);
    EXPECT_EQ(place(h, "Ferun_2.Image7"), (std::array<int, 4>{7920, 4440, 3795, 2700}));
    EXPECT_EQ(place(h, "Ferun_2.Image1"), (std::array<int, 4>{360, 270, 9075, 2565}));
    EXPECT_EQ(place(h, "Ferun_2.Shape1"), (std::array<int, 4>{120, 120, 11750, 7725}));
    EXPECT_EQ(place(h, "Ferun_2.Label1"), (std::array<int, 4>{240, 360, 2415, 495}));
    EXPECT_TRUE(static_cast<forms::Image&>(h.control("Ferun_2.Image3(0)")).stretch);
    h.click("Ferun_2.Command1");
    EXPECT_EQ(place(h, "Ferun_3.Image7"), (std::array<int, 4>{7920, 4440, 3795, 2715}));
    EXPECT_EQ(place(h, "Ferun_3.Image5"), (std::array<int, 4>{600, 600, 9255, 6780}));
    EXPECT_EQ(place(h, "Ferun_3.Shape5"), (std::array<int, 4>{360, 360, 8535, 6195}));
    h.click("Ferun_3.Command1");
    EXPECT_EQ(place(h, "Ferun_4.Picture2"), (std::array<int, 4>{840, 3240, 2895, 735}));
    EXPECT_EQ(place(h, "Ferun_4.Image7"), (std::array<int, 4>{7920, 4440, 3810, 2715}));
    EXPECT_EQ(place(h, "Ferun_4.Shape4(0)"), (std::array<int, 4>{3840, 3720, 4695, 1215}));
    h.click("Ferun_4.Command1");
    h.click("Ferun_5.Command1");
    h.click("Ferun_6.Command1");
    // The picture ends at 240 + 9390 = 9630, below the page's client height of 7890. The size is
    // the design's and is not cut to fit the window.
    EXPECT_EQ(place(h, "Ferun_7.Image4(1)"), (std::array<int, 4>{480, 240, 9210, 9390}));
    h.click("Ferun_7.Command1");
    EXPECT_EQ(place(h, "Ferun_8.Image1"), (std::array<int, 4>{240, 390, 9210, 5865}));
    EXPECT_EQ(place(h, "Ferun_8.Shape5"), (std::array<int, 4>{360, 6120, 4215, 765}));
    h.click("Ferun_8.Command1");
    h.click("Ferun_9.Command1");
    h.click("Ferun_10.Command1");
    EXPECT_EQ(place(h, "Ferun_11.TreeView1"), (std::array<int, 4>{240, 360, 11295, 3855}));
    h.click("Ferun_11.Command1");
    EXPECT_EQ(place(h, "Ferun_12.TreeView1"), (std::array<int, 4>{360, 360, 11295, 3855}));
    EXPECT_EQ(place(h, "Ferun_12.Picture2"), (std::array<int, 4>{720, 3240, 2895, 735}));
}

// "Wo bin ich?" shows the tree, its hint and its close button where every page has them, except
// on the pages that place them differently.
TEST(DurelTaskPages, TheTreeStandsInItsPagesOwnPlace) {
    using P = std::array<int, 4>;
    struct Case {
        int page;
        P tree, hint, close;
    };
    // Page 12 has the ordinary places. Page 4 moves the hint to 840, page 11 the tree to 240, and
    // page 33 lowers tree and hint by 120 but leaves the close button at 3600. Page 32 agrees with
    // page 12.
    const Case cases[] = {
        {12, {360, 360, 11295, 3855}, {720, 3240, 2895, 735}, {9720, 3600, 1575, 375}},
        {4, {360, 360, 11295, 3855}, {840, 3240, 2895, 735}, {9720, 3600, 1575, 375}},
        {11, {240, 360, 11295, 3855}, {720, 3240, 2895, 735}, {9720, 3600, 1575, 375}},
        {32, {360, 360, 11295, 3855}, {720, 3240, 2895, 735}, {9720, 3600, 1575, 375}},
        {33, {360, 480, 11295, 3855}, {720, 3360, 2895, 735}, {9720, 3600, 1575, 375}},
    };
    for (const Case& c : cases) {
        const QString f = ferun(c.page);
        SCOPED_TRACE(f.toStdString());
        Harness h = support::durel();
        openFerun(h, c.page);
        h.menu(f + ".mnuWo");
        EXPECT_TRUE(h.visible(f + ".TreeView1"));
        EXPECT_TRUE(h.visible(f + ".Picture2"));
        EXPECT_EQ(place(h, f + ".TreeView1"), c.tree);
        EXPECT_EQ(place(h, f + ".Picture2"), c.hint);
        EXPECT_EQ(place(h, f + ".Command9"), c.close);
    }
}

// Pages 17 to 33: the task picture, and the corners of the pictures placed apart from the band.
TEST(DurelTaskPages, PlacesOfPagesSeventeenToThirtyThree) {
    struct Case {
        int page;
        const char* control;
        int left, top;
        // The defaults let a row stop after the corner. A size that is given is compared as well.
        int width = 0, height = 0; // 0: the corner alone
    };
    const Case cases[] = {
        {17, "Image1", 360, 390, 9075, 3585},
        {17, "Image2(0)", 840, 3960},
        {17, "Shape2(0)", 600, 3840},
        {17, "Image4(1)", 600, 3960},
        {17, "Shape5", 360, 720},
        {17, "Image5", 720, 810},
        {18, "Image1", 360, 390, 9075, 3915},
        {18, "Image2(1)", 7920, 1080},
        {18, "Shape2(1)", 7920, 960},
        {18, "Image3(0)", 840, 4320},
        {18, "Image5", 480, 960},
        {19, "Image1", 360, 120, 9075, 4155},
        {19, "Shape4(1)", 480, 4200},
        {19, "Image4(1)", 480, 4320},
        {19, "Image4(2)", 720, 4320},
        {20, "Image1", 390, 120, 9075, 4200},
        {20, "Image4(0)", 600, 4320},
        {21, "Image1", 360, 360, 9210, 5835},
        {21, "Image2(2)", 840, 6120},
        {21, "Shape3(1)", 600, 5760},
        {21, "Image3(1)", 840, 5880},
        {21, "Shape4(0)", 480, 2640},
        {21, "Image4(2)", 600, 5580},
        {21, "Shape5", 480, 720},
        {22, "Image1", 240, 390, 9240, 4605},
        {22, "Image4(1)", 960, 5160},
        {22, "Shape4(2)", 360, 2040},
        {22, "Image3(1)", 840, 5160},
        {23, "Image1", 240, 390, 9210, 5565},
        {23, "Shape2(2)", 7680, 840},
        {23, "Image2(2)", 7800, 960},
        {23, "Shape3(1)", 600, 5490},
        {23, "Image3(1)", 840, 5580},
        {23, "Image4(1)", 480, 5040},
        {24, "Image1", 360, 120, 9075, 5130},
        {24, "Shape2(0)", 480, 5280},
        {24, "Image2(1)", 600, 5400},
        {24, "Image3(2)", 720, 5520},
        {24, "Shape4(2)", 360, 840},
        {24, "Image4(2)", 360, 960},
        {24, "Image5", 720, 960},
        {25, "Image1", 360, 120, 9075, 2805},
        {25, "Image2(0)", 840, 3120},
        {25, "Image4(2)", 600, 3120},
        {25, "Image5", 720, 1080},
        {26, "Image1", 360, 120, 9075, 3540},
        {26, "Image2(0)", 840, 3840},
        {26, "Shape3(2)", 600, 3720},
        {27, "Image1", 360, 120, 9075, 3285},
        {27, "Image3(1)", 840, 3720},
        {28, "Image1", 360, 120, 9075, 3360},
        {28, "Image4(2)", 600, 3720, 9255, 3615},
        {28, "Shape4(2)", 360, 3600},
        {29, "Image1", 360, 120, 9075, 3030},
        {30, "Image1", 360, 360, 9075, 3300},
        {30, "Image4(0)", 600, 3720, 9255, 2385},
        {30, "Image4(1)", 360, 3000, 9255, 4320},
        {30, "Image4(2)", 600, 4080, 9255, 1815},
        {31, "Image1", 360, 120, 9075, 2775},
        {31, "Image2(1)", 840, 3120},
        {32, "Image1", 360, 120, 9075, 3540},
        {32, "Image4(1)", 600, 3720, 9255, 2940},
        {33, "Image1", 360, 120, 9075, 4365},
        {33, "Image2(2)", 840, 4560},
        {33, "Image4(0)", 600, 2760, 9075, 3585},
        {33, "Image4(1)", 360, 3600, 9285, 2895},
        {33, "Image4(2)", 360, 2040, 9285, 4155},
    };
    for (const Case& c : cases) {
        const QString path = ferun(c.page) + "." + c.control;
        SCOPED_TRACE(path.toStdString());
        Harness h = support::durel();
        // Every row opens its page directly in a new harness, so rows can be added or reordered
        // freely.
        openFerun(h, c.page);
        const std::array<int, 4> r = place(h, path);
        EXPECT_EQ(r[0], c.left);
        EXPECT_EQ(r[1], c.top);
        if (c.width) {
            EXPECT_EQ(r[2], c.width);
        }
        if (c.height) {
            EXPECT_EQ(r[3], c.height);
        }
    }
}

TEST(DurelTaskPages, PageTenKeepsItsFourthCalculationAndItsButtonHidden) {
    Harness h = support::durel();
    openFerun(h, 10);
    EXPECT_EQ(h.caption("Ferun_10.Command5"), "Geht es nicht etwas einfacher?");
    for (const QString& c : kPageTen)
        EXPECT_FALSE(h.visible("Ferun_10." + c)) << c.toStdString();
    EXPECT_EQ(static_cast<forms::Shape&>(h.control("Ferun_10.Shape4(3)")).fillColor, 0x00C0FFFFu);
    // Calculation b must show Image4(1) alone, without drawing in the fourth calculation of the
    // same control array.
    h.menu("Ferun_10.mnuVorb");
    EXPECT_EQ(visibleOf(h, "Ferun_10"), (QStringList{"Image4(1)", "Shape4(1)"}));
    // Whatever shows them, the page's reset hides them again.
    for (const QString& c : kPageTen)
        h.control("Ferun_10." + c).setVisible(true);
    h.click("Ferun_10.Command4");
    EXPECT_EQ(visibleOf(h, "Ferun_10"), QStringList());
    for (const QString& c : kPageTen)
        h.control("Ferun_10." + c).setVisible(true);
    h.program().run([&] { kinds::TaskPage::resetIfLoaded(h.program(), "Ferun_10"); });
    EXPECT_EQ(visibleOf(h, "Ferun_10"), QStringList());
    EXPECT_EQ(h.vars().AufgNr, 3);
}

TEST(DurelTaskPages, PageElevenDrawsTwoGreenArrowsWithSolutionA) {
    Harness h = support::durel();
    openFerun(h, 11);
    // Three strokes make one arrow pointing left: a shaft and two short barbs that end in the same
    // tip. The first shaft runs from 7560 to 6720 at height 1440, and its barbs start 120 to the
    // right of the tip, 120 above and 120 below. The second tip is at 6360, 2520.
    const std::array<int, 4> strokes[6] = {
        {7560, 1440, 6720, 1440}, {6840, 1320, 6720, 1440}, {6840, 1560, 6720, 1440},
        {7560, 2520, 6360, 2520}, {6480, 2400, 6360, 2520}, {6480, 2640, 6360, 2520},
    };
    for (int i = 0; i < 6; ++i) {
        auto& line = static_cast<forms::Line&>(h.control(QString("Ferun_11.Line1(%1)").arg(i)));
        EXPECT_EQ((std::array<int, 4>{line.x1, line.y1, line.x2, line.y2}), strokes[i]) << i;
        EXPECT_EQ(line.borderColor, 0x0000FF00u);
        EXPECT_EQ(line.borderWidth, 3);
        EXPECT_FALSE(line.visible());
    }
    h.menu("Ferun_11.mnuLoea");
    EXPECT_EQ(visibleOf(h, "Ferun_11"), QStringList({"Image2(0)", "Shape2(0)"}) + kArrows);
    // Choosing a hint or the other solution must take the arrows away, as they belong to solution
    // a alone.
    h.menu("Ferun_11.mnuTippb");
    EXPECT_EQ(visibleOf(h, "Ferun_11"), (QStringList{"Image3(1)", "Shape3(1)"}));
    h.menu("Ferun_11.mnuLoeb");
    EXPECT_EQ(visibleOf(h, "Ferun_11"), (QStringList{"Image2(1)", "Shape2(1)"}));
    // Solution a is shown again so that the arrows are on the page when the quit frame opens and
    // has to clear them.
    h.menu("Ferun_11.mnuLoea");
    h.click("Ferun_11.Command3");
    EXPECT_EQ(visibleOf(h, "Ferun_11"), (QStringList{"Frame1", "Shape9"}));
    h.click("Ferun_11.Command12");
    h.menu("Ferun_11.mnuLoea");
    // Page 11 sets 6 where the other pages set 3, so zero here makes the reset's own value
    // recognisable.
    h.vars().AufgNr = 0;
    h.program().run([&] { kinds::TaskPage::resetIfLoaded(h.program(), "Ferun_11"); });
    EXPECT_EQ(visibleOf(h, "Ferun_11"), QStringList());
    EXPECT_EQ(h.vars().AufgNr, 6);
}

// A reset acts on its own page while it is loaded and never opens one.
TEST(DurelPageResets, ActOnlyOnTheirLoadedPage) {
    Harness h = support::durel();
    openFerun(h, 12);
    h.menu("Ferun_12.mnuGes");
    // A reset of a loaded page would leave 3 or 6 here, so a remaining 0 proves that none of the
    // three calls below did anything.
    h.vars().AufgNr = 0;
    h.program().run([&] {
        kinds::TaskPage::resetIfLoaded(h.program(), "Ferun_11");
        kinds::TaskPage::resetIfLoaded(h.program(), "Ferun_13");
        kinds::TaskPage::resetIfLoaded(h.program(), "Ferun_20");
    });
    EXPECT_EQ(h.loadedForms(), QStringList{"Ferun_12"});
    // The overlay opened on page 12 must also outlast the resets meant for other pages.
    EXPECT_EQ(visibleOf(h, "Ferun_12"), (QStringList{"Image5", "Shape5"}));
    EXPECT_EQ(h.vars().AufgNr, 0);
    // The same call with the loaded page's name does act, which shows that the earlier calls were
    // passed over because of their page names.
    h.program().run([&] { kinds::TaskPage::resetIfLoaded(h.program(), "Ferun_12"); });
    EXPECT_EQ(visibleOf(h, "Ferun_12"), QStringList());
    EXPECT_EQ(h.vars().AufgNr, 3);
}

} // namespace
