/*
 * Drives the course pages through the harness and compares remarks, captions, positions and
 * navigation with tables written out here. Apart from the control centre test, the tests open a
 * page by writing a start file with page and task, starting the program on it and then clicking
 * controls named by strings such as "Wexal34.Option1(0)". Tasks and options count from 0 in the
 * tables and the file, but the option groups are named Option1 to Option5, hence the t + 1. Tables
 * hold one harness per case; the remark test keeps one per page and restarts it for each option.
 */
#include "wexal3b_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openWexal3;

namespace {

// The remark picture that option i of task t shows, page by page.
struct PageRemarks {
    int page;
    // Number of Image2 pictures that the test looks at, from index 0. It has to be one more than
    // the highest number in remark, or the expected picture itself would go unchecked.
    int remarkCount;
    // Indexed as remark[task][option]. Options may share a picture: on page 4, options 1 and 2 of
    // the second task both show remark 4.
    int remark[5][5];
};
// Within a page the numbers run on from task to task and no two tasks share one: page 8 uses 0-1,
// 2-3, 4-6, 7-9 and 10-13. A number under two tasks is a slip in the table.
const PageRemarks kRemarks[] = {
    {4,
     20,
     {{0, 2, 3, 1, 2}, {5, 4, 4, 6, 7}, {8, 10, 11, 11, 9}, {13, 13, 12, 14, 15}, {16, 18, 18, 17, 19}}},
    {5,
     19,
     {{0, 1, 0, 2, 3}, {4, 6, 5, 6, 7}, {8, 10, 10, 10, 9}, {12, 11, 13, 14, 14}, {15, 17, 18, 16, 17}}},
    {6,
     19,
     {{0, 2, 1, 2, 3}, {5, 4, 6, 7, 6}, {8, 10, 9, 10, 11}, {12, 13, 12, 14, 15}, {17, 16, 16, 18, 18}}},
    {7,
     19,
     {{0, 2, 3, 3, 1}, {5, 4, 6, 6, 7}, {9, 8, 8, 10, 11}, {12, 14, 14, 13, 12}, {15, 15, 16, 17, 18}}},
    {8, 14, {{0, 0, 0, 0, 1}, {2, 2, 2, 3, 2}, {5, 4, 6, 4, 4}, {7, 9, 9, 8, 7}, {11, 10, 12, 13, 12}}},
    {9,
     22,
     {{0, 1, 2, 3, 3}, {4, 4, 6, 5, 4}, {7, 8, 9, 10, 11}, {12, 14, 13, 15, 16}, {17, 18, 19, 20, 21}}},
    {10,
     18,
     {{0, 2, 1, 2, 3}, {5, 4, 4, 6, 6}, {8, 7, 9, 10, 10}, {11, 11, 11, 11, 12}, {13, 14, 16, 15, 17}}},
};

// Every option of every exercise page shows its own remark and no other, and locks its task.
TEST(Wexal3BExercisePages, EveryOptionShowsItsRemark) {
    for (const PageRemarks& p : kRemarks) {
        const QString w = support::wexal3(p.page);
        Harness h = support::wexal3b();
        for (int t = 0; t < 5; ++t)
            for (int i = 0; i < 5; ++i) {
                SCOPED_TRACE(QString("%1 task %2 option %3").arg(w).arg(t + 1).arg(i).toStdString());
                // A click locks the task, so each option needs a new start. The position {t} puts
                // the task on screen directly, without answering the ones before it.
                h.writeFile("StartPirox3B.txt", support::startFileBytes(QString::number(p.page), {t}));
                h.restart();
                // ASSERT ends the whole test here, because the clicks below would address a form
                // that is not open.
                ASSERT_EQ(h.activeForm(), w);
                ASSERT_TRUE(h.visible(w + QString(".Image1(%1)").arg(t)));
                EXPECT_EQ(h.caption(w + QString(".Option%1(4)").arg(t + 1)), "andere Lösung");
                h.click(w + QString(".Option%1(%2)").arg(t + 1).arg(i));
                // Looks at hidden pictures as well as the shown one. For page 4, task 2, option 3
                // the table gives 6, so Image2(6) must be visible and the other 19 must not.
                for (int r = 0; r < p.remarkCount; ++r)
                    EXPECT_EQ(h.visible(w + QString(".Image2(%1)").arg(r)), r == p.remark[t][i])
                        << "remark " << r;
                // Option 0 stands for the whole group, whichever option was clicked. Both checks
                // hold for wrong options too: a wrong answer also locks the task and frees the way
                // to the next one.
                EXPECT_FALSE(h.enabled(w + QString(".Option%1(0)").arg(t + 1)));
                EXPECT_TRUE(h.enabled(w + ".Command1"));
            }
    }
}

// The option captions that differ most from page to page: units with µ, Ohm and °C.
TEST(Wexal3BExercisePages, OptionCaptions) {
    struct Case {
        int page;
        const char* option;
        const char* caption;
    };
    const Case cases[] = {
        {4, "Option1(0)", "0,0435 mV"},      {4, "Option4(1)", "0,040 kV"},
        {5, "Option3(0)", "0,000 02 µA"},    {6, "Option4(0)", "0,005 695 MOhm"},
        {6, "Option1(3)", "14 370 000 Ohm"}, {8, "Option5(3)", "6 480 kWh"},
        {9, "Option3(0)", "- 253 K"},        {9, "Option5(1)", "27°C"},
        {10, "Option4(3)", "7 200 kWh"},     {7, "Option5(3)", "850 000 000 W"},
    };
    for (const Case& c : cases) {
        Harness h = support::wexal3b();
        // The page opens at its first task, yet captions of Option3 to Option5 can be read, since
        // caption() does not need the task on screen.
        openWexal3(h, c.page);
        EXPECT_EQ(h.caption(support::wexal3(c.page) + "." + c.option), QString::fromUtf8(c.caption));
    }
}

// Captions, targets and the page list with its two-line row, on info and exercise pages alike.
TEST(Wexal3BPages, CaptionsNavigationAndPageList) {
    struct Case {
        int page;
        const char* title;
        // Exact number of spaces between the title and "Seite"; a change to the title usually
        // means counting them again.
        int blanks;
        const char* prev;
        const char* next;
        // Expected top of Shape5, which marks the open page's row. It moves by 240 per page from
        // page 2 to page 9, then by 495 to 2790, because the row of page 9 is two lines high.
        int markerTop;
    };
    const Case cases[] = {
        {1, "Prinzip", 100, "Steuerzentrum", "Wexal32", 390},
        {2, "Umrechnungszahlen", 81, "Wexal31", "Wexal33", 615},
        {3, "Umrechnungszahlen", 81, "Wexal32", "Wexal34", 855},
        {4, "Einheiten der Spannung", 75, "Wexal33", "Wexal35", 1095},
        {5, "Einheiten der Stromstärke", 73, "Wexal34", "Wexal36", 1335},
        {6, "Einheiten des Widerstandes", 70, "Wexal35", "Wexal37", 1575},
        {7, "Einheiten der Leistung", 77, "Wexal36", "Wexal38", 1815},
        {8, "Einheiten der elektrischen Arbeit und Energie", 45, "Wexal37", "Wexal39", 2055},
        {9, "Einheiten der Wärmemenge, der Wärmeenergie und der Temperatur", 14, "Wexal38", "Wexal310", 2295},
        {10, "Gemischte Aufgaben", 79, "Wexal39", "Wexal311", 2790},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QString w = support::wexal3(c.page);
        // Info and exercise pages differ in their buttons: Command1 leads to the next page on an
        // info page but to the next task on an exercise page, where Command4 changes the page.
        const bool exercise = c.page >= 4;
        Harness h = support::wexal3b();
        openWexal3(h, c.page);
        EXPECT_EQ(h.caption(w), "Das Dudovozir uro Zavuzevad 3 - " + QString::fromUtf8(c.title) +
                                    QString(c.blanks, ' ') + "Seite " + QString::number(c.page));
        EXPECT_EQ(h.vars().Seite, c.page);
        EXPECT_EQ(h.menuItem(w + ".mnuURZ1").caption(),
                  "&Spannung, Stromstärke, Widerstand, Leistung, Arbeit und Energie");
        EXPECT_EQ(h.menuItem(w + ".mnuURZ2").caption(), "&Temperatur, Wärmemenge und Wärmeenergie");
        // The caption holds no line break; the 21 spaces are part of the text and have to match
        // exactly.
        EXPECT_EQ(h.caption(w + ".Label2(8)"),
                  "     Wärmemenge, Wärmeenergie," + QString(21, ' ') + "Temperatur (Aufg. 26 - 30)");
        EXPECT_EQ(h.caption(w + ".Label2(3)"), "     Spannung (Aufg. 1 -  5)");
        EXPECT_EQ(h.control(w + ".Label2(8)").rect().top, 2280);
        EXPECT_EQ(h.control(w + ".Label2(8)").rect().height, 525);
        EXPECT_EQ(h.control(w + ".Label2(9)").rect().top, 2760);
        EXPECT_EQ(h.control(w + ".Label2(10)").rect().top, 3000);
        EXPECT_EQ(h.control(w + ".Label3").rect().left, 240);
        EXPECT_EQ(h.control(w + ".Label3").rect().top, 3360);
        EXPECT_EQ(h.control(w + ".Shape5").rect().top, c.markerTop);
        EXPECT_EQ(h.control(w + ".Shape5").rect().left, 120);
        if (exercise) {
            EXPECT_EQ(h.control(w + ".Image3").rect().left, 7440);
        } else {
            EXPECT_EQ(h.control(w + ".Image2").rect().width, 2460);
            EXPECT_EQ(h.control(w + ".Image2").rect().height, 2685);
        }
        h.click(w + ".Command2");
        EXPECT_EQ(h.activeForm(), c.prev);
        // Command2 has left the page, so it is opened again before the way forward is tried.
        openWexal3(h, c.page);
        h.click(w + (exercise ? ".Command4" : ".Command1"));
        EXPECT_EQ(h.activeForm(), c.next);
        // Row 6 of the list opens the power page from everywhere.
        openWexal3(h, c.page);
        h.menu(w + ".mnuWo");
        // Rows count from 0, so Label2(6) belongs to page 7, just as Label2(8) above belongs to
        // page 9.
        h.click(w + ".Label2(6)");
        EXPECT_EQ(h.activeForm(), "Wexal37");
    }
}

// The picture windows open from the menus; an info page does not offer its own picture.
TEST(Wexal3BPages, PictureWindows) {
    struct Case {
        const char* item;
        const char* window;
        const char* caption;
        // Spaces at the end of the caption, which the comparison counts too.
        int blanks;
    };
    const Case cases[] = {
        {"mnuPr", "Wexal3Pr", "Das Dudovozir uro Zavuzevad 3 - Prinzip", 103},
        {"mnuURZ1", "Wexal3URZ1", "Das Dudovozir uro Zavuzevad  3 - Umrechnungszahlen", 83},
        {"mnuURZ2", "Wexal3URZ2", "Das Dudovozir uro Zavuzevad 3 - Umrechnungszahlen", 84},
    };
    for (const Case& c : cases) {
        Harness h = support::wexal3b();
        openWexal3(h, 6);
        h.menu(QString("Wexal36.") + c.item);
        EXPECT_EQ(h.activeForm(), c.window);
        EXPECT_EQ(h.caption(c.window), QString::fromUtf8(c.caption) + QString(c.blanks, ' '));
        EXPECT_EQ(h.caption(QString(c.window) + ".Command1"), "Zurück zur Aufgabe");
        // The window has to lead back to the page whose menu opened it, here page 6.
        h.click(QString(c.window) + ".Command1");
        EXPECT_EQ(h.activeForm(), "Wexal36");
    }
    Harness h = support::wexal3b();
    openWexal3(h, 2);
    EXPECT_FALSE(h.menuItem("Wexal32.mnuURZ1").enabled());
    EXPECT_TRUE(h.menuItem("Wexal32.mnuURZ2").enabled());
    EXPECT_TRUE(h.menuItem("Wexal32.mnuPr").enabled());
}

// The help hint of page 4 comes 5000 ms after the page opens and stays.
TEST(Wexal3BPages, HelpHintOnPageFour) {
    Harness h = support::wexal3b();
    openWexal3(h, 4);
    EXPECT_FALSE(h.visible("Wexal34.Label4"));
    // Time moves only as far as advance() is told, so 4999 and then 1 more pin the limit from both
    // sides.
    h.advance(4999);
    EXPECT_FALSE(h.visible("Wexal34.Label4"));
    h.advance(1);
    EXPECT_TRUE(h.visible("Wexal34.Label4"));
    EXPECT_EQ(h.caption("Wexal34.Label4"), " Wenn du möchtest, kannst du    hier Hilfe holen.");
    EXPECT_TRUE(h.visible("Wexal34.Line1(6)"));
}

// The control centre's caption and its two-line chapters.
TEST(Wexal3BPages, ControlCentre) {
    Harness h = support::wexal3b();
    // No start file is written here, so the program begins at the start screen.
    h.start();
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_EQ(h.caption("Steuerzentrum"),
              "Das Dudovozir uro Zavuzevad 3" + QString(101, ' ') + "Steuerzentrum");
    h.click("Steuerzentrum.Option1(8)");
    EXPECT_EQ(h.activeForm(), "Wexal39");
}

} // namespace
