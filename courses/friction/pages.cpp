#include "pages.h"

#include "blank_places.h"

namespace friction {

namespace {

using forms::Rect;
using kinds::MatchingWord;

constexpr int kTextLeft = 2280; // `Image1`, the text with its gaps
constexpr int kTextTop = 240;

// The tile of word i, top to bottom in the column left of the text.
MatchingWord tile(int i, const char* caption, int blank, int elseBlank = -1) {
    return MatchingWord{
        .tile = i, .caption = caption, .top = 300 + 480 * i, .blank = blank, .elseBlank = elseBlank};
}

// The blanks lie over the gaps of the text picture, whose places are given in its pixels.
std::vector<Rect> blanks(const std::array<Gap, 14>& gaps) {
    std::vector<Rect> out;
    for (const Gap& g : gaps)
        out.push_back({kTextLeft + 15 * g.x, kTextTop + 15 * g.y, 15 * g.width, 15 * g.height});
    return out;
}

kinds::FillInPageSet makePages() {
    kinds::FillInPageSet set{
        .windowPrefix = "Reib",
        .lastNext = "Reib3",
        .captionBlanks = 149,
        .textPicture = {kTextLeft, kTextTop, 9360, 5160},
        .tileLeft = 240,
        .tileWidth = 1815,
        .tileHeight = 360,
        .notice = {2280, 5520, 5040, 855},
        .instruction = {2280, 5520, 5040, 855},
        .explanation = {7440, 5520, 4200, 1800},
        .buttonHint = {7440, 6660, 4200, 540},
        .rows = {},
    };
    set.rows.push_back({
        .page = 1,
        .blanks = blanks(reib1Gaps()),
        .words = {tile(0, "Gleitreibung", 2), tile(1, "größten", 5), tile(2, "Stoffen", 9),
                  tile(3, "Größe", 8), tile(4, "Haftreibung", 1), tile(5, "unerwünscht", 11),
                  tile(6, "verkleinert", 13), tile(7, "hemmt", 0), tile(8, "Gewicht", 6),
                  tile(9, "vergrößert", 12), tile(10, "kleinsten", 4), tile(11, "erwünscht", 10),
                  tile(12, "Rollreibung", 3), tile(13, "Beschaffenheit", 7)},
        .firstPage = true,
    });
    set.rows.push_back({
        .page = 2,
        .blanks = blanks(reib2Gaps()),
        // The two equal pairs fill the first of their blanks that is still empty.
        .words = {tile(0, "geringer", 11), tile(1, "größer", 7, 9), tile(2, "größer", 7, 9),
                  tile(3, "Haftreibung", 0), tile(4, "verringert", 3), tile(5, "Gewicht", 10),
                  tile(6, "vergrößert", 6), tile(7, "Schmiermittel", 2, 12), tile(8, "Schmiermittel", 2, 12),
                  tile(9, "große", 4), tile(10, "Bremsen", 13), tile(11, "Gleitreibung", 1),
                  tile(12, "Gummi", 8), tile(13, "erwünscht", 5)},
        .notices = {{3,
                     "Label4",
                     "  Deine Antwort ist nicht falsch. Verwende     aber hier das Wort \"verringert\".",
                     {"Arial", 11.25, true}}},
    });
    return set;
}

} // namespace

const kinds::FillInPageSet& fillInPages() {
    static const kinds::FillInPageSet set = makePages();
    return set;
}

const kinds::CourseChrome& chrome() {
    static const kinds::CourseChrome c{};
    return c;
}

} // namespace friction
