#pragma once

#include "support/content_checks.h"

#include <QStringList>

// Checks of how the text pictures set their text, read from the pictures and the paragraphs of
// their sources (texts/<Window>.json); like the other content checks they need no picture tool.
namespace support::content {

constexpr double kLineStep = 17; // px from one line of body text to the next

// Faults of where the lines of a course's text pictures end. A paragraph of a source (one of its
// lines) is drawn as one line or wrapped into several; its lines are found among the picture's
// lines in their order, and
// - a line that ends in a one-letter word or symbol ("… der Widerstand. U") while its paragraph
//   goes on in the next line is a fault;
// - so is a paragraph whose last line ends in one while the line right below it (same left edge,
//   one line lower) goes on with its sentence, starting with a word in lower case: a break made by
//   hand in the source.
// - a line that ends in a number while its unit or noun begins the next ("nach 4" | "Minuten") is a
//   fault; a number with a full stop may end a sentence, and a verb may follow a number.
// A unit right after its number ("5 A") and the last symbol of a formula ("R = U / I") may end a
// line; a symbol with an index ("R₁", "U_ges") is no one-letter word. A paragraph not found among
// the lines is a fault too.
QStringList lineEndFaults(const Course& course);

// Faults of the letters of a course's text pictures: a lower-case Greek letter (the symbol of a
// quantity, ϑ, ρ, η, …) drawn as text in the page's face rather than as the outline of a letter
// (the face has no ϑ, and the upright one that stands in for it passes for a 9 at body size); any
// other character drawn as text that the page's face lacks (another face stands in, unmeasured);
// and an outline whose ink leaves the place that its line gives it (its recorded advance, the
// face's ascent and descent), so that what the checks measure is what is drawn.
QStringList greekLetterFaults(const Course& course);

} // namespace support::content

// The text checks of one course program, whose assets lie in assets/`folder`:
// `LP_TEXT_RULE_CHECKS(Nurbo, "resistance")`.
#define LP_TEXT_RULE_CHECKS(Program, folder)                                                                 \
    TEST(Program##Content, NoLineEndsInAOneLetterWordOrBeforeAUnit) {                                        \
        const support::content::Course course{.pictures = ":/assets/" folder,                                \
                                              .sourceFolder = LP_SOURCE_DIR "/assets/" folder};              \
        const QStringList faults = support::content::lineEndFaults(course);                                  \
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();                                    \
    }                                                                                                        \
    TEST(Program##Content, GreekLettersAreDrawnAsLetters) {                                                  \
        const support::content::Course course{.pictures = ":/assets/" folder,                                \
                                              .sourceFolder = LP_SOURCE_DIR "/assets/" folder};              \
        const QStringList faults = support::content::greekLetterFaults(course);                              \
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();                                    \
    }
