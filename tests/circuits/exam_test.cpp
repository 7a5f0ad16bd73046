#include "fimbob_harness.h"
#include "forms/file_channels.h"
#include "support/course_checks.h"
#include "support/file_lines.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;

namespace {

using support::fileLines;

const QString kTitle = "Unverzweigter und verzweigter Stromkreis (Reihen- und Parallelschaltung)";

// The right option of each task, 0 to 39.
const int kRight[10] = {2, 7, 8, 14, 16, 20, 26, 30, 35, 36};

QString option(int i) {
    return QString("Fimbo9.Option1(%1)").arg(i);
}
QString figure(int i) {
    return QString("Fimbo9.Picture1(%1)").arg(i);
}

// The figures on the screen.
std::vector<int> shownFigures(Harness& h) {
    std::vector<int> out;
    for (int i = 0; i < 9; ++i)
        if (h.visible(figure(i))) out.push_back(i);
    return out;
}

// Each right answer puts the next task's figure in place of the solved one's; tasks 4 and 5 leave
// none, the second screen brings task 6's with its frame.
TEST(FimboBFinalTest, FiguresFollowTheTasks) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    EXPECT_EQ(h.caption("Fimbo9"), kTitle + " - Abschlusstest" + QString(30, ' ') + "Seite 9");
    EXPECT_EQ(h.caption("Fimbo9.Label1"), "Abschlusstest");
    EXPECT_EQ(h.control("Fimbo9.Label1").rect().left, 2520);
    EXPECT_EQ(shownFigures(h), std::vector<int>{0});
    EXPECT_EQ(h.backColor(figure(0)), 0x00004000u);
    h.click(option(0)); // wrong: the figure stays
    EXPECT_EQ(shownFigures(h), std::vector<int>{0});
    const std::vector<int> after[10] = {{1}, {2}, {3}, {}, {}, {5}, {6}, {7}, {8}, {}};
    for (int t = 0; t < 10; ++t) {
        SCOPED_TRACE(t + 1);
        h.click(option(kRight[t]));
        EXPECT_EQ(shownFigures(h), after[t]);
        if (t == 0) {
            EXPECT_TRUE(h.enabled("Fimbo9.Command4"));
        }
        // Task 2's right answer leaves the button explanation alone.
        if (t == 1) {
            EXPECT_TRUE(h.visible("Fimbo9.Image1"));
            EXPECT_TRUE(h.checked("Fimbo9.mnuSteuer"));
        }
        if (t == 4) {
            h.advance(2999);
            EXPECT_FALSE(h.visible("Fimbo9.Frame1(5)"));
            EXPECT_TRUE(shownFigures(h).empty());
            h.advance(1);
            EXPECT_TRUE(h.visible("Fimbo9.Frame1(5)"));
            EXPECT_FALSE(h.visible("Fimbo9.Frame1(4)"));
            EXPECT_EQ(shownFigures(h), std::vector<int>{4});
        }
    }
    // The restart brings back the first figure alone.
    h.click("Fimbo9.Command4");
    ASSERT_EQ(h.activeForm(), "Fimbo9");
    EXPECT_EQ(shownFigures(h), std::vector<int>{0});
}

// A solved task's frame stays shown, and the figure of the open task stands in front of the frames
// it reaches over (task 4's over tasks 2 and 3, task 9's over tasks 6 to 8, task 10's over 7 to 9).
// The frame check accepts exactly that: the figure boxes in front of the frames, nothing else.
TEST(FimboBFinalTest, TheFigureStandsInFrontOfTheSolvedFrames) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    QSet<QString> figures;
    for (int k = 0; k < 9; ++k)
        figures.insert(QString("Picture1(%1)").arg(k));
    int covered = 0;
    auto shownFrames = [&] {
        std::vector<int> out;
        for (int t = 0; t < 10; ++t) {
            const QString frame = QString("Fimbo9.Frame1(%1)").arg(t);
            EXPECT_EQ(support::frameCoveredFault(h.control(frame), figures).toStdString(), "") << t + 1;
            if (!h.visible(frame)) continue;
            out.push_back(t + 1);
            if (!support::frameCoveredFault(h.control(frame), {}).isEmpty()) ++covered;
            for (int k = 0; k < 9; ++k)
                if (h.visible(figure(k))) {
                    EXPECT_TRUE(h.inFront(figure(k), frame)) << k << " " << t + 1;
                }
        }
        return out;
    };
    const std::vector<int> frames[10] = {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5},
                                         {6}, {6, 7}, {6, 7, 8}, {6, 7, 8, 9}, {6, 7, 8, 9, 10}};
    for (int t = 0; t < 10; ++t) {
        SCOPED_TRACE(t + 1);
        EXPECT_EQ(shownFrames(), frames[t]);
        h.click(option(kRight[t]));
        if (t == 4) h.advance(3000);
    }
    EXPECT_EQ(shownFrames(), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_GT(covered, 0); // the figures do lie over solved frames
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 10);
}

// A run with wrong answers, task 8 answered by its pictures I2, I1 and then Iges: the protocol
// byte for byte, points and the grade file.
TEST(FimboBFinalTest, ProtocolWithThePictureOptionsAndGradeFile) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    h.clock().set(QDateTime(QDate(2026, 6, 12), QTime(10, 4, 5)));
    for (int t = 0; t < 5; ++t)
        h.click(option(kRight[t]));
    h.advance(3000);
    h.click(option(20));
    h.click(option(26));
    EXPECT_EQ(h.caption(option(28)), "");
    h.click("Fimbo9.Image3(1)"); // I2: wrong
    h.click("Fimbo9.Image3(1)"); // already chosen: nothing
    h.click("Fimbo9.Image3(0)"); // I1: wrong
    EXPECT_EQ(shownFigures(h), std::vector<int>{6});
    h.click("Fimbo9.Image3(2)"); // Iges: right
    EXPECT_EQ(shownFigures(h), std::vector<int>{7});
    EXPECT_TRUE(h.visible("Fimbo9.Frame1(8)"));
    h.click(option(35));
    h.click(option(36));
    EXPECT_EQ(h.caption("Fimbo9.Label7"), "10");
    EXPECT_EQ(h.caption("Fimbo9.Label9"), "12");
    const QString kind = "Handelt es sich im gegebenen Schaltbild um eine ...";
    const QStringList expected{
        QString(15, ' ') + "Test Reihen- und Parallelschaltung",
        "",
        "Aufgabe 1",
        kind + " ",
        "    gemischte Schaltung - Richtig",
        "",
        "Aufgabe 2",
        kind + " ",
        "    Die Schaltung erzeugt Kurzschluss. - Richtig",
        "",
        "Aufgabe 3",
        kind,
        "    Reihenschaltung - Richtig",
        "",
        "Aufgabe 4",
        "Bestimme den Gesamtwiderstand.",
        "    32 Ohm - Richtig",
        "",
        "Aufgabe 5",
        "Bei einer elektrischen Christbaum- beleuchtung (230 V) sind 20 Lampen in Reihe geschaltet. Welche "
        "Spannung erhält jede Lampe?",
        "    11,5 V - Richtig",
        "",
        "Aufgabe 6",
        "Berechne den Gesamtwiderstand.",
        "    12 Ohm - Richtig",
        "",
        "Aufgabe 7",
        "Berechne die Gesamtstromstärke.",
        "    600 mA - Richtig",
        "",
        "Aufgabe 8",
        "Welche Größe kann man mit dem eingebauten Messgerät messen?",
        "     I2 - Falsch",
        "    I1 - Falsch",
        "    Iges - Richtig",
        "",
        "Aufgabe 9",
        "Berechne die fehlende Teilspannung.",
        "    Es liegt ein Fehler vor. - Richtig",
        "",
        "Aufgabe 10",
        "Berechne die fehlende Teilspannung.",
        "    5 V - Richtig",
        "",
        "",
        " 10 Punkte von 12 Punkten",
        "12.06.2026 10:04:08",
    };
    EXPECT_EQ(h.fileBytes("TestergebnisFimbo.doc").toStdString(), fileLines(expected).toStdString());

    h.answer(forms::MsgResult::No);
    h.click("Fimbo9.Command5");
    EXPECT_EQ(h.caption("Fimbo9.Label15"), "Zensur:   2");
    EXPECT_EQ(h.fileBytes("ZensurFimbo.txt"), "Programm Reihen- und Parallelschaltung:" + QByteArray(3, ' ') +
                                                  "Zensur:   2\r\n\r\n12.06.2026 10:04:08\r\n");
    h.answer(forms::MsgResult::Yes);
    h.click("Fimbo9.Command5");
    ASSERT_EQ(h.activeForm(), "FimboZens");
    EXPECT_EQ(h.caption("FimboZens"), kTitle + " - Punktetabelle und Zensierung  ");
    EXPECT_TRUE(h.caption("FimboZens.Label1")
                    .startsWith("Der Zensierung des Tests auf Seite 9 liegt folgendes Prinzip zugrunde:"));
    h.click("FimboZens.Command1");
    EXPECT_EQ(h.activeForm(), "Fimbo9");
}

// Every task right at the first try gives grade 1.
TEST(FimboBFinalTest, AllRightGivesGradeOne) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    h.clock().set(QDateTime(QDate(2026, 3, 2), QTime(8, 0, 0)));
    for (int t = 0; t < 10; ++t) {
        h.click(option(kRight[t]));
        if (t == 4) h.advance(3000);
    }
    h.answer(forms::MsgResult::No);
    h.click("Fimbo9.Command5");
    EXPECT_EQ(h.caption("Fimbo9.Label15"), "Zensur:   1");
    EXPECT_EQ(h.fileBytes("ZensurFimbo.txt"),
              "Programm Reihen- und Parallelschaltung:   Zensur:   1\r\n\r\n02.03.2026 08:00:03\r\n");
}

// A run broken off by the restart stays in the protocol; the new run follows it. The print
// button prints the protocol in Arial 10 and ends the program.
TEST(FimboBFinalTest, AnAbandonedRunStaysInTheProtocolAndIsPrinted) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    h.clock().set(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)));
    h.click(option(2));
    h.click(option(4)); // task 2 "Reihenschaltung": wrong
    h.click("Fimbo9.Command4");
    ASSERT_EQ(h.activeForm(), "Fimbo9");
    for (int t = 0; t < 10; ++t) {
        h.click(option(kRight[t]));
        if (t == 4) h.advance(3000);
    }
    const QString head = QString(15, ' ') + "Test Reihen- und Parallelschaltung";
    const QString kind = "Handelt es sich im gegebenen Schaltbild um eine ... ";
    const QByteArray protocol = h.fileBytes("TestergebnisFimbo.doc");
    EXPECT_TRUE(
        protocol.startsWith(fileLines({head, "", "Aufgabe 1", kind, "    gemischte Schaltung - Richtig", "",
                                       "Aufgabe 2", kind, "    Reihenschaltung - Falsch", head, "",
                                       "Aufgabe 1", kind, "    gemischte Schaltung - Richtig", ""})))
        << protocol.toStdString();
    EXPECT_TRUE(protocol.endsWith(fileLines({"", " 10 Punkte von 10 Punkten", "05.01.2026 09:00:03"})))
        << protocol.toStdString();
    ASSERT_TRUE(h.visible("Fimbo9.Command7"));
    h.click("Fimbo9.Command7");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.printer().jobs, 1);
    EXPECT_EQ(h.printer().font, "Arial");
    EXPECT_EQ(h.printer().size, 10);
    ASSERT_FALSE(h.printer().printed.isEmpty());
    EXPECT_EQ(h.printer().printed.first(), head);
    EXPECT_TRUE(h.printer().printed.contains("05.01.2026 09:00:03"));
}

// The first answer to task 8 by the fourth option is written with five blanks under the head.
TEST(FimboBFinalTest, TaskEightFirstAnswerByTheCaptionedOption) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    for (int t = 0; t < 5; ++t)
        h.click(option(kRight[t]));
    h.advance(3000);
    h.click(option(20));
    h.click(option(26));
    h.click(option(31));
    h.click(option(28));
    EXPECT_TRUE(
        h.fileBytes("TestergebnisFimbo.doc")
            .endsWith(fileLines({"Aufgabe 8", "Welche Größe kann man mit dem eingebauten Messgerät messen?",
                                 "     Nichts; es liegt ein Fehler vor. - Falsch", "    I1 - Falsch"})));
}

// The test's page list: rows Label20(3) to (11), the marker beside row 11; row 11 loads the test
// afresh; "<<" opens page 8.
TEST(FimboBFinalTest, PageListAndWayBack) {
    Harness h = support::fimbob();
    support::openFimbo(h, "12");
    h.click(option(kRight[0]));
    h.menu("Fimbo9.mnuWo");
    EXPECT_TRUE(h.shown("Fimbo9.Frame2"));
    EXPECT_EQ(h.caption("Fimbo9.Label20(3)"), "Seite 1 (Aufg. 1 -  5)");
    EXPECT_EQ(h.caption("Fimbo9.Label20(11)"), "Seite 9 (Abschlusstest)");
    EXPECT_EQ(h.program().form("Fimbo9").find("Label20", 2), nullptr);
    EXPECT_EQ(h.control("Fimbo9.Shape5").rect().top, 2295);
    h.click("Fimbo9.Label20(11)");
    ASSERT_EQ(h.activeForm(), "Fimbo9");
    EXPECT_EQ(shownFigures(h), std::vector<int>{0});
    EXPECT_EQ(h.vars().PktGesamt, 0);
    h.menu("Fimbo9.mnuWo");
    h.click("Fimbo9.Label20(6)");
    EXPECT_EQ(h.activeForm(), "Fimbo4");
    h.click("Fimbo4.Command4");
    h.click("Fimbo5.Command4");
    h.click("Fimbo6.Command4");
    h.click("Fimbo7.Command4");
    h.click("Fimbo8.Command4");
    h.click("Fimbo9.Command2");
    EXPECT_EQ(h.activeForm(), "Fimbo8");
    EXPECT_EQ(h.program().form("Fimbo9").menu("mnuRei"), nullptr);
}

} // namespace
