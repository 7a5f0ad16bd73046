/*
 * Builds the controls that surround a course page's own content and wires them to the program:
 * quit frame, navigation buttons, contents tree, menus and explanation timers. The add methods
 * create controls on the page under names, and the handlers look them up by name when they run, so
 * a control may be added after the menu that toggles it but must exist before the event. The
 * object keeps only references and its handlers capture `this`, so page, program and course chrome
 * have to outlive it.
 */
#include "page_chrome.h"

#include "contents_tree.h"
#include "forms/palette.h"

using namespace forms;

namespace kinds {

namespace {

bool listed(const std::vector<const char*>& names, const QString& name) {
    for (const char* n : names)
        if (name == QString::fromUtf8(n)) return true;
    return false;
}
} // namespace

PageChrome::PageChrome(shell::CoursePage& page, shell::CourseProgram& program, const CourseChrome& course)
    : page_(page), program_(program), course_(course) {}

void PageChrome::addQuitFrame(const QuitFrameDesign& design, std::function<void()> afterStay) {
    auto& frame = page_.add<Frame>(design.frame, design.place);
    frame.caption = "Wie möchtest du beenden?";
    frame.setBackColor(palette::kLightYellow);
    frame.setForeColor(palette::kBlue);
    frame.setFont({"Arial", 12, true});
    frame.setVisible(false);
    auto& question = page_.add<Label>(design.question, {240, 360, design.questionWidth, 495}, -1, &frame);
    question.setCaption("Ich möchte beim nächsten Programmstart ...");
    question.setBackColor(palette::kLightYellow);
    question.setFont({"Arial", 9});
    const char* captions[3] = {"... von vorn beginnen", "... hier weiterarbeiten",
                               "Ich möchte nicht beenden"};
    for (int i = 0; i < 3; ++i) {
        // Gives `Command10` to `Command12` at tops 960, 1560 and 2160 within the frame. They are
        // not shown or hidden one by one: showQuitFrame switches the frame they belong to.
        auto& b = page_.add<CommandButton>(QString("Command%1").arg(10 + i), {480, 960 + 600 * i, 2295, 375},
                                           -1, &frame);
        b.setCaption(captions[i]);
        b.setBackColor(palette::kLightGrey);
        b.setFont({"Arial", 9});
        b.tabIndex = design.firstTabIndex + i;
    }
    page_.ctl<CommandButton>("Command10").Click = [this] { program_.quitStartOver(page_); };
    page_.ctl<CommandButton>("Command11").Click = [this] { program_.quitCarryOn(page_); };
    // The design is copied because this runs after the call has returned; later changes to the
    // caller's struct do not reach the handler. Only the pointers to its names are copied, so
    // those strings must live as long as the page. The frame is hidden first, so `afterStay` can
    // place the focus with the frame already gone.
    page_.ctl<CommandButton>("Command12").Click = [this, design, afterStay = std::move(afterStay)] {
        showQuitFrame(design, false);
        if (afterStay) afterStay();
    };
    if (design.questionWithFrame) question.setVisible(false);
}

// The backdrop is either a picture box or a shape, both hidden at first. showQuitFrame looks it up
// without naming a type, which is why it serves both kinds.
void PageChrome::addQuitBackdrop(const QuitFrameDesign& design) {
    if (design.backdropIsBox) {
        auto& box = page_.add<PictureBox>(design.backdrop, design.backdropPlace);
        box.setBackColor(palette::kLightYellow);
        box.border = false;
        box.setVisible(false);
        box.tabStop = false;
        return;
    }
    auto& shape = page_.add<Shape>(design.backdrop, design.backdropPlace);
    shape.filled = true;
    shape.fillColor = palette::kLightYellow;
    shape.setBackColor(palette::kLightYellow);
    shape.setVisible(false);
}

// Requires that addQuitFrame and addQuitBackdrop have both run with the same design, since the
// controls are found by its names.
void PageChrome::showQuitFrame(const QuitFrameDesign& design, bool show) {
    page_.ctl<Frame>(design.frame).setVisible(show);
    page_.find(design.backdrop)->setVisible(show);
    if (design.questionWithFrame) page_.ctl<Label>(design.question).setVisible(show);
}

CommandButton& PageChrome::addQuitButton(const QuitFrameDesign& design, const Rect& place, int tabIndex,
                                         std::function<void()> before) {
    auto& quit = addButton({"Command3", place, tabIndex, nullptr, "common/exit", "beenden"});
    quit.Click = [this, design, before = std::move(before)] {
        if (before) before();
        showQuitFrame(design, true);
    };
    return quit;
}

// A null caption, picture or role leaves that property as the control was created; the Arial 12
// font is set only along with a caption.
CommandButton& PageChrome::addButton(const NavButton& button) {
    auto& b = page_.add<CommandButton>(button.name, button.place);
    if (button.caption) {
        b.setCaption(QString::fromUtf8(button.caption));
        b.setFont({"Arial", 12});
    }
    if (button.picture) b.picture = QString::fromUtf8(button.picture);
    if (button.role) b.pictureRole = QString::fromUtf8(button.role);
    b.tabIndex = button.tabIndex;
    b.setEnabled(button.enabled);
    // A disabled button shows the plain button face until it is enabled.
    b.setBackColor(button.enabled ? palette::kLightGrey : kButtonFace);
    return b;
}

void PageChrome::addTreeCloseAndHint(const Rect& close, const Rect& hint, int closeTab) {
    ContentsTree::addCloseAndHint(page_, close, hint, closeTab,
                                  QString::fromUtf8(program_.params().assetFolder));
}

void PageChrome::addTree(const Rect& place, int tabIndex) {
    ContentsTree::addTree(page_, place, tabIndex);
}

void PageChrome::wireTree() {
    ContentsTree::wire(page_, course_.tree, program_);
}

void PageChrome::fillTree() {
    ContentsTree::fill(page_, course_.tree);
}

void PageChrome::addExplanationMenu(const char* menuCaption, const char* image, bool checked,
                                    const char* inverseImage, const char* itemCaption) {
    // Pages hang further items under `mnuAns`, so this has to run before they look it up.
    Menu& view = page_.addMenu("mnuAns", QString::fromUtf8(menuCaption));
    Menu& item = page_.addMenu("mnuSteuer", QString::fromUtf8(itemCaption), &view);
    item.setChecked(checked);
    // The check mark, not the picture's visibility, decides the next state. Code that hides the
    // picture elsewhere must clear the mark as well, or the next click would hide a picture that
    // is already hidden.
    item.Click = [this, image, inverseImage] {
        Menu* m = page_.menu("mnuSteuer");
        const bool on = !m->checked();
        // The explanation is an image or a picture box.
        page_.ctl<Control>(image).setVisible(on);
        if (inverseImage) page_.ctl<Control>(inverseImage).setVisible(!on);
        m->setChecked(on);
    };
}

void PageChrome::addWindowMenus(const std::vector<WindowMenu>& menus,
                                const std::vector<const char*>& disabled) {
    for (const WindowMenu& wm : menus) {
        Menu& m = page_.addMenu(QString::fromUtf8(wm.name), QString::fromUtf8(wm.caption));
        for (const WindowItem& w : wm.items) {
            Menu& item = page_.addMenu(QString::fromUtf8(w.name), QString::fromUtf8(w.caption), &m);
            if (w.window) {
                const QString target = QString::fromUtf8(w.window);
                item.Click = [this, target] { program_.showForm(target); };
            }
            // The match is on the item's name, not its caption, and applies to items only; a top
            // menu named in `disabled` stays enabled.
            if (listed(disabled, item.name())) item.setEnabled(false);
        }
    }
}

void PageChrome::addWhereAmIMenu(const char* caption) {
    Menu& where = page_.addMenu("mnuWo", QString::fromUtf8(caption));
    where.Click = [this] {
        const auto& v = program_.vars;
        ContentsTree::open(page_, course_.tree, course_.tree.marksPages() ? v.SeitenIndex : v.Kapitel);
    };
}

void PageChrome::addInfoMenu(const std::vector<const char*>& disabled) {
    // The information windows are the shell's own.
    static const std::vector<WindowMenu> info = {
        {"mnuInfo",
         "&Info",
         {{"mnuAWeise", "&Arbeitsweise", "ArbWei"},
          {"mnuAuflösung", "&Bildschirmauflösung ändern", "Auflösung"},
          {"mnuVoraus", "&Voraussetzungen und Besonderheiten", "Voraus"},
          {"mnuAutor", "A&utor und Version", "Autor"}}}};
    addWindowMenus(info, disabled);
}

// Chains two one-shot steps: the first tick swaps the picture for the hint and starts the second
// timer, whose tick removes the hint. Each tick stops its own timer, which would otherwise repeat.
// With 10000 and 5000 the picture goes after 10 s and the hint after 15 s. The first tick shows
// the hint even if the user has hidden the picture already.
void PageChrome::addExplanationTimers(const ExplanationTimers& t) {
    auto& hide = page_.add<Timer>(t.hideTimer, {});
    hide.setInterval(t.hideAfter);
    hide.setTimerEnabled(true);
    hide.Tick = [this, t] {
        page_.menu("mnuSteuer")->setChecked(false);
        page_.ctl<Control>(t.image).setVisible(false);
        page_.ctl<Label>(t.hint).setVisible(true);
        page_.ctl<Timer>(t.hintTimer).setTimerEnabled(true);
        page_.ctl<Timer>(t.hideTimer).setTimerEnabled(false);
    };
    auto& hint = page_.add<Timer>(t.hintTimer, {});
    hint.setInterval(t.hintFor);
    hint.Tick = [this, t] {
        page_.ctl<Label>(t.hint).setVisible(false);
        page_.ctl<Timer>(t.hintTimer).setTimerEnabled(false);
    };
}

Label& PageChrome::addButtonHint(const char* name, const Rect& place) {
    auto& hint = page_.add<Label>(name, place);
    hint.setCaption("Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
    hint.setBackColor(palette::kMidGrey);
    hint.setForeColor(palette::kGreen);
    hint.border = true;
    hint.alignment = Align::Center;
    hint.setFont({"Arial", 9.75, true});
    hint.setVisible(false);
    return hint;
}

void PageChrome::activate(int seite, int kapitel) {
    program_.buildStartPath();
    if (seite >= 0) program_.vars.Seite = std::int16_t(seite);
    // A tree of every page finds the page by its ordinal; the chapter is then not recorded.
    if (course_.tree.marksPages()) {
        // Page 2 has ordinal 0, so page 5 stores 3. For pages 0 and 1 nothing is stored and the
        // earlier index stays.
        if (seite >= 2) program_.vars.SeitenIndex = std::uint8_t(seite - 2);
    } else if (kapitel >= 0) {
        program_.vars.Kapitel = std::uint8_t(kapitel);
    }
}

} // namespace kinds
