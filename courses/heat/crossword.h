#pragma once

#include "kinds/crossword_row.h"
#include "shell/course_program.h"

namespace heat {

// The crossword "Größen, Einheiten und Begriffe der Wärmelehre".
const kinds::CrosswordSpec& thKreuz1();

} // namespace heat
