#include "courses/electricity/amvic.h"
#include "forms/file_channels.h"
#include "shell/shell_harness.h"
#include "shell/start_file.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The window that the start-up decision of the fuzz target names for these bytes.
QString decidedWindow(const shell::ProgramParams& params, const forms::Program& program,
                      const QByteArray& bytes) {
    forms::FieldReader reader(bytes.left(forms::FileChannels::kMaxInputBytes));
    QString startSeite;
    std::int16_t stelle = 0;
    shell::readStartFields([&reader](QString& f) { return reader.next(f); },
                           params.variant == shell::StartVariant::PageAndPosition, startSeite, stelle);
    const shell::ResumeEntry* entry = shell::resumeEntry(
        params, startSeite, [&program](const QString& form) { return program.hasFormType(form); });
    return entry ? QString::fromUtf8(entry->form) : QString("Start");
}

// The real start screen of every program opens what the fuzzed decision says, for every input of
// the start-file corpus; so what the fuzzer checks is what a learner's start does.
TEST(FuzzCorpus, StartScreensFollowTheFuzzedDecision) {
    const QDir dir(QString(LP_FUZZ_CORPUS_DIR) + "/start_file");
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    std::vector<std::pair<const shell::ProgramParams*, support::Harness (*)()>> programs;
    for (const shell::ProgramParams* p : catalog::allPrograms())
        programs.push_back({p, nullptr});
    programs.push_back(
        {&catalog::paramsFor("Amvic"), [] { return support::Harness(electricity::makeAmvic); }});
    for (const auto& [params, make] : programs) {
        for (const QString& file : files) {
            SCOPED_TRACE(std::string(params->program) + (make ? " (built)" : " (stub pages)") + " " +
                         file.toStdString());
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            support::Harness h = make ? make() : support::shellWithStubPages(params->program);
            h.writeFile(params->startFileName, bytes);
            h.start();
            ASSERT_FALSE(h.ended());
            EXPECT_EQ(h.activeForm().toStdString(), decidedWindow(*params, h.program(), bytes).toStdString());
        }
    }
}

} // namespace
