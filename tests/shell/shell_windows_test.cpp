/*
 * Drives the shell's windows from the outside: control centre, closing page, picture windows and
 * the quit frames of later pages. A test builds a Harness for one program, starts it, clicks or
 * shows forms, and then reads captions, geometry, loaded forms or the bytes of the start file.
 * shellOnly gives a program without course pages, shellWithStubPages one whose pages can be
 * opened, and several tests use the two to check both outcomes of the same click. Expected values
 * come from the program's catalog row, so a changed row changes the expectation with it. Direct
 * calls on forms go through program().run, while clicks go through the harness.
 */
#include "shell_harness.h"

#include <gtest/gtest.h>

using forms::MsgResult;
using shell::ProgramParams;
using shell::StartVariant;
using support::Harness;
using support::startFileBytes;

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// A form that does not exist also gives false, so an EXPECT_FALSE on this proves something only
// after the form has been opened.
bool hasControl(Harness& h, const QString& form, const QString& name, int index = -1) {
    forms::Form* f = h.program().existingForm(form);
    return f && f->findLoaded(name, index);
}

// The cast is unchecked: the index must belong to an existing Option1 button. Callers pass indices
// taken from the chapter rows.
bool selected(Harness& h, int index) {
    return static_cast<forms::OptionButton&>(h.control(QString("Steuerzentrum.Option1(%1)").arg(index)))
        .value();
}

// The ASSERT leaves only this helper, not the calling test, so after a failure the caller still
// runs on with the wrong form active.
void openControlCentre(Harness& h) {
    h.start();
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Steuerzentrum");
}

// Programs without chapters are left out because the tests below call chapters.front() and
// chapters.back(), which need at least one row.
std::vector<const ProgramParams*> programsWithControlCentre() {
    std::vector<const ProgramParams*> out;
    for (const ProgramParams* p : catalog::allPrograms())
        if (!p->chapters.empty()) out.push_back(p);
    return out;
}

// GoogleTest appends this to the test name, so each program name must be unique and consist of
// letters, digits and underscores.
std::string programName(const ::testing::TestParamInfo<const ProgramParams*>& info) {
    return info.param->program;
}

class ControlCentres : public ::testing::TestWithParam<const ProgramParams*> {};

TEST_P(ControlCentres, CaptionsFrameAndChapterButtons) {
    const ProgramParams& p = *GetParam();
    Harness h = support::shellOnly(p.program);
    openControlCentre(h);
    const QString title = u(p.title);
    const QString caption = h.caption("Steuerzentrum");
    // Nurbo shows its bare title; the others add a run of blanks and the window's name.
    if (QLatin1String(p.program) == QLatin1String("Nurbo")) {
        EXPECT_EQ(caption, title);
    } else {
        EXPECT_TRUE(caption.startsWith(title + "   ")) << caption.toStdString();
        EXPECT_TRUE(caption.endsWith("   Steuerzentrum"));
        // 13 is the length of "Steuerzentrum". With a title of 20 characters and 10 blanks the
        // caption must have 43, which pins the exact number of blanks where the two checks above
        // only ask for at least three.
        EXPECT_EQ(caption.trimmed().size(), title.size() + p.controlCentreBlanks + 13);
    }
    EXPECT_EQ(h.caption("Steuerzentrum.Frame1"), u(p.frameTitle ? p.frameTitle : p.title));
    // These two programs open the control centre at its normal size; the others maximize it.
    const bool small = QLatin1String(p.program) == QLatin1String("Amvic") ||
                       QLatin1String(p.program) == QLatin1String("Durel");
    EXPECT_EQ(h.program().form("Steuerzentrum").maximized(), !small);
    EXPECT_EQ(h.focus(), "Steuerzentrum.Command2");

    // The rows must stand in index order, since the first and last row give the range. With
    // chapters 1 to 5, buttons 0 and 6 must not exist.
    const int first = p.chapters.front().index;
    const int last = p.chapters.back().index;
    for (int i = 0; i < first; ++i)
        EXPECT_FALSE(hasControl(h, "Steuerzentrum", "Option1", i)) << i;
    EXPECT_FALSE(hasControl(h, "Steuerzentrum", "Option1", last + 1));
    const auto& frame = h.control("Steuerzentrum.Frame1").rect();
    // Carries the bottom edge of the previous button, so a row that overlaps the one above it or
    // stands out of order fails.
    int lastBottom = 0;
    for (const auto& c : p.chapters) {
        SCOPED_TRACE(c.name);
        const QString path = QString("Steuerzentrum.Option1(%1)").arg(c.index);
        ASSERT_TRUE(h.shown(path));
        EXPECT_FALSE(selected(h, c.index));
        const QString name = u(c.name);
        const QString shown = h.caption(path);
        // The reference stands at the end of the first line, after a run of blanks.
        const QString firstLine = shown.section('\n', 0, 0);
        // For a name "A\nB" the button shows "A", blanks and the page reference, then "B" on the
        // second line. A name of one line must give a caption of one line, because section('\n',
        // 1) is then empty on both sides.
        EXPECT_TRUE(firstLine.startsWith(name.section('\n', 0, 0) + "  "));
        EXPECT_TRUE(firstLine.endsWith(QString("  ") + c.pageRef));
        EXPECT_EQ(shown.section('\n', 1), name.section('\n', 1));
        // The buttons lie one below the other inside the frame.
        const auto& r = h.control(path).rect();
        EXPECT_GE(r.top, lastBottom);
        // Button positions count from the frame's own corner, so they are compared with its height
        // and width and not with its bottom and right edges.
        EXPECT_LE(r.top + r.height, frame.height);
        EXPECT_LE(r.left + r.width, frame.width);
        lastBottom = r.top + r.height;
    }
    // Frame and backdrop stay clear of "Lernprogramm-Start".
    const int startTop = h.control("Steuerzentrum.Command2").rect().top;
    EXPECT_LT(frame.top + frame.height, startTop);
    const auto& backdrop = h.control("Steuerzentrum.Shape1").rect();
    EXPECT_LT(backdrop.top + backdrop.height, startTop);
    // The backdrop must reach at least as far down as the frame, or the frame would stick out
    // below it.
    EXPECT_GE(backdrop.top + backdrop.height, frame.top + frame.height);
}

TEST_P(ControlCentres, EveryChoiceOpensItsPageAndCloses) {
    const ProgramParams& p = *GetParam();
    Harness h = support::shellWithStubPages(p.program);
    openControlCentre(h);
    for (const auto& c : p.chapters) {
        SCOPED_TRACE(c.name);
        h.click(QString("Steuerzentrum.Option1(%1)").arg(c.index));
        // Comparing the whole list also proves that the control centre itself was unloaded, not
        // just covered by the page.
        EXPECT_EQ(h.loadedForms(), QStringList{u(c.opens)});
        // Back to the control centre, as the first page's "<<" does: nothing is selected again.
        h.program().run([&] {
            // Shown before the page is unloaded, so that the program is at no moment without a
            // window.
            h.program().form("Steuerzentrum").show();
            h.program().form(c.opens).unload();
        });
        EXPECT_FALSE(selected(h, c.index));
    }
    h.click("Steuerzentrum.Command2");
    EXPECT_EQ(h.loadedForms(), QStringList{u(p.firstPage)});
}

// Before a course's pages exist, a choice has nowhere to go and the control centre stays.
TEST_P(ControlCentres, ChoicesWithoutPagesKeepTheControlCentre) {
    const ProgramParams& p = *GetParam();
    Harness h = support::shellOnly(p.program);
    openControlCentre(h);
    // Both ways out are tried in a row. If the first click closed the control centre, the second
    // would have no window to work on.
    h.click(QString("Steuerzentrum.Option1(%1)").arg(p.chapters.back().index));
    h.click("Steuerzentrum.Command2");
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.loadedForms(), QStringList{"Steuerzentrum"});
}

INSTANTIATE_TEST_SUITE_P(Shell, ControlCentres, ::testing::ValuesIn(programsWithControlCentre()),
                         programName);

TEST(ControlCentre, OnlyTheResistanceProgramResetsThePagePoints) {
    for (const char* program : {"Nurbo", "Pelda", "Sorvi"}) {
        SCOPED_TRACE(program);
        Harness h = support::shellWithStubPages(program);
        h.start();
        // Set after the start and before the click, and not zero, so that a reset by the opening
        // control centre can be told from values left alone.
        h.vars().SeitenPkt = 4;
        h.vars().SeitenAnz = 7;
        h.click("Start.Command1");
        const bool resets = QLatin1String(program) == QLatin1String("Nurbo");
        EXPECT_EQ(h.vars().SeitenPkt, resets ? 0 : 4);
        EXPECT_EQ(h.vars().SeitenAnz, resets ? 0 : 7);
        // Again on every activation: a picture window closing over it activates it anew.
        h.click("Steuerzentrum.Command2");
        // A new value after the first reset: without it the zero from the first activation would
        // still be there and the second check would prove nothing for Nurbo.
        h.vars().SeitenPkt = 3;
        h.program().run([&] {
            h.program().form("Steuerzentrum").show();
            h.program().form(catalog::paramsFor(program).firstPage).unload();
        });
        EXPECT_EQ(h.vars().SeitenPkt, resets ? 0 : 3);
    }
}

// Needs a started program whose start screen is still open. The closing page is shown first, so a
// window remains when the start screen goes.
void showClosingPage(Harness& h, const ProgramParams& p) {
    h.program().run([&] {
        h.program().form(p.closingPage).show();
        h.program().form("Start").unload();
    });
}

class ClosingPages : public ::testing::TestWithParam<const ProgramParams*> {};

TEST_P(ClosingPages, EndeStoresFiftyAndTheProgramsSecondLine) {
    const ProgramParams& p = *GetParam();
    Harness h = support::shellOnly(p.program);
    // The seeded lines differ from what "Ende" writes, so an untouched file after No and a
    // rewritten one after Yes cannot be confused.
    h.writeFile(p.startFileName, startFileBytes("3", {1}));
    h.start();
    showClosingPage(h, p);
    ASSERT_EQ(h.activeForm(), u(p.closingPage));
    EXPECT_EQ(h.caption(p.closingPage), u(p.title));
    EXPECT_EQ(h.focus(), u(p.closingPage) + ".Command3");
    // The reply is set before the click, because the question is asked and answered while the
    // click is being handled.
    h.answer(MsgResult::No);
    h.click(u(p.closingPage) + ".Command3");
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.fileBytes(p.startFileName), startFileBytes("3", {1}));

    h.answer(MsgResult::Yes);
    h.click(u(p.closingPage) + ".Command3");
    EXPECT_TRUE(h.ended());
    const bool zero =
        p.variant == StartVariant::PageAndPosition || QLatin1String(p.program) == QLatin1String("FimboB");
    EXPECT_EQ(h.fileBytes(p.startFileName), zero ? startFileBytes("50", {0}) : startFileBytes("50"));
    // The stored 50 names no page, so the next start stays on the start screen.
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

TEST_P(ClosingPages, ZurueckOpensItsTargetWhenThePageExists) {
    const ProgramParams& p = *GetParam();
    Harness h = support::shellWithStubPages(p.program);
    h.start();
    showClosingPage(h, p);
    h.click(u(p.closingPage) + ".Command1");
    EXPECT_EQ(h.loadedForms(), QStringList{u(p.backTarget)});

    // The same click without course pages: the target cannot be opened, so the closing page has to
    // stay as the active window.
    Harness bare = support::shellOnly(p.program);
    bare.start();
    showClosingPage(bare, p);
    bare.click(u(p.closingPage) + ".Command1");
    EXPECT_FALSE(bare.ended());
    EXPECT_EQ(bare.activeForm(), u(p.closingPage));
}

INSTANTIATE_TEST_SUITE_P(Shell, ClosingPages, ::testing::ValuesIn(catalog::allPrograms()), programName);

TEST(ClosingPage, TitleLinesAndLook) {
    struct Row {
        const char* program;
        const char* label;
        const char* face;
        bool underline;
        forms::Align align;
    };
    // FimboB is the odd one out, with another typeface, no underline and left alignment. Its line
    // break must arrive as part of the caption.
    const Row rows[] = {
        {"Amvic", "Elektrizitätslehre", "Arial", true, forms::Align::Center},
        {"Gorvel", "Wärmelehre\n(Thermodynamik)", "Arial", true, forms::Align::Center},
        {"FimboB", "Unverzweigter und verzweigter Stromkreis\n(Reihen- und Parallelschaltung)",
         "Times New Roman", false, forms::Align::Left},
        {"Lantur", "Reibung", "Arial", true, forms::Align::Center},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.program);
        const ProgramParams& p = catalog::paramsFor(r.program);
        Harness h = support::shellOnly(r.program);
        h.start();
        showClosingPage(h, p);
        const QString path = u(p.closingPage) + ".Label1";
        EXPECT_EQ(h.caption(path), u(r.label));
        // The cast is needed for the alignment and is unchecked, so Label1 has to be a Label on
        // each closing page listed here.
        const auto& l1 = static_cast<forms::Label&>(h.control(path));
        EXPECT_EQ(l1.font().name, r.face);
        EXPECT_EQ(l1.font().size, 24);
        EXPECT_TRUE(l1.font().bold);
        EXPECT_EQ(l1.font().underline, r.underline);
        EXPECT_EQ(l1.alignment, r.align);
    }
}

TEST(PictureWindows, CaptionsOfEveryProgram) {
    for (const ProgramParams* p : catalog::allPrograms()) {
        SCOPED_TRACE(p->program);
        Harness h = support::shellOnly(p->program);
        h.start();
        // Each window is opened and closed within one running program, so one that does not unload
        // disturbs the rows after it. Without a caption of its own, a row's caption is built from
        // the course title, or else the program title, then row.blanks and the window name.
        for (const auto& row : p->pictureWindows) {
            SCOPED_TRACE(row.form);
            h.program().run([&] { h.program().form(row.form).show(); });
            ASSERT_EQ(h.activeForm(), row.form);
            // A course's own picture window carries its whole caption in its row.
            EXPECT_EQ(h.caption(row.form),
                      row.caption ? u(row.caption)
                                  : forms::spaced(u(row.courseTitle ? row.courseTitle : p->title), row.blanks,
                                                  u(row.windowName)));
            const auto& image = h.control(QString(row.form) + ".Image1").rect();
            EXPECT_EQ(image.left, row.image.left);
            EXPECT_EQ(image.height, row.image.height);
            // Only "Tabelle", and only in programs with tableDialogStyle, is a dialog and
            // therefore not maximized.
            const bool dialog = p->tableDialogStyle && QLatin1String(row.form) == QLatin1String("Tabelle");
            EXPECT_EQ(h.program().form(row.form).maximized(), !dialog);
            h.click(QString(row.form) + ".Command1");
            EXPECT_FALSE(h.isLoaded(row.form));
        }
        EXPECT_EQ(h.activeForm(), "Start");
    }
    // The row is taken by position but checked by the name "Tabelle" below, so reordering Durel's
    // picture windows means adapting this index.
    const auto& durelTable = catalog::paramsFor("Durel").pictureWindows[3];
    Harness durel = support::shellOnly("Durel");
    durel.start();
    durel.program().run([&] { durel.program().form(durelTable.form).show(); });
    EXPECT_EQ(durel.program().form("Tabelle").borderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_EQ(durel.program().form("Tabelle").clientHeight(), 8640);
}

// The quit frames of later pages write their pages' further lines; a page stands in here.
TEST(QuitFrames, WritersStoreTheProgramsFurtherLinesAndTheNextStartResumes) {
    // One row holds the page that quits, the choice made there, the variables at that moment, the
    // expected file and the form the next start opens. The five numbers are positional and share
    // one type, so swapping two of them still compiles.
    struct Case {
        const char* program;
        const char* page;
        bool startOver;
        std::int16_t seite, aufgNr, abbrAufg, seitenPkt, seitenAnz;
        QByteArray bytes;
        const char* nextStart;
    };
    // Values within a row differ so that the bytes show which variable was stored. With AufgNr 1
    // and AbbrAufg 2, Wexal22 writes 1 and Wexal25 writes 2. Lei5 is named by no rule, so 9, 4 and
    // 6 are all ignored and only the page value is written. Starting over gives 50 and 0 whatever
    // the variables hold.
    const Case cases[] = {
        {"Wexal2B", "Wexal25", false, 5, 1, 2, 0, 0, startFileBytes("5", {2}), "Wexal25"},
        {"Wexal2B", "Wexal22", false, 2, 1, 2, 0, 0, startFileBytes("2", {1}), "Wexal22"},
        {"Wexal2B", "Wexal25", true, 5, 1, 2, 0, 0, startFileBytes("50", {0}), "Start"},
        {"FimboB", "Fimbo3", false, 6, 3, -1, 0, 0, startFileBytes("6", {3}), "Fimbo3"},
        {"FimboB", "Fimbo9", false, 12, 3, 7, 0, 0, startFileBytes("12", {7}), "Fimbo9"},
        {"Nurbo", "Wid3", false, 3, 0, 0, 4, 6, startFileBytes("3", {4, 6}), "Wid3"},
        {"Nurbo", "Wid7", true, 7, 0, 0, 4, 6, startFileBytes("50", {0}), "Start"},
        {"Sorvi", "Lei5", false, 5, 0, 9, 4, 6, startFileBytes("5"), "Lei5"},
        {"Lantur", "Reib3", false, 3, 0, 2, 0, 0, startFileBytes("3", {2}), "Reib3"},
        {"Amvic", "Dalo_34A", true, 34, 0, 0, 0, 0, startFileBytes("50", {0}), "Start"},
        {"Amvic", "Dalo_34A", false, 34, 0, 0, 0, 0, startFileBytes("34"), "Dalo_34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.page + (c.startOver ? " start over" : " carry on"));
        Harness h = support::shellWithStubPages(c.program);
        h.start();
        // Filled after start(), so that nothing done during start-up can overwrite them.
        auto& v = h.vars();
        v.Seite = c.seite;
        v.AufgNr = c.aufgNr;
        v.AbbrAufg = c.abbrAufg;
        v.SeitenPkt = c.seitenPkt;
        v.SeitenAnz = c.seitenAnz;
        h.program().run([&] {
            if (c.startOver)
                h.program().quitStartOver(support::standIn(h, c.page));
            else
                h.program().quitCarryOn(support::standIn(h, c.page));
        });
        EXPECT_TRUE(h.ended());
        EXPECT_EQ(h.fileBytes(catalog::paramsFor(c.program).startFileName), c.bytes);
        // Reads back the file just written. Quitting from Dalo_34A with 34 resumes at Dalo_34, so
        // the resumed page need not be the one that was left.
        h.restart();
        EXPECT_EQ(h.activeForm(), c.nextStart);
    }
}

} // namespace
