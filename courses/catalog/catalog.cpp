#include "catalog.h"

#include "courses/conduction/program_params.h"
#include "courses/electricity/program_params.h"
#include "courses/heat/program_params.h"
#include "courses/mechanics/program_params.h"
#include "courses/ohm/program_params.h"
#include "courses/resistance/program_params.h"
#include "courses/units1/program_params.h"
#include "courses/units2/program_params.h"
#include "courses/units3/program_params.h"
#include "upcoming_programs.h"

#include <stdexcept>

namespace catalog {

std::vector<const shell::ProgramParams*> allPrograms() {
    std::vector<const shell::ProgramParams*> out{&electricity::programParams(), &mechanics::programParams(),
                                                 &heat::programParams(), &units2::programParams()};
    // In the programs' order: the question-page programs come after the unit conversions.
    for (const shell::ProgramParams* p : upcomingPrograms()) {
        if (QLatin1String(p->program) == QLatin1String("Lantur")) {
            out.push_back(&units1::programParams());
            out.push_back(&resistance::programParams());
            out.push_back(&ohm::programParams());
            out.push_back(&conduction::programParams());
        }
        out.push_back(p);
        if (QLatin1String(p->program) == QLatin1String("FimboB")) out.push_back(&units3::programParams());
    }
    return out;
}

const shell::ProgramParams& paramsFor(const QString& program) {
    for (const shell::ProgramParams* p : allPrograms())
        if (program == QLatin1String(p->program)) return *p;
    throw std::invalid_argument(("unknown program " + program).toStdString());
}

} // namespace catalog
