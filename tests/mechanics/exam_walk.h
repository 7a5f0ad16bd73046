// Walking Durel's final test as a learner: the task texts as the pages show them and the
// protocol writes them, and the steps that lead through both test parts.
#pragma once

#include "durel_harness.h"
#include "support/file_lines.h"
#include "support/two_part_walk.h"

#include "forms/file_channels.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace mech_exam {

using support::fileLines;

using support::Harness;

// QLatin1Char keeps this to plain spaces, which count one by one when texts are compared exactly.
inline QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The fifth text is put together while the program starts: the literals before the first plus join
// up first, then blanks(3) turns the sum into a QString. The three spaces after "beschleuni-"
// belong to the text.
inline const QString kText[10] = {
    "Welche Masse hat eine Stahlkugel (Dichte: 7,8 g/cm³), die ein Volumen von 215 mm³ besitzt?",
    "Mit welcher Kraft muss eine Rakete (Masse: 48,5 t) beschleunigt werden, wenn ihre Beschleunigung "
    "22m/s² betragen soll?",
    "Mit welcher Geschwindigkeit (in km/h) schlägt ein Stein auf, wenn er in einen 15 m tiefen Brunnen "
    "fällt? Runde auf 1 Stelle nach dem Komma.",
    "Welche kinetische Energie besitzt der Stein von Aufg. 3 beim Aufprall auf das Wasser, wenn er eine "
    "Masse von 1,250 kg besitzt? Runde auf ganze Joule.",
    "Welche Leistung ist mindestens notwendig, um einen PKW (Masse 1,2 t) in 6 s auf 100 km/h zu "
    "beschleuni-" +
        blanks(3) + "gen? Runde auf ganze kW.",
    "Ein Fahrzeug wird mittels einer Rakete auf den Mond gebracht. Wie ist die Masse des Fahrzeuges auf dem "
    "Mond im Vergleich zur Erde?",
    "Wie ist das Gewicht des Fahrzeuges von Aufg. 6 auf dem Mond im Vergleich zur Erde?",
    "Ein PKW wird so stark gebremst, dass alle Räder rutschen. Welche Reibungsart tritt dabei auf?",
    "Um welche Bewegungsart handelt es sich im abgebildeten Diagramm?",
    "Mit einem Flaschenzug spare ich ....",
};

// Answers to kText[0] to kText[4]. The first is 7,8 mg/mm³ × 215 mm³ = 1677 mg. The third takes g
// = 9,81 m/s²: √(2 × 9,81 × 15) ≈ 17,155 m/s, or 61,8 km/h, and the fourth reuses that speed
// unrounded. These strings must stay above kWalk, which is built from them.
inline const QString kRightAnswers[5] = {"1677 mg", "1067 kN", "61,8 km/h", "184 J", "77 kW"};
inline constexpr int kRightOptions[5] = {21, 24, 30, 33, 39};
// The grade tests call openTest, passPartOne and finishPartTwo on it in this order; after openTest
// alone, Mech34A is not loaded.
inline const support::TwoPartWalk kWalk{"Mech34", "Mech34A", 8, kRightAnswers, kRightOptions};

} // namespace mech_exam
