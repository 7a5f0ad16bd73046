/*
 * Runs a page on which the learner clicks word tiles into the blanks of a text picture. design()
 * builds the controls from one row and its set, and clicks on blanks and tiles go straight to
 * placing_, which follows the rules derived from that row. Ziel and Luecke are handed to placing_
 * and not written here; afterQuitFrame() reads Luecke to put the cursor back. Form_Load() resets
 * the placing. The set turns page numbers into the window names used for moving on and back.
 */
#include "fill_in_page.h"

#include "forms/palette.h"

using namespace forms;

namespace kinds {

namespace {

constexpr int kButtonTop = 7320;

// The words are passed as a pointer into the row, so the row has to outlive the page. Blanks count
// from 0: 14 of them give blanks = 14 and lastBlank = 13.
PlacingRules rules(const FillInPageRow& row) {
    PlacingRules r{.words = &row.words,
                   .groups = nullptr,
                   .blanks = int(row.blanks.size()),
                   .lastBlank = int(row.blanks.size()) - 1,
                   .notices = {},
                   .enableAtEnd = {"Command1", "Command5"},
                   .focusAtEnd = "Command1",
                   .readOnlyBlanks = true};
    // addContent() creates the labels named here from the same list, so the names agree.
    for (const OwnNotice& n : row.notices)
        r.notices.push_back({n.due, n.label});
    return r;
}

} // namespace

QString FillInPageSet::windowName(int page) const {
    return QString::fromUtf8(windowPrefix) + QString::number(page);
}

// Page numbers within a set must run without gaps, because the successor is simply the number plus
// 1. With pages 1 to 5, page 4 gives the prefix and 5, while page 5 gives lastNext. The empty test
// comes first because rows.back() needs an element.
QString FillInPageSet::next(const FillInPageRow& row) const {
    return !rows.empty() && row.page == rows.back().page ? QString::fromUtf8(lastNext)
                                                         : windowName(row.page + 1);
}

FillInPage::FillInPage(shell::CourseProgram& program, const FillInPageSet& set, const FillInPageRow& row,
                       const CourseChrome& chrome)
    : CoursePage(program, set.windowName(row.page)), p_(program), set_(set), row_(row),
      chrome_(*this, program, chrome), placing_(*this, rules(row), Ziel, Luecke) {
    quit_.frame = "Frame10";
    quit_.question = "Label10";
    quit_.backdrop = "Picture10";
    quit_.backdropIsBox = true;
    // Blanks take the tab indices from 0, the button row 30 to 34 and the quit frame those from
    // 40, so more than 30 blanks would overlap the buttons.
    quit_.firstTabIndex = 40;
}

void FillInPage::addButtons() {
    auto& restart = chrome_.addButton({"Command5",
                                       {7560, kButtonTop, 735, 375},
                                       30,
                                       nullptr,
                                       "common/restart",
                                       "Seite neu beginnen",
                                       false});
    // The this-> is needed, since the local reference hides the method of the same name.
    restart.Click = [this] { this->restart(); };
    chrome_.addQuitButton(quit_, {8400, kButtonTop, 735, 375}, 31);
    chrome_.addButton({"Command2", {9240, kButtonTop, 735, 375}, 32, "<<"}).Click = [this] { back(); };
    chrome_.addButton({"Command4", {10080, kButtonTop, 735, 375}, 33, ">>"}).Click = [this] {
        p_.moveTo(*this, set_.next(row_));
    };
    // Leads to the same page as Command4, but starts disabled until the placing reaches the end;
    // rules() names it in enableAtEnd.
    chrome_
        .addButton({"Command1",
                    {10920, kButtonTop, 735, 375},
                    34,
                    nullptr,
                    "common/arrow_right",
                    "nächste Seite",
                    false})
        .Click = [this] { p_.moveTo(*this, set_.next(row_)); };
}

void FillInPage::addContent() {
    const QString folder = QString::fromUtf8(p_.params().assetFolder) + "/";
    const FontSpec wordFont{"Arial", 11.25};
    // Windowed controls: the blanks, in reading order; each one takes the cursor, no key.
    for (int k = 0; k < int(row_.blanks.size()); ++k) {
        auto& b = add<TextBox>("Text1", row_.blanks[std::size_t(k)], k);
        b.border = false;
        b.alignment = Align::Center;
        b.setBackColor(palette::kWhite);
        b.setForeColor(palette::kRed);
        b.setFont(wordFont);
        b.tabIndex = k;
        b.Click = [this, k] { placing_.blankClick(k); };
    }
    auto& explanation = add<PictureBox>("Picture1", set_.explanation);
    explanation.picture = folder + name() + "/Picture1";
    explanation.role = "Erklärung der Steuerbuttons";
    explanation.border = false;
    explanation.tabStop = false;
    explanation.setBackColor(palette::kMidGrey);
    explanation.setVisible(row_.firstPage);

    // Lightweight controls, front to back.
    if (row_.firstPage) chrome_.addButtonHint("Label8", set_.buttonHint);
    auto& notice = add<Label>("Label2", set_.notice);
    notice.setCaption(spaced("  Die Zuordnung ist leider", 24, "falsch!"));
    notice.setBackColor(palette::kLightCyan);
    notice.border = true;
    notice.setFont({"Arial", 14.25, true});
    notice.setVisible(false);
    for (const OwnNotice& n : row_.notices) {
        auto& own = add<Label>(n.label, set_.notice);
        own.setCaption(QString::fromUtf8(n.text));
        own.setBackColor(palette::kLightCyan);
        own.border = true;
        own.setFont(n.font);
        own.setVisible(false);
    }
    auto& instruction = add<Label>("Label3", set_.instruction);
    instruction.setCaption(
        "  Klicke  links  auf  die  Lösung,  die  zu  dem  Feld  gehört,  in  dem  der  Cursor  "
        "blinkt.");
    instruction.setBackColor(palette::kLightOrange);
    instruction.border = true;
    instruction.setFont({"Arial", 12});
    for (const MatchingWord& w : row_.words) {
        auto& tile = add<Label>("Label1", {set_.tileLeft, w.top, set_.tileWidth, set_.tileHeight}, w.tile);
        tile.setCaption(QString::fromUtf8(w.caption));
        tile.setBackColor(palette::kLightYellow);
        tile.setForeColor(palette::kRed);
        tile.border = true;
        tile.alignment = Align::Center;
        tile.setFont(wordFont);
        const int i = w.tile;
        tile.Click = [this, i] { placing_.wordClick(i); };
    }
    auto& text = add<Image>("Image1", set_.textPicture);
    text.picture = folder + name() + "/Image1";
    text.role = "Text mit Lücken";
    // Leaves 120 twips on every side of the client area that design() sets: 120 + 11640 + 120 =
    // 11880 across and 120 + 7935 + 120 = 8175 down.
    auto& frame = add<Shape>("Shape1", {120, 120, 11640, 7935});
    frame.borderColor = palette::kWhite;
}

void FillInPage::design() {
    setDesign(
        spaced(QString::fromUtf8(p_.params().title), set_.captionBlanks, QString("Seite %1").arg(row_.page)),
        0x00808000, 11880, 8175);
    addButtons();
    chrome_.addQuitFrame(quit_, [this] { afterQuitFrame(); });
    chrome_.addQuitBackdrop(quit_);
    addContent();
    // Label8 is created only on the first page, so the timers that name it are bound to the same
    // condition.
    if (row_.firstPage)
        chrome_.addExplanationTimers({"Timer1", 10000, "Timer2", 10000, "Picture1", "Label8"});
    chrome_.addExplanationMenu("&Ansicht", "Picture1", row_.firstPage);
    chrome_.addInfoMenu();
}

// The words placed so far belong to this showing of the page: an Info window closed over it
// brings the page back as the learner left it.
void FillInPage::Form_Load() {
    placing_.reset();
}

void FillInPage::Form_Activate() {
    chrome_.activate(row_.page, -1);
}

void FillInPage::back() {
    if (set_.isFirst(row_)) {
        p_.returnToStartScreen(*this);
        return;
    }
    p_.moveTo(*this, set_.windowName(row_.page - 1));
}

void FillInPage::restart() {
    // The name is copied before unloading, so that showing the page again does not depend on the
    // unloaded form.
    const QString page = name();
    unload();
    p_.showForm(page);
}

// Back from the quit frame, the cursor stands in the blank due, the last one included.
void FillInPage::afterQuitFrame() {
    // With every blank filled, Luecke equals their number, say 14 for Text1(0) to Text1(13). No
    // box has that index, so the focus is left alone.
    if (Luecke < int(row_.blanks.size())) setFocus(ctl<TextBox>("Text1", Luecke));
}

} // namespace kinds
