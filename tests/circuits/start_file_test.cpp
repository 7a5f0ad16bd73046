#include "fimbob_harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

const QString kTitle = "Unverzweigter und verzweigter Stromkreis (Reihen- und Parallelschaltung)";

// The page values: page n is stored as n + 3; "50", an empty or missing file and values outside
// the table keep the start screen; line 2 is never read.
TEST(FimboBStart, PageValuesOpenTheirPages) {
    struct Case {
        QByteArray bytes;
        QString active;
    };
    const Case cases[] = {
        {support::startFileBytes("4", {0}), "Fimbo1"},
        {support::startFileBytes("5", {3}), "Fimbo2"},
        {support::startFileBytes("9", {4}), "Fimbo6"},
        {support::startFileBytes("11", {2}), "Fimbo8"},
        {support::startFileBytes("12", {0}), "Fimbo9"},
        {support::startFileBytes("50", {0}), "Start"},
        {support::startFileBytes("1", {0}), "Start"},
        {support::startFileBytes("3", {0}), "Start"},
        {support::startFileBytes("13", {0}), "Start"},
        {QByteArray("\"\"\r\n0\r\n"), "Start"},
        {QByteArray(), "Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        Harness h = support::fimbob();
        if (!c.bytes.isEmpty()) h.writeFile("StartFimboB.txt", c.bytes);
        h.start();
        EXPECT_EQ(h.activeForm(), c.active);
        EXPECT_FALSE(h.ended());
        if (c.active == "Start") {
            EXPECT_EQ(h.loadedForms(), QStringList{"Start"});
        }
        // Only the page is resumed, not the task.
        if (c.active == "Fimbo6") {
            EXPECT_TRUE(h.visible("Fimbo6.Image1(0)"));
            EXPECT_FALSE(h.visible("Fimbo6.Image1(4)"));
        }
        EXPECT_EQ(h.vars().Grenze5, 20);
        EXPECT_EQ(h.vars().Grenze1, 96);
    }
}

// "... hier weiterarbeiten" writes the page value and `AufgNr` as it stands.
TEST(FimboBStart, CarryOnStoresThePageValueAndAufgNr) {
    {
        // Page 1 just opened: it sets `AufgNr` to 0 on activation.
        Harness h = support::fimbob();
        support::openFimbo(h, "4");
        h.vars().AufgNr = 3;
        h.menu("Fimbo1.mnuRei");
        h.click("Rei1.Command1");
        EXPECT_EQ(h.vars().AufgNr, 0);
        h.click("Fimbo1.Command3");
        EXPECT_TRUE(h.visible("Fimbo1.Frame10"));
        EXPECT_TRUE(h.visible("Fimbo1.Picture10"));
        h.click("Fimbo1.Command11");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("StartFimboB.txt"), QByteArray("\x22\x34\x22\x0D\x0A\x30\x0D\x0A", 8));
    }
    {
        // Page 3 reached by page 2's last task keeps page 2's task index 4.
        Harness h = support::fimbob();
        support::openFimbo(h, "5");
        for (int t = 0; t < 5; ++t) {
            h.click(QString("Fimbo2.Option%1(0)").arg(t + 1));
            h.click("Fimbo2.Command1");
        }
        ASSERT_EQ(h.activeForm(), "Fimbo3");
        h.click("Fimbo3.Command3");
        h.click("Fimbo3.Command11");
        EXPECT_EQ(h.fileBytes("StartFimboB.txt"), QByteArray("\x22\x36\x22\x0D\x0A\x34\x0D\x0A", 8));
    }
    {
        // The final test stores 12 and 0.
        Harness h = support::fimbob();
        support::openFimbo(h, "12");
        h.click("Fimbo9.Command3");
        h.click("Fimbo9.Command11");
        EXPECT_EQ(h.fileBytes("StartFimboB.txt"), QByteArray("\x22\x31\x32\x22\x0D\x0A\x30\x0D\x0A", 9));
    }
    {
        // Page 8 at its third task stores 11 and the task index found when moving on: 1.
        Harness h = support::fimbob();
        support::openFimbo(h, "11");
        h.click("Fimbo8.Option1(2)");
        h.click("Fimbo8.Command1");
        h.click("Fimbo8.Option2(1)");
        h.click("Fimbo8.Command1");
        h.click("Fimbo8.Command3");
        h.click("Fimbo8.Command11");
        EXPECT_EQ(h.fileBytes("StartFimboB.txt"), support::startFileBytes("11", {1}));
        h.restart();
        ASSERT_EQ(h.activeForm(), "Fimbo8");
        EXPECT_TRUE(h.visible("Fimbo8.Image1(0)"));
    }
}

// "... von vorn beginnen" stores 50 and 0; "Ich möchte nicht beenden" hides the frame again.
TEST(FimboBStart, StartOverAndStay) {
    Harness h = support::fimbob();
    support::openFimbo(h, "10");
    h.click("Fimbo7.Command3");
    h.click("Fimbo7.Command12");
    EXPECT_FALSE(h.visible("Fimbo7.Frame10"));
    EXPECT_FALSE(h.visible("Fimbo7.Picture10"));
    EXPECT_FALSE(h.ended());
    h.click("Fimbo7.Command3");
    h.click("Fimbo7.Command10");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartFimboB.txt"), support::startFileBytes("50", {0}));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

// The control centre: its caption with 34 blanks, the chapter options 3 to 11 only with their runs
// of blanks, each opening its page; "Lernprogramm-Start" opens page 1.
TEST(FimboBStart, ControlCentre) {
    const char* opens[] = {"Fimbo1", "Fimbo2", "Fimbo3", "Fimbo4", "Fimbo5",
                           "Fimbo6", "Fimbo7", "Fimbo8", "Fimbo9"};
    const char* names[] = {"Aufgaben 1 bis 5",   "Aufgaben 6 bis 10",  "Aufgaben 11 bis 15",
                           "Aufgaben 16 bis 20", "Aufgaben 21 bis 25", "Aufgaben 26 bis 30",
                           "Aufgaben 31 bis 35", "Aufgaben 36 bis 40", "Abschlusstest"};
    const int blanks[] = {75, 73, 71, 71, 71, 71, 71, 71, 80};
    for (int i = 3; i <= 11; ++i) {
        SCOPED_TRACE(i);
        Harness h = support::fimbob();
        h.start();
        h.click("Start.Command1");
        ASSERT_EQ(h.activeForm(), "Steuerzentrum");
        EXPECT_FALSE(h.isLoaded("Start"));
        EXPECT_EQ(h.caption("Steuerzentrum"), kTitle + QString(34, ' ') + "Steuerzentrum");
        EXPECT_EQ(h.caption("Steuerzentrum.Frame1"), "Unverzweigter und verzweigter Stromkreis");
        for (int j = 0; j <= 2; ++j)
            EXPECT_EQ(h.program().form("Steuerzentrum").find("Option1", j), nullptr);
        EXPECT_EQ(h.program().form("Steuerzentrum").find("Option1", 12), nullptr);
        const QString caption = h.caption(QString("Steuerzentrum.Option1(%1)").arg(i));
        EXPECT_EQ(caption, names[i - 3] + QString(blanks[i - 3], ' ') + QString("- Seite %1").arg(i - 2));
        h.click(QString("Steuerzentrum.Option1(%1)").arg(i));
        EXPECT_EQ(h.activeForm(), opens[i - 3]);
        EXPECT_FALSE(h.isLoaded("Steuerzentrum"));
    }
    Harness h = support::fimbob();
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
    EXPECT_EQ(h.activeForm(), "Fimbo1");
}

// The closing page's "Zurück" opens page 8, not the test; "Ende" with No changes nothing, with
// Yes it stores 50 and 0.
TEST(FimboBStart, ClosingPage) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    for (int i : {2, 7, 8, 14, 16}) // right answers of tasks 1 to 5
        h.click(QString("Fimbo9.Option1(%1)").arg(i));
    h.advance(3000);
    for (int i : {20, 26, 30, 35, 36})
        h.click(QString("Fimbo9.Option1(%1)").arg(i));
    h.click("Fimbo9.Command1");
    ASSERT_EQ(h.activeForm(), "Fimbo50");
    EXPECT_EQ(h.caption("Fimbo50"), kTitle);
    h.click("Fimbo50.Command1");
    ASSERT_EQ(h.activeForm(), "Fimbo8");
    EXPECT_FALSE(h.isLoaded("Fimbo50"));
    h.click("Fimbo8.Command4");
    ASSERT_EQ(h.activeForm(), "Fimbo9");
}

} // namespace
