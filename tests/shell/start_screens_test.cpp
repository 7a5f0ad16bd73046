/*
 * Checks what a program shows and reads at start-up: the start screen's look, the presence check,
 * the resume from the start file and the way on to the first page. A test prepares the machine
 * first, writing the start file or setting presence().present, because start() acts on both. It
 * then looks at the active form, the labels and the shared variables. restart() repeats the
 * start-up on the same folder, which lets a test follow a value from the file to the page it
 * opens.
 */
#include "shell/start_screen.h"
#include "shell_harness.h"

#include <QDir>
#include <gtest/gtest.h>

using forms::MsgResult;
using shell::StartVariant;
using support::Harness;
using support::startFileBytes;

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// The five limits must hold these values after each start-up, whether it ends on the start screen
// or on a resumed page.
void expectDefaultScale(Harness& h) {
    EXPECT_EQ(h.vars().Grenze5, 20);
    EXPECT_EQ(h.vars().Grenze4, 40);
    EXPECT_EQ(h.vars().Grenze3, 60);
    EXPECT_EQ(h.vars().Grenze2, 80);
    EXPECT_EQ(h.vars().Grenze1, 96);
}

// Also used after a resume has moved on to a page, so it relies on the start screen's object still
// being found by existingForm. The result is dereferenced without a check, so the program must
// have been started.
std::int16_t stelle(Harness& h) {
    return static_cast<shell::StartScreen*>(h.program().existingForm("Start"))->Stelle;
}

// Gives false for a missing form as well, so the negative checks below come after the start screen
// is known to be active.
bool hasControl(Harness& h, const QString& form, const QString& name, int index = -1) {
    forms::Form* f = h.program().existingForm(form);
    return f && f->findLoaded(name, index);
}

class EveryProgram : public ::testing::TestWithParam<const shell::ProgramParams*> {};

std::string programName(const ::testing::TestParamInfo<const shell::ProgramParams*>& info) {
    return info.param->program;
}

// Only the three course programs look for the tree component; the others start whatever the
// machine has.
TEST_P(EveryProgram, StartScreenAndPresenceCheckOfItsVariant) {
    const shell::ProgramParams& p = *GetParam();
    Harness h = support::shellOnly(p.program);
    // Missing for every program on purpose: one variant must react to it, the others must not even
    // ask.
    h.presence().present = false;
    h.writeFile(p.startFileName, startFileBytes(p.resume.front().value));
    h.start();
    ASSERT_EQ(h.activeForm(), "Start");
    EXPECT_EQ(h.caption("Start"), u(p.title));
    EXPECT_EQ(h.caption("Start.Label1"), u(p.startTitle ? p.startTitle : p.title));
    EXPECT_EQ(h.caption("Start.Label2"), u(p.subtitle));
    // Label3 exists only in the position variant, which shows its topics there.
    EXPECT_EQ(hasControl(h, "Start", "Label3"), p.variant == StartVariant::PageAndPosition);
    if (p.variant == StartVariant::PresenceCheckThenPage) {
        EXPECT_GT(h.presence().calls, 0);
        EXPECT_TRUE(h.shown("Start.Frame1"));
        EXPECT_TRUE(hasControl(h, "Start", "Image1"));
        // The start file holds a valid page value, so an empty StartSeite shows that the failed
        // check came before any reading of the file.
        EXPECT_TRUE(h.vars().StartSeite.isEmpty());
        h.advance(6000);
        EXPECT_TRUE(h.ended());
        // The program has ended here; what follows describes the variants without the check.
        return;
    }
    EXPECT_EQ(h.presence().calls, 0);
    for (const char* name : {"Frame1", "Picture1", "Timer1", "Image1", "Label5"})
        EXPECT_FALSE(hasControl(h, "Start", name)) << name;
    EXPECT_FALSE(hasControl(h, "Start", "Check1", 0));
    // The page value was read; with no page windows yet the start screen stays.
    EXPECT_EQ(h.vars().StartSeite, u(p.resume.front().value));
    expectDefaultScale(h);
    EXPECT_EQ(h.vars().StartDatei,
              QDir::toNativeSeparators(h.folder()) + QDir::separator() + p.startFileName);
    // Ten times the span after which the failed check has ended the program above, so a timer of
    // that kind would show up here.
    h.advance(60000);
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.focus(), "Start.Command1");
}

// Every value of the resume table opens its page; 50 keeps the start screen.
TEST_P(EveryProgram, ResumeOpensEachPageOfTheTable) {
    const shell::ProgramParams& p = *GetParam();
    // One harness serves the whole table: each round overwrites the start file and restarts. The
    // list of loaded forms must hold the page alone, so the start screen has to be gone as well.
    Harness h = support::shellWithStubPages(p.program);
    h.writeFile(p.startFileName, startFileBytes("50"));
    h.start();
    EXPECT_EQ(h.activeForm(), "Start");
    for (const auto& e : p.resume) {
        h.writeFile(p.startFileName, startFileBytes(e.value));
        h.restart();
        ASSERT_EQ(h.loadedForms(), QStringList{u(e.form)}) << e.value;
        expectDefaultScale(h);
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, EveryProgram, ::testing::ValuesIn(catalog::allPrograms()), programName);

TEST(StartScreens, TitleLooksOfTheVariants) {
    struct Row {
        const char* program;
        double size;
        int labelWidth;
    };
    // The size is a double because of 32.25, which a float or double holds exactly, so comparing
    // with == is sound.
    const Row rows[] = {{"Amvic", 36, 8535},       {"Gorvel", 36, 8535},  {"Wexal2B", 32.25, 11625},
                        {"Wexal1B", 32.25, 11625}, {"FimboB", 30, 11625}, {"Nurbo", 36, 8535}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.program);
        Harness h = support::shellOnly(r.program);
        h.start();
        const auto& l1 = h.control("Start.Label1");
        EXPECT_EQ(l1.font().name, "Times New Roman");
        EXPECT_EQ(l1.font().size, r.size);
        EXPECT_TRUE(l1.font().bold);
        EXPECT_EQ(l1.rect().width, r.labelWidth);
    }
    Harness gorvel = support::shellOnly("Gorvel");
    gorvel.start();
    EXPECT_EQ(gorvel.caption("Start.Label1"), "Wärmelehre\n(Thermodynamik)");

    // The topics stand between title and subtitle, which move down below them.
    Harness w3 = support::shellOnly("Wexal3B");
    w3.start();
    EXPECT_EQ(w3.caption("Start.Label3"),
              "Spannung, Stromstärke, Widerstand, Leistung,\nArbeit und Energie,\nTemperatur, Wärmemenge und "
              "Wärmeenergie");
    const auto& l3 = w3.control("Start.Label3");
    EXPECT_EQ(l3.font().size, 21.75);
    // Label2 must begin at or below the bottom edge of the topics, and the next check keeps it
    // from being pushed down into Command1.
    EXPECT_GE(w3.control("Start.Label2").rect().top, l3.rect().top + l3.rect().height);
    EXPECT_LE(w3.control("Start.Label2").rect().top + 855, w3.control("Start.Command1").rect().top);
}

TEST(StartScreens, ErrorFrameRemedyPerCourseProgram) {
    Harness amvic = support::shellOnly("Amvic");
    // Must be set before start(), since the check runs during start-up.
    amvic.presence().present = false;
    amvic.start();
    EXPECT_EQ(amvic.caption("Start.Label5"), "Abhilfe:\n- Die entsprechende (gepackte) Datei\naus dem "
                                             "Internet laden\n- Mit Doppelklick entpacken");

    Harness durel = support::shellOnly("Durel");
    durel.presence().present = false;
    durel.start();
    EXPECT_TRUE(durel.shown("Start.Label5"));
    EXPECT_EQ(
        durel.caption("Start.Label5"),
        "Abhilfe:\nDiese Datei suchen und in das Verzeich- nis der Programmdatei (Durel.exe)\nkopieren.");

    Harness gorvel = support::shellOnly("Gorvel");
    gorvel.presence().present = false;
    gorvel.start();
    EXPECT_TRUE(gorvel.shown("Start.Frame1"));
    // Gorvel names the missing component by a check box and has Label6 in place of the remedy
    // text, so Label5 must not exist at all.
    EXPECT_FALSE(hasControl(gorvel, "Start", "Label5"));
    EXPECT_TRUE(gorvel.shown("Start.Label6"));
    EXPECT_EQ(gorvel.caption("Start.Check1(0)"), "Comctl32.ocx");
}

TEST(StartScreens, PositionVariantReadsLineTwoAndOpensThePageAtThatExercise) {
    struct Case {
        const char* program;
        QByteArray file;
        const char* page;
        int stelle;
        int shownExercise; // the exercise whose picture shows after start-up
    };
    // A 16-bit value is kept as read even if the page lacks that exercise: -1 stays -1 in Stelle
    // while picture 0 shows. 70000 does not fit into 16 bits, so there Stelle itself becomes 0.
    const Case cases[] = {
        {"Wexal2B", startFileBytes("5", {2}), "Wexal25", 2, 2},
        {"Wexal2B", startFileBytes("5", {0}), "Wexal25", 0, 0},
        {"Wexal2B", startFileBytes("5"), "Wexal25", 0, 0},
        // Info pages and the final test do not use the position.
        {"Wexal2B", startFileBytes("2", {3}), "Wexal22", 3, 0},
        {"Wexal2B", startFileBytes("11", {3}), "Wexal211", 3, 0},
        {"Wexal3B", startFileBytes("10", {4}), "Wexal310", 4, 4},
        {"Wexal1B", startFileBytes("11", {1}), "Wexal11", 1, 1},
        {"Wexal1B", startFileBytes("12", {1}), "Wexal12", 1, 0},
        // A position that the page does not have leaves it at its first exercise.
        {"Wexal2B", startFileBytes("6", {support::StubPage::kExercises}), "Wexal26",
         support::StubPage::kExercises, 0},
        {"Wexal2B", startFileBytes("6", {-1}), "Wexal26", -1, 0},
        {"Wexal2B", startFileBytes("6", {70000}), "Wexal26", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.file.toStdString());
        Harness h = support::shellWithStubPages(c.program);
        h.writeFile(catalog::paramsFor(c.program).startFileName, c.file);
        h.start();
        ASSERT_EQ(h.activeForm(), c.page);
        EXPECT_EQ(stelle(h), c.stelle);
        // The picture, frame and shape of an exercise belong together: all three must be visible
        // for the shown exercise and hidden for the others.
        for (int i = 0; i < support::StubPage::kExercises; ++i)
            for (const char* name : {"Image1", "Frame1", "Shape1"})
                EXPECT_EQ(h.visible(QString("%1.%2(%3)").arg(c.page, name).arg(i)), i == c.shownExercise)
                    << name << "(" << i << ")";
        expectDefaultScale(h);
    }
}

TEST(StartScreens, OnlyThePositionVariantReadsLineTwo) {
    Harness plain = support::shellWithStubPages("Nurbo");
    plain.writeFile("StartNurbo.txt", startFileBytes("3", {2}));
    plain.start();
    EXPECT_EQ(plain.activeForm(), "Wid3");
    EXPECT_EQ(stelle(plain), 0);
    EXPECT_TRUE(plain.visible("Wid3.Image1(0)"));

    // Without the page the position is still read, and the start screen stays.
    Harness shellOnly = support::shellOnly("Wexal2B");
    // The same file that opens Wexal25 when the page exists, so reading the position is shown not
    // to depend on the page.
    shellOnly.writeFile("StartPirox2B.txt", startFileBytes("5", {2}));
    shellOnly.start();
    EXPECT_EQ(shellOnly.activeForm(), "Start");
    EXPECT_EQ(stelle(shellOnly), 2);
}

TEST(StartScreens, CircuitsProgramStoresPageNumbersPlusThree) {
    Harness h = support::shellWithStubPages("FimboB");
    // The stored value is the page number plus three: 4 opens Fimbo1, and a stored 1 would mean
    // page -2.
    h.writeFile("StartFimboB.txt", startFileBytes("4"));
    h.start();
    EXPECT_EQ(h.activeForm(), "Fimbo1");
    // 1 to 3 name no page of this program: the start screen stays.
    h.writeFile("StartFimboB.txt", startFileBytes("1"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
    EXPECT_FALSE(h.ended());
}

TEST(StartScreens, FrictionWeiterGoesStraightToTheFirstPage) {
    Harness h = support::shellWithStubPages("Lantur");
    h.start();
    EXPECT_FALSE(h.program().hasFormType("Steuerzentrum"));
    h.click("Start.Command1");
    // The start screen must be unloaded too, with no control centre in between.
    EXPECT_EQ(h.loadedForms(), QStringList{"Reib1"});
    EXPECT_EQ(h.activeForm(), "Reib1");

    // The first page's "<<" stores 50 and shows the start screen, whose start-up runs again.
    h.vars().Grenze1 = 50;
    // Seite says page 1, yet 50 must be stored, so the way back does not save the current page.
    h.vars().Seite = 1;
    h.program().run([&] { h.program().returnToStartScreen(h.program().form("Reib1")); });
    EXPECT_EQ(h.fileBytes("startMeltas.txt"), startFileBytes("50"));
    EXPECT_EQ(h.loadedForms(), QStringList{"Start"});
    // The 50 comes from the file just written, which requires the write to come before the start
    // screen reads it.
    EXPECT_EQ(h.vars().StartSeite, "50");
    // Grenze1 was changed to 50 above, so finding 96 again proves that start-up really ran a
    // second time.
    expectDefaultScale(h);
    EXPECT_FALSE(h.ended());
}

// Before the friction pages exist "Weiter" has nowhere to go: the start screen stays open
// instead of closing and leaving the program without a window.
TEST(StartScreens, FrictionWeiterWithoutAFirstPageKeepsTheStartScreen) {
    Harness h = support::shellOnly("Lantur");
    h.start();
    h.click("Start.Command1");
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.activeForm(), "Start");
    // The list is checked as well as the active form, so a half-opened second window would not go
    // unnoticed.
    EXPECT_EQ(h.loadedForms(), QStringList{"Start"});
    EXPECT_EQ(h.program().existingForm("Steuerzentrum"), nullptr);
}

TEST(StartScreens, LowerCaseStartFileNamesAreReadAndWrittenAlike) {
    for (const char* program : {"Gorvel", "Lantur"}) {
        SCOPED_TRACE(program);
        const auto& p = catalog::paramsFor(program);
        Harness h = support::shellWithStubPages(program);
        h.start();
        h.program().run([&] {
            // Puts the program where a learner would be on resuming the table's second page: page
            // open, start screen gone.
            h.program().form(p.resume[1].form).show();
            h.program().form("Start").unload();
        });
        // Quitting stores this variable as the page value, so it must match the row whose page is
        // expected after the restart. The row's value has to be a plain number for the conversion.
        h.vars().Seite = std::int16_t(QString(p.resume[1].value).toInt());
        h.program().run([&] { h.program().quitCarryOn(support::standIn(h, p.resume[1].form)); });
        EXPECT_TRUE(h.ended());
        EXPECT_TRUE(h.fileExists(p.startFileName));
        EXPECT_TRUE(QFileInfo(h.path(p.startFileName)).fileName().at(0).isLower());
        // Closes the circle: the name used for writing must be the one used for reading, or the
        // start screen would appear.
        h.restart();
        EXPECT_EQ(h.activeForm(), p.resume[1].form);
    }
}

} // namespace
