// The test protocol is a log: each answer's lines are in the file as soon as the answer is given,
// a program that dies in the middle of the test leaves what was answered (and no older run), and
// a run left unfinished stays in the file before the next run.
#include "exam_walk.h"
#include "support/file_faults.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using support::Harness;
using namespace exam_walk;

namespace {

const QString kHead = blanks(12) + "Test Elektrizitätslehre";
const QString kShownRight[5] = {" 231Ohm", " 122W", " 5130mA", " 3,44Ohm", " 32kOhm"};
const QString kRightOption[5] = {"halbe Spannung", "das Vierfache", "von einem Heißleiter (Halbleiter)",
                                 "3 V", "p - Leitung"};
const QByteArray kOldRun = "            Test Elektrizit\xE4tslehre\r\n\r\nAufgabe 1\r\nvon gestern\r\n";

// The four lines of a checked task of the first part.
QStringList typedLines(int k, const QString& shown, bool right) {
    return {QString("Aufgabe %1").arg(k + 1), kText[k],
            blanks(5) + shown + (right ? " - Richtig" : " - Falsch"), ""};
}

// The first part all right, as its lines follow the head.
QStringList partOneRight() {
    QStringList out{kHead, ""};
    for (int k = 0; k < 5; ++k)
        out += typedLines(k, kShownRight[k], true);
    return out;
}

TEST(FinalTestProtocol, EveryAnswerIsInTheFileAsSoonAsItIsGiven) {
    Harness h = support::amvic();
    h.writeFile("TestergebnisELehre.doc", kOldRun);
    kWalk.openTest(h);
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), kOldRun) << "opening the test page empties nothing";

    QStringList expected{kHead, ""};
    kWalk.answer(h, 0, "231 Ohm");
    expected += typedLines(0, " 231Ohm", true);
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), fileLines(expected));
    kWalk.answer(h, 1, "122 w");
    expected += typedLines(1, " 122w", false);
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), fileLines(expected));
    for (int k = 2; k < 5; ++k)
        kWalk.answer(h, k, kRightAnswers[k]);
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Dalo_34A");
    for (int k = 2; k < 5; ++k)
        expected += typedLines(k, kShownRight[k], true);
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), fileLines(expected));

    kWalk.pick(h, 21);
    expected += QStringList{"Aufgabe 6", kText[5], "    gleiche Spannung - Falsch"};
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), fileLines(expected));
    kWalk.pick(h, 20);
    expected += QStringList{"    halbe Spannung - Richtig", ""};
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), fileLines(expected));
}

// Leaving part 2 with "<<" in the middle of task 6 keeps the protocol open; the next run of part 1
// writes its own head after the abandoned lines, and only the run that reaches its end closes it.
TEST(FinalTestProtocol, AnAbandonedRunStaysBeforeTheWholeNextRun) {
    Harness h = support::amvic();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.pick(h, 21);
    h.click("Dalo_34A.Command2");
    ASSERT_EQ(h.activeForm(), "Dalo_33");
    h.click("Dalo_33.Command1");
    ASSERT_EQ(h.activeForm(), "Dalo_34");

    kWalk.passPartOne(h);
    h.clock().set(QDateTime(QDate(2026, 3, 5), QTime(9, 41, 30)));
    kWalk.finishPartTwo(h);
    EXPECT_EQ(h.vars().PktRichtig, 10);
    EXPECT_EQ(h.vars().PktGesamt, 10);
    QStringList expected = partOneRight();
    expected += QStringList{"Aufgabe 6", kText[5], "    gleiche Spannung - Falsch"};
    expected += partOneRight();
    for (int t = 0; t < 5; ++t)
        expected += QStringList{QString("Aufgabe %1").arg(t + 6), kText[5 + t],
                                "    " + kRightOption[t] + " - Richtig", ""};
    expected += QStringList{"", " 10 von  10 ", "05.03.2026 09:41:30"};
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"), fileLines(expected));

    // The finished run closed the protocol: the next run starts an empty one.
    h.click("Dalo_34A.Command4");
    kWalk.answer(h, 0, "7");
    EXPECT_EQ(h.fileBytes("TestergebnisELehre.doc"),
              fileLines(QStringList{kHead, ""} + typedLines(0, " 7", false)));
}

// Where no protocol can be written the test runs on as usual: verdicts, points and the grade show.
TEST(FinalTestProtocol, AReadOnlyFolderLeavesNoProtocolAndTheTestRunsOn) {
    Harness h = support::amvic();
    support::ReadOnlyFolder readOnly(h.folder());
    if (!readOnly.ok()) GTEST_SKIP() << readOnly.how().toStdString();
    kWalk.openTest(h);
    kWalk.answer(h, 0, "231 Ohm");
    kWalk.answer(h, 1, "1");
    EXPECT_EQ(h.caption("Dalo_34.Label16(1)"), "Falsch");
    for (int k = 2; k < 5; ++k)
        kWalk.answer(h, k, kRightAnswers[k]);
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Dalo_34A");
    kWalk.pick(h, 22);
    kWalk.finishPartTwo(h);
    EXPECT_EQ(h.caption("Dalo_34A.Label7"), "9");
    EXPECT_EQ(h.caption("Dalo_34A.Label9"), "11");
    h.answer(forms::MsgResult::No);
    h.click("Dalo_34A.Command5");
    EXPECT_EQ(h.caption("Dalo_34A.Label15"), "Zensur:   2");
    EXPECT_FALSE(h.fileExists("TestergebnisELehre.doc"));
    EXPECT_FALSE(h.fileExists("ZensurELehre.txt"));
    h.click("Dalo_34A.Command7");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.printer().jobs, 0);
}

// Runs the program in a child process until the middle of task 7 and is killed there by the
// test below; it says where its program folder is and then waits.
TEST(FinalTestProtocolChild, AnswersHalfTheTestAndWaitsToBeKilled) {
    if (qEnvironmentVariableIsEmpty("LP_PROTOCOL_CHILD")) GTEST_SKIP() << "runs only as the child of a test";
    Harness h = support::amvic();
    h.writeFile("TestergebnisELehre.doc", kOldRun);
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.pick(h, 21);
    kWalk.pick(h, 20);
    kWalk.pick(h, 24);
    std::printf("\nprogram folder: %s\n", qPrintable(h.folder()));
    std::fflush(stdout);
    for (;;)
        pause();
}

TEST(FinalTestProtocol, AProgramKilledInTheMiddleOfTheTestLeavesEveryAnswerGiven) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LP_PROTOCOL_CHILD", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=FinalTestProtocolChild.AnswersHalfTheTestAndWaitsToBeKilled"});
    ASSERT_TRUE(child.waitForStarted(10000));
    QString folder;
    QByteArray output;
    while (folder.isEmpty() && child.waitForReadyRead(30000)) {
        output += child.readAllStandardOutput();
        const qsizetype at = output.indexOf("program folder: ");
        const qsizetype end = at < 0 ? -1 : output.indexOf('\n', at);
        if (end >= 0) folder = QString::fromLocal8Bit(output.mid(at + 16, end - at - 16));
    }
    ASSERT_FALSE(folder.isEmpty()) << "the child did not reach the middle of the test:\n"
                                   << output.toStdString() << child.readAllStandardError().toStdString();
    ASSERT_EQ(::kill(pid_t(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    QFile f(QDir(folder).filePath("TestergebnisELehre.doc"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList expected = partOneRight();
    expected += QStringList{
        "Aufgabe 6", kText[5], "    gleiche Spannung - Falsch", "    halbe Spannung - Richtig", "",
        "Aufgabe 7", kText[6], "    die Hälfte - Falsch"};
    EXPECT_EQ(f.readAll(), fileLines(expected));
    f.close();
    if (folder.startsWith(QDir::tempPath() + "/")) QDir(folder).removeRecursively();
}

} // namespace
