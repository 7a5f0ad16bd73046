#include "crossword_checks.h"

#include "crosswords.h"

namespace electricity {

namespace {
void compareOpen(shell::CourseProgram& program, const kinds::CrosswordSpec& def) {
    forms::Form* window = program.existingForm(def.form);
    if (!window || !window->loaded()) return;
    kinds::Crossword::compare(*window, def, program.vars.FeldNr);
}
} // namespace

void KreuzVergleich1(shell::CourseProgram& program) {
    compareOpen(program, elek1());
}

void KreuzVergleich2(shell::CourseProgram& program) {
    compareOpen(program, elek2());
}

} // namespace electricity
