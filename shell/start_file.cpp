/*
 * Turns the fields of the start file into a page number text and a position, and looks up the page
 * to resume. Both functions get their input and the page check as callables, so they touch neither
 * files nor windows themselves.
 */
#include "start_file.h"

#include <limits>

namespace shell {

void readStartFields(const FieldSource& next, bool withPosition, QString& startSeite, std::int16_t& stelle) {
    QString field;
    if (!next(field)) return;
    startSeite = field;
    if (!withPosition || !next(field)) return;
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    // The range is tested before narrowing: "70000" parses as an int but would not fit, so
    // `stelle` keeps its value.
    if (ok && v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max())
        stelle = std::int16_t(v);
}

const ResumeEntry* resumeEntry(const ProgramParams& params, const QString& value,
                               const std::function<bool(const QString& form)>& hasPage) {
    if (value == "50" || value.isEmpty()) return nullptr;
    for (const auto& e : params.resume) {
        // The first entry with this value decides; if its page does not exist, no later entry is
        // tried.
        if (value == QLatin1String(e.value)) {
            // A damaged or edited file must not keep the program from starting.
            return hasPage(QString::fromUtf8(e.form)) ? &e : nullptr;
        }
    }
    return nullptr;
}

} // namespace shell
