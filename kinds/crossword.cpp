/*
 * Runs a crossword window whose cells are numbered in one sequence through the across words, in
 * the order of the rows. Each cell's letter and place are worked out from those words, which
 * therefore settle the grid, the tab order and the check. A key press empties the cell for the new
 * letter, the key's release moves on, and at the last cell the whole grid is compared. The
 * program's FeldNr keeps the cell last used, from which the check places the focus.
 */
#include "crossword.h"

#include "forms/file_channels.h"
#include "forms/palette.h"
#include "typed_answer.h"

using namespace forms;

namespace kinds {

namespace {
constexpr int kColumnWidth = 240;
constexpr int kBackspace = 8;
} // namespace

// ---- CrosswordSpec -------------------------------------------------------

QString CrosswordSpec::solution() const {
    // The words are joined without gaps: AB and CDE give ABCDE, so cell 3 holds D. Decoding from
    // UTF-8 first makes a precomposed umlaut one cell, not two.
    QString out;
    for (const auto& r : rows)
        out += QString::fromUtf8(r.word);
    return out;
}

// Without letters this is -1, and loops up to it do not run.
int CrosswordSpec::lastCell() const {
    return int(solution().size()) - 1;
}

// first is the number of the row's first cell. With words of 3 and 4 letters, cell 5 fails 5 < 3,
// then passes 5 < 7, giving row 1; cell 7 gives -1.
int CrosswordSpec::rowOf(int cell) const {
    int first = 0;
    for (int r = 0; r < int(rows.size()); ++r) {
        const int n = int(QString::fromUtf8(rows[r].word).size());
        if (cell < first + n) return r;
        first += n;
    }
    return -1;
}

// Walks the rows as rowOf does, then adds the place in the word to its first column: cell 5, in a
// word starting at cell 3 and column 2, lies in column 2 + 5 - 3 = 4.
int CrosswordSpec::columnOf(int cell) const {
    int first = 0;
    for (const auto& r : rows) {
        const int n = int(QString::fromUtf8(r.word).size());
        if (cell < first + n) return r.firstColumn + cell - first;
        first += n;
    }
    return -1;
}

bool CrosswordSpec::inSolutionColumn(int cell) const {
    return columnOf(cell) == solutionColumn;
}

// ---- Crossword -----------------------------------------------------------

Crossword::Crossword(shell::CourseProgram& program, const CrosswordSpec& def)
    : Form(program, def.form), p_(program), spec_(def) {}

void Crossword::design() {
    const CrosswordLayout& layout = spec_.layout;
    setDesign(QString::fromUtf8(spec_.caption), palette::kMidGrey, layout.clientWidth, layout.clientHeight,
              true, layout.fixedDialog ? BorderStyle::FixedDialog : BorderStyle::Sizable);
    // Tab order follows the cell numbers from 0 to last, then Vergleich and the close button.
    const int last = spec_.lastCell();

    auto& compareButton = add<CommandButton>("Command1", {layout.compareLeft, layout.buttonTop, 1575, 375});
    compareButton.setCaption("Vergleich");
    compareButton.setFont({"MS Sans Serif", 9.75});
    compareButton.setBackColor(palette::kLightGrey);
    compareButton.tabIndex = last + 1;
    compareButton.Click = [this] { check(); };
    auto& close = add<CommandButton>("Command3", {layout.closeLeft, layout.buttonTop, 735, 375});
    close.picture = "common/close";
    close.pictureRole = "Schließen";
    close.setBackColor(palette::kLightGrey);
    close.tabIndex = last + 2;
    close.Click = [this] { unload(); };

    for (int i = 0; i <= last; ++i) {
        const CrosswordRow& row = spec_.rows[spec_.rowOf(i)];
        // Boxes are 260 wide on a 240 grid, so neighbours overlap by 20 twips.
        auto& c = add<TextBox>("Text1", {spec_.x0 + kColumnWidth * spec_.columnOf(i), row.top, 260, 300}, i);
        c.multiLine = true;
        c.alignment = Align::Center;
        c.setFont({"MS Sans Serif", 8.25, true});
        const bool solution = spec_.inSolutionColumn(i);
        const bool dark =
            std::find(spec_.darkCells.begin(), spec_.darkCells.end(), i) != spec_.darkCells.end();
        c.setBackColor(solution ? kSolutionBack : kCellBack);
        // The solution column's colour wins over a dark cell's.
        c.setForeColor(solution ? palette::kPurple : dark ? palette::kDarkGrey : kWindowText);
        c.tabIndex = i;
        c.KeyPress = [this, i](int& k) { keyPress(i, k); };
        c.KeyUp = [this, i](int, int) { keyUp(i); };
        c.Click = [this, i] {
            p_.vars.FeldNr = std::int16_t(i);
            cell(i).setText("");
        };
    }

    auto label = [this](const QString& name, int index, const Rect& r, const QString& caption,
                        const FontSpec& font) -> Label& {
        auto& l = add<Label>(name, r, index);
        l.setCaption(caption);
        l.setFont(font);
        l.setForeColor(palette::kYellow);
        l.transparent = true;
        return l;
    };
    for (const auto& r : spec_.rows)
        if (r.label)
            label(r.label, r.labelIndex, {1200, r.clueTop, 4695, 255}, QString::fromUtf8(r.clue),
                  {"Arial", 9});
    label("Label23", -1, {layout.downClueLeft, layout.downClueTop, 4695, 255},
          QString::fromUtf8(spec_.downClue), {"Arial", 9});
    label("Label22", -1, {4920, 1560, 2415, 375}, "Senkrecht:", {"Arial", 12, true, true});
    label("Label21", -1, {1200, 1800, 2415, 375}, QString::fromUtf8(layout.acrossHeading),
          {"Arial", 12, true, true});
    label("Label20", -1, {720, layout.titleTop, 8295, 1335}, "Kreuzworträtsel",
          {"Arial", 15.75, true, false, true})
        .alignment = Align::Center;

    auto& frame = add<Shape>("Shape1", layout.frame);
    frame.borderColor = palette::kWhite;
}

// The typed letter replaces what the cell held, in capitals; Backspace empties the cell before.
void Crossword::keyPress(int i, int& k) {
    if (k != kBackspace) {
        k = capitalLetter(k);
        cell(i).setText("");
        return;
    }
    // Cell 0 has none before it and empties itself.
    const int target = i == 0 ? 0 : i - 1;
    cell(target).setText("");
    setFocus(cell(target));
}

void Crossword::keyUp(int i) {
    p_.vars.FeldNr = std::int16_t(i);
    // The last cell starts the check even when empty; compare does not move the focus on from
    // there, so it goes to the close button.
    if (i == spec_.lastCell()) {
        check();
        setFocus(ctl<CommandButton>("Command3"));
    } else if (!cell(i).text().isEmpty()) {
        setFocus(cell(i + 1));
    }
}

void Crossword::check() {
    compare(*this, spec_, p_.vars.FeldNr);
}

void Crossword::compareIfOpen(shell::CourseProgram& program, const CrosswordSpec& def) {
    Form* window = program.existingForm(def.form);
    if (window && window->loaded()) compare(*window, def, program.vars.FeldNr);
}

void Crossword::compare(Form& window, const CrosswordSpec& def, int feldNr) {
    const QString solution = def.solution();
    const int last = int(solution.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        auto& c = window.ctl<TextBox>("Text1", i);
        std::uint32_t back = c.text() == solution.mid(i, 1) ? kRight : kWrong;
        // An empty cell counts as wrong in the comparison above, so it gets its own colour back
        // here.
        if (c.text().isEmpty()) back = def.inSolutionColumn(i) ? kSolutionBack : kCellBack;
        c.setBackColor(back);
    }
    // With last at 9, feldNr 8 moves the focus to cell 9, and feldNr 9 leaves it where it is.
    if (feldNr >= 0 && feldNr < last) window.setFocus(window.ctl<TextBox>("Text1", feldNr + 1));
}

} // namespace kinds
