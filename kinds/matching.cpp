#include "matching.h"
#include "forms/palette.h"

#include <QStringList>
#include <algorithm>

using namespace forms;

namespace kinds {

namespace {} // namespace

Matching::Matching(shell::CourseProgram& program, const MatchingSpec& def)
    : Form(program, def.form), p_(program), spec_(def) {}

void Matching::design() {
    setDesign(QString::fromUtf8(spec_.caption), spec_.backColor, spec_.clientWidth, spec_.clientHeight,
              spec_.maximized, spec_.fixedDialog ? BorderStyle::FixedDialog : BorderStyle::Sizable);
    const int blanks = int(spec_.blanks.size());
    const bool keys = spec_.keysThroughBlanks;
    const QString assets = QString::fromUtf8(p_.params().assetFolder) + "/" + spec_.form + "/";

    auto& close = add<CommandButton>("Command4", spec_.closeButton);
    close.picture = "common/exit";
    close.pictureRole = "Schließen";
    close.setBackColor(palette::kLightGrey);
    close.tabIndex = 1;
    close.Click = [this] { unload(); };
    auto& restart = add<CommandButton>("Command1", spec_.restartButton);
    restart.picture = assets + "Command1";
    restart.pictureRole = "Neu beginnen";
    restart.setBackColor(palette::kLightGrey);
    restart.tabIndex = keys ? blanks + 1 : 2;
    restart.Click = [this] {
        const QString name = this->name();
        unload();
        p_.showForm(name);
        Luecke = 0;
    };

    // Unless the keys go through the blanks, only the first blank is a tab stop and the cursor
    // reaches the others by clicks.
    for (int k = 0; k < blanks; ++k) {
        auto& b = add<TextBox>("Text1", spec_.blanks[k], k);
        b.border = false;
        const auto& left = spec_.leftAlignedBlanks;
        b.alignment = std::find(left.begin(), left.end(), k) != left.end() ? Align::Left : Align::Center;
        b.multiLine = group(k) != nullptr;
        b.setBackColor(palette::kWhite);
        b.setForeColor(palette::kRed);
        b.setFont(spec_.font);
        b.tabIndex = k == 0 ? 0 : keys ? k + 1 : 100 + k;
        b.tabStop = k == 0 || keys;
        b.Click = [this, k] { blankClick(k); };
        if (keys) b.KeyUp = [this, k](int, int) { blankKeyUp(k); };
    }

    auto& notice = add<Label>("Label2", spec_.noticeRect);
    notice.setCaption(QString::fromUtf8(spec_.notice));
    notice.setBackColor(spec_.noticeColor);
    notice.border = true;
    notice.setFont({"Arial", 14.25, true});
    if (spec_.centredNotice) notice.alignment = Align::Center;
    notice.setVisible(false);
    auto& instruction = add<Label>("Label3", spec_.instructionRect);
    instruction.setCaption(QString::fromUtf8(spec_.instruction));
    instruction.setBackColor(palette::kLightOrange);
    instruction.border = true;
    instruction.setFont(spec_.instructionFont);

    for (const MatchingWord& w : spec_.words) {
        const int left = w.left >= 0 ? w.left : spec_.tileLeft;
        const int height = w.height > 0 ? w.height : spec_.tileHeight;
        auto& tile = add<Label>("Label1", {left, w.top, spec_.tileWidth, height}, w.tile);
        tile.setCaption(QString::fromUtf8(w.caption));
        tile.setBackColor(palette::kPaleYellow);
        tile.setForeColor(spec_.tileTextColor);
        tile.border = true;
        tile.alignment = Align::Center;
        FontSpec font = spec_.font;
        if (w.font) font.name = QString::fromUtf8(w.font);
        tile.setFont(font);
        const int i = w.tile;
        tile.Click = [this, i] { wordClick(i); };
    }

    auto& text = add<Image>("Image1", spec_.textPicture);
    text.picture = assets + "Image1";
    text.role = "Text mit Lücken";
    auto& frame = add<Shape>("Shape1", spec_.frame);
    frame.borderColor = palette::kRed;
}

void Matching::Form_Load() {
    Luecke = 0;
}

void Matching::wordClick(int tile) {
    ctl<Label>("Label2").setVisible(false);
    const MatchingWord* word = nullptr;
    for (const MatchingWord& w : spec_.words)
        if (w.tile == tile) word = &w;
    if (!word) return;
    Ziel = word->blank;
    if (word->elseBlank >= 0 && !blank(word->blank).text().isEmpty()) Ziel = word->elseBlank;
    if (Ziel == 0) blank(0).setTabStop(false);
    if (Luecke != Ziel) {
        ctl<Label>("Label2").setVisible(true);
        return;
    }
    if (const MatchingGroup* g = group(Luecke)) {
        // The group's words go in together, in their own order.
        QStringList lines;
        for (int t : g->tiles)
            lines << ctl<Label>("Label1", t).caption();
        blank(Luecke).setText(lines.join("\r\n"));
        for (int t : g->tiles)
            ctl<Label>("Label1", t).setVisible(false);
    } else {
        auto& label = ctl<Label>("Label1", tile);
        blank(Luecke).setText(word->text ? QString::fromUtf8(word->text) : label.caption());
        if (word->alsoBlank >= 0) {
            blank(word->alsoBlank).setText(QString::fromUtf8(word->alsoText));
            blank(word->alsoBlank).setLocked(true);
        }
        label.setCaption("");
        label.setVisible(false);
    }
    // A placed word stays: no key can empty its blank again while its tile is gone.
    blank(Luecke).setLocked(true);
    const int last = lastBlank();
    if (Luecke == last) {
        auto& close = ctl<CommandButton>("Command4");
        close.setEnabled(true);
        setFocus(close);
        ctl<Label>("Label2").setVisible(false);
        ctl<Label>("Label3").setVisible(false);
    } else {
        setFocus(blank(Luecke + 1));
    }
    ++Luecke;
}

int Matching::lastBlank() const {
    return spec_.lastBlank >= 0 ? spec_.lastBlank : int(spec_.blanks.size()) - 1;
}

const MatchingGroup* Matching::group(int k) const {
    for (const MatchingGroup& g : spec_.groups)
        if (g.blank == k) return &g;
    return nullptr;
}

// Typing never leaves text behind; a placed word is no typed text and stays, so a learner who
// tabs back over the table cannot lose a word that can never be placed again.
void Matching::blankKeyUp(int k) {
    if (!blank(k).locked) blank(k).setText("");
}

// The click has put the cursor into blank k; it goes on to the blank whose turn it is.
void Matching::blankClick(int k) {
    const int last = lastBlank();
    if (blank(k).text().isEmpty()) {
        for (int j = k - 1; j >= 0; --j)
            if (blank(j).text().isEmpty()) setFocus(blank(j));
    } else if (k < last) {
        for (int j = k; j < last; ++j)
            if (!blank(j).text().isEmpty()) setFocus(blank(j + 1));
    }
}

} // namespace kinds
