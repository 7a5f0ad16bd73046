#pragma once

#include "forms/form.h"
#include "shell/course_program.h"

#include <vector>

namespace kinds {

// A word tile and the one blank it belongs to.
struct MatchingWord {
    int tile;                   // index of the tile `Label1(tile)`
    const char* caption;        // the word
    int top;                    // its place in the column of tiles
    int blank;                  // the blank it fills
    const char* font = nullptr; // face where it is not the tiles' face
};

struct MatchingSpec {
    const char* form;    // "GE1"
    const char* caption; // window caption
    std::uint32_t backColor;
    int clientWidth;
    int clientHeight;
    forms::Rect textPicture;         // `Image1`, the text with its gaps
    std::vector<forms::Rect> blanks; // `Text1(0)` ..., filled in this order
    int tileLeft, tileWidth, tileHeight;
    std::vector<MatchingWord> words; // one per blank
    forms::FontSpec font;            // of blanks and tiles
    const char* notice;              // `Label2`, shown for a word that is not due
    forms::Rect noticeRect;
    const char* instruction; // `Label3`
    forms::Rect instructionRect;
    forms::Rect restartButton; // `Command1`
    forms::Rect closeButton;   // `Command4`
};

// The matching exercise: the blanks over the text picture are filled strictly in order by
// clicking the word that belongs to the blank whose turn it is.
class Matching : public forms::Form {
  public:
    Matching(shell::CourseProgram& program, const MatchingSpec& def);

    int Ziel = 0;   // the blank of the word clicked last
    int Luecke = 0; // the blank whose turn it is; the number of blanks once all are filled

  protected:
    void design() override;
    void Form_Load() override;

  private:
    forms::TextBox& blank(int k) { return ctl<forms::TextBox>("Text1", k); }
    void wordClick(int tile);
    void blankClick(int k);

    shell::CourseProgram& p_;
    const MatchingSpec& spec_;
};

} // namespace kinds
