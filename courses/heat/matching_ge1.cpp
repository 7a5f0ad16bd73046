/*
 * Describes the heat course's matching exercise as data: a table picture with blanks over it, and
 * a column of word tiles at the left. Tiles name their blanks by position in the blank list, so
 * inserting or moving a blank means renumbering the words, lastBlank and leftAlignedBlanks.
 * Fourteen tiles serve fifteen blanks, because one long caption is spread over two of them.
 */
#include "matching_ge1.h"

#include <string>

namespace heat {

namespace {

// Low enough for table rows 270 apart, as between 2970 and 3240. The exception is the pair 6 and
// 14 within one table cell: blank 6 ends at 2445 + 255 = 2700, below the top of blank 14 at 2670.
constexpr int kBlankHeight = 255;

// Widths of the blanks in the table's three columns.
constexpr int kName = 2445;
// Fits before the unit column at 6480: even blank 0, which starts furthest right at 5520, ends at
// 6435.
constexpr int kSymbol = 915;
constexpr int kUnit = 1995;

} // namespace

const kinds::MatchingSpec& ge1() {
    // Static and declared before def, because def is initialised from its c_str() pointer; a
    // temporary string would be gone after the initialisation.
    static const std::string caption =
        "Größen und Einheiten der Wärmelehre" + std::string(95, ' ') + "Übungsseite";
    // In the short word rows the numbers are the tile, its top and its blank. Tile 3 fills blank 6
    // with the first part of its caption and blank 14 with the second, which is why lastBlank is
    // 13 and not 14. It is 540 high and ends at 2560 + 540 = 3100, before tile 4 at 3260. The
    // left-aligned blanks 2, 8, 10 and 14 are those whose words begin with a space.
    static const kinds::MatchingSpec def{
        .form = "GE1",
        .caption = caption.c_str(),
        .backColor = palette::kLightGreen,
        .clientWidth = 11880,
        .clientHeight = 7995,
        .textPicture = {2850, 450, 8865, 3495},
        .blanks =
            {
                {5520, 1570, kSymbol, kBlankHeight}, // 0 "Q"
                {6480, 1570, kUnit, kBlankHeight},   // 1 "1 J (Joule)"
                {3000, 1850, kName, kBlankHeight},   // 2 " Temperatur"
                {6480, 1850, kUnit, kBlankHeight},   // 3 "1 °C (Grad Celsius)"
                {5490, 2130, kSymbol, kBlankHeight}, // 4 "T"
                {6480, 2130, kUnit, kBlankHeight},   // 5 "1 K (Kelvin)"
                {3000, 2445, kName, kBlankHeight},   // 6 "Temperaturunterschied"
                {6480, 2550, kUnit, kBlankHeight},   // 7 "1 K (Kelvin)"
                {3000, 2970, kName, kBlankHeight},   // 8 " Zeit"
                {5490, 2970, kSymbol, kBlankHeight}, // 9 "t"
                {3000, 3240, kName, kBlankHeight},   // 10 " Masse"
                {5490, 3240, kSymbol, kBlankHeight}, // 11 "m"
                {5490, 3540, kSymbol, kBlankHeight}, // 12 "l"
                {6480, 3540, kUnit, kBlankHeight},   // 13 "1 m (Meter)"
                {3000, 2670, kName, kBlankHeight},   // 14 " (Temperaturdifferenz)", with blank 6
            },
        .tileLeft = 360,
        .tileWidth = 2415,
        .tileHeight = 300,
        .words =
            {
                {0, " Masse", 1080, 10},
                {1, " Zeit", 1560, 8},
                {2, " Temperatur", 2060, 2},
                {.tile = 3,
                 .caption = "Temperaturunterschied (Temperaturdifferenz)",
                 .top = 2560,
                 .blank = 6,
                 .height = 540,
                 .text = "Temperaturunterschied",
                 .alsoBlank = 14,
                 .alsoText = " (Temperaturdifferenz)"},
                {4, "t", 3260, 9},
                {5, "T", 3720, 4},
                {6, "l", 4180, 12},
                {7, "Q", 4640, 0},
                {8, "m", 5100, 11},
                // Either Kelvin tile serves for either Kelvin blank.
                {.tile = 9, .caption = "1 K (Kelvin)", .top = 5560, .blank = 5, .elseBlank = 7},
                {.tile = 10, .caption = "1 K (Kelvin)", .top = 6020, .blank = 5, .elseBlank = 7},
                {11, "1 J (Joule)", 6480, 1},
                {12, "1 m (Meter)", 6940, 13},
                {13, "1 °C (Grad Celsius)", 7400, 3},
            },
        .font = {"Arial", 11.25},
        .notice = "Die Zuordnung ist leider falsch.",
        .noticeRect = {7800, 6000, 3735, 735},
        .instruction =
            "  Klicke links auf die Lösung, die zu dem      Feld gehört, in dem der Cursor blinkt.",
        .instructionRect = {7800, 6840, 3735, 495},
        .restartButton = {9960, 7440, 735, 375},
        .closeButton = {10800, 7440, 735, 375},
        .instructionFont = {"Arial", 9.75},
        .centredNotice = true,
        // The mend of the exercise: a placed word stays placed, and keys leave nothing behind.
        .keysThroughBlanks = true,
        .lastBlank = 13,
        .leftAlignedBlanks = {2, 8, 10, 14},
        .tileTextColor = palette::kRed,
        .noticeColor = palette::kPaleCyan,
        .maximized = true,
        .frame = {120, 120, 11750, 8075},
    };
    return def;
}

} // namespace heat
