#pragma once

#include "kinds/crossword_row.h"
#include "shell/course_program.h"

namespace heat {

// The crossword "Größen, Einheiten und Begriffe der Wärmelehre".
const kinds::CrosswordSpec& thKreuz1();

// The crossword's check: colours the cells of `ThKreuz1` right or wrong and moves the focus on
// from the cell `FeldNr`.
void KreuzVergleich1(shell::CourseProgram& program);

} // namespace heat
