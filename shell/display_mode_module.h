#pragma once

#include "forms/controls.h"
#include "forms/program.h"

#include <QString>

namespace shell {

// The display-mode module: what the display-resolution dialog asks of the display.
namespace Modul2 {

// "800 x 600": the mode text of a width and height.
QString modeText(int width, int height);

// The mode text of the screen in force.
QString AktModus(forms::Program& program);

// Appends the mode text of every mode the display offers, each width and height once, at the
// place where the display first reports it.
void ModiLesen(forms::Program& program, forms::ListBox& list);

// True when no entry of the list equals the text (case ignored).
bool ModusFehlt(const forms::ListBox& list, const QString& text);

// The index of the entry that equals the text (case ignored), -1 when there is none.
int ModusIndex(const forms::ListBox& list, const QString& text);

// Switches the display to width x height, rounded to whole pixels; false when it refused.
bool ModusSetzen(forms::Program& program, double width, double height);

} // namespace Modul2

// The numeric value at the start of a text: leading blanks skipped, read up to the first
// character that cannot continue the number; 0 when there is none.
double leadingNumber(const QString& text);

} // namespace shell
