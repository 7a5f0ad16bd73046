#include "task_page.h"

#include "quit_frame.h"

using namespace forms;

namespace kinds {

namespace {

constexpr std::uint32_t kPageBack = 0x00FF8080;
constexpr std::uint32_t kButtonBack = 0x00E0E0E0;
constexpr std::uint32_t kLightYellow = 0x00C0FFFF;
const char* const kSub[3] = {"a)", "b)", "c)"};
const char* const kLetter[3] = {"a", "b", "c"};

struct WindowItem {
    const char* menu;
    const char* window;
};
// Menu items that open a window over the page.
const WindowItem kWindowItems[] = {
    {"mnuFZTab", "Tabelle"}, {"mnuÜb", "GE1"},        {"mnuKreuz1", "Elek1"},
    {"mnuKreuz2", "Elek2"},  {"mnuAWeise", "ArbWei"}, {"mnuAuflösung", "Auflösung"},
    {"mnuVoraus", "Voraus"}, {"mnuAutor", "Autor"},
};

} // namespace

TaskPage::TaskPage(shell::CourseProgram& program, const TaskPageRow& row, const ContentsTreeSpec& tree)
    : Form(program, row.form), p_(program), row_(row), tree_(tree) {}

void TaskPage::addOverlayImage(const char* image, int index, const Overlay& o, const QString& role) {
    const QString folder = QString::fromUtf8(p_.params().assetFolder) + "/" + row_.form + "/";
    auto& img = add<Image>(image, o.image, index);
    img.picture = folder + image + (index >= 0 ? QString("_%1").arg(index) : QString());
    img.role = role;
    img.setVisible(false);
}

void TaskPage::addOverlayShape(const char* shape, int index, const Overlay& o, std::uint32_t color) {
    auto& back = add<Shape>(shape, o.shape, index);
    back.filled = true;
    back.fillColor = color;
    back.setVisible(false);
}

void TaskPage::addOverlay(const char* image, const char* shape, int index, const Overlay& o,
                          std::uint32_t color, const QString& role) {
    addOverlayImage(image, index, o, role);
    addOverlayShape(shape, index, o, color);
}

void TaskPage::design() {
    const QString title = QString::fromUtf8(p_.params().title);
    const QString assets = QString::fromUtf8(p_.params().assetFolder);
    setDesign(spaced(title, row_.captionBlanks, QString("Seite %1").arg(row_.page)), kPageBack, 11880,
              row_.clientHeight);

    if (row_.firstPage) {
        auto& t2 = add<Timer>("Timer2", {});
        t2.setInterval(15000);
        t2.Tick = [this] {
            ctl<Label>("Label8").setVisible(false);
            ctl<Timer>("Timer2").setTimerEnabled(false);
        };
        auto& t1 = add<Timer>("Timer1", {});
        t1.setInterval(10000);
        t1.setTimerEnabled(true);
        t1.Tick = [this] {
            menu("mnuSteuer")->setChecked(false);
            ctl<Image>("Image7").setVisible(false);
            ctl<Label>("Label8").setVisible(true);
            ctl<Timer>("Timer2").setTimerEnabled(true);
            ctl<Timer>("Timer1").setTimerEnabled(false);
        };
    }

    // Quit frame.
    QuitFrameDesign quitDesign;
    quitDesign.place = row_.frame1;
    kinds::addQuitFrame(*this, p_, quitDesign, [this] {
        ctl<Frame>("Frame1").setVisible(false);
        ctl<Shape>("Shape9").setVisible(false);
    });

    // Contents tree controls.
    ContentsTree::addCloseAndHint(*this, row_.command9, row_.picture2, 30, assets);

    // Navigation buttons.
    auto& xx = add<CommandButton>("Command4", {9240, 7200, 735, 375});
    xx.setCaption("xx");
    xx.setBackColor(kButtonBack);
    xx.setFont({"Arial", 12});
    xx.tabIndex = 3;
    xx.Click = [this] { row_.reset(p_); };
    auto& next = add<CommandButton>("Command1", {10920, 7200, 735, 375});
    next.picture = "common/arrow_right";
    next.pictureRole = "weiter";
    next.setBackColor(kButtonBack);
    next.tabIndex = 0;
    // A page whose neighbour this program lacks stays where it is.
    next.Click = [this] {
        if (p_.showForm(row_.next)) unload();
    };
    auto& prev = add<CommandButton>("Command2", {10080, 7200, 735, 375});
    prev.setCaption("<<");
    prev.setBackColor(kButtonBack);
    prev.setFont({"Arial", 12});
    prev.tabIndex = 1;
    prev.Click = [this] {
        if (p_.showForm(row_.prev)) unload();
    };
    auto& quit = add<CommandButton>("Command3", {8400, 7200, 735, 375});
    quit.picture = "common/exit";
    quit.pictureRole = "beenden";
    quit.setBackColor(kButtonBack);
    quit.tabIndex = 2;
    quit.Click = [this] {
        row_.reset(p_);
        ctl<Frame>("Frame1").setVisible(true);
        ctl<Shape>("Shape9").setVisible(true);
    };

    ContentsTree::addTree(*this, {360, 360, 6735, 3615}, 31);

    if (row_.firstPage) {
        auto& l8 = add<Label>("Label8", {7080, 6480, 4695, 540});
        l8.setCaption("Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");
        l8.setBackColor(0x00808080);
        l8.setForeColor(0x0000FF00);
        l8.border = true;
        l8.alignment = Align::Center;
        l8.setFont({"Arial", 9.75, true});
        l8.setVisible(false);
    }

    auto addExplanation = [&] {
        auto& i7 = add<Image>("Image7", row_.image7);
        i7.picture = assets + "/Steuererklaerung";
        i7.role = "Erklärung der Steuerbuttons";
        i7.setVisible(row_.firstPage);
    };
    if (row_.explanationInFront) addExplanation();

    // Overlays, front to back as designed: laws, worked calculations, tips, solutions.
    if (row_.laws) addOverlay("Image5", "Shape5", -1, *row_.laws, row_.lawsColor, "Gesetze und Fakten");
    for (int k = 2; k >= 0; --k)
        if (row_.worked[k])
            addOverlay("Image4", "Shape4", k, *row_.worked[k], row_.workedColor,
                       QString("Vorrechnen der Aufgabe %1").arg(kSub[k]));
    for (int k = 2; k >= 0; --k)
        if (row_.tips[k])
            addOverlay("Image3", "Shape3", k, *row_.tips[k], row_.tipColor,
                       QString("Tipp zur Aufgabe %1").arg(kSub[k]));
    auto& s9 = add<Shape>("Shape9", row_.shape9);
    s9.filled = true;
    s9.fillColor = kLightYellow;
    s9.setVisible(false);
    auto addTask = [&] {
        auto& task = add<Image>("Image1", row_.image1);
        task.picture = assets + "/" + row_.form + "/Image1";
        task.role = "Aufgabe";
    };
    bool taskAdded = false;
    for (int k : row_.solutionsFrontToBack) {
        if (!row_.solutions[k]) continue;
        addOverlayImage("Image2", k, *row_.solutions[k], QString("Lösung von Aufgabe %1").arg(kSub[k]));
        if (k == 0 && row_.taskInFrontOfFirstSolutionBackdrop) {
            addTask();
            taskAdded = true;
        }
        addOverlayShape("Shape2", k, *row_.solutions[k], row_.solutionColor);
    }
    auto& border = add<Shape>("Shape1", {120, 120, 11750, 7725});
    border.borderColor = 0x00FFFFFF;
    if (!taskAdded) addTask();
    if (!row_.explanationInFront) addExplanation();

    ContentsTree::wire(*this, tree_, p_);
    addMenus();
}

void TaskPage::reveal(const char* shape, const char* image, int index, int alsoIndex) {
    row_.reset(p_);
    ctl<Shape>(shape, index).setVisible(true);
    ctl<Image>(image, index).setVisible(true);
    if (alsoIndex >= 0) {
        ctl<Shape>(shape, alsoIndex).setVisible(true);
        ctl<Image>(image, alsoIndex).setVisible(true);
    }
}

void TaskPage::addMenus() {
    auto disabled = [this](const char* name) {
        for (const char* d : row_.disabledItems)
            if (QLatin1String(d) == QLatin1String(name)) return true;
        return false;
    };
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
            if (!has && row_.missingItems == MissingItem::Absent && !disabled(name.toUtf8().constData()))
                continue;
            Menu& item = addMenu(name, QString("%1&%2").arg(itemCaption, kSub[k]), &m);
            if (!has || disabled(name.toUtf8().constData()))
                item.setEnabled(false);
            else
                item.Click = [this, shape, image, k, also = overlays[k]->alsoReveals] {
                    reveal(shape, image, k, also);
                };
        }
        if (!any) m.setEnabled(false);
        return any;
    };

    Menu& ans = addMenu("mnuAns", "&Ansicht");
    Menu& steuer = addMenu("mnuSteuer", "&Erklärung Steuerbuttons", &ans);
    steuer.setChecked(row_.firstPage);
    steuer.Click = [this] {
        Menu* m = menu("mnuSteuer");
        if (m->checked()) {
            ctl<Image>("Image7").setVisible(false);
            m->setChecked(false);
        } else {
            ctl<Image>("Image7").setVisible(true);
            m->setChecked(true);
        }
    };
    overlayMenu("mnuTipp", "&Tipps", "mnuTipp", "Tipp zur Aufgabe ", row_.tips, "Shape3", "Image3");
    overlayMenu("mnuLoe", "&Lösungen", "mnuLoe", "Lösung von Aufgabe ", row_.solutions, "Shape2", "Image2");
    if (!overlayMenu("mnuVor", "&Vorrechnen", "mnuVor", "Vorrechnen der Aufgabe ", row_.worked, "Shape4",
                     "Image4"))
        for (const auto& item : row_.placeholderWorkedItems)
            addMenu(item.name, QString("Vorrechnen der Aufgabe &%1").arg(item.letter), menu("mnuVor"));
    Menu& ges = addMenu("mnuGes", "&Gesetze und Fakten");
    if (row_.laws && !disabled("mnuGes"))
        ges.Click = [this] { reveal("Shape5", "Image5", -1); };
    else
        ges.setEnabled(false);

    Menu& fz = addMenu("mnuFZ", "&Formelzeichen und Einheiten");
    addMenu("mnuFZTab", "&Tabelle", &fz);
    addMenu("mnuÜb", "&Übung", &fz);
    addMenu("mnuKreuz1", "Kreuzworträtsel&1", &fz);
    addMenu("mnuKreuz2", "Kreuzworträtsel&2", &fz);
    Menu& wo = addMenu("mnuWo", QString::fromUtf8(row_.whereAmICaption));
    wo.Click = [this] { ContentsTree::open(*this, tree_, p_.vars.Kapitel); };
    Menu& info = addMenu("mnuInfo", "&Info");
    addMenu("mnuAWeise", "&Arbeitsweise", &info);
    addMenu("mnuAuflösung", "&Bildschirmauflösung ändern", &info);
    addMenu("mnuVoraus", "&Voraussetzungen und Besonderheiten", &info);
    addMenu("mnuAutor", "A&utor und Version", &info);
    for (const auto& w : kWindowItems) {
        Menu* m = menu(w.menu);
        const QString target = QString::fromUtf8(w.window);
        m->Click = [this, target] { p_.showForm(target); };
        if (disabled(w.menu)) m->setEnabled(false);
    }
}

void TaskPage::Form_Load() {
    ContentsTree::fill(*this, tree_);
}

void TaskPage::Form_Activate() {
    p_.buildStartPath();
    p_.vars.Seite = std::int16_t(row_.page);
    p_.vars.Kapitel = std::uint8_t(row_.kapitel);
}

void TaskPage::hideOverlays(Form& page, const TaskPageRow& row, shell::CourseProgram& program) {
    auto hide = [&](const char* name, int index) {
        if (Control* c = page.find(name, index)) c->setVisible(false);
    };
    for (int k = 0; k < 3; ++k) {
        if (row.solutions[k]) hide("Image2", k);
        if (row.tips[k]) hide("Image3", k);
        if (row.worked[k]) hide("Image4", k);
        if (row.solutions[k]) hide("Shape2", k);
        if (row.tips[k]) hide("Shape3", k);
        if (row.worked[k]) hide("Shape4", k);
    }
    program.vars.AufgNr = 3; // the reset's loop counter ends past the last sub-task
    for (const char* name : {"Image5", "Shape5", "TreeView1", "Command9", "Picture2", "Frame1", "Shape9"})
        hide(name, -1);
}

} // namespace kinds
