#pragma once

#include "params.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace shell {

// Delivers the next field of the start file; false when there is none.
using FieldSource = std::function<bool(QString& field)>;

// Reads line 1 into `startSeite` and, with `withPosition`, line 2 into `stelle`. A missing field, or a
// line 2 that is no 16-bit integer, leaves the variable as it was.
void readStartFields(const FieldSource& next, bool withPosition, QString& startSeite, std::int16_t& stelle);

// The resume: the entry of the program's page to open for a line-1 value, or nullptr when the start
// screen stays ("50", the empty text, and any value that names no page the program has).
const ResumeEntry* resumeEntry(const ProgramParams& params, const QString& value,
                               const std::function<bool(const QString& form)>& hasPage);

} // namespace shell
