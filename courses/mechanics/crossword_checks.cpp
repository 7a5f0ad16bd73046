/*
 * Hands the program and one of the three mechanics crosswords to the shared comparison; the
 * functions differ only in the crossword they name.
 */
#include "crossword_checks.h"

#include "crosswords.h"
#include "kinds/crossword.h"

namespace mechanics {

void KreuzVergleich1(shell::CourseProgram& program) {
    kinds::Crossword::compareIfOpen(program, mech1());
}

void KreuzVergleich2(shell::CourseProgram& program) {
    kinds::Crossword::compareIfOpen(program, mech2());
}

void KreuzVergleich3(shell::CourseProgram& program) {
    kinds::Crossword::compareIfOpen(program, mech3());
}

} // namespace mechanics
