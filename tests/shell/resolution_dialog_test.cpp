/*
 * Drives the screen resolution dialog "Auflösung" through the test harness, against a scripted
 * display that records requested changes. The Dialog fixture sets up the modes, resumes Amvic on
 * page 2 and opens the dialog from that page's menu; List1 then shows the sizes, Command1 switches
 * and Command2 closes. The modes have to be in place before the dialog opens, because its list is
 * filled at that moment. Later tests check the text search and number parsing behind the list, and
 * the captions in the other programs.
 */
#include "courses/electricity/amvic.h"
#include "forms/display_modes.h"
#include "shell/display_mode_module.h"
#include "shell_harness.h"
#include "support/harness.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using forms::DisplayMode;
using support::Harness;

namespace {

// The colour of Command1 tells what happened last: this one after opening and after an attempted
// switch, kLightGrey after a pick in the list.
constexpr std::uint32_t kButtonFace = 0x8000000F;
constexpr std::uint32_t kLightGrey = 0x00E0E0E0;

// A display that reports 800 x 600 in three depths and rates, and 1024 x 768 twice, apart.
const std::vector<DisplayMode> kModes = {
    {640, 480, 8, 60},  {800, 600, 16, 60},   {800, 600, 32, 60},  {1024, 768, 16, 60},
    {800, 600, 32, 75}, {1280, 1024, 32, 60}, {1024, 768, 32, 75},
};
// One entry per size, in order of first appearance, with depth and rate dropped: the modes at
// indexes 1, 2 and 4 merge into "800 x 600".
const QStringList kListed = {"640 x 480", "800 x 600", "1024 x 768", "1280 x 1024"};

// Each test gets a fresh harness, so modes, files and variables do not carry over.
struct Dialog : ::testing::Test {
    Harness h{electricity::makeAmvic};

    // Page 2 open, the display in its mode number `current`.
    void openPage(int current = 1) {
        // Modes and start file are prepared before start(), which reads the stored "2" and so
        // opens Dalo_2, the page whose menu open() needs.
        h.displayModes().modes = kModes;
        h.displayModes().currentIndex = current;
        h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
        h.start();
    }
    void open() { h.menu("Dalo_2.mnuAuflösung"); }

    // The cast is unchecked and the control is looked up on each call, so the dialog must be open
    // whenever this or a helper built on it is used.
    forms::ListBox& list() { return static_cast<forms::ListBox&>(h.control("Auflösung.List1")); }
    QStringList entries() {
        QStringList out;
        for (int i = 0; i < list().listCount(); ++i)
            out << list().list(i);
        return out;
    }
    // A list index below 0 means no selection; it gives an empty string instead of asking the list
    // for entry -1.
    QString selected() { return list().listIndex() < 0 ? QString() : list().list(list().listIndex()); }
    // Formats the mode in force with the dialog's own modeText, so it can be compared directly
    // with list entries.
    QString current() {
        const DisplayMode m = h.displayModes().current();
        return shell::Modul2::modeText(m.width, m.height);
    }
};

TEST_F(Dialog, OpensOverThePageWithEachSizeOnceAndTheModeInForceSelected) {
    openPage();
    open();
    EXPECT_EQ(h.activeForm(), "Auflösung");
    EXPECT_TRUE(h.isLoaded("Dalo_2"));
    EXPECT_EQ(h.caption("Auflösung"), forms::spaced("Elektrizitätslehre", 115, "Bildschirmauflösung"));
    EXPECT_EQ(entries(), kListed);
    EXPECT_EQ(selected(), "800 x 600");
    // The selected entry is the mode already in force, so there is nothing to switch to yet.
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    EXPECT_EQ(h.backColor("Auflösung.Command1"), kButtonFace);
    EXPECT_EQ(h.caption("Auflösung.Command1"), "Auflösung ändern");
    EXPECT_EQ(h.focus(), "Auflösung.Command2");
    EXPECT_TRUE(h.displayModes().changes.empty());

    // The same menu item brings the same window forward without filling the list again.
    h.displayModes().modes.push_back({1600, 1200, 32, 60});
    // Closing unloads the window, so the next open() builds the list anew and picks up the 1600 x
    // 1200 added meanwhile.
    h.click("Auflösung.Command2");
    EXPECT_FALSE(h.isLoaded("Auflösung"));
    EXPECT_EQ(h.activeForm(), "Dalo_2");
    open();
    // Added while the window is loaded. Its absence from the entries below shows that the second
    // open() reused the filled list.
    h.displayModes().modes.push_back({1920, 1080, 32, 60});
    open();
    EXPECT_EQ(entries(), kListed + QStringList{"1600 x 1200"});
}

// The search for the mode in force compares every entry, the first one last.
TEST(DialogList, TheModeInForceIsSelectedWhereverItStands) {
    // The first number is an index into kModes, not into the list: mode 4 is the third 800 x 600
    // and mode 6 the second 1024 x 768, and both must select the one merged entry.
    const struct {
        int current;
        const char* selected;
    } rows[] = {{0, "640 x 480"}, {4, "800 x 600"}, {6, "1024 x 768"}, {5, "1280 x 1024"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.selected);
        // Each row needs its own harness, since the mode in force has to be set before the program
        // starts.
        Harness h{electricity::makeAmvic};
        h.displayModes().modes = kModes;
        h.displayModes().currentIndex = r.current;
        h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
        h.start();
        h.menu("Dalo_2.mnuAuflösung");
        const auto& l = static_cast<forms::ListBox&>(h.control("Auflösung.List1"));
        EXPECT_EQ(l.list(l.listIndex()), r.selected);
        EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    }
}

TEST_F(Dialog, ListClicksEnableTheButtonOnlyForAnotherModeAndAlwaysGreyIt) {
    openPage();
    open();
    h.pick("Auflösung.List1", "1024 x 768");
    EXPECT_TRUE(h.enabled("Auflösung.Command1"));
    EXPECT_EQ(h.backColor("Auflösung.Command1"), kLightGrey);
    // Going back to the mode in force disables the button again, but the grey stays: the colour
    // follows the pick, not the enabled state.
    h.pick("Auflösung.List1", "800 x 600");
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    EXPECT_EQ(h.backColor("Auflösung.Command1"), kLightGrey);
    // The arrow keys select as clicks do.
    h.key("Auflösung.List1", Qt::Key_Down);
    EXPECT_EQ(selected(), "1024 x 768");
    EXPECT_TRUE(h.enabled("Auflösung.Command1"));
    // Selecting entries, by mouse or by key, must not switch the display; that is left to
    // Command1.
    EXPECT_TRUE(h.displayModes().changes.empty());
}

TEST_F(Dialog, SwitchChangesWidthAndHeightOnlyAndTheNewModeCountsAsInForce) {
    openPage();
    // Gives the page and the shared variables a recognisable state, so the checks at the end would
    // notice if the dialog reset any of it.
    h.menu("Dalo_2.mnuTippb");
    h.vars().AufgNr = 7;
    h.vars().PktRichtig = 3;
    h.vars().Grenze3 = 55;
    // A copy on purpose: h.vars() gives access to the live variables, and a reference would later
    // be compared with itself.
    const shell::ShellVars before = h.vars();
    const QByteArray startFile = h.fileBytes("StartAmvic.txt");
    open();
    h.pick("Auflösung.List1", "1024 x 768");
    h.click("Auflösung.Command1");
    // Exactly one request, made of width and height alone; depth and rate are not passed on.
    ASSERT_EQ(h.displayModes().changes, (std::vector<std::pair<int, int>>{{1024, 768}}));
    EXPECT_EQ(current(), "1024 x 768");
    EXPECT_EQ(selected(), "1024 x 768");
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    EXPECT_EQ(h.backColor("Auflösung.Command1"), kButtonFace);
    EXPECT_EQ(entries(), kListed);

    // The comparison now runs against 1024 x 768: picking it disables the button, while the former
    // 800 x 600 has become a mode to switch to.
    h.pick("Auflösung.List1", "640 x 480");
    EXPECT_TRUE(h.enabled("Auflösung.Command1"));
    h.pick("Auflösung.List1", "1024 x 768");
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    h.pick("Auflösung.List1", "800 x 600");
    EXPECT_TRUE(h.enabled("Auflösung.Command1"));

    // Nothing of the program changed, and nothing was stored.
    const shell::ShellVars& after = h.vars();
    EXPECT_EQ(after.AufgNr, 7);
    EXPECT_EQ(after.Seite, before.Seite);
    EXPECT_EQ(after.PktRichtig, before.PktRichtig);
    EXPECT_EQ(after.PktGesamt, before.PktGesamt);
    EXPECT_EQ(after.Grenze3, before.Grenze3);
    EXPECT_EQ(after.Kapitel, before.Kapitel);
    EXPECT_EQ(after.Zaehler, before.Zaehler);
    EXPECT_EQ(after.StartDatei, before.StartDatei);
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), startFile);
    h.click("Auflösung.Command2");
    EXPECT_EQ(h.activeForm(), "Dalo_2");
    EXPECT_TRUE(h.visible("Dalo_2.Image3(1)"));
    EXPECT_FALSE(h.ended());
}

TEST_F(Dialog, RefusedSwitchLeavesTheModeInForceSelected) {
    openPage();
    // The scripted display still records the request but keeps its mode, so the test can tell a
    // refused switch from one never attempted.
    h.displayModes().refuse = true;
    open();
    h.pick("Auflösung.List1", "1280 x 1024");
    h.click("Auflösung.Command1");
    EXPECT_EQ(h.displayModes().changes.size(), 1u);
    EXPECT_EQ(current(), "800 x 600");
    // The selection returns from the refused 1280 x 1024 to the mode in force, which also explains
    // the disabled button.
    EXPECT_EQ(selected(), "800 x 600");
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    EXPECT_EQ(h.backColor("Auflösung.Command1"), kButtonFace);
    // The learner may try another mode.
    h.pick("Auflösung.List1", "640 x 480");
    EXPECT_TRUE(h.enabled("Auflösung.Command1"));
    EXPECT_FALSE(h.ended());
}

// A mode in force that the display does not list (a multi-screen desktop, say).
struct OffListModes : support::ScriptedDisplayModes {
    // This size is not in kModes, whatever index openPage sets, while the list and the changes
    // still come from the scripted display.
    DisplayMode current() override { return {1152, 864, 32, 60}; }
};

TEST_F(Dialog, ModeInForceMissingFromTheListSelectsNothingAndFocusDoesNotSelect) {
    auto modes = std::make_shared<OffListModes>();
    modes->modes = kModes;
    h.useDisplayModes(modes);
    openPage();
    open();
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    // Tab skips the disabled change button and lands on the list. Focus alone must not select an
    // entry, or the button could become enabled without a choice by the learner.
    h.key("Auflösung.Command2", Qt::Key_Tab);
    EXPECT_EQ(h.focus(), "Auflösung.List1");
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    h.pick("Auflösung.List1", "800 x 600");
    // With no entry in force, even 800 x 600, the usual current mode of this fixture, counts as
    // another mode.
    EXPECT_TRUE(h.enabled("Auflösung.Command1"));
    EXPECT_EQ(h.backColor("Auflösung.Command1"), kLightGrey);
}

TEST_F(Dialog, TabOrderIsCloseButtonChangeButtonList) {
    openPage();
    open();
    EXPECT_EQ(h.focus(), "Auflösung.Command2");
    h.key("Auflösung.Command2", Qt::Key_Tab); // the disabled button is passed over
    EXPECT_EQ(h.focus(), "Auflösung.List1");
    // Picking another mode enables Command1, which turns it into a tab stop between Command2 and
    // the list.
    h.pick("Auflösung.List1", "640 x 480");
    h.key("Auflösung.List1", Qt::Key_Tab);
    EXPECT_EQ(h.focus(), "Auflösung.Command2");
    h.key("Auflösung.Command2", Qt::Key_Tab);
    EXPECT_EQ(h.focus(), "Auflösung.Command1");
    // The space bar must act like a click, so the switch can be made without a mouse.
    h.key("Auflösung.Command1", Qt::Key_Space);
    EXPECT_EQ(h.displayModes().changes, (std::vector<std::pair<int, int>>{{640, 480}}));
}

TEST_F(Dialog, DisplayWithoutModesOffersNothingToSwitch) {
    // Skips openPage, which would install kModes, and leaves the scripted display without modes.
    h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
    h.start();
    open();
    EXPECT_EQ(list().listCount(), 0);
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    // Moves the focus into the empty list; even then nothing gets selected that could enable the
    // button.
    h.key("Auflösung.Command2", Qt::Key_Tab);
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
    EXPECT_TRUE(h.displayModes().changes.empty());
}

// Without an X server (the off-screen platform here, Wayland alike) the machine's display offers
// nothing; the dialog then lists nothing and switches nothing.
TEST_F(Dialog, MachineDisplayWithoutXOffersNoModes) {
    // A hard precondition: on another platform the change() call below could reach a real display
    // and switch it.
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    auto modes = forms::systemDisplayModes();
    EXPECT_TRUE(modes->list().empty());
    EXPECT_FALSE(modes->change(800, 600));
    // Although no modes are listed, a current mode is still reported, taken to be the size of the
    // primary screen.
    const DisplayMode now = modes->current();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(QSize(now.width, now.height), screen);
    h.useDisplayModes(modes);
    h.writeFile("StartAmvic.txt", support::startFileBytes("2"));
    h.start();
    open();
    EXPECT_EQ(list().listCount(), 0);
    EXPECT_FALSE(h.enabled("Auflösung.Command1"));
}

TEST_F(Dialog, ListSearchIsExactIgnoresCaseAndWraps) {
    openPage();
    open();
    auto& l = list();
    // Replaces the list with entries that differ only in case or by one trailing digit, so that a
    // prefix match or a case-sensitive one would give a different index.
    h.program().run([&] {
        l.clear();
        for (const char* e : {"800 x 600", "1024 X 768", "800 x 6000", "800 X 600"})
            l.addItem(e);
    });
    // The search begins after the start index and wraps, testing the start entry last. From 0,
    // "800 x 600" skips the longer entry 2 and finds entry 3 despite its capital X; from 3 it
    // wraps to entry 0. Trailing blanks count, and an empty text does not match every entry.
    const struct {
        const char* text;
        int start;
        int found;
    } rows[] = {
        {"800 x 600", 0, 3},  // from entry 1 on, entry 0 last
        {"800 x 600", -1, 0}, // from the top
        {"800 x 600", 3, 0},  // wraps round
        {"1024 x 768", 0, 1}, {"800 x 60", 0, -1}, {"800 x 6000 ", 0, -1}, {"", 0, -1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(l.findStringExact(r.text, r.start), r.found) << r.text << " from " << r.start;
    // ModusFehlt is true when the text is missing. It follows the same rules: case is ignored, and
    // "1024 x 76" is not found as the beginning of a longer entry.
    EXPECT_FALSE(shell::Modul2::ModusFehlt(l, "1024 x 768"));
    EXPECT_TRUE(shell::Modul2::ModusFehlt(l, "1024 x 76"));
    EXPECT_EQ(shell::Modul2::ModusIndex(l, "800 X 6000"), 2);
}

TEST(ModeText, NumbersAreReadFromTheStartOfEachSide) {
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number, so "12a5" gives 12 and "1.2.3" gives 1.2. Text without a number gives 0 instead of
    // an error. Splitting "800 x 600" at the x leaves sides such as "800 " and " 600".
    const struct {
        const char* text;
        double value;
    } rows[] = {{"800 ", 800}, {" 600", 600}, {"   1024", 1024}, {"12a5", 12},  {"", 0},
                {"x", 0},      {"-5", -5},    {"3.5 ", 3.5},     {"1.2.3", 1.2}};
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(shell::leadingNumber(r.text), r.value) << '"' << r.text << '"';
}

// Every program has the dialog; only the course title and the run of blanks differ. The grading
// page carries the same title.
TEST(DialogCaption, EveryProgramShowsItsCourseTitle) {
    const std::map<QString, std::pair<QString, int>> expected = {
        {"Amvic", {"Elektrizitätslehre", 115}},
        {"Durel", {"Mechanik", 129}},
        {"Gorvel", {"Zuvivozezi (Zuruzidozadod)", 95}},
        {"Wexal2B", {"Das Dudovozir uro Zavuzevad 2", 93}},
        {"FimboB", {"Unverzweigter und verzweigter Stromkreis (Reihen- und Parallelschaltung)", 25}},
        {"Wexal3B", {"Das Dudovozir uro Zavuzevad 3", 93}},
        {"Wexal1B", {"Das Dudovozir uro Zavuzevad 1", 93}},
        {"Nurbo", {"Der elektrische Widerstand", 102}},
        {"Pelda", {"Das ohmsche Gesetz", 111}},
        {"Sorvi", {"Elektrische Leitungsvorgänge", 97}},
        {"Lantur", {"Reibung", 129}},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it->first.toStdString());
        // Must stay alive as long as the harness may run its maker, because shellOnly captures the
        // bare pointer and not the text.
        const QByteArray program = it->first.toUtf8();
        const shell::ProgramParams* pp = &catalog::paramsFor(it->first);
        // Only the shell windows are registered, so no page menu exists here; the dialog is shown
        // directly through form().
        Harness h = support::shellOnly(program.constData());
        h.start();
        h.program().run([&] { h.program().form("Auflösung").show(); });
        EXPECT_EQ(h.caption("Auflösung"),
                  forms::spaced(it->second.first, it->second.second, "Bildschirmauflösung"));
        EXPECT_EQ(h.focus(), "Auflösung.Command2");
        // The grading page carries the same title.
        h.program().run([&] { h.program().form(pp->gradingWindow).show(); });
        // The two blanks at the end belong to the caption and are part of the comparison.
        EXPECT_EQ(h.caption(pp->gradingWindow), it->second.first + " - Punktetabelle und Zensierung  ");
    }
}

} // namespace
