/*
 * Ties each of the two comparison functions to its crossword: both pass the running program on to
 * the shared crossword code, together with the same spec object that makeAmvic registers.
 */
#include "crossword_checks.h"

#include "crosswords.h"
#include "kinds/crossword.h"

namespace electricity {

void KreuzVergleich1(shell::CourseProgram& program) {
    kinds::Crossword::compareIfOpen(program, elek1());
}

void KreuzVergleich2(shell::CourseProgram& program) {
    kinds::Crossword::compareIfOpen(program, elek2());
}

} // namespace electricity
