#include "stand_in_lines.h"

namespace support {

using shell::StartLine;

const std::vector<StandInProgram>& standInPrograms() {
    const std::vector<StartLine> zero{StartLine::Zero};
    const std::vector<StartLine> task{StartLine::AufgNr};
    const std::vector<StartLine> position{StartLine::AbbrAufg};
    const std::vector<StartLine> points{StartLine::SeitenPkt, StartLine::SeitenAnz};
    static const std::vector<StandInProgram> programs = {
        {"Amvic", {{{"Dalo_34A"}, zero}}, {}},
        {"Durel", {{{"Mech34A"}, zero}}, {}},
        {"Gorvel", {{{"Th18"}, zero}}, {}},
        {"Wexal2B", {{{}, zero}}, {{{"Wexal21", "Wexal22", "Wexal23"}, task}, {{}, position}}},
        {"FimboB", {{{}, zero}}, {{{"Fimbo9"}, position}, {{}, task}}},
        {"Wexal3B", {{{}, zero}}, {{{"Wexal31", "Wexal32", "Wexal33"}, task}, {{}, position}}},
        {"Wexal1B", {{{}, zero}}, {{{"Wexal1", "Wexal2", "Wexal3"}, task}, {{}, position}}},
        {"Nurbo", {{{"Wid7"}, zero}}, {{{"Wid7"}, position}, {{}, points}}},
        {"Pelda", {{{"Ohm7"}, zero}}, {{{"Ohm7"}, position}, {{}, points}}},
        {"Sorvi", {{{"Lei11"}, zero}}, {{{"Lei1"}, points}, {{"Lei11"}, position}}},
        {"Lantur", {{{"Reib3"}, zero}}, {{{"Reib3"}, position}}},
    };
    return programs;
}

const StandInProgram& standInProgram(const QString& program) {
    for (const StandInProgram& p : standInPrograms())
        if (program == QLatin1String(p.program)) return p;
    // A program whose pages write nothing after the page value.
    static const StandInProgram plain{"", {}, {}};
    return plain;
}

// A rule naming the page wins even if the catch-all stands before it. For Nurbo's carryOn set,
// Wid7 gives AbbrAufg while Wid3 falls to the catch-all and gives SeitenPkt and SeitenAnz. Sorvi
// has no catch-all there, so Lei5 gives none.
const std::vector<StartLine>& standInLinesFor(const std::vector<StandInLinesRule>& rules,
                                              const QString& page) {
    static const std::vector<StartLine> none;
    const StandInLinesRule* others = nullptr;
    for (const auto& rule : rules) {
        if (rule.pages.empty() && !others) others = &rule;
        for (const char* p : rule.pages)
            if (page == QLatin1String(p)) return rule.lines;
    }
    return others ? others->lines : none;
}

} // namespace support
