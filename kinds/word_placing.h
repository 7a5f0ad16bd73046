#pragma once

#include "forms/form.h"
#include "matching_row.h"

#include <vector>

namespace kinds {

// The notice that a word shows where it is not the one due; `Label2` unless a row names another
// label for the blank that is due.
struct WrongWordNotice {
    int due;           // the blank due
    const char* label; // the label shown
};

// What the blanks and tiles of a page follow: which blank each word fills, which notice a wrong
// word shows and what the last word placed makes usable.
struct PlacingRules {
    const std::vector<MatchingWord>* words;
    const std::vector<MatchingGroup>* groups;
    int blanks;
    int lastBlank;                        // the blank filled last
    std::vector<WrongWordNotice> notices; // exceptions to `Label2`
    std::vector<const char*> enableAtEnd; // buttons enabled, with the light grey face
    const char* focusAtEnd;               // the button that takes the focus then
    bool readOnlyBlanks = false;          // no key ever changes a blank, placed or not
};

// The blank a word fills: its own while that one is not placed yet, else the one after it.
int targetBlank(const MatchingWord& word, const std::vector<bool>& placed);
// The label a wrong word shows while blank `due` is due.
const char* noticeFor(const PlacingRules& rules, int due);
// Where a click into blank k puts the cursor: after the last placed blank from k on when k is
// placed, else into the lowest empty blank below k; -1: the cursor stays in blank k.
int cursorAfterBlankClick(int k, const std::vector<bool>& placed, int lastBlank);

// Moves clicked words into the blanks of a window (`Text1` array, tiles `Label1`, notices,
// instruction `Label3`), strictly in order. The window keeps `Ziel` and `Luecke`.
class WordPlacing {
  public:
    WordPlacing(forms::Form& form, PlacingRules rules, int& ziel, int& luecke);

    // Every blank empty again, the first one due.
    void reset();
    void wordClick(int tile);
    void blankClick(int k);
    void hideNotices();
    bool placed(int k) const { return placed_[std::size_t(k)]; }
    // The group of words that blank k takes together; nullptr for a blank of one word.
    const MatchingGroup* group(int k) const;

  private:
    forms::TextBox& blank(int k) { return form_.ctl<forms::TextBox>("Text1", k); }
    void place(int k, const QString& text);

    forms::Form& form_;
    PlacingRules rules_;
    int& ziel_;
    int& luecke_;
    std::vector<bool> placed_;
};

} // namespace kinds
