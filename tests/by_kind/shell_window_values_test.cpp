/*
 * Checks the windows around the lessons in two tests. The first walks through a table of eleven
 * programs and makes the same set of rows for each, filling in the titles and window names from
 * the table and leaving out rows where a program differs. The second is a fixed list for the
 * program Amvic alone and pins down the exact places and colours on its start, control and closing
 * windows. In both, the rows are gathered first and compared in a single call at the end.
 */
#include "course_values.h"

#include <gtest/gtest.h>

namespace {

using forms::Rect;
using support::Back;
using support::CourseValue;
using support::Fore;

// One program's entry in the table below. The fields point to string literals, which live as long
// as the test program, so an entry owns nothing and needs no clean-up.
struct Program {
    const char* name;
    const char* title;
    const char* subtitle;
    // Window names are unique only within a program: Wexal50 is the closing page of three entries.
    // Every row must therefore carry the program's name along with the window's.
    const char* closingPage;
    const char* gradingPage;
};

// A new entry gets all the rows of the loop in the first test, unless its name is also added to
// the exceptions there. The subtitle has two wordings: the first three entries end in "Üben und
// Wiederholen", the other eight in "Lernen und Üben".
const Program kPrograms[] = {
    {"Amvic", "Elektrizitätslehre", "Ein Lernprogramm zum selbständigen Üben und Wiederholen", "Dalo_50",
     "ELehreZens"},
    {"Durel", "Mechanik", "Ein Lernprogramm zum selbständigen Üben und Wiederholen", "Ferun_50", "MechZens"},
    {"Gorvel", "Zuvivozezi (Zuruzidozadod)", "Ein Lernprogramm zum selbständigen Üben und Wiederholen",
     "Th50", "ThZens"},
    {"Wexal2B", "Das Dudovozir uro Zavuzevad 2", "Ein Lernprogramm zum selbständigen Lernen und Üben",
     "Wexal50", "Wexal2Zens"},
    {"FimboB", "Unverzweigter und verzweigter Stromkreis (Reihen- und Parallelschaltung)",
     "Ein Lernprogramm zum selbständigen Lernen und Üben", "Fimbo50", "FimboZens"},
    {"Wexal3B", "Das Dudovozir uro Zavuzevad 3", "Ein Lernprogramm zum selbständigen Lernen und Üben",
     "Wexal50", "Wexal3Zens"},
    {"Wexal1B", "Das Dudovozir uro Zavuzevad 1", "Ein Lernprogramm zum selbständigen Lernen und Üben",
     "Wexal50", "Wexal1Zens"},
    {"Nurbo", "Der elektrische Widerstand", "Ein Lernprogramm zum selbständigen Lernen und Üben", "Wid50",
     "WidZens"},
    {"Pelda", "Das ohmsche Gesetz", "Ein Lernprogramm zum selbständigen Lernen und Üben", "Ohm50", "OhmZens"},
    {"Sorvi", "Elektrische Leitungsvorgänge", "Ein Lernprogramm zum selbständigen Lernen und Üben", "Lei50",
     "LeiZens"},
    {"Lantur", "Reibung", "Ein Lernprogramm zum selbständigen Lernen und Üben", "Reib50", "ReibZens"},
};

// The start screen, the control centre and the closing page of each program carry its own title;
// the grading page is the same window in all eleven, with the program's title in its caption.
TEST(ShellWindowValues, EachProgramShowsItsOwnTitlesAndTheGradingPageItsPlaces) {
    support::CourseValueRows rows;
    for (const Program& p : kPrograms) {
        // The table holds plain bytes with umlauts in them, so they are decoded as UTF-8 before
        // they are joined or compared.
        const QString title = QString::fromUtf8(p.title);
        const QString closing = QString::fromUtf8(p.closingPage);
        const QString grading = QString::fromUtf8(p.gradingPage);
        rows.add(p.name, "Start", title);
        rows.add(p.name, "Start.Label2", QString::fromUtf8(p.subtitle));
        rows.add(p.name, closing, title);
        // Two of the programs write their title on two lines on these windows.
        if (QString(p.name) != "Gorvel" && QString(p.name) != "FimboB") {
            // The comparison above wraps the name in a QString so that the characters are
            // compared; two plain char pointers would only be compared by address.
            rows.add(p.name, "Start.Label1", title);
            rows.add(p.name, closing + ".Label1", title);
        }
        // Lantur gets no rows for the control centre; its start, closing and grading windows are
        // still checked.
        if (QString(p.name) != "Lantur") {
            rows.add(p.name, "Steuerzentrum.Label1", QString("Wo möchtest du starten?"));
            rows.add(p.name, "Steuerzentrum.Command2", QString("Lernprogramm-Start"));
            // FimboB's frame shows only the part of the title in front of the bracket, so the full
            // title would not match here.
            rows.add(p.name, "Steuerzentrum.Frame1",
                     QString(p.name) == "FimboB" ? QString("Unverzweigter und verzweigter Stromkreis")
                                                 : title);
        }
        // The two spaces at the end belong to the caption. For Lantur the expected text is
        // "Reibung - Punktetabelle und Zensierung" followed by both of them.
        rows.add(p.name, grading, title + " - Punktetabelle und Zensierung  ");
        rows.add(p.name, grading + ".Label1", Rect{480, 240, 11055, 4215});
        rows.add(p.name, grading + ".Label1", Back{0x00C0C0C0});
        rows.add(p.name, grading + ".Label6", Rect{480, 4440, 4935, 255});
        rows.add(p.name, grading + ".Label6", QString("Eingestellte Zensurenskala:"));
        rows.add(p.name, grading + ".Label6", Fore{0x000000FF});
        // The labels are a little wider than designed, so that this machine's Arial keeps each on one line.
        rows.add(p.name, grading + ".Label2(0)", QPoint{480, 4800});
        rows.add(p.name, grading + ".Label2(0)", QString("Mindest-Prozentsatz für die Zensur 5:"));
        rows.add(p.name, grading + ".Label2(0)", Fore{0x00FF0000});
        // Only the first and last line of the grade scale are checked. Index 0 belongs to grade 5
        // and index 4 to grade 1, so the order runs against the grades. The tops 4800 and 6720
        // leave 480 for each of the four steps between them.
        rows.add(p.name, grading + ".Label2(4)", QPoint{480, 6720});
        rows.add(p.name, grading + ".Label2(4)", QString("Mindest-Prozentsatz für die Zensur 1:"));
        // The input boxes start 30 higher than the label and button of the same line: 4770 against
        // 4800, and 6690 against 6720.
        rows.add(p.name, grading + ".Text2(0)", Rect{4320, 4770, 1095, 375});
        rows.add(p.name, grading + ".Text2(4)", Rect{4320, 6690, 1095, 375});
        rows.add(p.name, grading + ".Command2(0)", Rect{5640, 4800, 615, 375});
        rows.add(p.name, grading + ".Command2(4)", Rect{5640, 6720, 615, 375});
        rows.add(p.name, grading + ".Command2(0)", QString("OK"));
        // Both labels start at the same corner and differ only in width, 3015 and 3375, so each
        // needs its own row.
        rows.add(p.name, grading + ".Label3(0)", Rect{480, 7200, 3015, 735});
        rows.add(p.name, grading + ".Label3(1)", Rect{480, 7200, 3375, 735});
        rows.add(p.name, grading + ".Label3(0)", Back{0x00C0FFFF});
        rows.add(p.name, grading + ".Command4", Rect{8520, 7560, 2295, 375});
        rows.add(p.name, grading + ".Command4", QString("Zensurentabelle ändern"));
        rows.add(p.name, grading + ".Command4", Back{0x00E0E0E0});
        rows.add(p.name, grading + ".Command1", Rect{10920, 7560, 735, 375});
        rows.add(p.name, grading + ".Shape1", Rect{120, 120, 11750, 8040});
    }
    // This row is for the caption of the window itself, not for a control on it, and is added once
    // after the loop because it names only Nurbo.
    rows.add("Nurbo", "Steuerzentrum", QString("Der elektrische Widerstand"));
    support::expectCourseValues(rows.values());
}

// The electricity program's shell windows, whose places every other program may vary a little.
TEST(ShellWindowValues, ElectricityShellWindowsStandWhereTheirDescriptionsPutThem) {
    // Some of these numbers depend on each other. On Start, Picture1 reaches 120 beyond Frame1 on
    // every side: 3360 - 120 = 3240 for the left edge and 4575 + 240 = 4815 for the width. The
    // options in the control centre are 360 apart, so Option1(5) stands at 480 + 5 * 360 = 2280.
    // Moving one of such a group means working out the others again.
    const CourseValue values[] = {
        {"Amvic", "Start.Label1", Rect{1560, 960, 8535, 1815}},
        {"Amvic", "Start.Label1", Fore{0x000000FF}},
        {"Amvic", "Start.Label2", Rect{1560, 2760, 8655, 855}},
        {"Amvic", "Start.Label2", Fore{0x00FF0000}},
        {"Amvic", "Start.Command1", Rect{4920, 4680, 1695, 375}},
        {"Amvic", "Start.Command1", QString("Weiter")},
        {"Amvic", "Start.Command1", Back{0x00E0E0E0}},
        {"Amvic", "Start.Image1", Rect{840, 4920, 9075, 765}},
        {"Amvic", "Start.Image2", Rect{4560, 6000, 2310, 1710}},
        {"Amvic", "Start.Image4", Rect{1560, 6840, 9075, 1125}},
        {"Amvic", "Start.Shape1", Rect{120, 120, 11775, 8400}},
        {"Amvic", "Start.Frame1", Rect{3360, 2160, 4575, 3615}},
        {"Amvic", "Start.Frame1", QString("Fehler!")},
        {"Amvic", "Start.Frame1", Back{0x000080FF}},
        {"Amvic", "Start.Frame1", Fore{0x00FFFFFF}},
        {"Amvic", "Start.Label4", Rect{120, 360, 4335, 855}},
        {"Amvic", "Start.Check1(0)", Rect{240, 1320, 3000, 255}},
        {"Amvic", "Start.Label5", Rect{120, 1680, 4335, 1440}},
        {"Amvic", "Start.Label6", Rect{120, 3120, 4215, 255}},
        {"Amvic", "Start.Label6", QString("Das Programm wird automatisch beendet.")},
        {"Amvic", "Start.Picture1", Rect{3240, 2040, 4815, 3855}},
        {"Amvic", "Start.Picture1", Back{0x000080FF}},
        {"Amvic", "Steuerzentrum.Label1", Rect{840, 240, 10695, 1335}},
        {"Amvic", "Steuerzentrum.Label1", Fore{0x000000FF}},
        {"Amvic", "Steuerzentrum.Shape1", Rect{1440, 1200, 8460, 3975}},
        {"Amvic", "Steuerzentrum.Shape1", Back{0x00C0E0FF}},
        {"Amvic", "Steuerzentrum.Image1", Rect{1680, 1320, 9075, 765}},
        {"Amvic", "Steuerzentrum.Frame1", Rect{3360, 2160, 4920, 2655}},
        {"Amvic", "Steuerzentrum.Frame1", Back{0x00C0E0FF}},
        {"Amvic", "Steuerzentrum.Frame1", Fore{0x00FF00FF}},
        {"Amvic", "Steuerzentrum.Option1(0)", Rect{120, 480, 4500, 255}},
        {"Amvic", "Steuerzentrum.Option1(1)", Rect{120, 840, 4500, 255}},
        {"Amvic", "Steuerzentrum.Option1(2)", Rect{120, 1200, 4560, 255}},
        {"Amvic", "Steuerzentrum.Option1(5)", Rect{120, 2280, 4560, 255}},
        {"Amvic", "Steuerzentrum.Option1(0)", Back{0x00C0E0FF}},
        {"Amvic", "Steuerzentrum.Command2", Rect{9240, 7440, 2175, 375}},
        {"Amvic", "Steuerzentrum.Command2", Back{0x00E0E0E0}},
        {"Amvic", "Steuerzentrum.Shape2", Rect{240, 120, 11535, 7980}},
        {"Amvic", "Dalo_50.Label1", Rect{1320, 960, 8775, 1335}},
        {"Amvic", "Dalo_50.Label1", Fore{0x000000FF}},
        {"Amvic", "Dalo_50.Shape1", Rect{2280, 2400, 7455, 1995}},
        {"Amvic", "Dalo_50.Shape1", Back{0x00C0E0FF}},
        {"Amvic", "Dalo_50.Image1", Rect{1200, 2640, 9075, 1110}},
        {"Amvic", "Dalo_50.Command1", Rect{3360, 5040, 1455, 495}},
        {"Amvic", "Dalo_50.Command1", QString("Zurück")},
        {"Amvic", "Dalo_50.Command3", Rect{6600, 5040, 1455, 495}},
        {"Amvic", "Dalo_50.Command3", QString("Ende")},
        {"Amvic", "Dalo_50.Image2", Rect{4560, 6120, 2310, 1710}},
        {"Amvic", "Dalo_50.Shape2", Rect{120, 120, 11750, 8075}},
    };
    support::expectCourseValues(values);
}

} // namespace
