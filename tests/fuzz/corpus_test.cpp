#include "fuzz_target.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Every committed seed and every reproducer of a fuzz finding runs here with each ordinary test run,
// so a fixed finding stays fixed without the fuzzer.
TEST(FuzzCorpus, EveryCommittedInputIsHandled) {
    ASSERT_FALSE(fuzz::registry().empty());
    for (const auto& [name, body] : fuzz::registry()) {
        const QDir dir(QString(LP_FUZZ_CORPUS_DIR) + "/" + QString::fromStdString(name));
        const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << "no seed inputs for " << name;
        for (const QString& file : files) {
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            const QByteArray bytes = f.readAll();
            EXPECT_EQ(
                body(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())), "")
                << name << "/" << file.toStdString();
        }
    }
}
