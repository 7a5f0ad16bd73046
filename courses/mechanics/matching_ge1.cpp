/*
 * Describes a matching exercise in which word tiles belong to blanks in a pictured table of
 * quantities, symbols and units. Small helpers turn a row's top into the rectangle of a blank in
 * one column, and a slot number into the top of a tile. The tiles refer to the blanks by their
 * position in the list, so the order of that list ties the two together. ge1() builds the
 * description once and returns the same object from then on.
 */
#include "matching_ge1.h"

namespace mechanics {

namespace {
// Columns of the table in the picture: name, symbol, unit and a second unit.
constexpr int kBlankHeight = 255;

constexpr forms::Rect name(int top) {
    return {2790, top, 1725, kBlankHeight};
}
constexpr forms::Rect symbol(int top) {
    return {4590, top, 915, kBlankHeight};
}
// Takes a height because one blank spans several lines: unit(4860, 885) reaches down to 5745, past
// the symbol and second unit at 5160 beside it.
constexpr forms::Rect unit(int top, int height = kBlankHeight) {
    return {5565, top, 2235, height};
}
constexpr forms::Rect secondUnit(int top) {
    return {7890, top, 2355, kBlankHeight};
}

// Tiles stand in a column left of the picture, slot by slot, and in two columns below it.
constexpr int columnTop(int slot) {
    // Slots are 360 apart and tiles 285 high, which leaves 75 between them. The last slot, 21,
    // starts at 7800 and ends at 8085, within the window height of 8640.
    return 240 + 360 * slot;
}
constexpr int belowTop(int slot) {
    // Slot 0 starts at 6720, just under the picture, which ends at 285 + 6420 = 6705.
    return 6720 + 360 * slot;
}
// With the tile width of 2415 a tile ends at 2655, just before the picture at 2670.
constexpr int kColumnLeft = 240;
constexpr int kBelowLeft1 = 2760;
// Tiles here end at 7695, short of the notice at 7800; those of the first column end at 5175.
constexpr int kBelowLeft2 = 5280;
} // namespace

const kinds::MatchingSpec& ge1() {
    // A tile's last number of the four is the index of its blank, counted from 0: "Zeit" has 4,
    // the fifth blank, name(2025). Inserting or moving a blank shifts these indexes and the one in
    // `groups`. There are 27 blanks for 29 tiles, because blank 21 takes tiles 24, 25 and 28 and
    // each other blank takes one. The tiles below the picture give their own left edge, the others
    // use tileLeft. Notice and instruction have the same rectangle, so only one of them can be
    // readable at a time.
    static const kinds::MatchingSpec def{
        .form = "GE1",
        .caption = "Größen und Einheiten der Mechanik",
        .backColor = 0x00C0FFC0,
        .clientWidth = 11880,
        .clientHeight = 8640,
        .textPicture = {2670, 285, 8955, 6420},
        .blanks = {symbol(1370), unit(1370),   name(1690),   unit(1690),      name(2025),       symbol(2025),
                   symbol(2350), unit(2350),   name(2760),   symbol(2760),    name(3210),       unit(3210),
                   name(3540),   unit(3540),   name(3870),   unit(3870),      symbol(4200),     unit(4200),
                   name(4530),   symbol(4530), symbol(5160), unit(4860, 885), secondUnit(5160), name(5880),
                   symbol(5880), name(6330),   unit(6330)},
        .tileLeft = kColumnLeft,
        .tileWidth = 2415,
        .tileHeight = 285,
        .words =
            {
                {0, "Energie", columnTop(0), 23},
                {1, "Zeit", columnTop(1), 4},
                {2, "Kraft", columnTop(2), 2},
                {3, "Leistung", columnTop(3), 25},
                {4, "Geschwindigkeit", columnTop(4), 8},
                // Tiles 5, 6 and 7 stand the other way round.
                {5, "Fläche", columnTop(7), 14},
                {6, "Druck", columnTop(6), 18},
                {7, "Beschleunigung", columnTop(5), 10},
                {8, "Dichte", columnTop(8), 12},
                {9, "V", columnTop(9), 16},
                {10, "v", columnTop(10), 9},
                {11, "W", columnTop(11), 20},
                {12, "E", columnTop(12), 24},
                {13, "s", columnTop(13), 6},
                {14, "p", columnTop(14), 19},
                {15, "t", columnTop(15), 5},
                {16, "m", columnTop(16), 0},
                {17, "1 m³", columnTop(17), 17},
                {18, "1 m²", columnTop(18), 15},
                {19, "1 kg (Kilogramm)", columnTop(19), 1},
                {20, "1 m (Meter)", columnTop(20), 7},
                {21, "1 N (Newton)", columnTop(21), 3},
                {22, "1 m/s²", belowTop(0), 11, nullptr, kBelowLeft1},
                {23, "1 g/cm³", belowTop(1), 13, nullptr, kBelowLeft1},
                {24, "1 J (Joule)", belowTop(2), 21, nullptr, kBelowLeft1},
                {25, "1 Ws (Wattsekunde)", belowTop(3), 21, nullptr, kBelowLeft1},
                {26, "1 kWh (Kilowattstunde)", belowTop(0), 22, nullptr, kBelowLeft2},
                {27, "1 W (Watt)", belowTop(1), 26, nullptr, kBelowLeft2},
                {28, "1 Nm (Newtonmeter)", belowTop(2), 21, nullptr, kBelowLeft2},
            },
        .font = {"Arial", 11.25},
        .notice = "Die Zuordnung ist leider falsch.",
        .noticeRect = {7800, 6840, 3735, 735},
        .instruction =
            "  Klicke links oder unten auf die Lösung,       die zu dem Feld gehört, in dem der       "
            "     Cursor blinkt.",
        .instructionRect = {7800, 6840, 3735, 735},
        .restartButton = {9960, 7680, 735, 375},
        .closeButton = {10800, 7680, 735, 375},
        .instructionFont = {"Arial", 9.75},
        .centredNotice = true,
        .fixedDialog = true,
        // The work row's unit blank takes its three units at once: Joule, Newtonmeter, Wattsekunde.
        .groups = {{21, {24, 28, 25}}},
        .keysThroughBlanks = true,
    };
    return def;
}

} // namespace mechanics
