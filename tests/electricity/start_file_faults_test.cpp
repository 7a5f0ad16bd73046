// The start file under faults of the machine: a program killed while it replaces the file, a
// read-only program folder, and a start file that is no readable file at all. The program must
// keep the old content whole, start on the start screen or the stored page, and quit as usual.
#include "amvic_harness.h"
#include "support/file_faults.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using support::Harness;
using support::startFileBytes;

namespace {

// Quits the running program from the page in front with "... hier weiterarbeiten".
void carryOnFrom(Harness& h, const QString& page) {
    h.click(page + ".Command3");
    h.click(page + ".Command11");
}

enum class KillPoint { AfterOpen, AfterTheFirstLine, WhileWritingMuch };

struct KillCase {
    const char* name;
    KillPoint point;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class KilledWhileReplacing : public ::testing::TestWithParam<KillCase> {};

// A child process opens the start file for output through the file channels, as a quit button does,
// and is killed before it closes the channel.
TEST_P(KilledWhileReplacing, TheOldContentStaysWholeAndTheNextStartResumesThere) {
    Harness h = support::amvic();
    const QByteArray old = startFileBytes("7");
    h.writeFile("StartAmvic.txt", old);
    const QString path = h.path("StartAmvic.txt");

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        forms::FileChannels files;
        if (!files.openOutput(2, path)) _exit(2);
        const KillPoint point = GetParam().point;
        if (point != KillPoint::AfterOpen) files.write(2, {QString("50")});
        const char one = 1;
        if (write(ready[1], &one, 1) != 1) _exit(3);
        for (;;) {
            if (point == KillPoint::WhileWritingMuch)
                files.write(2, {QString(4000, QChar('x'))});
            else
                pause();
        }
    }
    close(ready[1]);
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1) << "the child could not open the start file";
    close(ready[0]);
    if (GetParam().point == KillPoint::WhileWritingMuch) usleep(20000);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), old);
    // Whatever the killed writer left beside it does not disturb the next start or the next quit.
    h.start();
    EXPECT_EQ(h.activeForm(), "Dalo_7");
    h.click("Dalo_7.Command3");
    h.click("Dalo_7.Command10");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.fileBytes("StartAmvic.txt"), startFileBytes("50"));
    h.restart();
    EXPECT_EQ(h.activeForm(), "Start");
}

INSTANTIATE_TEST_SUITE_P(StartFile, KilledWhileReplacing,
                         ::testing::Values(KillCase{"afterOpen", KillPoint::AfterOpen},
                                           KillCase{"afterTheFirstLine", KillPoint::AfterTheFirstLine},
                                           KillCase{"whileWritingMuch", KillPoint::WhileWritingMuch}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartFile, ReadOnlyFolderWithoutStartFileStartsOnTheStartScreen) {
    Harness h = support::amvic();
    support::ReadOnlyFolder readOnly(h.folder());
    if (!readOnly.ok()) GTEST_SKIP() << readOnly.how().toStdString();
    h.start();
    EXPECT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
    carryOnFrom(h, "Dalo_2");
    EXPECT_TRUE(h.ended());
    EXPECT_FALSE(h.fileExists("StartAmvic.txt"));
}

// What is in the start file's place instead of a readable file.
enum class Fault { Directory, DanglingLink, LinkLoop, Unreadable, Fifo, LinkToAPageFile };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* opens; // the window in front after start-up
    const char* next;  // and at the next start, after quitting with "... hier weiterarbeiten"
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class StartFileInPlace : public ::testing::TestWithParam<FaultCase> {};

// Opens the fifo for writing whenever someone waits to read it, so that a reader blocked on it is
// released and the test can say so instead of hanging.
class FifoWatch {
  public:
    explicit FifoWatch(QString path) : path_(QFile::encodeName(path)) {
        thread_ = std::thread([this] {
            while (!stop_) {
                const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    readerBlocked_ = true;
                    close(fd);
                }
                usleep(2000);
            }
        });
    }
    ~FifoWatch() {
        stop_ = true;
        thread_.join();
    }
    bool readerBlocked() const { return readerBlocked_; }

  private:
    QByteArray path_;
    std::atomic<bool> stop_{false}, readerBlocked_{false};
    std::thread thread_;
};

TEST_P(StartFileInPlace, TheProgramStartsAndQuitsAsUsual) {
    const FaultCase& c = GetParam();
    Harness h = support::amvic();
    const QString path = h.path("StartAmvic.txt");
    const QByteArray pathBytes = QFile::encodeName(path);
    QTemporaryDir elsewhere;
    std::unique_ptr<support::WithoutPermissionOverride> noOverride;
    switch (c.fault) {
    case Fault::Directory:
        ASSERT_TRUE(QDir(h.folder()).mkdir("StartAmvic.txt"));
        break;
    case Fault::DanglingLink:
        ASSERT_EQ(symlink("gone/StartAmvic.txt", pathBytes.constData()), 0);
        break;
    case Fault::LinkLoop:
        ASSERT_EQ(symlink("StartAmvic.txt", pathBytes.constData()), 0);
        break;
    case Fault::Unreadable:
        h.writeFile("StartAmvic.txt", startFileBytes("7"));
        ASSERT_EQ(chmod(pathBytes.constData(), 0), 0);
        noOverride = std::make_unique<support::WithoutPermissionOverride>();
        if (geteuid() == 0 && !noOverride->ok()) GTEST_SKIP() << "cannot make a file unreadable";
        break;
    case Fault::Fifo:
        ASSERT_EQ(mkfifo(pathBytes.constData(), 0644), 0);
        break;
    case Fault::LinkToAPageFile: {
        const QString target = elsewhere.filePath("StartAmvic.txt");
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(startFileBytes("7"));
        f.close();
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(), pathBytes.constData()), 0);
        break;
    }
    }

    {
        std::unique_ptr<FifoWatch> watch;
        if (c.fault == Fault::Fifo) watch = std::make_unique<FifoWatch>(path);
        h.start();
        if (watch) {
            EXPECT_FALSE(watch->readerBlocked()) << "the start screen waited on a fifo";
        }
    }
    ASSERT_FALSE(h.ended());
    EXPECT_EQ(h.activeForm(), c.opens);
    if (QString(c.opens) == "Start") {
        h.click("Start.Command1");
        h.click("Steuerzentrum.Command2");
        carryOnFrom(h, "Dalo_2");
    } else {
        carryOnFrom(h, c.opens);
    }
    EXPECT_TRUE(h.ended());
    h.restart();
    EXPECT_EQ(h.activeForm(), c.next);
    noOverride.reset();
}

INSTANTIATE_TEST_SUITE_P(Amvic, StartFileInPlace,
                         ::testing::Values(FaultCase{"directory", Fault::Directory, "Start", "Start"},
                                           FaultCase{"danglingLink", Fault::DanglingLink, "Start", "Start"},
                                           FaultCase{"linkLoop", Fault::LinkLoop, "Start", "Dalo_2"},
                                           FaultCase{"unreadable", Fault::Unreadable, "Start", "Dalo_2"},
                                           FaultCase{"fifo", Fault::Fifo, "Start", "Dalo_2"},
                                           FaultCase{"linkToAPageFile", Fault::LinkToAPageFile, "Dalo_7",
                                                     "Dalo_7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartFileInPlace, ALinkToSomethingElseThanAFileIsNotReplaced) {
    Harness h = support::amvic();
    QTemporaryDir elsewhere;
    const QString fifo = elsewhere.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_EQ(
        symlink(QFile::encodeName(fifo).constData(), QFile::encodeName(h.path("StartAmvic.txt")).constData()),
        0);
    h.start();
    EXPECT_EQ(h.activeForm(), "Start");
    h.click("Start.Command1");
    h.click("Steuerzentrum.Command2");
    carryOnFrom(h, "Dalo_2");
    EXPECT_TRUE(h.ended());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the link's target was replaced";
    EXPECT_TRUE(QFileInfo(h.path("StartAmvic.txt")).isSymLink());
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              QStringList{"pipe"});
}

} // namespace
