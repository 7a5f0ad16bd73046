#include "lantur_harness.h"

#include <gtest/gtest.h>

using forms::MsgResult;
using support::fill;
using support::Harness;
using support::openReib;

namespace {

// There is no control centre: "Weiter" opens the first page, with the cursor in its first blank.
TEST(LanturFrame, WeiterOpensTheFirstPage) {
    Harness h = support::lantur();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    EXPECT_EQ(h.caption("Start"), "Reibung");
    EXPECT_EQ(h.caption("Start.Label2"), "Ein Lernprogramm zum selbständigen Lernen und Üben");
    h.click("Start.Command1");
    EXPECT_EQ(h.activeForm(), "Reib1");
    EXPECT_FALSE(h.isLoaded("Start"));
    EXPECT_FALSE(h.isLoaded("Steuerzentrum"));
    EXPECT_EQ(h.focus(), "Reib1.Text1(0)");
    EXPECT_EQ(h.vars().Seite, 1);
    EXPECT_EQ(h.vars().StartDatei, h.folder() + "/startMeltas.txt");
}

// "<<" on the first page stores 50 and returns to the start screen, which stays although the
// start file named another page before.
TEST(LanturFrame, BackFromTheFirstPageStoresFiftyAndShowsTheStartScreen) {
    Harness h = support::lantur();
    openReib(h, 2);
    ASSERT_EQ(h.activeForm(), "Reib2");
    h.click("Reib2.Command2");
    ASSERT_EQ(h.activeForm(), "Reib1");
    fill(h, "Reib1", 0, 2);
    h.click("Reib1.Command2");
    EXPECT_EQ(h.fileBytes("startMeltas.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    EXPECT_EQ(h.activeForm(), "Start");
    EXPECT_FALSE(h.isLoaded("Reib1"));
    EXPECT_FALSE(h.ended());
    h.click("Start.Command1");
    EXPECT_EQ(h.activeForm(), "Reib1");
    EXPECT_EQ(h.text("Reib1.Text1(0)"), "");
}

// The start file decides where the program begins.
TEST(LanturFrame, ResumeTable) {
    struct Case {
        QByteArray file; // empty: no start file
        const char* window;
    };
    const Case cases[] = {
        {"", "Start"},
        {"\"50\"\r\n", "Start"},
        {"\"1\"\r\n", "Reib1"},
        {"\"2\"\r\n", "Reib2"},
        {"\"3\"\r\n", "Reib3"},
        // A value outside the table keeps the start screen: an edited file never stops the program.
        {"\"4\"\r\n", "Start"},
        {"\"Reib1\"\r\n", "Start"},
    };
    for (const Case& c : cases) {
        Harness h = support::lantur();
        if (!c.file.isEmpty()) h.writeFile("startMeltas.txt", c.file);
        h.start();
        const QString window = QString::fromUtf8(c.window);
        EXPECT_FALSE(h.ended());
        EXPECT_EQ(h.activeForm(), window) << c.file.toStdString();
        EXPECT_EQ(h.isLoaded("Start"), window == "Start");
    }
}

// "Ende" on the closing page asks first; "Zurück" shows the final test again.
TEST(LanturFrame, ClosingPage) {
    Harness h = support::lantur();
    openReib(h, 3);
    ASSERT_EQ(h.activeForm(), "Reib3");
    h.program().run(
        [&] { h.program().form("Reib3").ctl<forms::CommandButton>("Command1").setEnabled(true); });
    h.click("Reib3.Command1");
    ASSERT_EQ(h.activeForm(), "Reib50");
    EXPECT_EQ(h.caption("Reib50"), "Reibung");
    h.click("Reib50.Command1");
    ASSERT_EQ(h.activeForm(), "Reib3");
    h.program().run(
        [&] { h.program().form("Reib3").ctl<forms::CommandButton>("Command1").setEnabled(true); });
    h.click("Reib3.Command1");
    h.answer(MsgResult::No);
    h.click("Reib50.Command3");
    EXPECT_EQ(h.activeForm(), "Reib50");
    EXPECT_EQ(h.fileBytes("startMeltas.txt"), QByteArray("\"3\"\r\n"));
    EXPECT_EQ(h.boxes().asked.back().text, "Möchtest du wirklich die gesamte Arbeit beenden?");
    h.answer(MsgResult::Yes);
    h.click("Reib50.Command3");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("startMeltas.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
}

// The captions of the shell's windows.
TEST(LanturFrame, WindowCaptions) {
    Harness h = support::lantur();
    h.start();
    struct Case {
        const char* menu;
        const char* window;
        QString caption;
    };
    const Case cases[] = {
        {"mnuAWeise", "ArbWei", "Reibung" + QString(141, ' ') + "Arbeitsweise"},
        {"mnuAutor", "Autor", "Reibung" + QString(133, ' ') + "Autor und Version"},
        {"mnuVoraus", "Voraus", "Reibung" + QString(102, ' ') + "Voraussetzungen und Besonderheiten"},
        {"mnuAuflösung", "Auflösung", "Reibung" + QString(129, ' ') + "Bildschirmauflösung"},
    };
    h.click("Start.Command1");
    for (const Case& c : cases) {
        h.menu(QString("Reib1.") + c.menu);
        EXPECT_EQ(h.activeForm(), c.window);
        EXPECT_EQ(h.caption(c.window), c.caption);
        h.program().run([&] { h.program().form(c.window).unload(); });
    }
}

} // namespace
