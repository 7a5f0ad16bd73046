#include "fake_course.h"

#include "forms/file_channels.h"

#include <QDateTime>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using support::startAt;

namespace {

constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kLightGreen = 0x0080FF80;
constexpr std::uint32_t kRed = 0x000000FF;

QByteArray lines(const QStringList& ls) {
    QByteArray out;
    for (const QString& l : ls)
        out += forms::toCp1252(l) + "\r\n";
    return out;
}

void answer(Harness& h, int k, const QString& typed) {
    h.type(QString("Wolke_5.Text1(%1)").arg(k), typed);
    h.click("Wolke_5.Command6");
}

// The whole two-part test of two tasks each: typed answers are judged without their blanks, the
// choice part counts every try, the protocol holds every answer and the grade file the grade.
TEST(FinalTest, BothPartsProtocolAndGrade) {
    Harness h = support::tulmo();
    startAt(h, 5);
    EXPECT_EQ(h.caption("Wolke_5"), "Wetterkunde: Abschlusstest" + QString(10, ' ') + "Seite 5");
    EXPECT_FALSE(h.enabled("Wolke_5.Command6"));
    EXPECT_FALSE(h.visible("Wolke_5.Frame1(1)"));
    // One number and one square per task of both parts.
    EXPECT_EQ(h.caption("Wolke_5.Label13(3)"), "4");
    EXPECT_EQ(h.program().form("Wolke_5").find("Label13", 4), nullptr);

    h.type("Wolke_5.Text1(0)", " 0  °C ");
    EXPECT_TRUE(h.enabled("Wolke_5.Command6"));
    h.click("Wolke_5.Command6");
    EXPECT_EQ(h.caption("Wolke_5.Label16(0)"), "Richtig");
    EXPECT_EQ(h.program().form("Wolke_5").ctl<forms::Label>("Label16", 0).foreColor(), kGreen);
    EXPECT_EQ(h.caption("Wolke_5.Label19(0)"), " 0 °C");
    EXPECT_EQ(h.backColor("Wolke_5.Label14(0)"), kGreen);
    EXPECT_TRUE(h.visible("Wolke_5.Frame1(1)"));
    EXPECT_EQ(h.focus(), "Wolke_5.Text1(1)");
    answer(h, 1, "24 Std");
    EXPECT_EQ(h.caption("Wolke_5.Label16(1)"), "Falsch");
    EXPECT_EQ(h.backColor("Wolke_5.Label14(1)"), kRed);
    EXPECT_EQ(h.caption("Wolke_5.Label7"), "1");
    EXPECT_EQ(h.caption("Wolke_5.Label9"), "2");
    EXPECT_TRUE(h.enabled("Wolke_5.Command1"));

    // Two seconds after the last check the second part takes over.
    h.advance(1999);
    EXPECT_EQ(h.activeForm(), "Wolke_5");
    h.advance(1);
    ASSERT_EQ(h.activeForm(), "Wolke_5A");
    EXPECT_FALSE(h.isLoaded("Wolke_5"));
    EXPECT_EQ(h.backColor("Wolke_5A.Label14(0)"), kLightGreen);
    EXPECT_EQ(h.backColor("Wolke_5A.Label14(4)"), kRed);
    EXPECT_EQ(h.control("Wolke_5A.Label14(20)").rect().top, 1800);
    EXPECT_EQ(h.control("Wolke_5A.Label14(24)").rect().top, 2160);
    for (const char* b : {"Command4", "Command5", "Command1"})
        EXPECT_FALSE(h.enabled(QString("Wolke_5A.") + b)) << b;

    h.click("Wolke_5A.Option1(20)"); // "Wind": wrong, the task stays
    EXPECT_EQ(h.caption("Wolke_5A.Label16(20)"), "Falsch");
    EXPECT_TRUE(h.visible("Wolke_5A.Label16(20)"));
    EXPECT_FALSE(h.visible("Wolke_5A.Frame1(1)"));
    h.click("Wolke_5A.Option1(21)");
    EXPECT_TRUE(h.visible("Wolke_5A.Frame1(1)"));
    EXPECT_FALSE(h.enabled("Wolke_5A.Frame1(0)"));
    EXPECT_TRUE(h.visible("Wolke_5A.Picture1")); // the diagram of the next task
    h.clock().time = QDateTime(QDate(2026, 4, 1), QTime(9, 15, 30));
    h.click("Wolke_5A.Option1(24)");
    EXPECT_EQ(h.vars().PktRichtig, 3);
    EXPECT_EQ(h.vars().PktGesamt, 5);
    EXPECT_EQ(h.focus(), "Wolke_5A.Command5");
    for (const char* b : {"Command4", "Command5", "Command1"})
        EXPECT_TRUE(h.enabled(QString("Wolke_5A.") + b)) << b;
    EXPECT_TRUE(h.shown("Wolke_5A.Command7"));

    EXPECT_EQ(h.fileBytes("TestergebnisWetter.doc"), lines({
                                                         QString(12, ' ') + "Test Wetterkunde",
                                                         "",
                                                         "Aufgabe 1",
                                                         "Bei wie viel Grad Celsius gefriert Wasser?",
                                                         "      0°C - Richtig",
                                                         "",
                                                         "Aufgabe 2",
                                                         "Wie viele Stunden hat ein Tag?",
                                                         "      24Std - Falsch",
                                                         "",
                                                         "Aufgabe 3",
                                                         "Was misst ein Barometer?",
                                                         "    Wind - Falsch",
                                                         "    Luftdruck - Richtig",
                                                         "",
                                                         "Aufgabe 4",
                                                         "Woraus besteht Hagel?",
                                                         "    Eis - Richtig",
                                                         "",
                                                         "",
                                                         " 3 von  5 ",
                                                         "01.04.2026 09:15:30",
                                                     }));

    // 3 of 5 is 60 %: grade 3 with the default scale.
    h.clock().time = QDateTime(QDate(2026, 4, 1), QTime(9, 16, 0));
    h.answer(MsgResult::No);
    h.click("Wolke_5A.Command5");
    EXPECT_EQ(h.caption("Wolke_5A.Label15"), "Zensur:   3");
    EXPECT_TRUE(h.shown("Wolke_5A.Label15"));
    EXPECT_EQ(h.fileBytes("ZensurWetter.txt"),
              "Programm Wetterkunde:" + QByteArray(7, ' ') +
                  "Zensur:   3\r\n\r\n 3  von  5 \r\n01.04.2026 09:16:00\r\n");

    // Starting the test again goes back to the first part in its design state with no points.
    h.click("Wolke_5A.Command4");
    ASSERT_EQ(h.activeForm(), "Wolke_5");
    EXPECT_EQ(h.vars().PktRichtig, 0);
    EXPECT_EQ(h.vars().PktGesamt, 0);
    EXPECT_EQ(h.text("Wolke_5.Text1(0)"), "");
    // ">>" goes to the closing page.
    h.click("Wolke_5.Command7");
    EXPECT_EQ(h.activeForm(), "Wolke_50");
}

} // namespace
