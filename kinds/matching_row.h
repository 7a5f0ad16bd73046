#pragma once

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
};

} // namespace kinds
