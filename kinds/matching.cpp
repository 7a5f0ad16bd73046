/*
 * Runs a window in which words are clicked into the blanks of a text picture, with texts, places
 * and colours taken from a MatchingSpec. design() creates the controls and routes clicks on blanks
 * and tiles to placing_, which decides what they do and shares Ziel and Luecke with the form.
 * Form_Load() resets the placing, and the key handler keeps typed text out of blanks that hold no
 * placed word.
 */
#include "matching.h"
#include "forms/palette.h"

#include <algorithm>

using namespace forms;

namespace kinds {

namespace {

// Words and groups are passed as pointers into the spec, which must therefore outlive the form. A
// negative lastBlank means the final one: 12 blanks with -1 give 11, while a given 9 stays 9.
PlacingRules rules(const MatchingSpec& def) {
    const int blanks = int(def.blanks.size());
    return {.words = &def.words,
            .groups = &def.groups,
            .blanks = blanks,
            .lastBlank = def.lastBlank >= 0 ? def.lastBlank : blanks - 1,
            .notices = {},
            .enableAtEnd = {"Command4"},
            .focusAtEnd = "Command4"};
}

} // namespace

Matching::Matching(shell::CourseProgram& program, const MatchingSpec& def)
    : Form(program, def.form), p_(program), spec_(def), placing_(*this, rules(def), Ziel, Luecke) {}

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
        // The name is copied before unloading because showForm needs it afterwards. The handler
        // goes on using p_ and Luecke, so the form object itself has to survive unload().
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
        // Only blanks that belong to a group may wrap over several lines; group() gives null for
        // the others.
        b.multiLine = placing_.group(k) != nullptr;
        b.setBackColor(palette::kWhite);
        b.setForeColor(palette::kRed);
        b.setFont(spec_.font);
        // The close button holds index 1, so blanks after the first skip it. With keys and 5
        // blanks the order is 0, 2, 3, 4, 5, then restart at 6. Without keys restart has 2 and the
        // later blanks move out of the way to 101, 102 and so on.
        b.tabIndex = k == 0 ? 0 : keys ? k + 1 : 100 + k;
        b.tabStop = k == 0 || keys;
        b.Click = [this, k] { placing_.blankClick(k); };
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
        // A left of 0 is a real position, so only a negative one falls back to the common column;
        // for the height, 0 already means the common value.
        const int left = w.left >= 0 ? w.left : spec_.tileLeft;
        const int height = w.height > 0 ? w.height : spec_.tileHeight;
        auto& tile = add<Label>("Label1", {left, w.top, spec_.tileWidth, height}, w.tile);
        tile.setCaption(QString::fromUtf8(w.caption));
        tile.setBackColor(palette::kPaleYellow);
        tile.setForeColor(spec_.tileTextColor);
        tile.border = true;
        tile.alignment = Align::Center;
        FontSpec font = spec_.font;
        // A word's own font replaces just the name; size and style stay those of the spec.
        if (w.font) font.name = QString::fromUtf8(w.font);
        tile.setFont(font);
        // The click passes on the tile's number from the spec, not its position in the list, so
        // the words may be listed in any order.
        const int i = w.tile;
        tile.Click = [this, i] { placing_.wordClick(i); };
    }

    auto& text = add<Image>("Image1", spec_.textPicture);
    text.picture = assets + "Image1";
    text.role = "Text mit Lücken";
    auto& frame = add<Shape>("Shape1", spec_.frame);
    frame.borderColor = palette::kRed;
}

void Matching::Form_Load() {
    placing_.reset();
}

// Typing never leaves text behind; a placed word is no typed text and stays, so a learner who
// tabs back over the table cannot lose a word that can never be placed again.
void Matching::blankKeyUp(int k) {
    if (!blank(k).locked) blank(k).setText("");
}

} // namespace kinds
