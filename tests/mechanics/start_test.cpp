/*
 * Plays through the course's shell as a learner would: the start file, the start screen, the
 * control centre, the contents tree and the separate windows. Each scenario builds its own
 * harness, brings the program to a page with openFerun or start, presses controls named as
 * "Form.Control", and then reads which forms are active or loaded, what is visible and what the
 * shared variables hold. The start file links two runs: what the quit frame writes in one is what
 * restart reads in the next.
 */
#include "durel_harness.h"

#include <array>
#include <gtest/gtest.h>

using support::Harness;
using support::openFerun;

namespace {

// The order is left, top, width, height. Returning an array lets one EXPECT_EQ compare the whole
// rectangle and print all four numbers on failure.
std::array<int, 4> place(Harness& h, const QString& path) {
    const forms::Rect r = h.control(path).rect();
    return {r.left, r.top, r.width, r.height};
}

QString ferun(int page) {
    return QString("Ferun_%1").arg(page);
}

// Solution b is opened first so that the quit frame has an overlay to clear: Image2(1) must be
// gone once Frame1 stands.
TEST(DurelStartFile, ContinueHereOnPageTwelveStoresTwelveAndTheNextStartOpensIt) {
    Harness h = support::durel();
    openFerun(h, 12);
    ASSERT_EQ(h.activeForm(), "Ferun_12");
    h.menu("Ferun_12.mnuLoeb");
    h.click("Ferun_12.Command3");
    EXPECT_FALSE(h.visible("Ferun_12.Image2(1)"));
    EXPECT_TRUE(h.shown("Ferun_12.Frame1"));
    EXPECT_TRUE(h.shown("Ferun_12.Label1"));
    EXPECT_EQ(h.caption("Ferun_12.Label1"), "Ich möchte beim nächsten Programmstart ...");
    h.click("Ferun_12.Command11");
    EXPECT_TRUE(h.ended());
    // The file holds the page number in double quotes followed by CR and LF: 22 31 32 22 0D 0A is
    // "12" and a line end. Comparing bytes also catches a changed line ending or a missing quote.
    EXPECT_EQ(h.fileBytes("StartDurel.txt"), QByteArray("\x22\x31\x32\x22\x0D\x0A"));

    h.restart();
    EXPECT_EQ(h.activeForm(), "Ferun_12");
    // The resumed page must be the only loaded form, so a start screen left open behind it would
    // fail here.
    EXPECT_EQ(h.loadedForms(), QStringList{"Ferun_12"});
}

// 50 lies outside the resumable values 2 to 34, so the next start finds no page to open and stays
// on the start screen. The page the learner was on, 7, must not survive in the file.
TEST(DurelStartFile, StartOverStoresFiftyAndTheNextStartStaysOnTheStartScreen) {
    Harness h = support::durel();
    openFerun(h, 7);
    h.click("Ferun_7.Command3");
    h.click("Ferun_7.Command10");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartDurel.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

TEST(DurelStartFile, NotQuittingClosesTheFrameAndWritesNothing) {
    Harness h = support::durel();
    openFerun(h, 9);
    h.click("Ferun_9.Command3");
    h.click("Ferun_9.Command12");
    EXPECT_FALSE(h.visible("Ferun_9.Frame1"));
    EXPECT_FALSE(h.visible("Ferun_9.Shape9"));
    EXPECT_FALSE(h.ended());
    // openFerun leaves the page number in the start file, so the expected content is the "9" from
    // before the click and not an absent file.
    EXPECT_EQ(h.fileBytes("StartDurel.txt"), support::startFileBytes("9"));
}

TEST(DurelStartFile, EveryPageValueFromTwoToThirtyFourResumesItsPage) {
    // A new harness for each value makes every round a first start from the file, with no forms or
    // variables carried over from the page before.
    for (int page = 2; page <= 34; ++page) {
        SCOPED_TRACE(page);
        Harness h = support::durel();
        openFerun(h, page);
        // 34 is the one value whose window is not called Ferun_ plus the number: it resumes the
        // final test.
        const QString window = page == 34 ? "Mech34" : ferun(page);
        EXPECT_EQ(h.activeForm(), window);
        EXPECT_EQ(h.loadedForms(), QStringList{window});
        EXPECT_EQ(h.vars().Seite, page);
        // The program keeps the path with the platform's own separators, so the folder is
        // converted before the file name is joined to it.
        EXPECT_EQ(h.vars().StartDatei,
                  QDir::toNativeSeparators(h.folder()) + QDir::separator() + "StartDurel.txt");
    }
}

TEST(DurelStartScreen, MissingTreeComponentNamesTheRemedy) {
    Harness h = support::durel();
    // This has to be set before start(), because the start screen decides while opening whether to
    // show the remedy frame.
    h.presence().present = false;
    h.start();
    EXPECT_EQ(h.caption("Start"), "Mechanik");
    EXPECT_TRUE(h.shown("Start.Frame1"));
    EXPECT_EQ(
        h.caption("Start.Label5"),
        "Abhilfe:\nDiese Datei suchen und in das Verzeich- nis der Programmdatei (Durel.exe)\nkopieren.");
}

TEST(DurelControlCentre, ChaptersOpenTheirFirstPages) {
    struct Case {
        const char* button;
        const char* opens;
    };
    const Case cases[] = {
        {"Command2", "Ferun_2"},    {"Option1(0)", "Ferun_2"},  {"Option1(1)", "Ferun_5"},
        {"Option1(2)", "Ferun_6"},  {"Option1(3)", "Ferun_9"},  {"Option1(4)", "Ferun_14"},
        {"Option1(5)", "Ferun_25"}, {"Option1(6)", "Ferun_26"}, {"Option1(7)", "Ferun_30"},
        {"Option1(8)", "Mech34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Choosing a chapter unloads the control centre, so each button needs a new run that
        // reaches it again through the start screen.
        Harness h = support::durel();
        h.start();
        h.click("Start.Command1");
        ASSERT_EQ(h.activeForm(), "Steuerzentrum");
        EXPECT_FALSE(h.program().form("Steuerzentrum").maximized());
        EXPECT_TRUE(h.caption("Steuerzentrum").startsWith("Mechanik   "));
        h.click(QString("Steuerzentrum.") + c.button);
        EXPECT_EQ(h.activeForm(), c.opens);
        EXPECT_FALSE(h.isLoaded("Steuerzentrum"));
    }
    Harness h = support::durel();
    h.start();
    h.click("Start.Command1");
    // Only the two ends of the long captions are compared, which leaves the filling between title
    // and page number free. The line break before "Goldene Regel" is part of the text.
    const QString twoLines = h.caption("Steuerzentrum.Option1(3)");
    EXPECT_TRUE(twoLines.startsWith("Kraftumformende Einrichtungen (Rollen, Hebel, geneigte Ebene) und "));
    EXPECT_TRUE(twoLines.endsWith(" - Seite 9\nGoldene Regel der Mechanik"));
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(7)")
                    .startsWith("Arbeit, Energie, Leistung; Energieerhaltungssätze "));
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(8)").endsWith(" - Seite 34"));
    h.click("Steuerzentrum.Command2");
    // The previous button on page 2 has no earlier page to go to and leads back to the control
    // centre, closing the page.
    h.click("Ferun_2.Command2");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_FALSE(h.isLoaded("Ferun_2"));
}

TEST(DurelContentsTree, TenNodesUnderTheExpandedRoot) {
    Harness h = support::durel();
    openFerun(h, 12);
    h.menu("Ferun_12.mnuWo");
    auto& tree = static_cast<forms::TreeView&>(h.control("Ferun_12.TreeView1"));
    QStringList keys, texts;
    for (const auto& n : tree.nodes()) {
        keys << n.key;
        texts << n.text;
    }
    EXPECT_EQ(keys,
              (QStringList{"M", "Kraft", "Reib", "Druck", "KraftuE", "Bew", "Fall", "Träg", "Arb", "AT"}));
    EXPECT_EQ(
        texts,
        (QStringList{
            "Mechanik",
            "Kraft, Masse, Dichte, Newtonsches Grundgesetz (S. 2 / 3 / 4)",
            "Reibung (S. 5)",
            "Druck (S. 6 / 7 / 8)",
            "Kraftumformende Einrichtungen (Rollen, Hebel, geneigte Ebene) und Goldene Regel der Mechanik "
            "(S. 9 / 10 / 11 / 12 / 13)",
            "Gleichförmige und gleichmäßig beschleunigte Bewegung (S. 14 / 15 / 16 / 17 / 18 / 19 / 20 / 21 "
            "/ "
            "22 / 23 / 24)",
            "Freier Fall (S. 25)",
            "Trägheitsgesetz und Wechselwirkungsgesetz (S. 26 / 27 / 28 / 29)",
            "Arbeit, Energie, Energieerhaltungssätze (S. 30 / 31 / 32 / 33)",
            "Abschlusstest (S. 34)",
        }));
    EXPECT_TRUE(tree.nodes()[0].expanded);
    // The selected index counts from 1 while nodes() counts from 0. Page 12 belongs to "KraftuE",
    // which is nodes()[4] and therefore index 5.
    EXPECT_EQ(tree.selectedIndex(), 5);
    EXPECT_EQ(h.focus(), "Ferun_12.TreeView1");
    EXPECT_EQ(place(h, "Ferun_12.TreeView1"), (std::array<int, 4>{360, 360, 11295, 3855}));
    EXPECT_EQ(place(h, "Ferun_12.Picture2"), (std::array<int, 4>{720, 3240, 2895, 735}));
    EXPECT_EQ(place(h, "Ferun_12.Command9"), (std::array<int, 4>{9720, 3600, 1575, 375}));
    EXPECT_FALSE(h.enabled("Ferun_12.Picture2"));
    h.click("Ferun_12.Command9");
    EXPECT_FALSE(h.visible("Ferun_12.TreeView1"));
    EXPECT_FALSE(h.visible("Ferun_12.Picture2"));
    EXPECT_FALSE(h.visible("Ferun_12.Command9"));
}

TEST(DurelContentsTree, NodesOpenTheFirstPageOfTheirChapter) {
    // The root, node 1, opens the same page as the first chapter, node 2. Node 6 is the chapter of
    // the starting page 16, and it leads to that chapter's first page, 14.
    const std::pair<int, const char*> cases[] = {
        {1, "Ferun_2"}, {2, "Ferun_2"}, {3, "Ferun_5"}, {4, "Ferun_6"}, {5, "Ferun_9"}, {6, "Ferun_14"},
    };
    for (const auto& [node, opens] : cases) {
        SCOPED_TRACE(node);
        Harness h = support::durel();
        openFerun(h, 16);
        h.menu("Ferun_16.mnuWo");
        h.clickNode("Ferun_16.TreeView1", node);
        EXPECT_EQ(h.activeForm(), opens);
        EXPECT_EQ(h.loadedForms(), QStringList{opens});
    }
}

// Until the later chapters' pages are there, their nodes leave the learner on the page.
TEST(DurelContentsTree, LaterChapterNodesOpenTheirFirstPages) {
    const std::pair<int, const char*> cases[] = {
        {7, "Ferun_25"}, {8, "Ferun_26"}, {9, "Ferun_30"}, {10, "Mech34"}};
    for (const auto& [node, page] : cases) {
        SCOPED_TRACE(node);
        Harness h = support::durel();
        openFerun(h, 13);
        h.menu("Ferun_13.mnuWo");
        h.clickNode("Ferun_13.TreeView1", node);
        EXPECT_FALSE(h.ended());
        // One loaded form shows both that the target opened and that page 13 was closed on the
        // way.
        EXPECT_EQ(h.loadedForms(), QStringList{page});
        EXPECT_EQ(h.activeForm(), page);
    }
}

// The page closes before its chapter's first page opens, so clicking one's own chapter opens
// the page afresh.
TEST(DurelContentsTree, OwnChapterNodeReloadsThePage) {
    // Each pair is a chapter's first page and that chapter's node, so the click asks for the page
    // already open.
    const std::pair<int, int> cases[] = {{2, 2}, {5, 3}, {6, 4}, {9, 5}, {14, 6}};
    for (const auto& [page, node] : cases) {
        SCOPED_TRACE(page);
        Harness h = support::durel();
        openFerun(h, page);
        const QString f = ferun(page);
        if (page == 2) h.advance(10000); // explanation gone, hint shown
        h.menu(f + ".mnuTippa");
        h.menu(f + ".mnuWo");
        h.clickNode(f + ".TreeView1", node);
        ASSERT_EQ(h.activeForm(), f);
        EXPECT_FALSE(h.visible(f + ".Image3(0)"));
        EXPECT_FALSE(h.visible(f + ".TreeView1"));
        EXPECT_EQ(h.vars().Seite, page);
        // On page 2 the explanation had already gone before the click. Seeing it again proves a
        // fresh load, since a page that was merely reset would not bring it back.
        EXPECT_EQ(h.visible(f + ".Image7"), page == 2);
        if (page == 2) {
            EXPECT_FALSE(h.visible("Ferun_2.Label8"));
            // The reloaded page starts its timing anew: the hint is hidden at first and appears
            // only after the full 10000 has passed again.
            h.advance(10000);
            EXPECT_TRUE(h.visible("Ferun_2.Label8"));
        }
    }
    // Pages 7 and 8 share page 6's chapter: its node leads to page 6.
    Harness h = support::durel();
    openFerun(h, 8);
    h.menu("Ferun_8.mnuWo");
    EXPECT_EQ(static_cast<forms::TreeView&>(h.control("Ferun_8.TreeView1")).selectedIndex(), 4);
    h.clickNode("Ferun_8.TreeView1", 4);
    EXPECT_EQ(h.loadedForms(), QStringList{"Ferun_6"});
}

TEST(DurelWindows, TheShellWindowsCarryTheProgramsNames) {
    Harness h = support::durel();
    h.start();
    for (const char* form : {"Start", "Steuerzentrum", "Ferun_50", "MechZens", "Auflösung", "ArbWei", "Autor",
                             "Voraus", "Tabelle"})
        EXPECT_TRUE(h.program().hasFormType(form)) << form;
    // Ferun_50 is shown directly through the program, inside run(), and not by way of a button.
    h.program().run([&] { h.program().form("Ferun_50").show(); });
    EXPECT_EQ(h.caption("Ferun_50"), "Mechanik");
}

TEST(DurelWindows, TableOpensAsAFixedDialogAndTheResolutionDialogNamesTheCourse) {
    Harness h = support::durel();
    openFerun(h, 3);
    h.menu("Ferun_3.mnuFZTab");
    ASSERT_EQ(h.activeForm(), "Tabelle");
    forms::Form& table = h.program().form("Tabelle");
    EXPECT_FALSE(table.maximized());
    EXPECT_EQ(table.borderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_EQ(table.clientWidth(), 11880);
    EXPECT_EQ(table.clientHeight(), 8640);
    EXPECT_EQ(h.caption("Tabelle"), "Mechanik" + QString(136, ' ') + "Größen und Einheiten");
    // Zero is a marker: only if closing the table sets the page number again can the check below
    // find 3.
    h.vars().Seite = 0;
    h.click("Tabelle.Command1");
    EXPECT_EQ(h.activeForm(), "Ferun_3");
    EXPECT_EQ(h.vars().Seite, 3);

    h.menu("Ferun_3.mnuAuflösung");
    EXPECT_EQ(h.caption("Auflösung"), "Mechanik" + QString(129, ' ') + "Bildschirmauflösung");
}

} // namespace
