#pragma once

#include "forms/types.h"
#include "matching_row.h"

#include <QString>
#include <vector>

namespace kinds {

// A notice of its own for a wrong word while one blank is due.
struct OwnNotice {
    int due;           // the blank due
    const char* label; // "Label4"
    const char* text;
    forms::FontSpec font;
};

// One fill-in page: a text picture with its blanks, the column of word tiles beside it.
struct FillInPageRow {
    int page;
    std::vector<forms::Rect> blanks;  // `Text1(0)` ..., filled in this order
    std::vector<MatchingWord> words;  // tiles `Label1(0)` ..., each with the blank it fills
    std::vector<OwnNotice> notices{}; // in place of `Label2` while their blank is due
    bool firstPage = false;           // shows the button explanation at first and hides it by timers
};

// The fill-in pages of a course: words clicked into the blanks of a text, strictly in reading
// order; the page's next and restart buttons become usable once every blank is filled. "<<" of
// the first page leads back to the start screen, which then stays (the start file says 50).
struct FillInPageSet {
    const char* windowPrefix; // window of page n: prefix followed by n
    const char* lastNext;     // what follows the last page
    int captionBlanks;        // between the title and "Seite n"
    forms::Rect textPicture;  // `Image1` of every page
    int tileLeft, tileWidth, tileHeight;
    forms::Rect notice;      // `Label2` and the pages' own notices, over the instruction
    forms::Rect instruction; // `Label3`
    forms::Rect explanation; // `Picture1`
    forms::Rect buttonHint;  // `Label8` of the first page
    std::vector<FillInPageRow> rows;

    QString windowName(int page) const;
    QString next(const FillInPageRow& row) const;
    bool isFirst(const FillInPageRow& row) const { return !rows.empty() && row.page == rows.front().page; }
};

} // namespace kinds
