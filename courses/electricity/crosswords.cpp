/*
 * Holds the two crosswords on electrical quantities and units as constant data, each built on the
 * first call of its function and shared from then on. A row gives its vertical position, the
 * column of its first letter, the word and the clue. The words are shifted so that their letters
 * in solutionColumn, read downwards, form the answer to downClue. A word or its start column can
 * therefore not be changed alone without spoiling that answer.
 */
#include "crosswords.h"

namespace electricity {

// The letters in column 12 read WIDERSTAND from top to bottom. WATTSEKUNDE starts in column 3, so
// its letter at position 12 - 3 = 9, counted from 0, is the D; AMPERE starts in column 9 and gives
// its letter at position 3, the E.
const kinds::CrosswordSpec& elek1() {
    static const kinds::CrosswordSpec def{
        .form = "Elek1",
        .caption = "Größen und Einheiten der Elektrizitätslehre 1",
        .x0 = 3960,
        .solutionColumn = 12,
        .rows =
            {
                {2160, 12, "W", "Formelzeichen für die elektrische Arbeit", "Label1", -1, 2160},
                {2445, 12, "I", "Formelzeichen für die Stromstärke", "Label2", 0, 2460},
                {2730, 3, "WATTSEKUNDE", "Einheit für die elektrische Arbeit", "Label3", -1, 2745},
                {3015, 9, "AMPERE", "Einheit für die Stromstärke", "Label4", -1, 3045},
                {3300, 12, "R", "Formelzeichen für den Widerstand", "Label5", -1, 3330},
                {3585, 9, "LEISTUNG", "Physikalische Größe, deren Einheit Watt ist", "Label6", -1, 3630},
                {3870, 9, "VOLT", "Einheit für die Spannung", "Label7", -1, 3915},
                {4155, 11, "WATT", "Einheit für die Leistung", "Label8", 0, 4200},
                {4440, 8, "SPANNUNG", "Physikalische Größe, deren Einheit Volt ist", "Label9", 0, 4485},
                {4725, 0, "KILOWATTSTUNDE", "Einheit für die elektrische Arbeit", "Label10", -1, 4770},
            },
        .downClue = "Physikalische Größe der Elektrizitätslehre",
        .darkCells = {6, 20, 38, 39, 48},
    };
    return def;
}

// Here column 6 reads KILOWATTSTUNDE over the 14 rows: WATTSEKUNDE from column 0 gives the K at
// position 6, VOLT from column 4 the L at position 2. Rows lie 285 apart, except for LEISTUNG,
// which follows the row above after 270.
const kinds::CrosswordSpec& elek2() {
    static const kinds::CrosswordSpec def{
        .form = "Elek2",
        .caption = "Größen und Einheiten der Elektrizitätslehre 2",
        .x0 = 4560,
        .solutionColumn = 6,
        .rows =
            {
                {2160, 0, "WATTSEKUNDE", "Einheit für die elektrische Arbeit", "Label1", -1, 2160},
                {2445, 6, "I", "Formelzeichen für die Stromstärke", "Label2", -1, 2460},
                {2730, 4, "VOLT", "Einheit für die Spannung", "Label3", -1, 2745},
                {3015, 6, "OHM", "Einheit für den elektrischen Widerstand", "Label4", -1, 3045},
                {3300, 6, "W", "Formelzeichen für die elektrische Arbeit", "Label5", -1, 3330},
                {3585, 6, "AMPERE", "Einheit für die Stromstärke", "Label6", -1, 3630},
                {3870, 5, "STROMSTÄRKE", "Physikalische Größe (Formelzeichen: I)", "Label7", -1, 3915},
                {4155, 1, "ARBEIT", "Physikalische Größe (Formelzeichen: W)", "Label8", -1, 4200},
                {4440, 6, "SPANNUNG", "Physikalische Größe (Formelzeichen: U)", "Label9", -1, 4485},
                {4725, 4, "WATT", "Einheit für die elektrische Leistung", "Label10", -1, 4770},
                {5010, 6, "U", "Formelzeichen für die Spannung ", "Label11", -1, 5055},
                {5280, 0, "LEISTUNG", "Physikalische Größe (Formelzeichen: P)", "Label12", -1, 5340},
                {5565, 4, "WIDERSTAND", "Physikalische Größe (Formelzeichen: R)", "Label13", -1, 5625},
                {5850, 2, "JOULE", "Einheit für die elektrische Arbeit", "Label14", -1, 5910},
            },
        .downClue = "Einheit für die elektrische Arbeit",
        .darkCells = {0, 30, 45},
    };
    return def;
}

} // namespace electricity
