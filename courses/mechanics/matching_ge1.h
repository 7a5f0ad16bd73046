#pragma once

#include "kinds/matching_row.h"

namespace mechanics {

// The matching exercise on the quantities, symbols and units of mechanics.
const kinds::MatchingSpec& ge1();

} // namespace mechanics
