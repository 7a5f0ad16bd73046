#include "catalog.h"

#include "courses/circuits/program_params.h"
#include "courses/conduction/program_params.h"
#include "courses/electricity/program_params.h"
#include "courses/friction/program_params.h"
#include "courses/heat/program_params.h"
#include "courses/mechanics/program_params.h"
#include "courses/ohm/program_params.h"
#include "courses/resistance/program_params.h"
#include "courses/units1/program_params.h"
#include "courses/units2/program_params.h"
#include "courses/units3/program_params.h"

#include <stdexcept>

namespace catalog {

std::vector<const shell::ProgramParams*> allPrograms() {
    // In the programs' order.
    return {&electricity::programParams(), &mechanics::programParams(),  &heat::programParams(),
            &units2::programParams(),      &circuits::programParams(),   &units3::programParams(),
            &units1::programParams(),      &resistance::programParams(), &ohm::programParams(),
            &conduction::programParams(),  &friction::programParams()};
}

const shell::ProgramParams& paramsFor(const QString& program) {
    for (const shell::ProgramParams* p : allPrograms())
        if (program == QLatin1String(p->program)) return *p;
    throw std::invalid_argument(("unknown program " + program).toStdString());
}

} // namespace catalog
