#pragma once

#include "forms/palette.h"
#include "forms/types.h"
#include <cstdint>
#include <vector>

namespace kinds {

// A word tile and the one blank it belongs to.
struct MatchingWord {
    int tile;                   // index of the tile `Label1(tile)`
    const char* caption;        // the word
    int top;                    // its place in the column of tiles
    int blank;                  // the blank it fills
    const char* font = nullptr; // face where it is not the tiles' face
    int left = -1;              // its own left edge where it stands outside the column of tiles
    int elseBlank = -1;         // the blank it fills once `blank` holds a word already
    int height = 0;             // its own height where it differs from the tiles' height
    const char* text = nullptr; // what it puts into its blank where that is not its caption
    int alsoBlank = -1;         // a second blank it fills at the same time, with `alsoText`
    const char* alsoText = nullptr;
};

// A blank that takes several words at once, one per line, whichever of them is clicked.
struct MatchingGroup {
    int blank;
    std::vector<int> tiles; // in the order of the lines
};

struct MatchingSpec {
    const char* form;    // window name
    const char* caption; // window caption
    std::uint32_t backColor;
    int clientWidth;
    int clientHeight;
    forms::Rect textPicture;         // `Image1`, the text with its gaps
    std::vector<forms::Rect> blanks; // `Text1(0)` ..., filled in this order
    int tileLeft, tileWidth, tileHeight;
    std::vector<MatchingWord> words; // one per blank, several for a group's blank
    forms::FontSpec font;            // of blanks and tiles
    const char* notice;              // `Label2`, shown for a word that is not due
    forms::Rect noticeRect;
    const char* instruction; // `Label3`
    forms::Rect instructionRect;
    forms::Rect restartButton; // `Command1`
    forms::Rect closeButton;   // `Command4`
    forms::FontSpec instructionFont{"Arial", 12};
    bool centredNotice = false; // the notice's text centred in its box
    bool fixedDialog = false;   // a fixed dialog border in place of a sizable one
    std::vector<MatchingGroup> groups{};
    // Every blank is a tab stop, in the blanks' order after the close button; a key released in
    // a blank empties it unless it holds its placed word, so only tiles fill blanks.
    bool keysThroughBlanks = false;
    int lastBlank = -1;                   // the blank filled last where it is not the one of highest index
    std::vector<int> leftAlignedBlanks{}; // blanks whose word stands at the left, not centred
    std::uint32_t tileTextColor = forms::kWindowText;
    std::uint32_t noticeColor = palette::kLightCyan;
    bool maximized = false;
    forms::Rect frame{120, 120, 11655, 8025}; // `Shape1`, the red border
};

} // namespace kinds
