/*
 * Checks what the program makes of its start file at start-up and what the quit buttons write back
 * to it. Each test that runs the program prepares a `Harness` first (file content, folder,
 * presence of the component), because `start()` already reads the file and opens the first window.
 * Clicks then lead through the pages, and the tests compare the active form, the program variables
 * and the bytes on disk. Quit tests look at the file after `ended()`, and two of them call
 * `restart()` on the same folder to see the stored value take effect. The table of `StartCase`
 * entries covers the reading side with many broken or unusual contents.
 */
#include "amvic_harness.h"
#include "courses/electricity/program_params.h"
#include "support/file_faults.h"

#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

using forms::MsgResult;
using support::Harness;
using support::startFileBytes;

namespace {

// The limits rise as the number in the name falls: 20 for `Grenze5` up to 96 for `Grenze1`, with a
// last step of 16 instead of 20. An untouched variable is 0, so these values also show that
// start-up got as far as setting the scale.
void expectDefaultScale(Harness& h) {
    EXPECT_EQ(h.vars().Grenze5, 20);
    EXPECT_EQ(h.vars().Grenze4, 40);
    EXPECT_EQ(h.vars().Grenze3, 60);
    EXPECT_EQ(h.vars().Grenze2, 80);
    EXPECT_EQ(h.vars().Grenze1, 96);
}

struct StartCase {
    const char* name;
    // An empty array is not the same as nullopt: "empty" creates a file of zero bytes, while
    // "missing" creates none.
    std::optional<QByteArray> file; // nullopt: no start file
    const char* opens;              // the window in front after start-up
};

// The bytes of a literal, NUL bytes included.
template <std::size_t N> QByteArray raw(const char (&s)[N]) {
    // N counts the NUL that the compiler appends, so it is taken off. The explicit length keeps
    // the NULs inside the literal: raw("\0\0\0\0") gives four bytes, where a plain conversion from
    // `const char*` would stop at the first one and give none.
    return QByteArray(s, qsizetype(N - 1));
}

// Bytes of a broken disk: every value, quotes and line ends among them; starts with no page value.
QByteArray junk(qsizetype size) {
    QByteArray out(size, '\0');
    // A xorshift generator with a fixed seed gives the same bytes on every run, so a failure can
    // be repeated. The seed must not be 0, because the shifts and XORs would then yield 0 for
    // ever.
    std::uint32_t x = 2463534242u;
    for (qsizetype i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = char(x & 0xFF);
    }
    // Random data could by chance begin like a page value, so the first byte is fixed. This write
    // needs a size of at least 1.
    out[0] = char(0xFF);
    return out;
}

// GoogleTest finds this overload through the namespace of `StartCase`, so it has to stay beside
// the type. It keeps failure messages to the case name instead of printing file contents of up to
// ten megabytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartFileCases : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartFileCases, OpensThePageOrKeepsTheStartScreen) {
    const StartCase& c = GetParam();
    Harness h = support::amvic();
    // The file has to be there before `start()`, which chooses the window from it.
    if (c.file) h.writeFile("StartAmvic.txt", *c.file);
    h.start();
    ASSERT_FALSE(h.ended());
    EXPECT_EQ(h.activeForm(), c.opens);
    // Exactly one form may be loaded: when a page opens directly, the start screen must be gone
    // and not merely lie behind it.
    EXPECT_EQ(h.loadedForms(), QStringList{c.opens});
    expectDefaultScale(h);
    // Reading never changes the file.
    if (c.file) {
        EXPECT_EQ(h.fileBytes("StartAmvic.txt"), *c.file);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Amvic, StartFileCases,
    ::testing::Values(
        StartCase{"missing", std::nullopt, "Start"}, StartCase{"fifty", startFileBytes("50"), "Start"},
        StartCase{"empty", QByteArray(), "Start"}, StartCase{"onlyLineEnd", QByteArray("\r\n"), "Start"},
        StartCase{"pageTwo", startFileBytes("2"), "Dalo_2"},
        StartCase{"pageTwoUnquoted", QByteArray("2\r\n"), "Dalo_2"},
        StartCase{"pageTwoNoLineEnd", QByteArray("\"2\""), "Dalo_2"},
        StartCase{"pageTwoSecondLine", startFileBytes("2", {0}), "Dalo_2"},
        // Values that name no page keep the start screen instead of ending the program.
        StartCase{"one", startFileBytes("1"), "Start"},
        StartCase{"thirtyFive", startFileBytes("35"), "Start"},
        StartCase{"leadingZero", startFileBytes("07"), "Start"},
        StartCase{"leadingBlank", startFileBytes(" 7"), "Start"},
        StartCase{"letters", startFileBytes("abc"), "Start"},
        StartCase{"binary", QByteArray("\x00\xff\x01\"\x80", 5), "Start"},
        StartCase{"huge", QByteArray(3 * 1024 * 1024, 'x'), "Start"},
        // What a learner's editor or a broken disk can leave: the start screen or the
        // page of a line 1 that still reads as a page value, never an error.
        StartCase{"oneQuote", QByteArray("\""), "Start"},
        StartCase{"onlyLineEnds", QByteArray("\r\n\r\n\n\r"), "Start"},
        StartCase{"fiftyBlanksInsideQuotes", startFileBytes(" 50 "), "Start"},
        StartCase{"fiftyUnquotedWithBlanks", QByteArray("  50  \r\n"), "Start"},
        StartCase{"fiftyThenAPage", QByteArray("\"50\"\r\n\"7\"\r\n"), "Start"},
        StartCase{"pageWithBlanksAroundTheQuotes", QByteArray(" \t\"7\"  \r\n"), "Dalo_7"},
        StartCase{"pageLineFeedOnly", QByteArray("\"7\"\n"), "Dalo_7"},
        StartCase{"pageCarriageReturnOnly", QByteArray("\"7\"\r"), "Dalo_7"},
        StartCase{"pageThenMoreFields", QByteArray("\"7\",\"9\"\r\n"), "Dalo_7"},
        StartCase{"pageThenJunkOnTheLine", QByteArray("\"7\"x9\r\n"), "Dalo_7"},
        StartCase{"nulInsideTheQuotes", raw("\"7\0\"\r\n"), "Start"},
        StartCase{"nulBytesOnly", raw("\0\0\0\0"), "Start"},
        StartCase{"nulBytesAfterLineOne", raw("\"7\"\r\n\0\0\0"), "Dalo_7"},
        StartCase{"utf8ByteOrderMark", QByteArray("\xEF\xBB\xBF\"7\"\r\n"), "Start"},
        StartCase{"utf16",
                  raw("\xFF\xFE\"\0"
                      "7\0\"\0\r\0\n\0"),
                  "Start"},
        StartCase{"secondLineNotANumber", QByteArray("\"7\"\r\nabc\r\n"), "Dalo_7"},
        StartCase{"negativeSecondLine", startFileBytes("7", {-32768}), "Dalo_7"},
        StartCase{"hugeSecondLine", QByteArray("\"7\"\r\n99999999999999999999\r\n"), "Dalo_7"},
        StartCase{"negativePage", startFileBytes("-7"), "Start"},
        StartCase{"plusSignedPage", startFileBytes("+7"), "Start"},
        StartCase{"hugePage", startFileBytes("99999999999999999999"), "Start"},
        StartCase{"tenMegabytesOfJunk", junk(10 * 1024 * 1024), "Start"},
        StartCase{"pageThenTenMegabytesOfJunk", startFileBytes("7") + junk(10 * 1024 * 1024), "Dalo_7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartScreen, WeiterOpensTheControlCentreWithNothingSelected) {
    Harness h = support::amvic();
    h.start();
    EXPECT_EQ(h.focus(), "Start.Command1");
    EXPECT_EQ(h.caption("Start"), "Elektrizitätslehre");
    EXPECT_FALSE(h.visible("Start.Frame1"));
    h.click("Start.Command1");
    EXPECT_EQ(h.activeForm(), "Steuerzentrum");
    EXPECT_FALSE(h.isLoaded("Start"));
    EXPECT_EQ(h.focus(), "Steuerzentrum.Command2");
    // An option opens its chapter as soon as it is clicked, so none may be preselected here.
    // `Command2` has the focus and leads to Dalo_2 even with nothing chosen, as the quit tests
    // below use it.
    for (int i = 0; i <= 5; ++i)
        EXPECT_FALSE(static_cast<forms::OptionButton&>(h.control(QString("Steuerzentrum.Option1(%1)").arg(i)))
                         .value());
    // Only the beginning and the end of the long captions are compared, which leaves the amount of
    // filling between them open.
    EXPECT_TRUE(h.caption("Steuerzentrum").startsWith("Elektrizitätslehre   "));
    EXPECT_TRUE(h.caption("Steuerzentrum").endsWith("   Steuerzentrum"));
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(4)").startsWith("Aufgaben aus mehreren Bereichen "));
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(4)").endsWith(" - Seite 30"));
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(5)").startsWith("Abschlusstest "));
    EXPECT_TRUE(h.caption("Steuerzentrum.Option1(5)").endsWith(" - Seite 34"));
}

TEST(StartScreen, MissingTreeComponentShowsTheErrorFrameAndEndsAfterSixSeconds) {
    Harness h = support::amvic();
    // The presence has to be changed before `start()`, since the check belongs to start-up.
    h.presence().present = false;
    // A valid page is stored on purpose: without the failed check the program would open Dalo_2,
    // so staying on Start shows that the check comes first.
    h.writeFile("StartAmvic.txt", startFileBytes("2"));
    h.start();
    EXPECT_EQ(h.activeForm(), "Start");
    EXPECT_TRUE(h.shown("Start.Frame1"));
    EXPECT_TRUE(h.shown("Start.Picture1"));
    EXPECT_EQ(static_cast<forms::CheckBox&>(h.control("Start.Check1(0)")).value(), 1);
    EXPECT_EQ(h.caption("Start.Check1(0)"), "Comctl32.ocx");
    EXPECT_EQ(h.caption("Start.Label6"), "Das Programm wird automatisch beendet.");
    EXPECT_TRUE(h.caption("Start.Label4").contains("Die folgende Datei fehlt oder ist beschädigt."));
    // The start file is not read and the scale is not set.
    EXPECT_TRUE(h.vars().StartSeite.isEmpty());
    EXPECT_EQ(h.vars().Grenze1, 0);
    // The two steps pin the limit to the millisecond: still running at 5999, ended at 6000.
    h.advance(5999);
    EXPECT_FALSE(h.ended());
    h.advance(1);
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), startFileBytes("2"));
}

TEST(StartScreen, RealPresenceCheckFindsTheWidgetLibrary) {
    // This asks the real service instead of the harness's replaceable one, so the result depends
    // on the machine that runs the test.
    EXPECT_TRUE(forms::realServices().presence->treeComponentPresent());
}

TEST(StartFilePath, OneSeparatorBeforeTheName) {
    Harness h = support::amvic();
    h.start();
    EXPECT_EQ(h.vars().StartDatei,
              QDir::toNativeSeparators(h.folder()) + QDir::separator() + "StartAmvic.txt");
    EXPECT_EQ(h.vars().DateiName, "StartAmvic.txt");

    // A folder that already ends in the separator (a root) gets no second one.
    shell::CourseProgram root(electricity::programParams(), "/", forms::Services{});
    // The path is built without starting the program, so empty services are enough. For the folder
    // "/" the result must be "/StartAmvic.txt" and not "//StartAmvic.txt".
    root.buildStartPath();
    EXPECT_EQ(root.vars.StartDatei, "/StartAmvic.txt");
}

TEST(QuitFrame, ContinueHereStoresThePageAndTheNextStartResumesThere) {
    Harness h = support::amvic();
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
    ASSERT_EQ(h.activeForm(), "Dalo_2");
    h.click("Dalo_2.Command3");
    EXPECT_TRUE(h.shown("Dalo_2.Frame1"));
    EXPECT_TRUE(h.visible("Dalo_2.Shape9"));
    h.click("Dalo_2.Command11");
    EXPECT_TRUE(h.ended());
    // The bytes are written out instead of taken from `startFileBytes`, so the helper cannot hide
    // a change of format: quote, 2, quote, carriage return, line feed.
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), QByteArray("\x22\x32\x22\x0D\x0A"));

    h.restart();
    EXPECT_EQ(h.activeForm(), "Dalo_2");
    // Resuming must not leave the start screen loaded behind the page.
    EXPECT_FALSE(h.isLoaded("Start"));
    expectDefaultScale(h);
}

TEST(QuitFrame, StartOverStoresFifty) {
    Harness h = support::amvic();
    h.writeFile("StartAmvic.txt", startFileBytes("2"));
    h.start();
    h.click("Dalo_2.Command3");
    // `Command10` stores 50, which names no page, so the next start falls back to the start
    // screen. The file held 2 before, which shows that the old value is replaced.
    h.click("Dalo_2.Command10");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), QByteArray("\x22\x35\x30\x22\x0D\x0A"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

TEST(QuitFrame, NotQuittingHidesTheFrameAndWritesNothing) {
    Harness h = support::amvic();
    h.writeFile("StartAmvic.txt", startFileBytes("2"));
    h.start();
    h.click("Dalo_2.Command3");
    // `Command12` takes back the quit frame together with its backdrop `Shape9`; the program runs
    // on and the stored page stays as it was.
    h.click("Dalo_2.Command12");
    EXPECT_FALSE(h.visible("Dalo_2.Frame1"));
    EXPECT_FALSE(h.visible("Dalo_2.Shape9"));
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), startFileBytes("2"));
}

TEST(QuitFrame, AnUnwritableStartFileStillEndsAndKeepsNothingHalfWritten) {
    Harness h = support::amvic();
    // A folder in the start file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(h.folder()).mkdir("StartAmvic.txt"));
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
    h.click("Dalo_2.Command3");
    h.click("Dalo_2.Command11");
    EXPECT_TRUE(h.ended());
    EXPECT_TRUE(QFileInfo(h.path("StartAmvic.txt")).isDir());
    // The folder in the file's place is not counted by `QDir::Files`. Any file found here, hidden
    // or not, would be a leftover of the failed attempt to write.
    EXPECT_EQ(QDir(h.folder()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST(QuitFrame, ReadOnlyFolderEndsTheProgramAndKeepsTheOldFile) {
    for (const char* button : {"Command10", "Command11"}) {
        SCOPED_TRACE(button);
        Harness h = support::amvic();
        h.writeFile("StartAmvic.txt", startFileBytes("7"));
        {
            // A read-only mount where the system allows one; it binds the superuser too.
            support::ReadOnlyFolder readOnly(h.folder());
            // The skip leaves the whole test, not just this round of the loop, so the second
            // button is not tried either.
            if (!readOnly.ok()) GTEST_SKIP() << readOnly.how().toStdString();
            h.start();
            EXPECT_EQ(h.activeForm(), "Dalo_7");
            h.click("Dalo_7.Command3");
            h.click(QString("Dalo_7.") + button);
            EXPECT_TRUE(h.ended());
        }
        // With `Command10` a successful write would have left 50, so the 7 shows that the old
        // content survived. The listing after it makes sure that no second file was left beside
        // it.
        EXPECT_EQ(h.fileBytes("StartAmvic.txt"), startFileBytes("7"));
        EXPECT_EQ(QDir(h.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"StartAmvic.txt"});
    }
}

} // namespace
