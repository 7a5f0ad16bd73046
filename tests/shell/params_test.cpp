#include "courses/catalog/catalog.h"
#include "shell/params.h"
#include "stand_in_lines.h"
#include "support/harness.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using shell::ProgramParams;
using shell::StartLine;
using shell::StartVariant;

namespace {

// Decodes UTF-8, so that names and titles with umlauts compare as text. Pointers that may be null
// are asserted before they get here.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Passes the catalogue's own object through instead of a copy, so a caller may keep pointers into
// its tables. An unknown name throws std::invalid_argument rather than returning an empty entry.
const ProgramParams& params(const char* program) {
    return catalog::paramsFor(program);
}

// The page number of a page window, from its value in the resume table; the circuits program
// stores the page number plus 3.
int pageNumberOf(const ProgramParams& p, const QString& form) {
    // For example, Fimbo8 is stored as 11 and gives 11 - 3 = 8, while Dalo_34 is stored as 34 and
    // stays 34.
    const int offset = QLatin1String(p.program) == QLatin1String("FimboB") ? 3 : 0;
    for (const auto& e : p.resume)
        if (form == u(e.form)) return QString(e.value).toInt() - offset;
    // No page has this number, so a window absent from the table cannot agree by chance with a
    // number parsed from a page reference.
    return -1;
}

// Gives the index in the table, not the stored value: Ferun_2 is at index 0 of Durel although its
// value is 2. Tests compare these indexes to check order, and read -1 as "not a resume page".
int resumePosition(const ProgramParams& p, const QString& form) {
    for (size_t i = 0; i < p.resume.size(); ++i)
        if (form == u(p.resume[i].form)) return int(i);
    return -1;
}

// One expected entry. The resume table must have lastValue - firstValue + 1 rows, and a chapter
// count of 0 means that the program has no chapter table.
struct ProgramRow {
    const char* program;
    const char* startFile;
    StartVariant variant;
    int firstValue, lastValue; // resume values
    const char* firstResumed;
    const char* lastResumed; // the final test (its first part)
    int chapters;
};

// The order of the rows is itself tested, so do not sort them. Start file and window names have to
// be written out, since they do not follow from the program name: Wexal2B uses StartPirox2B.txt,
// and Durel changes from Ferun_ to Mech for its last page.
const ProgramRow kPrograms[] = {
    {"Amvic", "StartAmvic.txt", StartVariant::PresenceCheckThenPage, 2, 34, "Dalo_2", "Dalo_34", 6},
    {"Durel", "StartDurel.txt", StartVariant::PresenceCheckThenPage, 2, 34, "Ferun_2", "Mech34", 9},
    {"Gorvel", "startGorvel.txt", StartVariant::PresenceCheckThenPage, 2, 18, "Th2", "Th18", 6},
    {"Wexal2B", "StartPirox2B.txt", StartVariant::PageAndPosition, 1, 11, "Wexal21", "Wexal211", 11},
    {"FimboB", "StartFimboB.txt", StartVariant::Page, 4, 12, "Fimbo1", "Fimbo9", 9},
    {"Wexal3B", "StartPirox3B.txt", StartVariant::PageAndPosition, 1, 11, "Wexal31", "Wexal311", 11},
    {"Wexal1B", "StartPiroxB.txt", StartVariant::PageAndPosition, 1, 12, "Wexal1", "Wexal12", 11},
    {"Nurbo", "StartNurbo.txt", StartVariant::Page, 1, 7, "Wid1", "Wid7", 7},
    {"Pelda", "StartPelda.txt", StartVariant::Page, 1, 7, "Ohm1", "Ohm7", 7},
    {"Sorvi", "StartGarnu.txt", StartVariant::Page, 1, 11, "Lei1", "Lei11", 11},
    {"Lantur", "startMeltas.txt", StartVariant::Page, 1, 3, "Reib1", "Reib3", 0},
};

TEST(ProgramTable, ElevenProgramsInOrderWithTheirStartFilesAndVariants) {
    // The list may grow by a program; the eleven keep their order and their values.
    const auto all = catalog::allPrograms();
    // Runs forward through the catalogue and is not reset between rows. Additional programs in
    // between are skipped, but a listed program that stands too early is passed over and the
    // search for it reaches the end.
    size_t at = 0;
    for (const ProgramRow& r : kPrograms) {
        SCOPED_TRACE(r.program);
        while (at < all.size() && QByteArray(all[at]->program) != QByteArray(r.program))
            ++at;
        ASSERT_LT(at, all.size()) << "missing or out of order";
        // Compares addresses: the lookup by name and the list must lead to the same object, not to
        // two equal ones.
        EXPECT_EQ(&catalog::paramsFor(r.program), all[at]);
        // Byte for byte: the heat and friction programs use a lower-case first letter.
        EXPECT_EQ(QByteArray(all[at]->startFileName), QByteArray(r.startFile));
        EXPECT_EQ(all[at]->variant, r.variant);
    }
    // The lookup is case-sensitive; "Amvic" exists, "amvic" does not.
    EXPECT_THROW(catalog::paramsFor("amvic"), std::invalid_argument);
}

// Each program of the list is made by its own maker, on its own values.
TEST(ProgramTable, EveryMakerBuildsItsProgramOnItsValues) {
    // Walks the catalogue instead of kPrograms, so a newly added program is covered without a new
    // row here.
    for (const catalog::Program& entry : catalog::programs()) {
        SCOPED_TRACE(entry.params().program);
        support::Harness h(entry.make);
        h.start();
        // The running program must refer to the catalogue's entry itself, which catches a maker
        // wired to the parameters of another program.
        EXPECT_EQ(&h.program().params(), &entry.params());
        EXPECT_TRUE(h.program().hasFormType(QString::fromUtf8(entry.params().firstPage)));
    }
}

TEST(ProgramTable, EveryProgramNamesItsPagesTitlesAndDialogs) {
    QStringList gradingWindows;
    for (const ProgramRow& r : kPrograms) {
        const ProgramParams* p = &params(r.program);
        SCOPED_TRACE(p->program);
        // Stops the test on a null pointer before the checks below decode or compare these
        // strings.
        ASSERT_TRUE(p->title && p->subtitle && p->assetFolder && p->firstPage && p->closingPage &&
                    p->backTarget);
        EXPECT_FALSE(u(p->title).isEmpty());
        EXPECT_EQ(u(p->subtitle), p->variant == StartVariant::PresenceCheckThenPage
                                      ? "Ein Lernprogramm zum selbständigen Üben und Wiederholen"
                                      : "Ein Lernprogramm zum selbständigen Lernen und Üben");
        // The first page is the first page of the resume table; the closing page is page 50
        // and no resume value opens it.
        EXPECT_STREQ(p->firstPage, p->resume.front().form);
        EXPECT_TRUE(u(p->closingPage).endsWith("50"));
        EXPECT_EQ(resumePosition(*p, u(p->closingPage)), -1);
        // The back target has to be a page that the resume table knows; -1 would mean a name
        // without an entry.
        EXPECT_GE(resumePosition(*p, u(p->backTarget)), 0);
        // FimboB goes back to Fimbo8, the page before its final test Fimbo9, and is checked on its
        // own after the loop.
        if (QLatin1String(p->program) != QLatin1String("FimboB")) {
            EXPECT_STREQ(p->backTarget, r.lastResumed);
        }

        // The grading page's explanation names the page of the final test.
        ASSERT_TRUE(p->gradingWindow);
        EXPECT_TRUE(u(p->gradingWindow).endsWith("Zens"));
        gradingWindows << u(p->gradingWindow);
        // Expects the printed page number, not the stored value: for FimboB the final test Fimbo9
        // is stored as 12, so the grading page must say 9.
        EXPECT_EQ(p->gradingTestPage, pageNumberOf(*p, u(r.lastResumed)));
    }
    // If two programs shared a grading window name, the list would shrink here and the count of 11
    // would fail.
    gradingWindows.removeDuplicates();
    EXPECT_EQ(gradingWindows.size(), 11);
    EXPECT_STREQ(params("FimboB").backTarget, "Fimbo8");
}

TEST(ProgramTable, DisplayDialogBlanks) {
    // The runs of blanks between course title and dialog title in the caption. DialogCaption in
    // the dialog tests expects the same numbers in the finished captions, so change both together.
    const std::map<std::string, int> blanks = {
        {"Amvic", 115},  {"Durel", 129}, {"Gorvel", 95}, {"Wexal2B", 93}, {"FimboB", 25},  {"Wexal3B", 93},
        {"Wexal1B", 93}, {"Nurbo", 102}, {"Pelda", 111}, {"Sorvi", 97},   {"Lantur", 129},
    };
    for (const auto& [program, count] : blanks)
        EXPECT_EQ(params(program.c_str()).resolutionBlanks, count) << program;
}

TEST(ResumeTables, ValuesAscendOneByOneAndOpenDistinctPages) {
    for (const ProgramRow& r : kPrograms) {
        SCOPED_TRACE(r.program);
        const ProgramParams& p = params(r.program);
        // Both ends count: Amvic has 34 - 2 + 1 = 33 entries, FimboB 12 - 4 + 1 = 9. The assertion
        // also protects the front() and back() calls below from an empty list.
        ASSERT_EQ(int(p.resume.size()), r.lastValue - r.firstValue + 1);
        QStringList forms;
        for (size_t i = 0; i < p.resume.size(); ++i) {
            // The start screen compares the text as it stands: no blanks, no leading zeros.
            EXPECT_EQ(QString(p.resume[i].value), QString::number(r.firstValue + int(i)));
            // 50 is kept for the closing page, so a resume entry with that value would make the
            // stored number ambiguous.
            EXPECT_NE(QString(p.resume[i].value), "50");
            forms << u(p.resume[i].form);
        }
        EXPECT_EQ(forms.front(), r.firstResumed);
        EXPECT_EQ(forms.back(), r.lastResumed);
        // removeDuplicates returns how many names it removed, so 0 means that they were distinct.
        // It alters the list and therefore comes after the checks of both ends.
        EXPECT_EQ(forms.removeDuplicates(), 0);
    }
    // Page windows are named by page number; the circuits program stores the number plus 3.
    EXPECT_STREQ(params("FimboB").resume[0].value, "4");
    EXPECT_STREQ(params("FimboB").resume[0].form, "Fimbo1");
    // Index 31 holds value 2 + 31 = 33, the last page named Ferun_ before the final test Mech34.
    EXPECT_STREQ(params("Durel").resume[31].form, "Ferun_33");
    EXPECT_STREQ(params("Wexal2B").resume[9].form, "Wexal210");
    EXPECT_STREQ(params("Wexal1B").resume[10].form, "Wexal11");
}

TEST(ResumeTables, OnlyTheExercisePagesOfThePositionVariantRestoreThePosition) {
    // First and last resume value of the exercise pages, both included. Wexal1B has one page more
    // than the other two, so its range ends at 11 instead of 10; the final test lies outside in
    // each case.
    const std::map<std::string, std::pair<int, int>> exercisePages = {
        {"Wexal2B", {4, 10}}, {"Wexal3B", {4, 10}}, {"Wexal1B", {4, 11}}};
    // Takes in programs beyond the eleven as well. One without a range above is expected to
    // restore no position on any page.
    for (const ProgramParams* p : catalog::allPrograms()) {
        SCOPED_TRACE(p->program);
        const auto it = exercisePages.find(p->program);
        for (const auto& e : p->resume) {
            const int v = QString(e.value).toInt();
            const bool expected =
                it != exercisePages.end() && v >= it->second.first && v <= it->second.second;
            EXPECT_EQ(e.restoresPosition, expected) << e.value;
        }
    }
}

TEST(ChapterTables, IndexesAndTargetsAscendAndEachReferenceNamesItsPage) {
    // Anchored at both ends, so text before or after the number fails the match. The group
    // captures the digits for the comparison with the real page.
    static const QRegularExpression ref(R"(^- Seite (\d+)$)");
    for (const ProgramRow& r : kPrograms) {
        SCOPED_TRACE(r.program);
        const ProgramParams& p = params(r.program);
        ASSERT_EQ(int(p.chapters.size()), r.chapters);
        // Lantur has no chapters, and front() and back() on an empty vector would be undefined.
        if (p.chapters.empty()) continue;
        // Starts below the first valid index, so that a first chapter opening the page at index 0
        // passes the strict comparison.
        int lastPosition = -1;
        for (size_t i = 0; i < p.chapters.size(); ++i) {
            const auto& c = p.chapters[i];
            SCOPED_TRACE(c.name);
            // Indexes need not start at 0, but must run without gaps from the first one: FimboB
            // has nine chapters, 3 to 11.
            EXPECT_EQ(c.index, p.chapters.front().index + int(i));
            const int position = resumePosition(p, u(c.opens));
            ASSERT_GE(position, 0) << c.opens << " is no page";
            EXPECT_GT(position, lastPosition) << "targets out of order or repeated";
            lastPosition = position;
            const auto m = ref.match(u(c.pageRef));
            ASSERT_TRUE(m.hasMatch()) << c.pageRef;
            // Ties the printed reference to the page that really opens. For Fimbo8 the reference
            // must read 8, although the stored value is 11.
            EXPECT_EQ(m.captured(1).toInt(), pageNumberOf(p, u(c.opens)));
            const QString name = u(c.name);
            EXPECT_FALSE(name.isEmpty());
            // At most one line break, so a name takes up two lines at the most.
            EXPECT_LE(name.count('\n'), 1);
        }
        // The first chapter starts the course; the last is the final test.
        EXPECT_STREQ(p.chapters.front().opens, p.firstPage);
        EXPECT_STREQ(p.chapters.back().name, "Abschlusstest");
        EXPECT_STREQ(p.chapters.back().opens, r.lastResumed);
    }
}

TEST(ChapterTables, GeneratedChapterNames) {
    // Five exercises belong to each page, so chapter i begins at 5 * i + 1: for i = 7 that is 36,
    // giving "Aufgaben 36 bis 40". The ninth chapter is the final test and has no such range.
    const ProgramParams& fimbo = params("FimboB");
    EXPECT_EQ(fimbo.chapters.front().index, 3);
    EXPECT_EQ(fimbo.chapters.back().index, 11);
    EXPECT_STREQ(fimbo.chapters[0].name, "Aufgaben 1 bis 5");
    EXPECT_STREQ(fimbo.chapters[0].pageRef, "- Seite 1");
    EXPECT_STREQ(fimbo.chapters[7].name, "Aufgaben 36 bis 40");
    EXPECT_STREQ(fimbo.chapters[7].opens, "Fimbo8");
    EXPECT_STREQ(fimbo.chapters[8].pageRef, "- Seite 9");

    // These three count questions in the same steps of five, but their chapter indexes begin at 0
    // instead of 3.
    for (const char* program : {"Nurbo", "Pelda", "Sorvi"}) {
        const ProgramParams& p = params(program);
        EXPECT_EQ(p.chapters.front().index, 0);
        EXPECT_STREQ(p.chapters.front().name, "Fragen 1 bis 5");
        EXPECT_STREQ(p.chapters[1].name, "Fragen 6 bis 10");
    }
    EXPECT_STREQ(params("Nurbo").chapters[5].name, "Fragen 26 bis 30");
    EXPECT_STREQ(params("Pelda").chapters[6].opens, "Ohm7");
    EXPECT_STREQ(params("Sorvi").chapters[9].name, "Fragen 46 bis 50");
    EXPECT_STREQ(params("Sorvi").chapters[10].pageRef, "- Seite 11");
    // The first unit-conversion program offers no chapter for page 11.
    for (const auto& c : params("Wexal1B").chapters)
        EXPECT_STRNE(c.opens, "Wexal11");
}

TEST(PictureWindows, EveryProgramHasItsInfoWindowsWithTheirBlanks) {
    struct Row {
        const char* program;
        int arbWei, autor, voraus, tabelle; // blanks; 0: no such window
    };
    const Row rows[] = {
        {"Amvic", 127, 119, 88, 113}, {"Durel", 139, 132, 100, 136}, {"Gorvel", 107, 98, 68, 0},
        {"Wexal2B", 105, 96, 66, 0},  {"FimboB", 37, 29, 49, 0},     {"Wexal3B", 105, 96, 66, 0},
        {"Wexal1B", 105, 96, 66, 0},  {"Nurbo", 113, 105, 77, 0},    {"Pelda", 123, 114, 84, 0},
        {"Sorvi", 109, 100, 70, 0},   {"Lantur", 141, 133, 102, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.program);
        const ProgramParams& p = params(r.program);
        // Keyed by window name, because the rows may stand in any order. A name used twice would
        // overwrite its first entry, which shows as a smaller map in the size check.
        std::map<QString, const shell::PictureWindowRow*> byForm;
        for (const auto& w : p.pictureWindows)
            byForm[w.form] = &w;
        ASSERT_EQ(byForm.size(), p.pictureWindows.size()) << "a window twice";
        const std::pair<const char*, int> expected[] = {
            {"ArbWei", r.arbWei}, {"Autor", r.autor}, {"Voraus", r.voraus}, {"Tabelle", r.tabelle}};
        for (const auto& [form, blanks] : expected) {
            SCOPED_TRACE(form);
            // A 0 demands that the window is absent; it does not mean a caption without blanks.
            if (blanks == 0) {
                EXPECT_EQ(byForm.count(form), 0u);
                continue;
            }
            // Has to come before the operator[] below, which would insert a null pointer for a
            // missing name and then dereference it.
            ASSERT_EQ(byForm.count(form), 1u);
            const auto& w = *byForm[form];
            EXPECT_EQ(w.blanks, blanks);
            // The picture lies inside the window's client area.
            EXPECT_GT(w.image.width, 0);
            // The right and bottom edges may touch the border but not cross it. The stub pages of
            // the shell harness are designed with the same 11880 by 8175.
            EXPECT_LE(w.image.left + w.image.width, 11880);
            EXPECT_LE(w.image.top + w.image.height, 8175);
        }
    }
    EXPECT_STREQ(params("FimboB").pictureWindows[2].courseTitle, "Unverzweigter und verzweigter Stromkreis");
    // Amvic and Durel both have a Tabelle window, yet the flag is set for Durel alone, so it
    // cannot be derived from the presence of that window.
    EXPECT_TRUE(params("Durel").tableDialogStyle);
    EXPECT_FALSE(params("Amvic").tableDialogStyle);
}

// The further lines that the pages of each program write, as their stand-ins in these tests write
// them until the pages are built.
TEST(StartFileWriters, FurtherLinesPerProgramAndPage) {
    using L = std::vector<StartLine>;
    // Selects which of a program's two rule lists a case reads; the same page may have different
    // lines in each, as Th18 does.
    enum Writer { StartOver, CarryOn };
    struct Case {
        const char* program;
        Writer writer;
        const char* page;
        L lines;
    };
    const L zero{StartLine::Zero};
    const L position{StartLine::AbbrAufg};
    const L task{StartLine::AufgNr};
    // The order matters, since the comparison is between vectors: SeitenPkt comes before
    // SeitenAnz.
    const L points{StartLine::SeitenPkt, StartLine::SeitenAnz};
    // An empty list expects no further lines. Many cases sit on both sides of a change of rule:
    // carrying on from Wexal23 writes the task, from Wexal24, the first exercise page, the
    // position; Dalo_34 writes nothing on starting over, its second part Dalo_34A a zero.
    const Case cases[] = {
        {"Amvic", StartOver, "Dalo_2", {}},        {"Amvic", StartOver, "Dalo_34", {}},
        {"Amvic", StartOver, "Dalo_34A", zero},    {"Amvic", CarryOn, "Dalo_34A", {}},
        {"Durel", StartOver, "Ferun_9", {}},       {"Durel", StartOver, "Mech34A", zero},
        {"Gorvel", StartOver, "Th17", {}},         {"Gorvel", StartOver, "Th18", zero},
        {"Gorvel", CarryOn, "Th18", {}},           {"Wexal2B", StartOver, "Wexal21", zero},
        {"Wexal2B", StartOver, "Wexal211", zero},  {"Wexal2B", CarryOn, "Wexal23", task},
        {"Wexal2B", CarryOn, "Wexal24", position}, {"Wexal2B", CarryOn, "Wexal211", position},
        {"Wexal3B", CarryOn, "Wexal31", task},     {"Wexal3B", CarryOn, "Wexal310", position},
        {"Wexal1B", CarryOn, "Wexal3", task},      {"Wexal1B", CarryOn, "Wexal11", position},
        {"Wexal1B", CarryOn, "Wexal12", position}, {"FimboB", StartOver, "Fimbo4", zero},
        {"FimboB", CarryOn, "Fimbo8", task},       {"FimboB", CarryOn, "Fimbo9", position},
        {"Nurbo", StartOver, "Wid3", {}},          {"Nurbo", StartOver, "Wid7", zero},
        {"Nurbo", CarryOn, "Wid6", points},        {"Nurbo", CarryOn, "Wid7", position},
        {"Pelda", CarryOn, "Ohm1", points},        {"Pelda", CarryOn, "Ohm7", position},
        {"Sorvi", CarryOn, "Lei1", points},        {"Sorvi", CarryOn, "Lei2", {}},
        {"Sorvi", CarryOn, "Lei10", {}},           {"Sorvi", CarryOn, "Lei11", position},
        {"Sorvi", StartOver, "Lei11", zero},       {"Lantur", CarryOn, "Reib2", {}},
        {"Lantur", CarryOn, "Reib3", position},    {"Lantur", StartOver, "Reib1", {}},
        {"Lantur", StartOver, "Reib3", zero},
    };
    for (const Case& c : cases) {
        const auto& w = support::standInProgram(c.program);
        const auto& got = support::standInLinesFor(c.writer == StartOver ? w.startOver : w.carryOn, c.page);
        EXPECT_EQ(got, c.lines) << c.program << " " << c.page
                                << (c.writer == StartOver ? " start over" : " carry on");
    }
}

TEST(StartFileWriters, RulesNamePagesOfTheirProgramAndTheClosingPageAgrees) {
    for (const ProgramParams* p : catalog::allPrograms()) {
        SCOPED_TRACE(p->program);
        const auto& w = support::standInProgram(p->program);
        for (const auto* rules : {&w.startOver, &w.carryOn}) {
            int catchAll = 0;
            for (const auto& rule : *rules) {
                // A rule without pages applies as a catch-all. The bool adds 0 or 1, and more than
                // one catch-all in a list would leave open which of them counts.
                catchAll += rule.pages.empty();
                // A page without further lines is expressed by having no rule, not by a rule with
                // an empty list.
                EXPECT_FALSE(rule.lines.empty());
                // A page of the resume table, or the second part of a final test in two parts.
                for (const char* page : rule.pages) {
                    const bool known = resumePosition(*p, u(page)) >= 0 ||
                                       QStringList{"Dalo_34A", "Mech34A"}.contains(u(page));
                    EXPECT_TRUE(known) << page;
                }
            }
            EXPECT_LE(catchAll, 1);
        }
        // The unit-conversion programs and the circuits program store 50 and 0 on the closing page.
        const bool zero = p->variant == StartVariant::PageAndPosition ||
                          QLatin1String(p->program) == QLatin1String("FimboB");
        EXPECT_EQ(p->writers.closing,
                  zero ? std::vector<StartLine>{StartLine::Zero} : std::vector<StartLine>{});
    }
}

} // namespace
