/*
 * Drives task pages 19 to 33 through the harness with menu picks and button clicks and holds the
 * result against kPages, the table of what each page offers. pairsOf turns a row into control
 * names, while existing and visibleOverlays read the controls the loaded form really has;
 * expectPage and revealEach compare the two during the long walk forward and back. The remaining
 * tests cover page changes, stacking order, control places, resets and the start file. A test that
 * begins on a given page writes StartAmvic.txt before start(), because the program picks its first
 * page from that file.
 */
#include "amvic_harness.h"
#include "kinds/task_page.h"

#include <gtest/gtest.h>

using support::Harness;
using support::startFileBytes;

namespace {

// The position of a letter is also the control array index, so "b" goes with Image2(1), Shape2(1)
// and a menu name ending in b.
const char* const kLetters[3] = {"a", "b", "c"};

// What each of the pages 19 to 33 offers. Help letters name the sub-tasks that have a tip or a
// worked calculation; a menu is "-" when it is greyed as a whole, otherwise its items: an upper
// case letter is an item that works, a lower case one an item shown greyed, a missing letter an
// item left out.
struct PageCase {
    int page;
    // Expected value of vars().Kapitel; revealEach also derives the selected tree node from it as
    // kapitel + 2.
    int kapitel;
    // Each letter here demands an Image3/Shape3 pair on the page, and each letter in worked an
    // Image4/Shape4 pair. Capitals belong only in the menu strings, since the lookup is
    // case-sensitive.
    const char* tips;
    const char* worked;
    const char* tipMenu;
    // Kept apart from worked because a greyed item has no picture: page 23 has worked "a" but the
    // menu "Abc", so b and c are listed and cannot be picked.
    const char* workedMenu;
};
// The rows must stay in page order without gaps, because the walk expects Command1 to lead to the
// next row and Command2 to the one before.
const PageCase kPages[] = {
    {19, 2, "", "", "-", "-"},      {20, 2, "abc", "", "ABC", "-"},      {21, 2, "ac", "c", "AC", "C"},
    {22, 2, "abc", "", "ABC", "-"}, {23, 2, "ac", "a", "AC", "Abc"},     {24, 3, "abc", "ac", "ABC", "AC"},
    {25, 3, "abc", "", "ABC", "-"}, {26, 3, "abc", "", "ABC", "-"},      {27, 3, "abc", "abc", "ABC", "ABC"},
    {28, 3, "", "", "-", "-"},      {29, 3, "", "", "-", "-"},           {30, 4, "abc", "b", "ABC", "B"},
    {31, 4, "abc", "", "ABC", "-"}, {32, 4, "abc", "abc", "ABC", "ABC"}, {33, 4, "abc", "ac", "ABC", "AC"},
};

QString dalo(int page) {
    return QString("Dalo_%1").arg(page);
}

// The picture/backdrop pairs a page has, in the names of the page.
struct Pair {
    QString menu;
    QString image;
    QString shape;
};
// Solutions a to c and the full solution are there for every page, tips and worked calculations
// only for the letters in the row. Page 21 with tips "ac" and worked "c" gives 3 + 2 + 1 + 1 = 7
// pairs, that is 14 control names.
std::vector<Pair> pairsOf(const PageCase& c) {
    std::vector<Pair> out;
    for (int k = 0; k < 3; ++k)
        out.push_back(
            {QString("mnuLoe") + kLetters[k], QString("Image2(%1)").arg(k), QString("Shape2(%1)").arg(k)});
    for (int k = 0; k < 3; ++k)
        if (QString(c.tips).contains(kLetters[k]))
            out.push_back({QString("mnuTipp") + kLetters[k], QString("Image3(%1)").arg(k),
                           QString("Shape3(%1)").arg(k)});
    for (int k = 0; k < 3; ++k)
        if (QString(c.worked).contains(kLetters[k]))
            out.push_back({QString("mnuVor") + kLetters[k], QString("Image4(%1)").arg(k),
                           QString("Shape4(%1)").arg(k)});
    out.push_back({"mnuGes", "Image5", "Shape5"});
    return out;
}

// Every control a page reset may hide, whether the page has it or not.
QStringList allOverlayNames() {
    // Gives 3 * 3 * 2 = 18 indexed names and 7 single ones, 25 in all. Image1 and Image7 are not
    // among them, so tests ask for those by name. The order matters to callers that compare
    // without sorting, such as Frame1 before Shape9.
    QStringList out;
    for (int f = 2; f <= 4; ++f)
        for (int k = 0; k < 3; ++k)
            out << QString("Image%1(%2)").arg(f).arg(k) << QString("Shape%1(%2)").arg(f).arg(k);
    out << "Image5"
        << "Shape5"
        << "TreeView1"
        << "Command9"
        << "Picture2"
        << "Frame1"
        << "Shape9";
    return out;
}

// Returns null both for a page that is not loaded and for a control the page lacks. The pointer
// belongs to the form, so it must not be kept once the page may have been unloaded.
forms::Control* find(Harness& h, const QString& page, const QString& fullName) {
    forms::Form* f = h.program().existingForm(page);
    if (!f || !f->loaded()) return nullptr;
    for (const auto& c : f->controls())
        if (c->fullName() == fullName) return c.get();
    return nullptr;
}

QStringList existing(Harness& h, const QString& page) {
    QStringList out;
    for (const QString& n : allOverlayNames())
        if (find(h, page, n)) out << n;
    return out;
}

// An unloaded page also yields an empty list, so a check for "nothing visible" means something
// only once the page is known to be open. The names come in the order of allOverlayNames, not in
// stacking order.
QStringList visibleOverlays(Harness& h, const QString& page) {
    QStringList out;
    for (const QString& n : allOverlayNames())
        if (forms::Control* c = find(h, page, n); c && c->visible()) out << n;
    return out;
}

// Position in the form's control list, where a lower index lies further in front. The page must
// already exist, as the form pointer is used unchecked. A missing control is reported as a failure
// here because the returned -1 would otherwise pass as "in front" in an EXPECT_LT.
int zIndex(Harness& h, const QString& page, const QString& fullName) {
    const auto& controls = h.program().existingForm(page)->controls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i]->fullName() == fullName) return int(i);
    ADD_FAILURE() << "no control " << fullName.toStdString();
    return -1;
}

bool sameRect(const forms::Rect& a, const forms::Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void expectMenu(Harness& h, const QString& page, const char* menu, const char* itemPrefix,
                const char* items) {
    SCOPED_TRACE(menu);
    const QString s(items);
    const bool greyed = s == "-";
    EXPECT_EQ(h.menuItem(page + "." + menu).enabled(), !greyed);
    // The capital is tried first and the match is case-sensitive. With "Abc", a must be available
    // while b and c must exist disabled; with "AC", b must not exist at all.
    for (int k = 0; k < 3; ++k) {
        const QString item = page + "." + itemPrefix + kLetters[k];
        if (greyed) {
            EXPECT_FALSE(h.menuItem(item).available()) << item.toStdString();
        } else if (s.contains(QString(kLetters[k]).toUpper())) {
            EXPECT_TRUE(h.menuItem(item).available()) << item.toStdString();
        } else if (s.contains(kLetters[k])) {
            EXPECT_FALSE(h.menuItem(item).enabled()) << item.toStdString();
        } else {
            // Looked up on the form itself, because here a null result is the expected one.
            EXPECT_EQ(h.program().existingForm(page)->menu(QString(itemPrefix) + kLetters[k]), nullptr)
                << item.toStdString();
        }
    }
}

// The design state of a page that just opened, and what it offers.
void expectPage(Harness& h, const PageCase& c) {
    const QString page = dalo(c.page);
    SCOPED_TRACE(page.toStdString());
    // A failure returns from this function only, so the checks below are skipped but the calling
    // walk goes on.
    ASSERT_EQ(h.activeForm(), page);
    EXPECT_EQ(h.caption(page), forms::spaced("Elektrizitätslehre", 134, QString("Seite %1").arg(c.page)));
    // The title has 18 characters, the gap 134 and "Seite 19" 8, which makes 160; all pages here
    // have two digits, so the length is the same for each.
    EXPECT_EQ(h.caption(page).size(), 160);
    EXPECT_EQ(h.vars().Seite, c.page);
    EXPECT_EQ(h.vars().Kapitel, c.kapitel);

    QStringList expected;
    for (const Pair& p : pairsOf(c))
        expected << p.image << p.shape;
    // These five are expected on each page whatever its row says.
    expected << "TreeView1"
             << "Command9"
             << "Picture2"
             << "Frame1"
             << "Shape9";
    // The form's list follows allOverlayNames and the expected one follows pairsOf, so both are
    // sorted before comparing. Equality also catches a picture the page has but the table does not
    // name.
    QStringList have = existing(h, page);
    have.sort();
    expected.sort();
    EXPECT_EQ(have, expected);
    EXPECT_EQ(visibleOverlays(h, page), QStringList());
    EXPECT_FALSE(h.visible(page + ".Image7"));
    EXPECT_FALSE(h.checked(page + ".mnuSteuer"));

    expectMenu(h, page, "mnuTipp", "mnuTipp", c.tipMenu);
    expectMenu(h, page, "mnuVor", "mnuVor", c.workedMenu);
    expectMenu(h, page, "mnuLoe", "mnuLoe", "ABC");
    EXPECT_TRUE(h.menuItem(page + ".mnuGes").available());
}

// Every item reveals its own picture on its backdrop; the reset before it hides the one before.
void revealEach(Harness& h, const PageCase& c) {
    const QString page = dalo(c.page);
    for (const Pair& p : pairsOf(c)) {
        if (c.page == 31 && p.menu == "mnuLoec") continue; // shows two, tested on its own
        SCOPED_TRACE((page + "." + p.menu).toStdString());
        // Cleared before each pick, so that the 3 found afterwards must have been set by this pick
        // and not by an earlier one.
        h.vars().AufgNr = 0;
        h.menu(page + "." + p.menu);
        QStringList expected{p.image, p.shape};
        QStringList shown = visibleOverlays(h, page);
        expected.sort();
        shown.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(h.vars().AufgNr, 3);
    }
    h.menu(page + ".mnuWo");
    // Tree nodes count from 1 here: chapter 3 gives 5, the node whose text is nodes()[4] in the
    // contents tree test.
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control(page + ".TreeView1")).selectedIndex(), c.kapitel + 2);
    h.click(page + ".Command3");
    // The tree opened just before must be gone again, so Command3 hides the other overlays as well
    // as showing the quit frame.
    EXPECT_EQ(visibleOverlays(h, page), (QStringList{"Frame1", "Shape9"}));
    h.click(page + ".Command4");
    EXPECT_EQ(visibleOverlays(h, page), QStringList());
}

TEST(Pages19To33, WalkForwardByNextAndBackByPrevious) {
    Harness h = support::amvic();
    h.writeFile("StartAmvic.txt", startFileBytes("19"));
    h.start();
    for (const PageCase& c : kPages) {
        expectPage(h, c);
        revealEach(h, c);
        // Command1 on page 33 leads out of the range and has a test of its own.
        if (c.page < 33) {
            h.click(dalo(c.page) + ".Command1");
            EXPECT_FALSE(h.isLoaded(dalo(c.page)));
        }
    }
    // Back from 33 to 19: every page comes back in its design state.
    for (int i = int(std::size(kPages)) - 1; i > 0; --i) {
        h.menu(dalo(kPages[i].page) + ".mnuGes"); // left revealed on purpose
        h.click(dalo(kPages[i].page) + ".Command2");
        EXPECT_FALSE(h.isLoaded(dalo(kPages[i].page)));
        expectPage(h, kPages[i - 1]);
    }
}

TEST(Pages19To33, LeavingTheRangeOpensPageEighteenAndTheFinalTest) {
    struct Case {
        int page;
        const char* button;
        const char* target;
    };
    // The two ends of the range: back from the first page and forward from the last.
    for (const Case& c : {Case{19, "Command2", "Dalo_18"}, Case{33, "Command1", "Dalo_34"}}) {
        SCOPED_TRACE(c.target);
        Harness h = support::amvic();
        h.writeFile("StartAmvic.txt", startFileBytes(QString::number(c.page)));
        h.start();
        h.click(dalo(c.page) + "." + c.button);
        if (h.program().hasFormType(c.target)) {
            EXPECT_EQ(h.activeForm(), c.target);
            EXPECT_FALSE(h.isLoaded(dalo(c.page)));
        } else { // not in this program yet: the page stays
            EXPECT_EQ(h.activeForm(), dalo(c.page));
        }
    }
}

TEST(Pages19To33, ControlCentreOpensTheFirstPageOfChaptersThreeAndFour) {
    for (auto [option, page, kapitel] : {std::tuple{3, 24, 3}, std::tuple{4, 30, 4}}) {
        // No start file is written, so the run begins in the Start window and reaches the control
        // centre through its Command1.
        Harness h = support::amvic();
        h.start();
        h.click("Start.Command1");
        h.click(QString("Steuerzentrum.Option1(%1)").arg(option));
        EXPECT_EQ(h.activeForm(), dalo(page));
        EXPECT_FALSE(h.isLoaded("Steuerzentrum"));
        EXPECT_EQ(h.vars().Seite, page);
        EXPECT_EQ(h.vars().Kapitel, kapitel);
    }
}

TEST(Pages19To33, ContentsTreeLeadsToTheFirstPageOfItsChapter) {
    struct Case {
        int from;
        // Counted from 1, so 5 is the chapter three entry at nodes()[4] and 6 the chapter four
        // entry at nodes()[5].
        int node;
        int to;
    };
    // The chapter's own node on its first page opens that page afresh.
    const Case cases[] = {{27, 5, 24}, {24, 5, 24}, {21, 5, 24}, {33, 6, 30}, {30, 6, 30}, {25, 6, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 node %2").arg(c.from).arg(c.node).toStdString());
        Harness h = support::amvic();
        h.writeFile("StartAmvic.txt", startFileBytes(QString::number(c.from)));
        h.start();
        // Changes the page before the tree is used. In the rows where from equals to, such as 24
        // to 24, only the loss of these changes shows that the page was opened afresh.
        h.menu(dalo(c.from) + ".mnuSteuer");
        h.menu(dalo(c.from) + ".mnuLoeb");
        h.menu(dalo(c.from) + ".mnuWo");
        auto& tree = static_cast<forms::TreeView&>(h.control(dalo(c.from) + ".TreeView1"));
        // Must stop the test on failure, since the next lines index into the nodes.
        ASSERT_EQ(tree.nodes().size(), 7u);
        EXPECT_EQ(tree.nodes()[4].text, "Elektrische Leitungsvorgänge (S. 24 / 25 / 26 / 27 / 28 / 29)");
        EXPECT_EQ(tree.nodes()[5].text, "Aufgaben aus mehreren Bereichen (S. 30 / 31 / 32 / 33)");
        EXPECT_TRUE(h.visible(dalo(c.from) + ".Image2(1)")); // the tree does not reset the page
        h.clickNode(dalo(c.from) + ".TreeView1", c.node);
        ASSERT_EQ(h.activeForm(), dalo(c.to));
        EXPECT_EQ(h.loadedForms(), QStringList{dalo(c.to)});
        EXPECT_EQ(visibleOverlays(h, dalo(c.to)), QStringList());
        EXPECT_FALSE(h.visible(dalo(c.to) + ".Image7"));
        EXPECT_FALSE(h.checked(dalo(c.to) + ".mnuSteuer"));
        EXPECT_EQ(h.vars().Seite, c.to);
    }
}

TEST(Pages19To33, SolutionCOnPageThirtyOneShowsSolutionBWithIt) {
    Harness h = support::amvic();
    h.writeFile("StartAmvic.txt", startFileBytes("31"));
    h.start();
    // Tip a) is shown first so that the list below also proves that solution c) hides it.
    h.menu("Dalo_31.mnuTippa");
    h.menu("Dalo_31.mnuLoec");
    QStringList shown = visibleOverlays(h, "Dalo_31");
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Image2(1)", "Image2(2)", "Shape2(1)", "Shape2(2)"}));
    // Where the two meet, the solution of b) lies in front of the one of c).
    EXPECT_LT(zIndex(h, "Dalo_31", "Image2(1)"), zIndex(h, "Dalo_31", "Shape2(2)"));
    EXPECT_LT(zIndex(h, "Dalo_31", "Image2(1)"), zIndex(h, "Dalo_31", "Image2(2)"));
    // Picking b) after c) must take the pair of c) away again; the double display works in one
    // direction only.
    h.menu("Dalo_31.mnuLoeb");
    shown = visibleOverlays(h, "Dalo_31");
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Image2(1)", "Shape2(1)"}));
    h.menu("Dalo_31.mnuLoec");
    h.click("Dalo_31.Command4");
    EXPECT_EQ(visibleOverlays(h, "Dalo_31"), QStringList());
    // Pages 32 and 33 show solution c) alone.
    h.click("Dalo_31.Command1");
    h.menu("Dalo_32.mnuLoec");
    shown = visibleOverlays(h, "Dalo_32");
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Image2(2)", "Shape2(2)"}));
}

TEST(Pages19To33, TaskPictureCoversTheTopOfSolutionABackdropOnPagesTwentyOneAndThirtyTwo) {
    for (int page : {21, 32}) {
        SCOPED_TRACE(page);
        Harness h = support::amvic();
        h.writeFile("StartAmvic.txt", startFileBytes(QString::number(page)));
        h.start();
        const QString p = dalo(page);
        // The three checks fix the order Image2(0), Image1, Shape2(0) from front to back: the
        // solution picture lies over the task picture, and its backdrop under it.
        EXPECT_LT(zIndex(h, p, "Image1"), zIndex(h, p, "Shape2(0)"));
        EXPECT_LT(zIndex(h, p, "Image2(0)"), zIndex(h, p, "Image1"));
        EXPECT_LT(zIndex(h, p, "Shape2(1)"), zIndex(h, p, "Image1")); // the others stay in front
        h.menu(p + ".mnuLoea");
        EXPECT_TRUE(h.visible(p + ".Shape2(0)"));
    }
}

TEST(Pages19To33, PagesWithPlacesOfTheirOwn) {
    struct Case {
        int page;
        const char* control;
        forms::Rect place;
    };
    // On page 23 the backdrop Shape9 starts 120 before Frame1 in both directions and is 240 larger
    // in both, which leaves an even border of 120 around the frame.
    const Case cases[] = {
        {21, "Command9", {5280, 3360, 1575, 375}}, {20, "Command9", {5160, 3360, 1575, 375}},
        {22, "Image7", {7920, 4440, 3885, 2715}},  {26, "Image7", {7920, 4440, 3885, 2715}},
        {25, "Image7", {7800, 4440, 3885, 2715}},  {23, "Frame1", {8040, 480, 3375, 2775}},
        {23, "Shape9", {7920, 360, 3615, 3015}},   {24, "Frame1", {8160, 480, 3375, 2775}},
        {19, "Picture2", {720, 3000, 2895, 735}},
    };
    Harness h = support::amvic();
    h.writeFile("StartAmvic.txt", startFileBytes("19"));
    h.start();
    int at = 19;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.page).arg(c.control).toStdString());
        // Rows for the same page that follow each other share one show(). The last row returns to
        // page 19, because at has moved on by then.
        if (c.page != at) {
            h.program().run([&] { h.program().form(dalo(c.page)).show(); });
            at = c.page;
        }
        EXPECT_TRUE(sameRect(h.control(dalo(c.page) + "." + c.control).rect(), c.place));
    }
}

TEST(Pages19To33, ResetOfPageTwentyOneHidesOnlyWhatThePageHas) {
    Harness h = support::amvic();
    h.writeFile("StartAmvic.txt", startFileBytes("21"));
    h.start();
    forms::Form& page = *h.program().existingForm("Dalo_21");
    // With everything visible beforehand, whatever is hidden afterwards was hidden by the reset.
    for (const auto& c : page.controls())
        c->setVisible(true);
    // A value the reset does not produce, so the 3 below proves that it was written.
    h.vars().AufgNr = -5;
    h.program().run([&] { kinds::TaskPage::resetIfLoaded(h.program(), "Dalo_21"); });
    EXPECT_EQ(h.vars().AufgNr, 3);
    QStringList hidden;
    for (const auto& c : page.controls())
        if (!c->visible()) hidden << c->fullName();
    hidden.sort();
    // The 7 pairs of page 21 and the five common controls, 19 names. It spells out the page 21 row
    // of kPages and has to change with it; Image3(1), for instance, is absent because there is no
    // tip b).
    QStringList expected{"Image2(0)", "Image2(1)", "Image2(2)", "Shape2(0)", "Shape2(1)",
                         "Shape2(2)", "Image3(0)", "Shape3(0)", "Image3(2)", "Shape3(2)",
                         "Image4(2)", "Shape4(2)", "Image5",    "Shape5",    "TreeView1",
                         "Command9",  "Picture2",  "Frame1",    "Shape9"};
    expected.sort();
    EXPECT_EQ(hidden, expected);
    EXPECT_TRUE(h.visible("Dalo_21.Image1"));
    EXPECT_TRUE(h.visible("Dalo_21.Image7"));
}

TEST(Pages19To33, TheStartFileResumesAtEachPage) {
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.page);
        Harness h = support::amvic();
        h.writeFile("StartAmvic.txt", startFileBytes(QString::number(c.page)));
        h.start();
        EXPECT_EQ(h.activeForm(), dalo(c.page));
        // Exactly one form may be loaded: resuming leaves no Start window behind.
        EXPECT_EQ(h.loadedForms(), QStringList{dalo(c.page)});
        EXPECT_EQ(h.vars().Seite, c.page);
        EXPECT_EQ(h.vars().Kapitel, c.kapitel);
    }
}

TEST(Pages19To33, QuitFrameStoresThePageOrFifty) {
    struct Case {
        int page;
        const char* button;
        const char* stored;
    };
    // Command11 stores the current page for the next start, while Command10 stores 50 whatever the
    // page.
    for (const Case& c : {Case{27, "Command11", "27"}, Case{33, "Command10", "50"}}) {
        SCOPED_TRACE(c.page);
        Harness h = support::amvic();
        h.writeFile("StartAmvic.txt", startFileBytes(QString::number(c.page)));
        h.start();
        h.menu(dalo(c.page) + ".mnuLoea");
        h.click(dalo(c.page) + ".Command3");
        EXPECT_EQ(visibleOverlays(h, dalo(c.page)), (QStringList{"Frame1", "Shape9"}));
        h.click(dalo(c.page) + "." + c.button);
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartAmvic.txt"), startFileBytes(c.stored));
    }
    Harness h = support::amvic();
    h.writeFile("StartAmvic.txt", startFileBytes("27"));
    h.start();
    h.click("Dalo_27.Command3");
    h.click("Dalo_27.Command11");
    // Starts again in the same folder, so the page now comes from the file the program wrote on
    // quitting.
    h.restart();
    EXPECT_EQ(h.activeForm(), "Dalo_27");
}

} // namespace
