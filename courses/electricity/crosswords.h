#pragma once

#include "kinds/crossword_row.h"

namespace electricity {

// The two crosswords on quantities, symbols and units.
const kinds::CrosswordSpec& elek1();
const kinds::CrosswordSpec& elek2();

} // namespace electricity
