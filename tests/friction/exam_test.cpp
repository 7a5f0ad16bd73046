#include "forms/file_channels.h"
#include "lantur_harness.h"
#include "support/file_lines.h"
#include "support/ten_task_walk.h"

#include <QDateTime>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::fill;
using support::Harness;
using support::openReib;

namespace {

using support::fileLines;

const QString kHead = QString(15, ' ') + "Test Reibung";

// The tasks of `Reib3` as the learner reads them, with the right option and its caption.
using Task = support::TenTaskCase;
const Task kTasks[10] = {
    {0, "Nenne die Reibungsart: Tapete hält an der Wand.", "Haftreibung"},
    {5, "Nenne die Reibungsart: Felgenbremsen am Fahrrad bremsen die Fahrt. Das Rad rutscht nicht.",
     "Gleitreibung"},
    {8, "Nenne die Reibungsart: Eine Fliege läuft an der Fensterscheibe hoch.", "Haftreibung"},
    {14, "Nenne die Reibungsart: Auf der Vorderrad- achse eines Motorrades bewegt sich das Vorderrad.",
     "Rollreibung"},
    {17, "Die Reibung zwischen Fußgänger und Gehweg ist ...", "erwünscht"},
    {20, "Die Reibung zwischen Luft und Flugzeug ist beim Flug ...", "unerwünscht"},
    {25, "In einer Wand steckt in einem Dübel eine Schraube. Die Reibung zwischen Dübel und Schraube ist ...",
     "erwünscht"},
    {29,
     "Manche Loks streuen bei bestimmten Gelegenheiten Sand auf die Schiene.        Die Reibung wird dadurch "
     "...",
     "vergrößert"},
    {32, "Die Lager am Fahrrad werden geölt oder gefettet. Die Reibung wird dadurch ...", "verkleinert"},
    {38,
     "Jemand lässt sein weißes Auto schwarz lackieren. Die Oberflächenstruktur bleibt unverändert. Die "
     "Reibung wird dadurch  ...",
     "nicht verändert"},
};

const support::TenTaskWalk kWalk{"Reib3", kTasks, 3000};

// The test page has no page list: only "Ansicht" and "Info".
TEST(LanturFinalTest, CaptionMenusAndNoPageList) {
    Harness h = support::lantur();
    openReib(h, 3);
    ASSERT_EQ(h.activeForm(), "Reib3");
    EXPECT_EQ(h.caption("Reib3"), "Reibung -  Abschlusstest" + QString(123, ' ') + "Seite 3");
    EXPECT_EQ(h.caption("Reib3.Label18"), "Abschlusstest");
    EXPECT_EQ(h.caption("Reib3.Label1"), "Ich möchte beim nächsten Programmstart ...");
    EXPECT_EQ(h.caption("Reib3.Label11"), "von");
    EXPECT_EQ(h.vars().Seite, 3);
    forms::Form& page = h.program().form("Reib3");
    EXPECT_EQ(page.menu("mnuWo"), nullptr);
    EXPECT_EQ(page.find("Frame2"), nullptr);
    EXPECT_EQ(page.find("Command6"), nullptr);
    EXPECT_EQ(h.menuItem("Reib3.mnuAns").caption(), "&Ansicht");
    EXPECT_EQ(h.menuItem("Reib3.mnuInfo").caption(), "&Info");
    EXPECT_EQ(h.caption(kWalk.option(15)), "Reibung spielt hier keine Rolle");
    EXPECT_EQ(h.caption(kWalk.option(3)), "Reibung spielt keine Rolle");
    // The hint of the explanation after eight seconds.
    h.advance(8000);
    EXPECT_FALSE(h.visible("Reib3.Image1"));
    EXPECT_TRUE(h.visible("Reib3.Label19"));
}

// Task 10 is solved by "nicht verändert" alone; the other three count as wrong answers.
TEST(LanturFinalTest, OnlyOptionThirtyEightSolvesTaskTen) {
    Harness h = support::lantur();
    openReib(h, 3);
    kWalk.answerRight(h, 1, 9);
    for (const int wrong : {36, 37, 39}) {
        h.click(kWalk.option(wrong));
        EXPECT_TRUE(h.visible(QString("Reib3.Label16(%1)").arg(wrong)));
        EXPECT_EQ(h.caption(QString("Reib3.Label16(%1)").arg(wrong)), "Falsch");
        EXPECT_FALSE(h.enabled("Reib3.Command5")) << wrong;
    }
    h.clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 5, 0)));
    h.click(kWalk.option(38));
    EXPECT_TRUE(h.enabled("Reib3.Command5"));
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 13);
    QStringList protocol{kHead, ""};
    for (int n = 1; n <= 9; ++n)
        protocol << kWalk.block(n);
    protocol << kWalk.block(10, {"verkleinert", "vergrößert", "ganz ausgeschaltet"});
    protocol << " 10 Punkte von 13 Punkten"
             << "02.03.2026 09:05:00";
    EXPECT_EQ(h.fileBytes("TestergebnisReib.doc"), fileLines(protocol));
}

// After a wrong answer, an Info window closed over the test does not bring the task's caption
// into the protocol a second time; a run given up by a restart stays on record before the new one.
TEST(LanturFinalTest, ProtocolKeepsAbandonedRunsWithoutRepeatedTaskHeads) {
    Harness h = support::lantur();
    openReib(h, 3);
    h.click(kWalk.option(kTasks[0].right));
    h.click(kWalk.option(4)); // "Haftreibung" for task 2
    h.menu("Reib3.mnuAWeise");
    h.click("ArbWei.Command1");
    ASSERT_EQ(h.activeForm(), "Reib3");
    h.click(kWalk.option(kTasks[1].right));
    h.click("Reib3.Command4"); // start over
    ASSERT_EQ(h.activeForm(), "Reib3");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    h.clock().set(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
    kWalk.answerRight(h, 1, 10);
    QStringList protocol{kHead, ""};
    protocol << kWalk.block(1) << kWalk.block(2, {"Haftreibung"}) << kHead << "";
    for (int n = 1; n <= 10; ++n)
        protocol << kWalk.block(n);
    protocol << ""
             << " 10 Punkte von 10 Punkten"
             << "02.03.2026 10:00:03"; // three seconds went by before task 6
    EXPECT_EQ(h.fileBytes("TestergebnisReib.doc"), fileLines(protocol));
}

// "... hier weiterarbeiten" on the test stores 3 and a second line 0.
TEST(LanturFinalTest, CarryOnStoresThreeAndZero) {
    Harness h = support::lantur();
    openReib(h, 3);
    h.click("Reib3.Command3");
    h.click("Reib3.Command11");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("startMeltas.txt"), QByteArray("\x22\x33\x22\x0D\x0A\x30\x0D\x0A"));
}

// The protocol goes to the printer in Arial 10 and the program ends; a print that fails is told
// to the learner before the end. A grade asked for after the test was left creates no hidden page.
TEST(LanturFinalTest, PrintingAndAGradeWithoutThePage) {
    for (const bool printer : {true, false}) {
        Harness h = support::lantur();
        openReib(h, 3);
        kWalk.answerRight(h, 1, 10);
        h.printer().available = printer;
        h.click("Reib3.Command7");
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.printer().jobs, printer ? 1 : 0);
        if (printer) {
            EXPECT_EQ(h.printer().font, "Arial");
            EXPECT_EQ(h.printer().size, 10);
            EXPECT_EQ(h.printer().printed.first(), kHead);
            EXPECT_TRUE(h.boxes().asked.empty());
        } else {
            ASSERT_EQ(h.boxes().asked.size(), 1u);
            EXPECT_TRUE(h.boxes().asked[0].text.contains("nicht gedruckt"));
        }
    }

    Harness h = support::lantur();
    openReib(h, 3);
    kWalk.answerRight(h, 1, 10);
    h.click("Reib3.Command1");
    ASSERT_EQ(h.activeForm(), "Reib50");
    h.clock().set(QDateTime(QDate(2026, 3, 2), QTime(12, 0, 0)));
    h.program().Zensieren();
    EXPECT_FALSE(h.isLoaded("Reib3"));
    EXPECT_EQ(h.fileBytes("ZensurReib.txt"),
              "Programm Reibung:" + QByteArray(11, ' ') + "Zensur:   1\r\n\r\n02.03.2026 12:00:00\r\n");
}

// From the start screen through both fill-in pages and the final test to its grade, the closing
// page and the next start.
TEST(LanturWalk, FromTheStartScreenThroughBothPagesAndTheTestToTheEnd) {
    Harness h = support::lantur();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Reib1");
    fill(h, "Reib1", 0, 13);
    h.click("Reib1.Command1");
    ASSERT_EQ(h.activeForm(), "Reib2");
    fill(h, "Reib2", 0, 13);
    h.click("Reib2.Command1");
    ASSERT_EQ(h.activeForm(), "Reib3");
    EXPECT_EQ(h.vars().Seite, 3);

    h.click(kWalk.option(1)); // "Gleitreibung" for task 1
    kWalk.answerRight(h, 1, 10);
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 11);
    EXPECT_TRUE(h.visible("Reib3.Command7"));

    // 10 of 11 is below 96 %: a 2.
    h.answer(MsgResult::No);
    h.clock().set(QDateTime(QDate(2026, 3, 2), QTime(11, 45, 0)));
    h.click("Reib3.Command5");
    EXPECT_EQ(h.caption("Reib3.Label15"), "Zensur:   2");
    EXPECT_TRUE(h.visible("Reib3.Label15"));
    EXPECT_EQ(h.fileBytes("ZensurReib.txt"),
              "Programm Reibung:" + QByteArray(11, ' ') + "Zensur:   2\r\n\r\n02.03.2026 11:45:00\r\n");
    // The grading page with the last threshold at 90 %: a 1.
    h.answer(MsgResult::Yes);
    h.click("Reib3.Command5");
    ASSERT_EQ(h.activeForm(), "ReibZens");
    EXPECT_EQ(h.caption("ReibZens"), "Reibung - Punktetabelle und Zensierung  ");
    h.click("ReibZens.Command4");
    h.type("ReibZens.Text2(4)", "90");
    h.click("ReibZens.Command2(4)");
    h.click("ReibZens.Command1");
    ASSERT_EQ(h.activeForm(), "Reib3");
    EXPECT_EQ(h.caption("Reib3.Label15"), "Zensur:   1");
    EXPECT_EQ(h.fileBytes("ZensurReib.txt"),
              "Programm Reibung:" + QByteArray(11, ' ') + "Zensur:   1\r\n\r\n02.03.2026 11:45:00\r\n");

    h.click("Reib3.Command1");
    ASSERT_EQ(h.activeForm(), "Reib50");
    h.answer(MsgResult::Yes);
    h.click("Reib50.Command3");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("startMeltas.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
    EXPECT_EQ(h.vars().Grenze1, 96);
}

} // namespace
