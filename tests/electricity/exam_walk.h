// Walking the electricity program's final test as a learner: the task texts as the pages show
// them and the protocol writes them, and the steps that lead through both test parts.
#pragma once

#include "amvic_harness.h"
#include "support/file_lines.h"
#include "support/two_part_walk.h"

#include "forms/file_channels.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace exam_walk {

using support::fileLines;

using support::Harness;

inline QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The task texts as the pages show them and the protocol writes them.
inline const QString kText[10] = {
    "Ein Gerät (45 W, 62 V) wird unter Verwendung eines Vorwiderstandes an 230 V angeschlossen. Berechne den "
    "Widerstandswert des Vorwiderstandes. Runde auf ganze Ohm. (Schreibe Ohm als Wort.)",
    "Für welche Leistung muss der Vorwiderstand aus Aufgabe 1 mindestens ausgelegt sein?" + blanks(24) +
        "Runde auf ganze Watt.",
    "Bei 230 V werden ein Staubsauger mit 800 W und eine Kaffeemaschine mit 380 W betrieben. Berechne die "
    "Gesamtstromstärke." +
        blanks(46) + "Runde auf ganze Milliampere.",
    "Berechne den Widerstand eines 300 m langen Kupfer-   drahtes (0,0172 Ohm*mm²/m), der eine "
    "Querschnitts-   fläche von 1,5 mm² besitzt. ",
    "In einer Schaltung sollen zwei parallel geschaltete     Widerstände (40 kOhm und 160 kOhm) durch einen "
    "einzigen ersetzt werden. Berechne dessen Wider-  stand.",
    "Wie müsste in einem Gleichstromkreis die Spannung geändert werden, damit die Stromstärke konstant "
    "bleibt "
    "wenn der Widerstand auf die Hälfte verringert wird?",
    "Ein Draht 2 ist doppelt so lang wie ein Draht 1, besteht aus gleichem Material und besitzt die halbe "
    "Querschnittsfläche. Wie ist der Widerstand von Draht 2 im Vergleich zu dem von Draht 1?",
    "Von welchem Widerstand wurde das Diagramm aufgenommen?",
    "Wenn an einen Transformator 230 V gelegt werden, erhält man 6 V Sekundär-   spannung. Welche "
    "Sekundärspannung ergibt sich, wenn man die Windungszahl der Primärspule verdoppelt?",
    "In reines Silizium werden Atome mit weniger Außenelektronen eingebaut.    Ist das die Ursache für ... ",
};

inline const QString kRightAnswers[5] = {"231 Ohm", "122 W", "5130 mA", "3,44 Ohm", "32 kOhm"};
inline constexpr int kRightOptions[5] = {20, 27, 31, 32, 37};
inline const support::TwoPartWalk kWalk{"Dalo_34", "Dalo_34A", 5, kRightAnswers, kRightOptions};

} // namespace exam_walk
