#pragma once

#include <QString>

namespace kinds {

// What the learner types, as the typed test reads it: `LeerEntf` removes every blank, `LeerVorn`
// then puts one blank in front (" 5,13mA"); the task's accepted answers are in this form.
QString withoutBlanks(const QString& typed);
QString withLeadingBlank(const QString& text);
QString normalisedAnswer(const QString& typed);

// The crossword cell's letter for a typed character (Windows-1252 code): its capital, so that
// "ä" becomes "Ä"; a code without a capital stays as it is.
int capitalLetter(int keyAscii);

} // namespace kinds
