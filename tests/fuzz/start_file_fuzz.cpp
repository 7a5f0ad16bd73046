// Any bytes as a start file: the start screen's reading and resume decision, for every program, give
// the start screen or a page that the program has.
#include "fuzz_target.h"

#include "courses/catalog/catalog.h"
#include "courses/electricity/amvic.h"
#include "forms/file_channels.h"
#include "shell/start_file.h"

#include <algorithm>
#include <memory>

namespace {

// The programs whose windows are built; a program not listed here is checked against its resume
// table alone. Add a program's factory when its course is built.
const forms::Program* builtProgram(const char* name) {
    struct Built {
        const char* name;
        std::unique_ptr<shell::CourseProgram> program;
    };
    static const Built built[] = {
        {"Amvic", electricity::makeAmvic({}, forms::Services{})},
    };
    for (const Built& b : built)
        if (QLatin1String(name) == QLatin1String(b.name)) return b.program.get();
    return nullptr;
}

std::string describe(const shell::ProgramParams& params, const QString& value, const char* what) {
    return std::string(params.program) + ": value \"" + value.toStdString() + "\" " + what;
}

} // namespace

LP_FUZZ_TARGET(start_file) {
    // The input channel reads at most this much of a file.
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           qsizetype(std::min<std::size_t>(size, forms::FileChannels::kMaxInputBytes)));
    for (const shell::ProgramParams* params : catalog::allPrograms()) {
        const bool withPosition = params->variant == shell::StartVariant::PageAndPosition;
        forms::FieldReader reader(bytes);
        QString startSeite;
        std::int16_t stelle = 0;
        shell::readStartFields([&reader](QString& field) { return reader.next(field); }, withPosition,
                               startSeite, stelle);
        if (!withPosition && stelle != 0)
            return describe(*params, startSeite, "set a position it does not read");

        const forms::Program* program = builtProgram(params->program);
        const auto hasPage = [program](const QString& form) {
            return !program || program->hasFormType(form);
        };
        const shell::ResumeEntry* entry = shell::resumeEntry(*params, startSeite, hasPage);
        if (!entry) continue; // the start screen stays
        if (startSeite == "50" || startSeite.isEmpty())
            return describe(*params, startSeite, "left the start screen");
        if (startSeite != QLatin1String(entry->value))
            return describe(*params, startSeite, "opened the page of another value");
        const auto& table = params->resume;
        if (std::none_of(table.begin(), table.end(), [entry](const auto& e) { return &e == entry; }))
            return describe(*params, startSeite, "opened a page outside the resume table");
        if (program && !program->hasFormType(entry->form))
            return describe(*params, startSeite, "opened a page the program does not have");
    }
    return {};
}
