/*
 * Runs a page of five multiple-choice questions answered by typing one letter. A text change leads
 * through textChanged to Auswerten, which finds the question, checks the time taken, shows the
 * remark, counts, and enables either `Command1` for the next question or `Command5` for another
 * try. The visible `Image1` picture is the record of the current question; AktFrage copies its
 * index into the program's `AufgNr`, and nextQuestion steps on from there. `Bewertet` limits
 * scoring to once per try, and the points live in the program's variables, so they carry over
 * between pages.
 */
#include "question_page.h"

#include "exam.h"
#include "question_answer.h"

using namespace forms;

namespace kinds {

namespace {
constexpr std::uint32_t kHeading = 0x008080FF;
// Index of the wrong-answer sign in the `Image3` array, which it shares with the remarks 0 to
// `lastRemark`; those must stay below 20.
constexpr int kSign = 20;

QString tooFastText() {
    return spaced(
        spaced(spaced(spaced(spaced("  Hinweis:", 108,
                                    "Damit du dir bei diesem Lernprogramm viel merken kannst, ist es"),
                             10, "notwendig, dass"),
                      2, "du dir die Fragen gründlich durchliest, bevor du sie"),
               6, "beantwortest."),
        100, "Du arbeitest also zu hastig!");
}
} // namespace

// The base class is given a pointer to start lines reached through `set`, so the set must outlive
// the page. `chrome_` and `list_` receive the page while it is still under construction and only
// store the reference.
QuestionPage::QuestionPage(shell::CourseProgram& program, const QuestionPageSet& set,
                           const QuestionPageRow& row, const CourseChrome& chrome)
    : CoursePage(program, set.windowName(row.page), &set.startLinesFor(row)), p_(program), set_(set),
      row_(row), chrome_(*this, program, chrome), list_(*this, program, set.pageList) {
    quit_.frame = "Frame10";
    quit_.question = "Label10";
    quit_.backdrop = "Picture10";
    quit_.backdropIsBox = true;
}

// Pictures and labels are added from front to back, so the order of the calls is their stacking
// order: adding the panels ahead of the pictures would cover them.
void QuestionPage::design() {
    const QuestionOptions& o = set_.options;
    const QString assets = QString::fromUtf8(p_.params().assetFolder);
    const QuestionLayout& l = o.layout;
    const QString folder = assets + "/" + name() + "/";
    setDesign(spaced(QString::fromUtf8(p_.params().title),
                     row_.captionBlanks >= 0 ? row_.captionBlanks : set_.captionBlanks,
                     QString("Seite %1").arg(row_.page)),
              o.backColor, 11880, row_.clientHeight > 0 ? row_.clientHeight : o.clientHeight);

    // Windowed controls first: the buttons, the answer box and the two frames with their backdrops.
    const int top = o.buttonTop;
    Rect retryPlace = o.retryPlace;
    retryPlace.top = top;
    chrome_.addButton({"Command5", retryPlace, 3, nullptr, "common/restart", "noch einmal", false}).Click =
        [this] { retry(); };
    chrome_.addQuitButton(quit_, {8400, top, 735, 375}, 4);
    chrome_.addButton({"Command2", {9240, row_.prevTop, 735, row_.prevTop == top ? 375 : 390}, 5, "<<"})
        .Click = [this] { p_.moveTo(*this, set_.prev(row_)); };
    chrome_.addButton({"Command4", {10080, top, 735, 375}, 6, ">>"}).Click = [this] {
        p_.moveTo(*this, set_.next(row_));
    };
    chrome_.addButton({"Command1", {10920, top, 735, 375}, 2, nullptr, "common/arrow_right", "weiter", false})
        .Click = [this] { nextQuestion(); };

    auto& box = add<TextBox>("Text1", {1680, 4920, 495, 405});
    box.setBackColor(kButtonFace);
    box.setForeColor(palette::kMagenta);
    box.setFont({"Arial", 12, true});
    box.alignment = Align::Center;
    box.multiLine = true;
    box.tabIndex = 0;
    box.Change = [this] { textChanged(); };
    box.Click = [this] { focusAfterAnswer(); };

    quit_.firstTabIndex = 20;
    chrome_.addQuitFrame(quit_, [this] { focusAfterQuitFrame(); });
    chrome_.addQuitBackdrop(quit_);
    list_.addFrame(row_.listPlace);
    list_.addBackdrop(row_.listPlace);
    // Replaces the Click that addFrame installed, so it has to come after that call and hide the
    // list itself before it places the focus.
    ctl<CommandButton>(set_.pageList.close).Click = [this] {
        list_.show(false);
        focusAfterPageList();
    };

    // Pictures and labels, front to back.
    if (row_.firstPage) chrome_.addButtonHint("Label12", l.hint);
    auto& explanation = add<Image>("Image4", o.explanationPlace);
    explanation.picture = assets + "/Steuererklaerung";
    explanation.role = "Erklärung der Steuerbuttons";
    explanation.setVisible(row_.firstPage);

    auto& hint = add<Label>("Label8", l.tooFast);
    hint.setCaption(tooFastText());
    hint.setBackColor(palette::kDarkGrey);
    hint.setForeColor(palette::kYellow);
    hint.setFont({"Arial", 12});
    hint.setVisible(false);

    // Added before the remarks the sign lies in front of them, added after them behind;
    // `signBehindRemarks` picks one of the two calls, so it is created at most once.
    auto addSign = [&] {
        if (!o.wrongSign) return;
        auto& sign = add<Image>("Image3", row_.sign, kSign);
        sign.picture = folder + "Image3_20";
        sign.role = "falsch";
        sign.setVisible(false);
    };
    if (!row_.signBehindRemarks) addSign();
    for (int i = 0; i <= row_.lastRemark; ++i) {
        auto& remark = add<Image>("Image3", row_.remarkRect(i), i);
        remark.picture = folder + QString("Image3_%1").arg(i);
        remark.role = QString("Bemerkung %1").arg(i);
        remark.setVisible(false);
    }
    if (row_.signBehindRemarks) addSign();
    for (const QuestionFigure& f : row_.figures) {
        auto& figure = add<Image>("Image5", f.place, f.index);
        figure.picture = folder + QString("Image5_%1").arg(f.index);
        figure.role = QString("Abbildung %1").arg(f.index);
        figure.setVisible(f.atLoad);
    }
    for (int i = 0; i < 5; ++i) {
        auto& choices = add<Image>("Image2", row_.image2[std::size_t(i)], i);
        choices.picture = folder + QString("Image2_%1").arg(i);
        choices.role = QString("Antworten zur Frage %1").arg(i + 1);
        choices.setVisible(i == 0);
    }
    // Only one question picture is to be visible between events, since AktFrage takes the first
    // visible one as the current question.
    for (int i = 0; i < 5; ++i) {
        auto& question = add<Image>("Image1", row_.image1[std::size_t(i)], i);
        question.picture = folder + QString("Image1_%1").arg(i);
        question.role = QString("Frage %1").arg(i + 1);
        question.setVisible(i == 0);
    }

    auto& instruction = add<Label>("Label7", {2280, o.instructionTop, l.instructionWidth, 300});
    instruction.setCaption(" Antworte mit A, B oder C; du kannst auch a, b oder c eingeben.");
    instruction.setBackColor(palette::kLightYellow);
    instruction.border = true;
    instruction.setFont({"Arial", 9.75});
    if (l.instructionCentred) instruction.alignment = Align::Center;

    auto panel = [&](const char* name, const Rect& r, std::uint32_t color) {
        auto& s = add<Shape>(name, r);
        s.filled = true;
        s.fillColor = color;
        s.borderColor = color;
    };
    panel("Shape3", l.tooFast, o.panelColor);
    auto heading = [&](const char* name, const Rect& r, const QString& text, int index = -1) {
        auto& label = add<Label>(name, r, index);
        label.setCaption(text);
        label.setFont({"Arial", 14.25});
        label.setForeColor(kHeading);
        label.transparent = true;
    };
    heading("Label2", l.questionTitle, "Frage:", l.questionTitleIndex);
    heading("Label3", l.choiceTitle, spaced("Auswahl-", 6, "Antworten:"));
    heading("Label4", l.answerTitle, "Antwort:");
    heading("Label5", {240, row_.remarkTitleTop, 1335, 855}, spaced("Bemer-", 6, "kungen:"));
    heading("Label6", {240, o.pointsTop - 360, 1095, 375}, "Punkte:");
    auto& points = add<Label>("Label9", {240, o.pointsTop, 1335, 300});
    points.setBackColor(palette::kLightGrey);
    points.setForeColor(0x00004000);
    points.border = true;
    points.setFont({"Arial", 12, true});
    auto& border = add<Shape>("Shape4", {120, 120, 11750, 7725});
    border.borderColor = palette::kWhite;
    panel("Shape1", {1680, o.questionPanelTop, 7335, 2175}, l.questionAreaColor.value_or(o.panelColor));
    panel("Shape2", {1680, 2880, 7335, 1935}, o.panelColor);

    auto& lock = add<Timer>("Timer1", {});
    lock.Tick = [this] { unlockNavigation(); };
    if (row_.firstPage)
        chrome_.addExplanationTimers(
            {"Timer2", o.explanationTimeout, "Timer3", o.explanationTimeout, "Image4", "Label12"});
    addMenus();
}

void QuestionPage::addMenus() {
    const QuestionOptions& o = set_.options;
    chrome_.addExplanationMenu("&Ansicht", "Image4", row_.firstPage);
    Menu& points = addMenu("mnuPunkt", "&Punktanzeige", menu("mnuAns"));
    points.setChecked(true);
    points.Click = [this] {
        Menu* m = menu("mnuPunkt");
        const bool on = !m->checked();
        ctl<Label>("Label6").setVisible(on);
        ctl<Label>("Label9").setVisible(on);
        m->setChecked(on);
    };
    if (o.laws == LawsMenu::Submenu) {
        Menu& laws = addMenu("mnuGesetze", "&Gesetze und Fakten");
        for (const WindowItem& item : o.lawItems) {
            QString caption = QString::fromUtf8(item.caption);
            for (const auto& [itemName, own] : row_.lawCaptions)
                if (QLatin1String(itemName) == QLatin1String(item.name)) caption = QString::fromUtf8(own);
            const QString target = QString::fromUtf8(item.window);
            addMenu(QString::fromUtf8(item.name), caption, &laws).Click = [this, target] {
                p_.showForm(target);
            };
        }
    } else if (o.laws == LawsMenu::Command) {
        const QString target = QString::fromUtf8(o.lawsWindow);
        addMenu(QString::fromUtf8(o.lawsMenu), "&Gesetze und Fakten").Click = [this, target] {
            p_.showForm(target);
        };
    }
    addMenu("mnuWo", "&Wo bin ich?").Click = [this] { list_.show(true); };
    chrome_.addInfoMenu();
}

void QuestionPage::Form_Load() {
    // Only the set's first page clears the shared points, so the later pages go on counting from
    // the ones before.
    if (set_.options.pointsResetOnFirstLoad && !set_.rows.empty() && row_.page == set_.rows.front().page) {
        p_.vars.SeitenPkt = 0;
        p_.vars.SeitenAnz = 0;
    }
    LetzteRichtig = 0;
    Bewertet = 0;
    StartZeit = questionStart(p_.services().clock->now());
}

void QuestionPage::Form_Activate() {
    chrome_.activate(row_.page, -1);
    ctl<Label>("Label9").setCaption(pointsText(p_.vars.SeitenPkt, p_.vars.SeitenAnz));
}

void QuestionPage::textChanged() {
    auto& box = ctl<TextBox>("Text1");
    const bool notice = set_.options.invalidRemark;
    if (notice) ctl<Image>("Image3", row_.lastRemark).setVisible(false);
    // The capital replaces the typed letter before the test of `Bewertet`, so if setting the text
    // raises Change again, the inner call scores and the outer one finds `Bewertet` at 1. A letter
    // typed over a scored one is shown but not counted until retry or nextQuestion resets the
    // flag.
    if (const std::optional<int> letter = readLetter(box.text())) {
        box.setText(letterText(*letter));
        if (Bewertet == 0) Auswerten(*letter);
        return;
    }
    if (notice) ctl<Image>("Image3", row_.lastRemark).setVisible(true);
    box.setText(QString());
}

// Counts each try, so from zero a wrong answer followed by a right one leaves `SeitenAnz` at 2 and
// `SeitenPkt` at 1. `Bewertet` is set first, which keeps a repeated Change from scoring twice. An
// answer given too fast is still scored; Tempo only locks navigation.
void QuestionPage::Auswerten(int letter) {
    auto& v = p_.vars;
    Bewertet = 1;
    addCapped(v.SeitenAnz, 1);
    // Must precede the lookup below, which uses the `AufgNr` it sets.
    AktFrage();
    const QuestionKey& question = row_.questions.at(std::size_t(v.AufgNr));
    Tempo(question.zeit);
    const LetterOutcome outcome = letterOutcome(question, letter, set_.options);
    ctl<Image>("Image3", outcome.remark).setVisible(true);
    if (outcome.right) {
        addCapped(v.SeitenPkt, 1);
        LetzteRichtig = 1;
        const LetterKey& key = question.letters.at(std::size_t(letter));
        // Picture and menu mark change together because the menu derives its next state from the
        // mark.
        if (key.hidesExplanation) {
            ctl<Image>("Image4").setVisible(false);
            menu("mnuSteuer")->setChecked(false);
        }
        for (const ControlRef& c : key.shows)
            find(QString::fromUtf8(c.name), c.index)->setVisible(true);
    } else {
        if (outcome.wrongSign) ctl<Image>("Image3", kSign).setVisible(true);
        LetzteRichtig = 0;
    }
    const bool right = LetzteRichtig != 0;
    // Exactly one of the two ends up enabled, and it is enabled before it gets the focus;
    // focusAfterPageList relies on that pairing.
    setButton("Command1", right);
    setButton("Command5", !right);
    setFocus(ctl<CommandButton>(right ? "Command1" : "Command5"));
    ctl<Label>("Label9").setCaption(pointsText(v.SeitenPkt, v.SeitenAnz));
}

void QuestionPage::AktFrage() {
    for (int i = 0; i < 5; ++i)
        if (ctl<Image>("Image1", i).visible()) {
            p_.vars.AufgNr = std::int16_t(i);
            return;
        }
}

// Locks quitting and paging for 5 seconds; `Command1` and `Command5` stay usable. Switching the
// timer off and on again makes the full interval count from this answer, even if an earlier lock
// is still running.
void QuestionPage::Tempo(int Zeit) {
    if (!answeredTooFast(StartZeit, p_.services().clock->now(), Zeit)) return;
    ctl<Label>("Label8").setVisible(true);
    auto& lock = ctl<Timer>("Timer1");
    lock.setTimerEnabled(false);
    lock.setInterval(5000);
    lock.setTimerEnabled(true);
    ctl<CommandButton>("Command2").setEnabled(false);
    setButton("Command3", false);
    ctl<CommandButton>("Command4").setEnabled(false);
}

void QuestionPage::unlockNavigation() {
    ctl<Label>("Label8").setVisible(false);
    ctl<CommandButton>("Command2").setEnabled(true);
    setButton("Command3", true);
    ctl<CommandButton>("Command4").setEnabled(true);
    // The lock ends once; a later answer that is too fast starts it again.
    ctl<Timer>("Timer1").setTimerEnabled(false);
}

// Relies on `AufgNr` from the last Auswerten: `Command1` is enabled only by a right answer, so k
// is the question just solved. With k = 2 picture 3 appears and picture 2 goes; with k = 4 the
// five are done and the page moves on to the next window.
void QuestionPage::nextQuestion() {
    StartZeit = questionStart(p_.services().clock->now());
    Bewertet = 0;
    const int k = p_.vars.AufgNr;
    if (k >= 0 && k <= 3) {
        ctl<Image>("Image1", k + 1).setVisible(true);
        ctl<Image>("Image1", k).setVisible(false);
        ctl<Image>("Image2", k + 1).setVisible(true);
        ctl<Image>("Image2", k).setVisible(false);
        // A change belongs to the question being left, so `leaving` 1 applies on the step from
        // question index 1 to 2.
        for (const FigureChange& change : row_.figureChanges) {
            if (change.leaving != k) continue;
            for (int i : change.show)
                ctl<Image>("Image5", i).setVisible(true);
            for (int i : change.hide)
                ctl<Image>("Image5", i).setVisible(false);
        }
    }
    auto& box = ctl<TextBox>("Text1");
    box.setText(QString());
    setFocus(box);
    setButton("Command5", false);
    // Comes after the text is cleared: if that raises Change, the empty text would show the notice
    // for invalid input, and this hides it again. The wrong sign needs no hiding here, because a
    // wrong answer must pass through retry before `Command1` can be enabled.
    hideRemarks();
    if (k < 4)
        setButton("Command1", false);
    else
        p_.moveTo(*this, set_.next(row_));
    LetzteRichtig = 0;
}

// Keeps the question and its `StartZeit`, so the second try is timed from the question's first
// appearance and may already be past the minimum time.
void QuestionPage::retry() {
    auto& box = ctl<TextBox>("Text1");
    box.setText(QString());
    setFocus(box);
    hideRemarks();
    if (set_.options.wrongSign) ctl<Image>("Image3", kSign).setVisible(false);
    setButton("Command5", false);
    Bewertet = 0;
}

void QuestionPage::hideRemarks() {
    for (j = 0; j <= row_.lastRemark; ++j)
        ctl<Image>("Image3", j).setVisible(false);
}

bool QuestionPage::anyVisible(const std::vector<int>& remarks) {
    for (int r : remarks)
        if (ctl<Image>("Image3", r).visible()) return true;
    return false;
}

// A click into the box after an answer sends the focus to the button that goes with it. With no
// remark of either list visible, the focus stays in the box.
void QuestionPage::focusAfterAnswer() {
    if (anyVisible(row_.wrongRemarks))
        setFocus(ctl<CommandButton>("Command5"));
    else if (anyVisible(row_.rightRemarks))
        setFocus(ctl<CommandButton>("Command1"));
}

void QuestionPage::focusAfterQuitFrame() {
    auto& box = ctl<TextBox>("Text1");
    if (box.text().isEmpty()) {
        setFocus(box);
        return;
    }
    // During the too-fast lock the quit button is disabled, and the focus stays where it is.
    auto& quit = ctl<CommandButton>("Command3");
    if (set_.options.closeFocus == CloseFocus::ToButtons && quit.enabled()) setFocus(quit);
}

// Text left in the box means an answer has been scored, so if `Command1` is disabled then
// `Command5` is enabled and can take the focus.
void QuestionPage::focusAfterPageList() {
    auto& box = ctl<TextBox>("Text1");
    if (box.text().isEmpty()) {
        setFocus(box);
        return;
    }
    if (set_.options.closeFocus == CloseFocus::ToButtons) {
        auto& next = ctl<CommandButton>("Command1");
        setFocus(next.enabled() ? next : ctl<CommandButton>("Command5"));
    }
}

void QuestionPage::setButton(const char* name, bool enabled) {
    auto& b = ctl<CommandButton>(name);
    b.setEnabled(enabled);
    b.setBackColor(enabled ? palette::kLightGrey : kButtonFace);
}

// ---- QuestionPageSet -----------------------------------------------------

QString QuestionPageSet::windowName(int page) const {
    return QString::fromUtf8(windowPrefix) + QString::number(page);
}

// Page numbers inside a set must run without gaps, because the neighbour is found by adding 1;
// only the last row leads out, to `lastNext`. An empty set has no last row and simply counts on.
QString QuestionPageSet::next(const QuestionPageRow& row) const {
    return !rows.empty() && row.page == rows.back().page ? QString::fromUtf8(lastNext)
                                                         : windowName(row.page + 1);
}

// `laterStartLines` is optional; without it the later pages share the first page's lines. The
// result is a reference because the constructor passes its address to the base class.
const shell::StartFileLines& QuestionPageSet::startLinesFor(const QuestionPageRow& row) const {
    const bool first = !rows.empty() && row.page == rows.front().page;
    return !first && laterStartLines ? *laterStartLines : startLines;
}

// Mirror of next: with pages 4 to 7, page 4 goes to `firstPrev` and page 5 to the window of page
// 4.
QString QuestionPageSet::prev(const QuestionPageRow& row) const {
    return !rows.empty() && row.page == rows.front().page ? QString::fromUtf8(firstPrev)
                                                          : windowName(row.page - 1);
}

} // namespace kinds
