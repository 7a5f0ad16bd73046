#include "forms/file_channels.h"
#include "forms/services.h"
#include "gorvel_harness.h"
#include "support/course_checks.h"
#include "support/file_lines.h"
#include "support/ten_task_walk.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using support::openTh;
using support::th;

namespace {

using support::fileLines;

const QString kHead = QString(15, ' ') + "Test Zuvivozezi (Zuruzidozadod)";

// The tasks of page 18 as the learner reads them, with the caption of each right option.
using Task = support::TenTaskCase;
const Task kTasks[10] = {
    {0, "Wie biegt sich der Bimetallstreifen, wenn er abgekühlt wird?", "nach oben"},
    {6,
     "Um 2 l Wasser von 20°C auf 40°C zu erwär-  men, benötigt man 167 kJ. Wie viel Wärme benötigt man zur "
     "Erwärmung der gleichen Wassermenge von 20°C auf 80°C?",
     "die dreifache Wärmemenge"},
    {11, "Welche Energieumwandlung erfolgt in der Turbine eines Wärmekraftwerkes?", "Wärme in kinetische E."},
    {14, "Welche Energieumwandlung erfolgt im Generator eines Wärmekraftwerkes?",
     "kinetische in elektrische E."},
    {17,
     "An der See wird es im Winter nicht so kalt wie im Binnenland. Woran liegt das?          Es liegt an "
     "der ...",
     "großen spez. Wärmekapazität"},
    {21, "In einem Hochofen wird Roheisen hergestellt. Welcher Vorgang spielt sich dabei ab?", "Schmelzen"},
    {27, "Bei welchem der folgenden Vorgänge wird Wärme frei?", "Kondensieren"},
    {28, "Wie kommt Wärme von der Sonne zur Erde?", "durch Wärmestrahlung"},
    {34, "Bei welchem Verbrennungsmotor wird im   2. Takt Luft verdichtet?", "Dieselmotor"},
    {36, "Wie wird beim Ottomotor das Kraftstoff-Luft-Gemisch gezün-   det? Es wird gezündet durch ...",
     "den Funken einer Zündkerze"},
};

const support::TenTaskWalk kWalk{"Th18", kTasks, 2000};

// Both example runs of the protocol: a wrong answer in task 1, and every task right at the first
// try; the texts keep their runs of blanks, the umlauts and "°" are one byte each.
TEST(GorvelFinalTest, ProtocolOfTheTwoExampleRuns) {
    {
        Harness h = support::gorvel();
        openTh(h, 18);
        h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(10, 4, 5)));
        h.click(kWalk.option(1)); // "nach unten"
        kWalk.answerRight(h, 1, 10);
        QStringList expected{kHead, ""};
        expected << kWalk.block(1, {"nach unten"});
        for (int n = 2; n <= 10; ++n)
            expected << kWalk.block(n);
        expected << ""
                 << " 10 Punkte von 11 Punkten"
                 << "12.06.2026 10:04:07";
        ASSERT_EQ(expected.size(), 46);
        EXPECT_EQ(h.fileBytes("TestergebnisThermo.doc"), fileLines(expected));
        EXPECT_TRUE(h.fileBytes("TestergebnisThermo.doc").contains("erw\xE4r-  men, ben\xF6tigt man 167 kJ"));
        EXPECT_TRUE(h.fileBytes("TestergebnisThermo.doc").contains("von 20\xB0"));
    }
    Harness h = support::gorvel();
    openTh(h, 18);
    kWalk.answerRight(h, 1, 10);
    QStringList expected{kHead, ""};
    for (int n = 1; n <= 10; ++n)
        expected << kWalk.block(n);
    expected << ""
             << " 10 Punkte von 10 Punkten"
             << "05.03.2026 14:07:11";
    ASSERT_EQ(expected.size(), 45);
    EXPECT_EQ(expected[43].size(), 25);
    EXPECT_EQ(h.fileBytes("TestergebnisThermo.doc"), fileLines(expected));
    EXPECT_EQ(h.caption("Th18.Label7"), "10");
    EXPECT_EQ(h.caption("Th18.Label9"), "10");
    EXPECT_EQ(h.caption("Th18.Label12"), "1");
}

// Task 9's ordinal "2." stands on the line of its noun "Takt", though the text keeps its three
// blanks before it on the page and in the protocol.
TEST(GorvelFinalTest, TaskNineKeepsTheOrdinalWithItsNoun) {
    Harness h = support::gorvel();
    openTh(h, 18);
    kWalk.answerRight(h, 1, 8);
    auto& text = static_cast<forms::Label&>(h.control("Th18.Label2(8)"));
    ASSERT_TRUE(text.shownOnScreen());
    EXPECT_EQ(text.caption(), "Bei welchem Verbrennungsmotor wird im   2. Takt Luft verdichtet?");
    EXPECT_EQ(support::lineBreakFault(text).toStdString(), "");
    const QString lines = support::drawnLines(text).join(" | ");
    EXPECT_TRUE(lines.contains("2. Takt")) << lines.toStdString();
    kWalk.answerRight(h, 9, 9);
    EXPECT_TRUE(
        h.fileBytes("TestergebnisThermo.doc")
            .contains("Aufgabe 9\r\nBei welchem Verbrennungsmotor wird im   2. Takt Luft verdichtet?\r\n"));
}

// Every click on a newly chosen option counts: two wrong answers on task 9 give 8 of 9, 8 of 10,
// then 9 of 11; a wrong answer leaves its frame open; task 6 takes task 1's place after two
// seconds; at the end the grade button has the focus.
TEST(GorvelFinalTest, CountingScreensAndTheEnd) {
    Harness h = support::gorvel();
    openTh(h, 18);
    EXPECT_EQ(h.caption("Th18"),
              "Zuvivozezi (Zuruzidozadod) - Abschlusstest" + QString(93, ' ') + "Seite 18");
    EXPECT_EQ(h.caption("Th18").size(), 143);
    EXPECT_EQ(h.vars().Seite, 18);
    EXPECT_EQ(h.vars().SeitenIndex, 16);
    EXPECT_TRUE(h.visible("Th18.Image3"));
    EXPECT_TRUE(h.visible("Th18.Image1"));
    EXPECT_TRUE(h.checked("Th18.mnuSteuer"));
    EXPECT_EQ(h.caption("Th18.Label17"),
              "  Überlege und rechne und klicke dann die        richtige Lösung an." + QString(39, ' ') +
                  "Überlege bei falscher Lösung noch einmal.");
    EXPECT_EQ(h.caption("Th18.Label16(6)"), "Richtig");
    EXPECT_EQ(h.caption("Th18.Label16(7)"), "Falsch");
    // The menu bar: "Ansicht", "Arbeitsweise" on its own, "Wo bin ich?", "Info" with the other three.
    QStringList bar, info;
    for (const auto& m : h.program().form("Th18").menus()) {
        if (!m->parent()) bar << m->caption();
        if (m->parent() && m->parent()->name() == "mnuInfo") info << m->name();
    }
    EXPECT_EQ(bar, QStringList({"A&nsicht", "&Arbeitsweise", "&Wo bin ich?", "&Info"}));
    EXPECT_EQ(info, QStringList({"mnuAuflösung", "mnuVoraus", "mnuAutor"}));
    // "Wo bin ich?" marks the test's own node; "Schließen" hides the tree again.
    h.menu("Th18.mnuWo");
    auto& tree = static_cast<forms::TreeView&>(h.control("Th18.TreeView1"));
    EXPECT_EQ(tree.nodes()[tree.selectedIndex() - 1].text, "Abschlusstest (S. 18)");
    h.click("Th18.Command9");
    EXPECT_FALSE(h.visible("Th18.TreeView1"));
    // The button explanation gives way to its hint after eight seconds, the hint after eight more.
    h.advance(8000);
    EXPECT_FALSE(h.visible("Th18.Image1"));
    EXPECT_FALSE(h.checked("Th18.mnuSteuer"));
    EXPECT_TRUE(h.visible("Th18.Label19"));
    h.advance(8000);
    EXPECT_FALSE(h.visible("Th18.Label19"));

    kWalk.answerRight(h, 1, 1);
    EXPECT_FALSE(h.visible("Th18.Image3"));
    kWalk.answerRight(h, 2, 2);
    h.click(kWalk.option(9)); // wrong on task 3
    EXPECT_TRUE(h.enabled("Th18.Frame1(2)"));
    EXPECT_TRUE(h.visible("Th18.Label16(9)"));
    EXPECT_EQ(h.backColor("Th18.Label14(9)"), 0x000000FFu);
    EXPECT_EQ(h.control("Th18.Label14(9)").rect().top, 1080 + 360 * 2);
    h.click(kWalk.option(10));
    h.click(kWalk.option(9)); // chosen again after another: counts again
    EXPECT_EQ(h.caption("Th18.Label12"), "3");
    h.click(kWalk.option(11));
    kWalk.answerRight(h, 4, 4);
    h.click(kWalk.option(17));
    h.advance(1999);
    EXPECT_FALSE(h.visible("Th18.Frame1(5)"));
    EXPECT_TRUE(h.visible("Th18.Frame1(0)"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Th18.Frame1(5)"));
    EXPECT_FALSE(h.visible("Th18.Frame1(0)"));
    EXPECT_FALSE(h.visible("Th18.Frame1(4)"));

    // A fresh test for the counts of the task-9 case.
    h.click("Th18.Command2");
    h.click("Th17.Command1");
    ASSERT_EQ(h.activeForm(), "Th18");
    kWalk.answerRight(h, 1, 8);
    EXPECT_EQ(h.vars().PktRichtig, 8);
    EXPECT_EQ(h.vars().PktGesamt, 8);
    const int wrong[2] = {32, 33};
    const char* totals[2] = {"9", "10"};
    for (int k = 0; k < 2; ++k) {
        h.click(kWalk.option(wrong[k]));
        EXPECT_EQ(h.caption("Th18.Label7"), "8");
        EXPECT_EQ(h.caption("Th18.Label9"), totals[k]);
        EXPECT_TRUE(h.enabled("Th18.Frame1(8)"));
    }
    kWalk.answerRight(h, 9, 9);
    EXPECT_EQ(h.caption("Th18.Label7"), "9");
    EXPECT_EQ(h.caption("Th18.Label9"), "11");
    EXPECT_FALSE(h.enabled("Th18.Command5"));
    kWalk.answerRight(h, 10, 10);
    EXPECT_EQ(h.focus(), "Th18.Command5");
    EXPECT_TRUE(h.shown("Th18.Command7"));
    EXPECT_FALSE(h.visible("Th18.Label17"));
    EXPECT_FALSE(h.enabled("Th18.Frame1(9)"));
    EXPECT_TRUE(h.enabled("Th18.Command4"));
    EXPECT_TRUE(h.enabled("Th18.Command1"));
}

// The grade of the heat course, from right answers of answers given and the five thresholds.
TEST(GorvelFinalTest, GradeCases) {
    struct Case {
        int right, given;
        std::int16_t scale[5]; // Grenze5 to Grenze1
        const char* grade;
    };
    const Case cases[] = {
        {10, 10, {20, 40, 60, 80, 96}, "Zensur:   1"}, {0, 12, {20, 40, 60, 80, 96}, "Zensur:   6"},
        {24, 25, {20, 40, 60, 80, 96}, "Zensur:   1"}, {23, 25, {20, 40, 60, 80, 96}, "Zensur:   2"},
        {2, 10, {20, 40, 60, 80, 96}, "Zensur:   5"},  {9, 20, {50, 40, 60, 80, 96}, "Zensur:   4"},
        {7, 10, {20, 40, 60, 80, 96}, "Zensur:   3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " of " + std::to_string(c.given));
        Harness h = support::gorvel();
        openTh(h, 18);
        auto& v = h.vars();
        v.PktRichtig = std::int16_t(c.right);
        v.PktGesamt = std::int16_t(c.given);
        v.Grenze5 = c.scale[0];
        v.Grenze4 = c.scale[1];
        v.Grenze3 = c.scale[2];
        v.Grenze2 = c.scale[3];
        v.Grenze1 = c.scale[4];
        h.program().Zensieren();
        EXPECT_EQ(h.caption("Th18.Label15"), c.grade);
        EXPECT_TRUE(h.visible("Th18.Label15"));
        EXPECT_EQ(h.fileBytes("ZensurThermo.txt"),
                  forms::toCp1252("Programm Zuvivozezi (Zuruzidozadod): " + QString(5, ' ') + c.grade) +
                      "\r\n05.03.2026 14:07:09\r\n");
    }
    // Two lines, the first of 53 characters.
    Harness h = support::gorvel();
    openTh(h, 18);
    h.vars().PktRichtig = 7;
    h.vars().PktGesamt = 10;
    h.program().Zensieren();
    EXPECT_EQ(h.fileBytes("ZensurThermo.txt").indexOf("\r\n"), 53);
    // No answer, no grade: nothing shown, no file.
    Harness none = support::gorvel();
    openTh(none, 18);
    none.program().Zensieren();
    EXPECT_FALSE(none.visible("Th18.Label15"));
    EXPECT_EQ(none.caption("Th18.Label15"), "");
    EXPECT_FALSE(none.fileExists("ZensurThermo.txt"));
}

// "Nein" grades at once: 10 of 12 is a 2 with the default scale, and the explanation makes way.
TEST(GorvelFinalTest, NoToTheScaleGradesOnThePage) {
    Harness h = support::gorvel();
    openTh(h, 18);
    h.click(kWalk.option(1));
    h.click(kWalk.option(2));
    kWalk.answerRight(h, 1, 10);
    h.answer(MsgResult::No);
    h.click("Th18.Command5");
    EXPECT_EQ(h.caption("Th18.Label15"), "Zensur:   2");
    EXPECT_TRUE(h.shown("Th18.Label15"));
    EXPECT_FALSE(h.visible("Th18.Image1"));
    EXPECT_FALSE(h.checked("Th18.mnuSteuer"));
    EXPECT_EQ(h.focus(), "Th18.Command1");
}

// A grade asked for while page 18 is not loaded writes the file and creates no hidden page; the
// closing page's "Zurück" then shows a fresh test.
TEST(GorvelFinalTest, GradeWithoutThePageCreatesNone) {
    Harness h = support::gorvel();
    openTh(h, 18);
    kWalk.answerRight(h, 1, 10);
    h.click("Th18.Command1");
    ASSERT_EQ(h.activeForm(), "Th50");
    h.program().Zensieren();
    EXPECT_FALSE(h.isLoaded("Th18"));
    EXPECT_EQ(h.fileBytes("ZensurThermo.txt"),
              "Programm Zuvivozezi (Zuruzidozadod):      Zensur:   1\r\n05.03.2026 14:07:11\r\n");
    h.click("Th50.Command1");
    ASSERT_EQ(h.activeForm(), "Th18");
    EXPECT_FALSE(h.visible("Th18.Label15"));
    EXPECT_TRUE(h.visible("Th18.Image3"));
    EXPECT_EQ(h.caption("Th18.Label9"), "0");
}

// The quit frame of page 18: "... von vorn beginnen" stores 50 and a 0, "... hier weiterarbeiten"
// the page.
TEST(GorvelFinalTest, QuitFrameWritesTheStartFile) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"Command10", QByteArray("\x22\x35\x30\x22\x0D\x0A\x30\x0D\x0A")},
        {"Command11", QByteArray("\x22\x31\x38\x22\x0D\x0A")},
    };
    for (const auto& [button, bytes] : cases) {
        Harness h = support::gorvel();
        openTh(h, 18);
        h.click("Th18.Command3");
        EXPECT_TRUE(h.shown("Th18.Frame10"));
        EXPECT_EQ(h.caption("Th18.Label18"), "Ich möchte beim nächsten Programmstart ...");
        h.click(QString("Th18.") + button);
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes("startGorvel.txt"), bytes) << button;
    }
}

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Printing puts the protocol into the print document and ends the program; with no printer the
// learner is told, and the program ends all the same.
TEST(GorvelFinalTest, PrintsTheProtocolOrSaysItCannot) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("protokoll.pdf");
    {
        Harness h = support::gorvel();
        h.usePrinter(forms::makeQtPrinter(pdf));
        openTh(h, 18);
        h.click(kWalk.option(1));
        kWalk.answerRight(h, 1, 10);
        h.click("Th18.Command7");
        EXPECT_TRUE(h.ended());
        EXPECT_TRUE(h.boxes().asked.empty());
    }
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    for (const char* part :
         {"Test Zuvivozezi (Zuruzidozadod)", "nach unten - Falsch", "nach oben - Richtig", "Aufgabe 10",
          "den Funken einer Zündkerze - Richtig", "10 Punkte von 11 Punkten", "05.03.2026 14:07:11"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_LT(text.indexOf("Aufgabe 9"), text.indexOf("Aufgabe 10"));

    Harness h = support::gorvel();
    openTh(h, 18);
    h.printer().available = false;
    kWalk.answerRight(h, 1, 10);
    h.answer(MsgResult::Ok);
    h.click("Th18.Command7");
    ASSERT_EQ(h.boxes().asked.size(), 1u);
    EXPECT_TRUE(h.ended());
}

// One whole walk: from the start screen through the control centre and pages 2 to 17 into the
// final test, grading with the default and a changed scale, the files byte for byte, the closing
// page, "Ende", and the next start stays on the start screen.
TEST(GorvelWalk, FromTheStartScreenThroughTheFinalTestToTheEnd) {
    Harness h = support::gorvel();
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    h.click("Steuerzentrum.Command2");
    for (int page = 2; page <= 17; ++page) {
        ASSERT_EQ(h.activeForm(), th(page));
        h.click(th(page) + ".Command1");
    }
    ASSERT_EQ(h.activeForm(), "Th18");
    EXPECT_EQ(h.loadedForms(), QStringList{"Th18"});

    h.click(kWalk.option(1)); // "nach unten"
    kWalk.answerRight(h, 1, 8);
    h.click(kWalk.option(32));
    h.click(kWalk.option(33));
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 30, 0)));
    kWalk.answerRight(h, 9, 10);
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 13);
    QStringList protocol{kHead, ""};
    protocol << kWalk.block(1, {"nach unten"});
    for (int n = 2; n <= 8; ++n)
        protocol << kWalk.block(n);
    protocol << kWalk.block(9, {"Zweitakt-Ottomotor", "Viertakt-Ottomotor"}) << kWalk.block(10);
    protocol << ""
             << " 10 Punkte von 13 Punkten"
             << "12.06.2026 11:30:00";
    EXPECT_EQ(h.fileBytes("TestergebnisThermo.doc"), fileLines(protocol));

    // 10 of 13 is 77 %: a 3 with the default scale.
    h.answer(MsgResult::No);
    h.click("Th18.Command5");
    EXPECT_EQ(h.caption("Th18.Label15"), "Zensur:   3");
    EXPECT_EQ(h.fileBytes("ZensurThermo.txt"),
              "Programm Zuvivozezi (Zuruzidozadod):      Zensur:   3\r\n12.06.2026 11:30:00\r\n");

    // With 75 % for a 2 it is a 2.
    h.answer(MsgResult::Yes);
    h.click("Th18.Command5");
    ASSERT_EQ(h.activeForm(), "ThZens");
    EXPECT_EQ(h.caption("ThZens"), "Zuvivozezi (Zuruzidozadod) - Punktetabelle und Zensierung  ");
    EXPECT_TRUE(h.caption("ThZens.Label1")
                    .startsWith("Der Zensierung des Tests auf Seite 18 liegt folgendes Prinzip zugrunde:"));
    EXPECT_EQ(h.text("ThZens.Text2(3)"), "80");
    h.click("ThZens.Command4");
    h.type("ThZens.Text2(3)", "75");
    h.click("ThZens.Command2(3)");
    EXPECT_EQ(h.vars().Grenze2, 75);
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(11, 31, 0)));
    h.click("ThZens.Command1");
    ASSERT_EQ(h.activeForm(), "Th18");
    EXPECT_FALSE(h.isLoaded("ThZens"));
    EXPECT_EQ(h.caption("Th18.Label15"), "Zensur:   2");
    EXPECT_EQ(h.fileBytes("ZensurThermo.txt"),
              "Programm Zuvivozezi (Zuruzidozadod):      Zensur:   2\r\n12.06.2026 11:31:00\r\n");
    EXPECT_EQ(h.focus(), "Th18.Command1");

    // The closing page and back: a fresh test.
    h.click("Th18.Command1");
    ASSERT_EQ(h.activeForm(), "Th50");
    EXPECT_FALSE(h.isLoaded("Th18"));
    h.click("Th50.Command1");
    ASSERT_EQ(h.activeForm(), "Th18");
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_TRUE(h.visible("Th18.Frame1(0)"));
    EXPECT_FALSE(h.visible("Th18.Label15"));
    kWalk.answerRight(h, 1, 10);
    h.click("Th18.Command1");
    h.answer(MsgResult::No);
    h.click("Th50.Command3");
    EXPECT_FALSE(h.ended());
    h.answer(MsgResult::Yes);
    h.click("Th50.Command3");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("startGorvel.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

} // namespace
