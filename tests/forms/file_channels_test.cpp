/*
 * Checks the numbered file channels, the field reader, the Cp1252 conversion and the number format
 * by the exact bytes they give. A channel test opens a number on a path in a temporary folder,
 * writes or prints to it, closes it and compares the raw file. A channel from openOutput fills its
 * file at the close, while one from openLog has each line in the file as soon as the call returns.
 */
#include "forms/file_channels.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace forms;

namespace {

// A path that cannot be opened and an empty file give the same empty array, so whether a file
// exists has to be asked separately.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FileChannels, WriteFormsQuotedStringsBareIntegersAndCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    FileChannels files;
    ASSERT_TRUE(files.openOutput(2, path));
    // The type of an item decides on the quotes, not its content: the string 7 is quoted, the
    // integer 0 stays bare and gets no blanks around it.
    EXPECT_TRUE(files.write(2, {QString("7")}));
    EXPECT_TRUE(files.write(2, {0LL}));
    EXPECT_TRUE(files.write(2, {-12LL}));
    EXPECT_TRUE(files.write(2, {QString("Größe"), 3LL}));
    // Nothing reaches the file before the channel is closed.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(files.close(2));
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of "Größe" is one.
    EXPECT_EQ(readAll(path), QByteArray("\"7\"\r\n0\r\n-12\r\n\"Gr\xF6\xDF"
                                        "e\",3\r\n"));
}

TEST(FileChannels, PrintJoinsZonesAndNumbersAsTheClassicStatement) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    FileChannels files;
    ASSERT_TRUE(files.openOutput(4, path));
    files.print(4, {ptext("Test"), ptext("x")});
    // A number prints with a leading blank or minus sign and one blank behind it, so 9, "von " and
    // -3 join to " 9 von -3 ".
    files.print(4, {pnum(9), ptext("von "), pnum(-3)});
    // The zone item moves on to the next column zone: after "ab" come 12 blanks, so "c" stands in
    // column 15.
    files.print(4, {ptext("ab"), PrintItem::zone(), ptext("c")});
    // An empty list still ends a line.
    files.print(4, {});
    files.close(4);
    EXPECT_EQ(readAll(path), QByteArray("Testx\r\n 9 von -3 \r\nab            c\r\n\r\n"));
}

TEST(FileChannels, DatesPrintInGermanShortDateAndLongTimeAndLinesReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("d.txt");
    FileChannels files;
    ASSERT_TRUE(files.openOutput(3, path));
    files.print(3, {pdate(QDateTime(QDate(2026, 1, 2), QTime(7, 8, 9)))});
    files.print(3, {ptext("  Größe, \"x\"  ")});
    files.print(3, {});
    files.close(3);
    EXPECT_EQ(readAll(path), QByteArray("02.01.2026 07:08:09\r\n  Gr\xF6\xDF"
                                        "e, \"x\"  \r\n\r\n"));
    ASSERT_TRUE(files.openInput(3, path));
    QString line;
    QStringList lines;
    // lineInput hands back the whole line, with its quotes, comma and outer blanks. The last line
    // end closes the third line and does not begin a fourth, empty one.
    while (files.lineInput(3, line))
        lines << line;
    EXPECT_EQ(lines, (QStringList{"02.01.2026 07:08:09", "  Größe, \"x\"  ", ""}));
    files.close(3);
}

TEST(FileChannels, ReplacingKeepsTheOldContentUntilTheNewIsComplete) {
    QTemporaryDir dir;
    const QString path = dir.filePath("s.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"2\"\r\n");
    }
    FileChannels files;
    ASSERT_TRUE(files.openOutput(2, path));
    files.write(2, {QString("50")});
    // The channel is still open here, so the path must go on showing the earlier record.
    EXPECT_EQ(readAll(path), QByteArray("\"2\"\r\n"));
    files.close(2);
    EXPECT_EQ(readAll(path), QByteArray("\"50\"\r\n"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"s.txt"});
}

TEST(FileChannels, ALogIsEmptiedWhenOpenedAndHoldsEveryLineOnceWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.doc");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older run\r\n");
    }
    FileChannels files;
    ASSERT_TRUE(files.openLog(4, path));
    // The older content goes at the opening, before anything is printed.
    EXPECT_EQ(readAll(path), QByteArray());
    EXPECT_TRUE(files.print(4, {ptext("Größe")}));
    EXPECT_EQ(readAll(path), QByteArray("Gr\xF6\xDF"
                                        "e\r\n"));
    // The two blanks before 12 are the one that ends "von " and the one in the sign's place.
    EXPECT_TRUE(files.print(4, {pnum(8), ptext("von "), pnum(12)}));
    EXPECT_TRUE(files.write(4, {QString("x"), 1LL}));
    const QByteArray all = "Gr\xF6\xDF"
                           "e\r\n 8 von  12 \r\n\"x\",1\r\n";
    EXPECT_EQ(readAll(path), all);
    EXPECT_TRUE(files.close(4));
    EXPECT_EQ(readAll(path), all);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.doc"});
}

// A fifo would keep the program waiting for a reader; a folder or a link to one is no log.
TEST(FileChannels, ALogOpensOnlyAFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString link = dir.filePath("link");
    // The link's target is relative and resolves to the fifo beside it.
    ASSERT_EQ(symlink("pipe", QFile::encodeName(link).constData()), 0);
    FileChannels files;
    EXPECT_FALSE(files.openLog(4, fifo));
    EXPECT_FALSE(files.openLog(4, link));
    EXPECT_FALSE(files.openLog(4, dir.path()));
    EXPECT_FALSE(files.openLog(4, dir.filePath("missing/log.doc")));
    // A refused opening leaves the channel free, so the print that follows has nowhere to go and
    // returns false.
    EXPECT_FALSE(files.isOpen(4));
    EXPECT_FALSE(files.print(4, {ptext("x")}));
}

TEST(FileChannels, FailuresAreStatusesNotErrors) {
    QTemporaryDir dir;
    FileChannels files;
    EXPECT_FALSE(files.openInput(2, dir.filePath("missing.txt")));
    EXPECT_FALSE(files.openInput(2, dir.path()));
    EXPECT_FALSE(files.openOutput(2, dir.path()));
    QString field;
    // No opening of channel 2 succeeded, so reading, writing and closing it each report false.
    EXPECT_FALSE(files.input(2, field));
    EXPECT_FALSE(files.write(2, {QString("x")}));
    EXPECT_FALSE(files.close(2));
    ASSERT_TRUE(files.openOutput(3, dir.filePath("a.txt")));
    EXPECT_FALSE(files.openOutput(3, dir.filePath("b.txt"))); // the channel is taken
    // closeAll finishes open output too: a.txt appears although nothing was written to it.
    files.closeAll();
    EXPECT_TRUE(QFile::exists(dir.filePath("a.txt")));
}

TEST(FieldReader, ReadsQuotedAndBareFields) {
    struct Case {
        QByteArray bytes;
        QStringList fields;
    };
    // Blanks outside the quotes are dropped and those inside kept. Whatever follows a closing
    // quote is skipped up to the next separator, and a missing closing quote ends with the data. A
    // lone line end is one empty field; no bytes at all are no field.
    const Case cases[] = {
        {"\"7\"\r\n", {"7"}},
        {"\"50\"\r\n0\r\n", {"50", "0"}},
        {"\" 7\"\r\n", {" 7"}},
        {"  \"7\"  \r\n", {"7"}},
        {"7 , 8\r\n", {"7", "8"}},
        {"\"7", {"7"}},
        {"\"a,b\",c\n", {"a,b", "c"}},
        {"\"x\"junk,y", {"x", "y"}},
        {"\r\n", {""}},
        {"", {}},
        {"\xF6", {"ö"}},
    };
    for (const Case& c : cases) {
        FieldReader r(c.bytes);
        QStringList got;
        QString f;
        while (r.next(f))
            got << f;
        EXPECT_EQ(got, c.fields) << c.bytes.toStdString();
    }
}

TEST(Cp1252, RoundTripsTheGermanLettersAndTheHighBlock) {
    const QString text = QString::fromUtf8("äöüÄÖÜß€„“–");
    const QByteArray bytes = toCp1252(text);
    EXPECT_EQ(bytes, QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\x84\x93\x96"));
    EXPECT_EQ(fromCp1252(bytes), text);
    // A character without a byte in the code page becomes a question mark.
    EXPECT_EQ(toCp1252(QString::fromUtf8("✓")), QByteArray("?"));
}

TEST(Cp1252, EveryByteSurvivesDecodingAndEncoding) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
    // The five unassigned bytes included; a C1 character with a byte of its own stays unrepresentable.
    EXPECT_EQ(toCp1252(QString(QChar(0x81))), QByteArray("\x81"));
    // Byte 0x80 already stands for the euro sign, so U+0080 has no byte left.
    EXPECT_EQ(toCp1252(QString(QChar(0x80))), QByteArray("?"));
}

TEST(BasicNumber, PrintsLikeTheClassicStatement) {
    // The bare number has no blank in the sign's place, unlike a number item in print.
    EXPECT_EQ(basicNumber(9), "9");
    EXPECT_EQ(basicNumber(-3), "-3");
    EXPECT_EQ(basicNumber(0.5), ".5");
    EXPECT_EQ(basicNumber(-0.25), "-.25");
    EXPECT_EQ(basicNumber(2.5), "2.5");
}

} // namespace
