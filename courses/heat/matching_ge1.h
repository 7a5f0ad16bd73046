#pragma once

#include "kinds/matching_row.h"

namespace heat {

// The matching exercise "Größen und Einheiten der Wärmelehre".
const kinds::MatchingSpec& ge1();

} // namespace heat
