#pragma once

#include "kinds/crossword_row.h"

namespace mechanics {

// The three crosswords on the quantities and units of mechanics.
const kinds::CrosswordSpec& mech1();
const kinds::CrosswordSpec& mech2();
const kinds::CrosswordSpec& mech3();

} // namespace mechanics
