// Reading the start file's lines and the resume decision, on the bytes a learner's editor or a
// broken disk can leave; the position variant's line 2 in particular.
#include "forms/file_channels.h"
#include "shell/start_file.h"
#include "shell/start_screen.h"
#include "shell_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::startFileBytes;

namespace {

template <std::size_t N> QByteArray raw(const char (&s)[N]) {
    return QByteArray(s, qsizetype(N - 1));
}

struct Read {
    QString startSeite;
    std::int16_t stelle;
};

// Reads as the start screen does, from variables that already hold `before`.
Read readFields(const QByteArray& bytes, bool withPosition, Read before = {"", 0}) {
    forms::FieldReader reader(bytes);
    shell::readStartFields([&reader](QString& f) { return reader.next(f); }, withPosition, before.startSeite,
                           before.stelle);
    return before;
}

TEST(StartFileFields, LineTwoBecomesThePositionOnlyWhenItIsASixteenBitInteger) {
    struct Case {
        QByteArray bytes;
        std::int16_t stelle;
    };
    const Case cases[] = {
        {startFileBytes("5", {2}), 2},
        {startFileBytes("5", {0}), 0},
        {startFileBytes("5", {-32768}), -32768},
        {startFileBytes("5", {32767}), 32767},
        {QByteArray("\"5\"\r\n 3 \r\n"), 3},
        {QByteArray("\"5\"\r\n\"3\"\r\n"), 3},
        {QByteArray("\"5\",4\r\n"), 4}, // the next field, on the same line or the next
        {QByteArray("\"5\"\n4"), 4},
        {raw("\"5\"\r\n2\0\0\r\n"), 2}, // the digits before a run of NUL bytes
        // Anything else leaves the position at 0, the first exercise.
        {startFileBytes("5"), 0},
        {QByteArray("\"5\"\r\n\r\n"), 0},
        {QByteArray("\"5\"\r\nabc\r\n"), 0},
        {QByteArray("\"5\"\r\n3.5\r\n"), 0},
        {QByteArray("\"5\"\r\n0x10\r\n"), 0},
        {startFileBytes("5", {32768}), 0},
        {startFileBytes("5", {-32769}), 0},
        {QByteArray("\"5\"\r\n99999999999999999999\r\n"), 0},
        {QByteArray("\"5\"\r\n\xEF\xBB\xBF"
                    "2\r\n"),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const Read r = readFields(c.bytes, true);
        EXPECT_EQ(r.startSeite, "5");
        EXPECT_EQ(r.stelle, c.stelle);
        // The other variants never read line 2.
        EXPECT_EQ(readFields(c.bytes, false).stelle, 0);
    }
}

TEST(StartFileFields, NothingToReadLeavesTheVariablesAsTheyWere) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray(" \t ")}) {
        const Read r = readFields(bytes, true, {"7", 3});
        EXPECT_EQ(r.startSeite, "7");
        EXPECT_EQ(r.stelle, 3);
    }
    // An empty line 1 is a value: the empty text, which keeps the start screen.
    const Read r = readFields("\r\n4\r\n", true, {"7", 3});
    EXPECT_EQ(r.startSeite, "");
    EXPECT_EQ(r.stelle, 4);
}

TEST(Resume, FiftyTheEmptyTextAndValuesWithoutAPageKeepTheStartScreen) {
    const auto always = [](const QString&) { return true; };
    const auto never = [](const QString&) { return false; };
    for (const shell::ProgramParams* p : catalog::allPrograms()) {
        SCOPED_TRACE(p->program);
        EXPECT_EQ(shell::resumeEntry(*p, "50", always), nullptr);
        EXPECT_EQ(shell::resumeEntry(*p, "", always), nullptr);
        for (const auto& e : p->resume) {
            const QString value = QString::fromUtf8(e.value);
            EXPECT_EQ(shell::resumeEntry(*p, value, always), &e);
            // The table names a page that this build of the program does not have.
            EXPECT_EQ(shell::resumeEntry(*p, value, never), nullptr);
            for (const QString& near : {" " + value, value + " ", "0" + value, value + QChar(0)})
                EXPECT_EQ(shell::resumeEntry(*p, near, always), nullptr) << near.toStdString();
        }
    }
}

// Through the start screen of a position-variant program: a broken line 2 opens the page at its
// first exercise.
TEST(StartFileFields, PositionVariantWithABrokenLineTwoOpensThePageAtItsFirstExercise) {
    for (const QByteArray& bytes :
         {QByteArray("\"5\"\r\nabc\r\n"), raw("\"5\"\r\n\0\0"),
          QByteArray("\"5\"\r\n99999999999999999999\r\n"), QByteArray("\"5\"\r\n-32768\r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        Harness h = support::shellWithStubPages("Wexal2B");
        h.writeFile("StartPirox2B.txt", bytes);
        h.start();
        ASSERT_EQ(h.activeForm(), "Wexal25");
        for (int i = 0; i < support::StubPage::kExercises; ++i)
            EXPECT_EQ(h.visible(QString("Wexal25.Image1(%1)").arg(i)), i == 0);
        EXPECT_EQ(h.vars().Grenze1, 96);
    }
}

} // namespace
