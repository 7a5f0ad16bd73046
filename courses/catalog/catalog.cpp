#include "catalog.h"

#include "courses/circuits/program_params.h"
#include "courses/electricity/program_params.h"
#include "courses/heat/program_params.h"
#include "courses/mechanics/program_params.h"
#include "courses/resistance/program_params.h"
#include "courses/units1/program_params.h"
#include "courses/units2/program_params.h"
#include "courses/units3/program_params.h"
#include "upcoming_programs.h"

#include <stdexcept>

namespace catalog {

std::vector<const shell::ProgramParams*> allPrograms() {
    // In the programs' order.
    std::vector<const shell::ProgramParams*> out{&electricity::programParams(), &mechanics::programParams(),
                                                 &heat::programParams(),        &units2::programParams(),
                                                 &circuits::programParams(),    &units3::programParams(),
                                                 &units1::programParams(),      &resistance::programParams()};
    for (const shell::ProgramParams* p : upcomingPrograms())
        out.push_back(p);
    return out;
}

const shell::ProgramParams& paramsFor(const QString& program) {
    for (const shell::ProgramParams* p : allPrograms())
        if (program == QLatin1String(p->program)) return *p;
    throw std::invalid_argument(("unknown program " + program).toStdString());
}

} // namespace catalog
