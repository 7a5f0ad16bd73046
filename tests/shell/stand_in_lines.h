#pragma once

#include "shell/params.h"

#include <QString>
#include <vector>

namespace support {

// What the quit frames of one group of pages write after line 1.
struct StandInLinesRule {
    std::vector<const char*> pages; // page windows; empty: every page that no other rule names
    std::vector<shell::StartLine> lines;
};

// The start-file lines of the pages of a program whose pages are not built yet, for the
// stand-ins that take their place in the shell tests. A course that builds its pages puts
// these lines on its page rows.
struct StandInProgram {
    const char* program;
    std::vector<StandInLinesRule> startOver; // "... von vorn beginnen": 50, then these
    std::vector<StandInLinesRule> carryOn;   // "... hier weiterarbeiten": the page value, then these
};

const std::vector<StandInProgram>& standInPrograms();
// The rules of a program; a program that no rule names writes nothing after the page value.
const StandInProgram& standInProgram(const QString& program);

// The further lines a rule set gives for a page window (none when no rule applies).
const std::vector<shell::StartLine>& standInLinesFor(const std::vector<StandInLinesRule>& rules,
                                                     const QString& page);

} // namespace support
