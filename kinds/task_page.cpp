/*
 * Lays out an exercise page from a data row: the task picture, overlays with solutions, tips and
 * worked calculations for sub-tasks a) to c), laws, a table, the tree and the quit frame. design()
 * adds the overlays hidden and ends with addMenus(), whose overlay items call reveal(). That
 * clears the page through reset() before it shows a backdrop, its picture and what belongs to
 * them, so no record of the open overlay is kept. hideOverlays() must therefore cover whatever
 * reveal() can show. The set's functions at the end work out neighbouring windows, caption blanks
 * and the page's merged look.
 */
#include "task_page.h"

#include "contents_tree.h"
#include "forms/palette.h"

using namespace forms;

namespace kinds {

namespace {
const char* const kSub[3] = {"a)", "b)", "c)"};
const char* const kLetter[3] = {"a", "b", "c"};

} // namespace

TaskPage::TaskPage(shell::CourseProgram& program, const TaskPageSet& set, const TaskPageRow& row,
                   const CourseChrome& chrome)
    : CoursePage(program, set.windowName(row.page), &row.startLines), p_(program), set_(set), row_(row),
      look_(set.lookOf(row)), chrome_(*this, program, chrome) {
    // Taken from `look_`, not from the set's look, so that a row's place overrides reach the quit
    // frame too.
    quit_.place = look_.frame1;
    quit_.backdropPlace = look_.shape9;
    quit_.question = set.quitQuestion;
}

void TaskPage::addOverlayImage(const char* image, int index, const Overlay& o, const QString& role,
                               bool shown) {
    const QString folder = QString::fromUtf8(p_.params().assetFolder) + "/" + name() + "/";
    auto& img = add<Image>(image, o.image, index);
    // A picture that nothing can show is left empty.
    if (shown) {
        // The index becomes part of the file name: `Image4` with index 1 loads "Image4_1", while
        // index -1, a control outside any array, loads plain "Image5".
        img.picture = folder + image + (index >= 0 ? QString("_%1").arg(index) : QString());
        img.role = role;
    }
    img.stretch = o.stretch;
    img.setVisible(false);
}

void TaskPage::addOverlayShape(const char* shape, int index, const Overlay& o, std::uint32_t color) {
    auto& back = add<Shape>(shape, o.shape, index);
    back.filled = true;
    back.fillColor = color;
    back.setVisible(false);
}

void TaskPage::addOverlay(const char* image, const char* shape, int index, const Overlay& o,
                          std::uint32_t color, const QString& role, bool shown) {
    // The picture goes in before its backdrop because controls are added front to back; swapped,
    // the filled shape would cover the picture.
    addOverlayImage(image, index, o, role, shown);
    addOverlayShape(shape, index, o, color);
}

// The order of the add calls is the stacking order, so moving a block here changes what covers
// what on the page.
void TaskPage::design() {
    const QString title = QString::fromUtf8(p_.params().title);
    const QString assets = QString::fromUtf8(p_.params().assetFolder);
    setDesign(spaced(title, set_.blanksBefore(row_.page), QString("Seite %1").arg(row_.page)),
              palette::kLightBlue, 11880, row_.clientHeight);

    if (row_.firstPage)
        chrome_.addExplanationTimers({"Timer1", 10000, "Timer2", 15000, row_.explanationImage, "Label8"});
    chrome_.addQuitFrame(quit_);
    chrome_.addTreeCloseAndHint(look_.command9, look_.picture2, 30);

    // Navigation row.
    const int top = set_.navigationTop;
    // With `quitFrameApart` set, "xx" clears the overlays but leaves an open quit frame standing.
    chrome_.addButton({"Command4", {9240, top, 735, 375}, 3, "xx"}).Click = [this] {
        hideOverlays(!set_.quitFrameApart);
    };
    // A page whose neighbour this program lacks stays where it is.
    chrome_.addButton({"Command1", {10920, top, 735, 375}, 0, nullptr, "common/arrow_right", "weiter"})
        .Click = [this] {
        if (p_.showForm(set_.next(row_))) unload();
    };
    chrome_.addButton({"Command2", {10080, top, 735, 375}, 1, "<<"}).Click = [this] {
        if (p_.showForm(set_.prev(row_))) unload();
    };
    if (set_.quitFrameApart)
        chrome_.addQuitButton(quit_, {8400, top, 735, 375}, 2);
    else
        chrome_.addQuitButton(quit_, {8400, top, 735, 375}, 2, [this] { reset(); });

    if (row_.idleButton) {
        auto& idle = add<CommandButton>(row_.idleButton->name, row_.idleButton->place);
        idle.setCaption(QString::fromUtf8(row_.idleButton->caption));
        idle.setFont({"Arial", 9});
        idle.setVisible(false);
        idle.tabIndex = 4;
    }
    chrome_.addTree(look_.treeView1, 31);
    if (row_.firstPage) chrome_.addButtonHint("Label8", look_.buttonHint);

    // Called at one of two points, before the overlays or after the task picture, which decides
    // whether the explanation lies in front of them or behind. It starts visible on the first page
    // only.
    auto addExplanation = [&] {
        auto& i7 = add<Image>(row_.explanationImage, look_.image7);
        i7.picture = assets + "/Steuererklaerung";
        i7.role = "Erklärung der Steuerbuttons";
        i7.setVisible(row_.firstPage);
    };
    if (row_.explanationInFront) addExplanation();

    // Overlays, front to back as designed: table, laws, worked calculations, tips, solutions.
    if (row_.table)
        addOverlay("Image6", "Shape6", -1, *row_.table, look_.tableColor, "Tabelle der Größen und Einheiten");
    // If the row disables `mnuGes`, no menu item can open the laws, so the controls are still
    // added but the picture stays empty.
    if (row_.laws)
        addOverlay("Image5", "Shape5", -1, *row_.laws, look_.lawsColor, "Gesetze und Fakten",
                   !disabledInDesign("mnuGes"));
    // Index 3 lies past sub-tasks a) to c), so it gets no menu item of its own and no picture, and
    // hideOverlays() handles it outside its loop.
    if (row_.fourthWorked)
        addOverlay("Image4", "Shape4", 3, *row_.fourthWorked, look_.workedColor, {}, false);
    // A continuation picture without a backdrop of its own; reveal() shows it together with the
    // worked calculation of sub-task `sub`.
    if (const auto& second = row_.secondWorked) {
        auto& img = add<Image>(second->name, second->place);
        img.picture = QString::fromUtf8(p_.params().assetFolder) + "/" + name() + "/" + second->name;
        img.role = QString("Vorrechnen der Aufgabe %1, Fortsetzung").arg(kSub[second->sub]);
        img.setVisible(false);
    }
    // Counting down puts c) in front of b) and b) in front of a).
    for (int k = 2; k >= 0; --k)
        if (row_.worked[k])
            addOverlay("Image4", "Shape4", k, *row_.worked[k], look_.workedColor,
                       QString("Vorrechnen der Aufgabe %1").arg(kSub[k]),
                       reachable("mnuVor", QString("mnuVor") + kLetter[k]));
    for (int k = 2; k >= 0; --k)
        if (row_.tips[k])
            addOverlay("Image3", "Shape3", k, *row_.tips[k], look_.tipColor,
                       QString("Tipp zur Aufgabe %1").arg(kSub[k]),
                       reachable("mnuTipp", QString("mnuTipp") + kLetter[k]));
    chrome_.addQuitBackdrop(quit_);
    auto addTask = [&] {
        auto& task = add<Image>("Image1", row_.image1);
        task.picture = assets + "/" + name() + "/Image1";
        task.role = "Aufgabe";
    };
    // The task picture may have to lie between the first solution's picture and that solution's
    // backdrop. The flag keeps `Image1` from being added twice, and if the row has no solution a)
    // the picture is still added after the border.
    bool taskAdded = false;
    for (int k : row_.solutionsFrontToBack) {
        if (!row_.solutions[k]) continue;
        addOverlayImage("Image2", k, *row_.solutions[k], QString("Lösung von Aufgabe %1").arg(kSub[k]),
                        reachable("mnuLoe", QString("mnuLoe") + kLetter[k]));
        if (k == 0 && row_.taskInFrontOfFirstSolutionBackdrop) {
            addTask();
            taskAdded = true;
        }
        addOverlayShape("Shape2", k, *row_.solutions[k], look_.solutionColor);
    }
    auto& border = add<Shape>("Shape1", {120, 120, 11750, 7725});
    border.borderColor = palette::kWhite;
    addFirstSolutionLines();
    if (!taskAdded) addTask();
    if (!row_.explanationInFront) addExplanation();

    chrome_.wireTree();
    addMenus();
}

// Strokes that belong to solution a): they share the name `Line1`, are told apart by index, and
// stay hidden until reveal() shows `Image2(0)`.
void TaskPage::addFirstSolutionLines() {
    for (int i = 0; i < int(row_.firstSolutionLines.size()); ++i) {
        const Stroke& s = row_.firstSolutionLines[i];
        auto& line = add<Line>("Line1", {}, i);
        line.x1 = s.x1;
        line.y1 = s.y1;
        line.x2 = s.x2;
        line.y2 = s.y2;
        line.borderColor = row_.firstSolutionLineColor;
        line.borderWidth = row_.firstSolutionLineWidth;
        line.setVisible(false);
    }
}

// Clearing first means that one overlay replaces another. An `index` of -1 addresses a control
// outside an array, and `alsoIndex` below 0 means no second overlay; otherwise it must be an index
// the row has an overlay for. With `Image4`, index 2 and alsoIndex 1, the worked calculations of
// c) and b) appear together.
void TaskPage::reveal(const char* shape, const char* image, int index, int alsoIndex) {
    reset();
    ctl<Shape>(shape, index).setVisible(true);
    ctl<Image>(image, index).setVisible(true);
    if (alsoIndex >= 0) {
        ctl<Shape>(shape, alsoIndex).setVisible(true);
        ctl<Image>(image, alsoIndex).setVisible(true);
    }
    // Compared as text because equal string literals need not share one address.
    if (row_.secondWorked && QLatin1String(image) == QLatin1String("Image4") &&
        index == row_.secondWorked->sub)
        ctl<Image>(row_.secondWorked->name).setVisible(true);
    if (QLatin1String(image) == QLatin1String("Image2") && index == 0)
        for (int i = 0; i < int(row_.firstSolutionLines.size()); ++i)
            ctl<Line>("Line1", i).setVisible(true);
}

bool TaskPage::disabledInDesign(const QString& name) const {
    for (const char* d : row_.disabledItems)
        if (name == QString::fromUtf8(d)) return true;
    return false;
}

bool TaskPage::disabledInDesign(const char* name) const {
    return disabledInDesign(QString::fromUtf8(name));
}

// An item can be clicked only if neither it nor its menu is disabled. The names passed in by
// design() must match those addMenus() builds, or a picture would stay empty behind a working
// item.
bool TaskPage::reachable(const char* menuName, const QString& item) const {
    return !disabledInDesign(menuName) && !disabledInDesign(item);
}

void TaskPage::addMenus() {
    auto disabled = [this](const char* name) { return disabledInDesign(name); };
    // An item of a missing picture is left out or shown disabled; a menu none of whose
    // pictures exist is shown disabled.
    auto overlayMenu = [&](const char* menuName, const char* caption, const char* itemPrefix,
                           const char* itemCaption, const std::optional<Overlay>* overlays, const char* shape,
                           const char* image) {
        Menu& m = addMenu(menuName, caption);
        bool any = false;
        for (int k = 0; k < 3; ++k) {
            const QString name = QString("%1%2").arg(itemPrefix, kLetter[k]);
            const bool has = overlays[k].has_value();
            any = any || has;
            // A missing overlay is skipped only under `MissingItem::Absent`, and even then an item
            // listed in `disabledItems` is still added, greyed out.
            if (!has && row_.missingItems == MissingItem::Absent && !disabled(name.toUtf8().constData()))
                continue;
            Menu& item = addMenu(name, QString("%1&%2").arg(itemCaption, kSub[k]), &m);
            // Testing `has` first also guards the access to `overlays[k]` in the last branch. The
            // handler copies its values, since the loop variables are gone by the time of a click.
            if (!has || disabled(name.toUtf8().constData()))
                item.setEnabled(false);
            else
                item.Click = [this, shape, image, k, also = overlays[k]->alsoReveals] {
                    reveal(shape, image, k, also);
                };
        }
        // `any` counts existing overlays, not enabled items: a menu whose items are all disabled
        // stays enabled itself unless it is listed too.
        if (!any || disabled(menuName)) m.setEnabled(false);
        return any;
    };

    chrome_.addExplanationMenu("&Ansicht", row_.explanationImage, row_.firstPage, nullptr,
                               row_.explanationItemCaption);
    overlayMenu("mnuTipp", "&Tipps", "mnuTipp", "Tipp zur Aufgabe ", row_.tips, "Shape3", "Image3");
    overlayMenu("mnuLoe", "&Lösungen", "mnuLoe", "Lösung von Aufgabe ", row_.solutions, "Shape2", "Image2");
    // Placeholder items appear only when the row has no worked calculation at all. They get no
    // click handler, and their menu is already disabled.
    if (!overlayMenu("mnuVor", "&Vorrechnen", "mnuVor", "Vorrechnen der Aufgabe ", row_.worked, "Shape4",
                     "Image4"))
        for (const auto& item : row_.placeholderWorkedItems)
            addMenu(item.name, QString("Vorrechnen der Aufgabe &%1").arg(item.letter), menu("mnuVor"));
    Menu& ges = addMenu("mnuGes", "&Gesetze und Fakten");
    if (row_.laws && !disabled("mnuGes"))
        ges.Click = [this] { reveal("Shape5", "Image5", -1); };
    else
        ges.setEnabled(false);

    // Has to come before the lookup of `mnuFZTab`, which can only find an item that has been
    // added.
    chrome_.addWindowMenus(chrome_.course().taskPageMenus, row_.disabledItems);
    // The page's own table takes over the item that would open a table window.
    if (Menu* table = menu("mnuFZTab"); table && row_.table)
        table->Click = [this] { reveal("Shape6", "Image6", -1); };
    chrome_.addWhereAmIMenu(row_.whereAmICaption);
    chrome_.addInfoMenu(row_.disabledItems);
}

void TaskPage::Form_Load() {
    chrome_.fillTree();
}

void TaskPage::Form_Activate() {
    chrome_.activate(row_.page, row_.kapitel);
}

void TaskPage::reset() {
    hideOverlays(true);
}

// Going through find() with a null check lets the fixed names below be listed even if this row
// never added them, such as `Image5` on a page without laws.
void TaskPage::hideOverlays(bool quitFrameToo) {
    auto hide = [&](const char* name, int index) {
        if (Control* c = find(name, index)) c->setVisible(false);
    };
    for (int k = 0; k < 3; ++k) {
        if (row_.solutions[k]) hide("Image2", k);
        if (row_.tips[k]) hide("Image3", k);
        if (row_.worked[k]) hide("Image4", k);
        if (row_.solutions[k]) hide("Shape2", k);
        if (row_.tips[k]) hide("Shape3", k);
        if (row_.worked[k]) hide("Shape4", k);
    }
    // `AufgNr` belongs to the program, not the page, so its value outlasts this call: 3 on a page
    // without strokes, 4 on one with four strokes.
    p_.vars.AufgNr = 3; // the reset's loop counter ends past the last sub-task
    if (row_.fourthWorked) {
        hide("Image4", 3);
        hide("Shape4", 3);
    }
    // The lines are counted with the same counter, which then ends past the last line.
    if (!row_.firstSolutionLines.empty()) p_.vars.AufgNr = std::int16_t(row_.firstSolutionLines.size());
    for (int i = 0; i < int(row_.firstSolutionLines.size()); ++i)
        hide("Line1", i);
    for (const char* name : {"Image5", "Shape5", "Image6", "Shape6"})
        hide(name, -1);
    if (row_.secondWorked) hide(row_.secondWorked->name, -1);
    // The tree, its close button and its picture count as overlays as well, so opening a tip also
    // closes the tree.
    for (const char* name : {"TreeView1", "Command9", "Picture2"})
        hide(name, -1);
    if (quitFrameToo) chrome_.showQuitFrame(quit_, false);
    if (row_.idleButton) hide(row_.idleButton->name, -1);
}

// Leaves a page alone that was never created or is not loaded. `window` must name a task page,
// because the cast is unchecked.
void TaskPage::resetIfLoaded(shell::CourseProgram& program, const QString& window) {
    forms::Form* form = program.existingForm(window);
    if (form && form->loaded()) static_cast<TaskPage&>(*form).reset();
}

// Unlike resetIfLoaded(), this loads the page if necessary before resetting it. The same unchecked
// cast applies.
void TaskPage::resetPage(shell::CourseProgram& program, const QString& window) {
    forms::Form& form = program.form(window);
    if (!form.loaded()) form.load();
    static_cast<TaskPage&>(form).reset();
}

// ---- TaskPageSet ---------------------------------------------------------

QString TaskPageSet::windowName(int page) const {
    return QString::fromUtf8(windowPrefix) + QString::number(page);
}

// Without an explicit `next` this simply counts on, even past the last row; the arrow button then
// stays on its page if the program has no such window.
QString TaskPageSet::next(const TaskPageRow& row) const {
    return row.next ? QString::fromUtf8(row.next) : windowName(row.page + 1);
}

QString TaskPageSet::prev(const TaskPageRow& row) const {
    return !rows.empty() && row.page == rows.front().page ? QString::fromUtf8(firstPrev)
                                                          : windowName(row.page - 1);
}

// Each digit beyond the first costs one blank, which keeps the caption's length constant: with 40
// blanks set, page 7 gets 40 and page 12 gets 39.
int TaskPageSet::blanksBefore(int page) const {
    return captionBlanks - (int(QString::number(page).size()) - 1);
}

// Works on a copy, so the set's shared look stays unchanged for the other pages. `o.control` is a
// pointer to the member to replace; if a row names the same one twice, the later entry wins.
TaskPageLook TaskPageSet::lookOf(const TaskPageRow& row) const {
    TaskPageLook out = look;
    for (const PlaceOverride& o : row.places)
        out.*o.control = o.place;
    return out;
}

// Returns a pointer into `rows`, valid only while that vector is not changed, or null for an
// unknown page number.
const TaskPageRow* TaskPageSet::row(int page) const {
    for (const auto& r : rows)
        if (r.page == page) return &r;
    return nullptr;
}

} // namespace kinds
