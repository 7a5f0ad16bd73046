/*
 * Describes an exercise in which words from a column of tiles are matched to blanks in a table of
 * quantities, symbols and units. Three small helpers turn a row's top into the rectangle of a
 * blank in one of the table's columns, and ge1 lists these blanks and the words that belong in
 * them. Word and blank are tied by position in the blanks list, so its order matters. The spec is
 * built once and shared by reference.
 */
#include "matching_ge1.h"
#include "forms/palette.h"

namespace electricity {

namespace {
// Columns of the table in the text picture.
constexpr int kNameLeft = 3510, kNameWidth = 1335;
// The columns do not overlap: names end at 3510 + 1335 = 4845, symbols run from 4920 to 5850, and
// units start at 5910. All of them lie over the text picture, so moving the picture means moving
// these edges as well.
constexpr int kSymbolLeft = 4920, kSymbolWidth = 930;
constexpr int kUnitLeft = 5910, kUnitWidth = 1635;
constexpr int kBlankHeight = 270;

// Only the top varies within a column; the two functions below do the same for symbols and units,
// so blanks with the same top form one row of the table.
constexpr forms::Rect name(int top) {
    return {kNameLeft, top, kNameWidth, kBlankHeight};
}
constexpr forms::Rect symbol(int top) {
    return {kSymbolLeft, top, kSymbolWidth, kBlankHeight};
}
constexpr forms::Rect unit(int top) {
    return {kUnitLeft, top, kUnitWidth, kBlankHeight};
}
} // namespace

// The last number of a word, before an optional font, is its blank's position in the list, counted
// from 0. "Stromstärke" has 2, which is name(1875), and "1 A (Ampere)" has 3, the unit in the same
// row. The 14 words use each position from 0 to 13 exactly once, so inserting or moving a blank
// means renumbering the words. The tiles stand 360 apart and are 270 high, which leaves a gap of
// 90.
const kinds::MatchingSpec& ge1() {
    static const kinds::MatchingSpec def{
        .form = "GE1",
        .caption = "Größen und Einheiten der Elektrizitätslehre",
        .backColor = palette::kLightGreen,
        .clientWidth = 11880,
        .clientHeight = 8595,
        .textPicture = {3330, 330, 8175, 4200},
        .blanks = {symbol(1560), unit(1560), name(1875), unit(1875), name(2190), symbol(2190), name(2520),
                   unit(2520), name(2940), symbol(2940), symbol(3585), unit(3585), symbol(4080), unit(4080)},
        .tileLeft = 360,
        .tileWidth = 2415,
        .tileHeight = 270,
        .words =
            {
                {0, "Arbeit", 1080, 8},
                {1, "Leistung", 1440, 6},
                {2, "Stromstärke", 1800, 2},
                {3, "Widerstand", 2160, 4},
                {4, "R", 2520, 5},
                {5, "U", 2880, 0},
                {6, "W", 3240, 9},
                {13, "C", 3600, 10},
                {12, "Q", 3960, 12, "Times New Roman"},
                {7, "1 A (Ampere)", 4320, 3},
                {8, "1 V (Volt)", 4680, 1},
                {9, "1 W (Watt)", 5040, 7},
                {10, "1 C (Coulomb)", 5400, 13},
                {11, "1 F (Farad)", 5760, 11},
            },
        .font = {"Arial", 11.25},
        .notice = "  Die Zuordnung ist leider                        falsch!",
        .noticeRect = {7680, 5520, 3855, 855},
        .instruction = "  Klicke links auf die Lösung, die zu      dem Feld gehört, in  dem der              "
                       "Cursor blinkt.",
        .instructionRect = {7680, 6480, 3855, 855},
        .restartButton = {9960, 7560, 735, 375},
        .closeButton = {10800, 7560, 735, 375},
    };
    return def;
}

} // namespace electricity
