/*
 * Both lookups walk the list from programs() and hand out the parameter objects themselves, not
 * copies; paramsFor matches names case-sensitively and throws when nothing matches.
 */
#include "catalog.h"

#include <stdexcept>

namespace catalog {

std::vector<const shell::ProgramParams*> allPrograms() {
    std::vector<const shell::ProgramParams*> out;
    for (const Program& p : programs())
        out.push_back(&p.params());
    return out;
}

const shell::ProgramParams& paramsFor(const QString& program) {
    for (const Program& p : programs())
        if (program == QLatin1String(p.params().program)) return p.params();
    throw std::invalid_argument(("unknown program " + program).toStdString());
}

} // namespace catalog
