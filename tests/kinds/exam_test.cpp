/*
 * Drives the two-part final test of the fake course by typing, clicking and moving the harness
 * clock, then compares what the windows show, what the counters hold and what the files contain.
 * Each test builds its own Harness and opens page 5. Order matters: the first part is answered
 * task by task, and two seconds after its second answer Wolke_5A takes over. The expected texts
 * and numbers come from the tables in the fake course, plain with tulmo() and with changed look
 * options with tulmo(true), so a change there needs the same change here.
 */
#include "fake_course.h"
#include "support/file_lines.h"

#include "forms/file_channels.h"

#include "kinds/exam_typed.h"

#include <QDateTime>
#include <array>
#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using support::startAt;

namespace {

using support::fileLines;

// Colours hold red in the lowest byte, then green, then blue. The first part marks a right answer
// in full green, and the second part shows that same result in the light one.
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kLightGreen = 0x0080FF80;
constexpr std::uint32_t kRed = 0x000000FF;

// Answers task k, counted from 0. Typing comes first because Command6 starts disabled, and the
// tasks must be taken in order, since the frame of task 1 stays hidden until task 0 is checked.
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
    // Two tasks in each part make four numbers, index 0 to 3, so index 4 must not exist.
    EXPECT_EQ(h.program().form("Wolke_5").find("Label13", 4), nullptr);

    // Blanks in front, doubled inside and at the end must not spoil a right answer.
    h.type("Wolke_5.Text1(0)", " 0  °C ");
    EXPECT_TRUE(h.enabled("Wolke_5.Command6"));
    h.click("Wolke_5.Command6");
    EXPECT_EQ(h.caption("Wolke_5.Label16(0)"), "Richtig");
    EXPECT_EQ(h.program().form("Wolke_5").ctl<forms::Label>("Label16", 0).foreColor(), kGreen);
    // Label19 shows the solution as the task table spells it, not the text as typed.
    EXPECT_EQ(h.caption("Wolke_5.Label19(0)"), " 0 °C");
    EXPECT_EQ(h.backColor("Wolke_5.Label14(0)"), kGreen);
    EXPECT_TRUE(h.visible("Wolke_5.Frame1(1)"));
    EXPECT_EQ(h.focus(), "Wolke_5.Text1(1)");
    // Wrong because only forms with h or Stunden are accepted, not because of the blank. It still
    // raises the total, giving 1 right of 2.
    answer(h, 1, "24 Std");
    EXPECT_EQ(h.caption("Wolke_5.Label16(1)"), "Falsch");
    EXPECT_EQ(h.backColor("Wolke_5.Label14(1)"), kRed);
    EXPECT_EQ(h.caption("Wolke_5.Label7"), "1");
    EXPECT_EQ(h.caption("Wolke_5.Label9"), "2");
    EXPECT_TRUE(h.enabled("Wolke_5.Command1"));

    // Two seconds after the last check the second part takes over.
    h.advance(1999);
    // Still the first part at 1999 ms; one more millisecond makes the change, so the limit is
    // checked from both sides.
    EXPECT_EQ(h.activeForm(), "Wolke_5");
    h.advance(1);
    // Stops the test if the second part did not come, since the lookups below need its controls.
    ASSERT_EQ(h.activeForm(), "Wolke_5A");
    EXPECT_FALSE(h.isLoaded("Wolke_5"));
    EXPECT_EQ(h.backColor("Wolke_5A.Label14(0)"), kLightGreen);
    // In this window the index of a square grows by 4 per task: 0 and 4 carry over the results of
    // the first part, 20 and 24 belong to the two choice tasks.
    EXPECT_EQ(h.backColor("Wolke_5A.Label14(4)"), kRed);
    EXPECT_EQ(h.control("Wolke_5A.Label14(20)").rect().top, 1800);
    EXPECT_EQ(h.control("Wolke_5A.Label14(24)").rect().top, 2160);
    for (const char* b : {"Command4", "Command5", "Command1"})
        EXPECT_FALSE(h.enabled(QString("Wolke_5A.") + b)) << b;

    // Options count on from 20 in fours: 20 to 23 belong to the first choice task, 24 to 27 to the
    // second. So 21 is "Luftdruck" and 24 is "Eis", the right ones.
    h.click("Wolke_5A.Option1(20)"); // "Wind": wrong, the task stays
    EXPECT_EQ(h.caption("Wolke_5A.Label16(20)"), "Falsch");
    EXPECT_TRUE(h.visible("Wolke_5A.Label16(20)"));
    EXPECT_FALSE(h.visible("Wolke_5A.Frame1(1)"));
    h.click("Wolke_5A.Option1(21)");
    EXPECT_TRUE(h.visible("Wolke_5A.Frame1(1)"));
    EXPECT_FALSE(h.enabled("Wolke_5A.Frame1(0)"));
    EXPECT_TRUE(h.visible("Wolke_5A.Picture1")); // the diagram of the next task
    // Set before the last click, because that click completes the protocol, whose last line
    // carries this time. The grade step uses a later time, so the two stamps can be told apart.
    h.clock().set(QDateTime(QDate(2026, 4, 1), QTime(9, 15, 30)));
    h.click("Wolke_5A.Option1(24)");
    // Right are 0 °C, Luftdruck and Eis, wrong are 24 Std and Wind: 3 of 5, although there are
    // four tasks.
    EXPECT_EQ(h.vars().PktRichtig, 3);
    EXPECT_EQ(h.vars().PktGesamt, 5);
    EXPECT_EQ(h.focus(), "Wolke_5A.Command5");
    for (const char* b : {"Command4", "Command5", "Command1"})
        EXPECT_TRUE(h.enabled(QString("Wolke_5A.") + b)) << b;
    EXPECT_TRUE(h.shown("Wolke_5A.Command7"));

    // Typed answers stand here without their inner blanks, "24 Std" as "24Std", and are indented
    // by six blanks where choice answers have four.
    EXPECT_EQ(h.fileBytes("TestergebnisWetter.doc"), fileLines({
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
    h.clock().set(QDateTime(QDate(2026, 4, 1), QTime(9, 16, 0)));
    // The reply has to be ready before the click that brings up the question.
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

// Returns left, top, width and height as one array, so one comparison covers the whole place;
// at(1) is the top and at(3) the height. The array literals in the callers need their extra
// parentheses, because commas inside braces would split the macro's arguments.
std::array<int, 4> place(Harness& h, const QString& path) {
    const forms::Rect r = h.control(path).rect();
    return {r.left, r.top, r.width, r.height};
}

// Verdict captions of the first part, on the page and in the protocol.
TEST(FinalTestOptions, TypedVerdictCaptions) {
    Harness h = support::tulmo(true);
    startAt(h, 5);
    answer(h, 0, "0 °C");
    answer(h, 1, "25 h");
    // The clock is not moved after the answers, so the first part stays in front and its controls
    // can still be used.
    EXPECT_EQ(h.caption("Wolke_5.Label16(0)"), "Richtig!");
    EXPECT_EQ(h.caption("Wolke_5.Label16(1)"), "Falsch!");
    h.click("Wolke_5.Command3");
    h.click("Wolke_5.Command11");
    // With the first part alone the protocol ends after the second answer and its empty line,
    // without a count or a time.
    EXPECT_EQ(h.fileBytes("TestergebnisWetter.doc"),
              fileLines({QString(12, ' ') + "Test Wetterkunde", "", "Aufgabe 1",
                         "Bei wie viel Grad Celsius gefriert Wasser?", "      0°C - Richtig!", "",
                         "Aufgabe 2", "Wie viele Stunden hat ein Tag?", "      25h - Falsch!", ""}));
}

// Places and texts of the first part: the task's text and solution, the answer box, the last
// frame, the points pair, the instruction and its arrow, the button hint, the tree.
TEST(FinalTestOptions, TypedPlaces) {
    Harness h = support::tulmo(true);
    startAt(h, 5);
    EXPECT_EQ(place(h, "Wolke_5.Label2(0)"), (std::array<int, 4>{120, 360, 4575, 735}));
    // Only the first task has a solution size of its own; the second shows the usual one.
    EXPECT_EQ(place(h, "Wolke_5.Label19(0)"), (std::array<int, 4>{4680, 600, 2175, 525}));
    EXPECT_EQ(place(h, "Wolke_5.Label19(1)"), (std::array<int, 4>{4680, 600, 1275, 285}));
    EXPECT_EQ(place(h, "Wolke_5.Text1(1)"), (std::array<int, 4>{4680, 240, 1215, 285}));
    EXPECT_EQ(place(h, "Wolke_5.Frame1(0)").at(3), 1215);
    // The special height goes to the last frame alone: 1225 against 1215.
    EXPECT_EQ(place(h, "Wolke_5.Frame1(1)").at(3), 1225);
    EXPECT_EQ(place(h, "Wolke_5.Label12").at(1), 5340);
    EXPECT_EQ(place(h, "Wolke_5.Label17"), (std::array<int, 4>{7560, 5640, 4095, 765}));
    EXPECT_EQ(h.caption("Wolke_5.Label17"), "Rechne und tippe.");
    // A line has two end points instead of a rectangle, so place() does not fit. The cast is not
    // checked at run time and relies on Line1 being a forms::Line.
    auto& arrow = static_cast<forms::Line&>(h.control("Wolke_5.Line1(1)"));
    EXPECT_EQ((std::array<int, 4>{arrow.x1, arrow.y1, arrow.x2, arrow.y2}),
              (std::array<int, 4>{8160, 6840, 8040, 7080}));
    EXPECT_EQ(place(h, "Wolke_5.Label20"), (std::array<int, 4>{7560, 6390, 4095, 750}));
    EXPECT_EQ(h.caption("Wolke_5.Label20"), "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht /" +
                                                QString(9, ' ') + "Erklärung Steuerbuttons");
    EXPECT_EQ(place(h, "Wolke_5.TreeView1"), (std::array<int, 4>{360, 840, 11295, 4575}));
    EXPECT_EQ(place(h, "Wolke_5.Command9"), (std::array<int, 4>{9840, 4800, 1575, 375}));
    EXPECT_EQ(place(h, "Wolke_5.Picture2"), (std::array<int, 4>{600, 4440, 2895, 735}));
}

// Places of the second part, and a button explanation without a picture to exchange with.
TEST(FinalTestOptions, ChoicePlacesAndNoSwappedPicture) {
    Harness h = support::tulmo(true);
    startAt(h, 5);
    answer(h, 0, "0 °C");
    answer(h, 1, "24 h");
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Wolke_5A");
    EXPECT_EQ(place(h, "Wolke_5A.Frame1(0)"), (std::array<int, 4>{360, 960, 7095, 1245}));
    EXPECT_EQ(place(h, "Wolke_5A.Label2(0)").at(1), 360);
    EXPECT_EQ(place(h, "Wolke_5A.Label2(0)").at(3), 855);
    EXPECT_EQ(place(h, "Wolke_5A.Picture1"), (std::array<int, 4>{360, 2400, 4215, 2415}));
    for (const char* b : {"Command1", "Command2", "Command3", "Command4", "Command5"})
        EXPECT_EQ(place(h, QString("Wolke_5A.") + b).at(1), 7200) << b;
    EXPECT_EQ(place(h, "Wolke_5A.Command7"), (std::array<int, 4>{7560, 6720, 4095, 375}));
    EXPECT_EQ(place(h, "Wolke_5A.Image1"), (std::array<int, 4>{7560, 5100, 4140, 2025}));
    EXPECT_EQ(place(h, "Wolke_5A.Label17"), (std::array<int, 4>{7680, 5850, 3975, 795}));
    EXPECT_EQ(h.caption("Wolke_5A.Label17"), "Klicke an.");
    EXPECT_EQ(place(h, "Wolke_5A.Frame10"), (std::array<int, 4>{8160, 480, 3375, 2775}));
    EXPECT_EQ(place(h, "Wolke_5A.Picture10"), (std::array<int, 4>{8040, 360, 3615, 3015}));
    EXPECT_EQ(place(h, "Wolke_5A.TreeView1"), (std::array<int, 4>{360, 960, 9975, 5175}));
    EXPECT_EQ(place(h, "Wolke_5A.Command9"), (std::array<int, 4>{8520, 5400, 1575, 375}));
    EXPECT_EQ(place(h, "Wolke_5A.Picture2"), (std::array<int, 4>{600, 5040, 2895, 735}));
    // Without Image2 the menu item has to work on Image1 alone: the first choice shows it, the
    // second hides it.
    EXPECT_EQ(h.program().form("Wolke_5A").find("Image2"), nullptr);
    h.menu("Wolke_5A.mnuSteuer");
    EXPECT_TRUE(h.visible("Wolke_5A.Image1"));
    h.menu("Wolke_5A.mnuSteuer");
    EXPECT_FALSE(h.visible("Wolke_5A.Image1"));
}

// `AufgNr` past the tasks (a page reset leaves it there) names no answer box: the helpers
// leave every box as it is.
TEST(FinalTestHelpers, AnIndexPastTheTasksLeavesTheBoxes) {
    Harness h = support::tulmo();
    startAt(h, 5);
    h.type("Wolke_5.Text1(0)", " 0 °C");
    // The typed reference lets the test call the two helpers directly, without a click on
    // Command6.
    auto& page = h.program().form<kinds::TypedTest>("Wolke_5");
    // The tasks have index 0 and 1, so these values lie before them, just past them and well past
    // them. The inner blank in the first box would reveal a change.
    for (int index : {-1, 2, 6}) {
        h.vars().AufgNr = std::int16_t(index);
        page.LeerEntf();
        page.LeerVorn();
        EXPECT_EQ(h.text("Wolke_5.Text1(0)"), " 0 °C") << index;
        EXPECT_EQ(h.text("Wolke_5.Text1(1)"), "") << index;
    }
    // With a valid index the same calls take out the inner blank and keep the leading one. Without
    // this step the loop above would also pass if the helpers did nothing.
    h.vars().AufgNr = 0;
    page.LeerEntf();
    page.LeerVorn();
    EXPECT_EQ(h.text("Wolke_5.Text1(0)"), " 0°C");
}

} // namespace
