#pragma once

#include "kinds/matching_row.h"

namespace electricity {

// The matching exercise on quantities, symbols and units.
const kinds::MatchingSpec& ge1();

} // namespace electricity
