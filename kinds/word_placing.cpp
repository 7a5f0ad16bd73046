/*
 * Fills a window's numbered blanks in ascending order from clicked word tiles. `wordClick` works
 * out the clicked word's blank, compares it with the one due, and either shows a notice or places
 * the word and moves on. The flags in `placed_` steer both that choice of blank and where
 * `blankClick` sends the cursor. The constructor leaves the due blank as the window set it;
 * `reset` puts it at 0.
 */
#include "word_placing.h"

#include "forms/palette.h"

#include <QStringList>

using namespace forms;

namespace kinds {

// With `blank` 2 and `elseBlank` 4 a word aims at 2 while that is empty and at 4 once another tile
// has filled 2.
int targetBlank(const MatchingWord& word, const std::vector<bool>& placed) {
    if (word.elseBlank >= 0 && placed[std::size_t(word.blank)]) return word.elseBlank;
    return word.blank;
}

const char* noticeFor(const PlacingRules& rules, int due) {
    for (const WrongWordNotice& n : rules.notices)
        if (n.due == due) return n.label;
    return "Label2";
}

// Both loops run on to the end, so the last hit counts. With 0 to 2 placed and `lastBlank` 5, a
// click into 4 gives 2, and a click into 1 gives 3.
int cursorAfterBlankClick(int k, const std::vector<bool>& placed, int lastBlank) {
    int to = -1;
    if (!placed[std::size_t(k)]) {
        for (int j = k - 1; j >= 0; --j)
            if (!placed[std::size_t(j)]) to = j;
    } else if (k < lastBlank) {
        for (int j = k; j < lastBlank; ++j)
            if (placed[std::size_t(j)]) to = j + 1;
    }
    return to;
}

// `placed_` takes its size from `rules_`, since the parameter has been moved from by then;
// `rules_` must stay declared before it.
WordPlacing::WordPlacing(Form& form, PlacingRules rules, int& ziel, int& luecke)
    : form_(form), rules_(std::move(rules)), ziel_(ziel), luecke_(luecke),
      placed_(std::size_t(rules_.blanks), false) {}

void WordPlacing::reset() {
    luecke_ = 0;
    placed_.assign(std::size_t(rules_.blanks), false);
    if (rules_.readOnlyBlanks)
        for (int k = 0; k < rules_.blanks; ++k)
            blank(k).setLocked(true);
}

void WordPlacing::hideNotices() {
    form_.ctl<Label>("Label2").setVisible(false);
    for (const WrongWordNotice& n : rules_.notices)
        form_.ctl<Label>(n.label).setVisible(false);
}

const MatchingGroup* WordPlacing::group(int k) const {
    if (!rules_.groups) return nullptr;
    for (const MatchingGroup& g : *rules_.groups)
        if (g.blank == k) return &g;
    return nullptr;
}

void WordPlacing::place(int k, const QString& text) {
    blank(k).setText(text);
    // A placed word stays: no key can empty its blank again while its tile is gone.
    blank(k).setLocked(true);
    placed_[std::size_t(k)] = true;
}

void WordPlacing::wordClick(int tile) {
    hideNotices();
    const MatchingWord* word = nullptr;
    for (const MatchingWord& w : *rules_.words)
        if (w.tile == tile) word = &w;
    if (!word) return;
    ziel_ = targetBlank(*word, placed_);
    if (ziel_ == 0) blank(0).setTabStop(false);
    // The notice goes by the blank due, not by the word's own: with 3 due, a word for 5 shows the
    // notice of 3 and its tile stays.
    if (luecke_ != ziel_) {
        form_.ctl<Label>(noticeFor(rules_, luecke_)).setVisible(true);
        return;
    }
    if (const MatchingGroup* g = group(luecke_)) {
        // The group's words go in together, in their own order.
        QStringList lines;
        for (int t : g->tiles)
            lines << form_.ctl<Label>("Label1", t).caption();
        place(luecke_, lines.join("\r\n"));
        for (int t : g->tiles)
            form_.ctl<Label>("Label1", t).setVisible(false);
    } else {
        auto& label = form_.ctl<Label>("Label1", tile);
        // The caption has to be read before it is cleared below.
        place(luecke_, word->text ? QString::fromUtf8(word->text) : label.caption());
        if (word->alsoBlank >= 0) place(word->alsoBlank, QString::fromUtf8(word->alsoText));
        label.setCaption("");
        label.setVisible(false);
    }
    if (luecke_ == rules_.lastBlank) {
        for (const char* name : rules_.enableAtEnd) {
            auto& b = form_.ctl<CommandButton>(name);
            b.setEnabled(true);
            b.setBackColor(palette::kLightGrey);
        }
        form_.setFocus(form_.ctl<CommandButton>(rules_.focusAtEnd));
        hideNotices();
        form_.ctl<Label>("Label3").setVisible(false);
    } else {
        form_.setFocus(blank(luecke_ + 1));
    }
    // Counted up last, because the steps above still need the blank just filled; after the final
    // word it stands at `lastBlank` + 1.
    ++luecke_;
}

// The click has put the cursor into blank k; it goes on to the blank whose turn it is.
void WordPlacing::blankClick(int k) {
    const int to = cursorAfterBlankClick(k, placed_, rules_.lastBlank);
    if (to >= 0) form_.setFocus(blank(to));
}

} // namespace kinds
