/*
 * Gives each form its window, menus and controls for the time between load and unload. Loading
 * lets design() fill the lists, builds Qt widgets from them, arms the timers and then calls
 * Form_Load; unloading cuts the links between widgets and form and hands both to Program for later
 * deletion. Controls without a widget of their own are painted and hit-tested by the
 * ContainerWidget they lie in. Menu picks and the closing of a window go through Program::run.
 * Properties set while no widget exists are stored and applied when one is built.
 */
#include "form.h"

#include "pictures.h"
#include "program.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>
#include <stdexcept>

namespace forms {

// ---- Menu ----------------------------------------------------------------

void Menu::setChecked(bool c) {
    checked_ = c;
    apply();
}

void Menu::setEnabled(bool e) {
    enabled_ = e;
    apply();
}

void Menu::setVisible(bool v) {
    visible_ = v;
    apply();
}

bool Menu::available() const {
    // One hidden or disabled ancestor is enough to make the item unavailable, and so is a form
    // that is not loaded.
    for (const Menu* m = this; m; m = m->parent_)
        if (!m->visible_ || !m->enabled_) return false;
    return form_.loaded();
}

void Menu::apply() {
    // Before build() and after release() there is no action; the setters then just store the
    // state, which build() applies at its end.
    if (!action_) return;
    // The action is checkable just while it is marked, so Qt toggles a marked item when it is
    // picked and leaves an unmarked one alone.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setEnabled(enabled_);
    action_->setVisible(visible_);
}

// Works down the tree: an item with children becomes a submenu and builds them into itself, an
// item without children becomes an action that calls trigger(). Click is therefore not connected
// for an item that has children.
void Menu::build(QWidget* parentWidget) {
    if (!children_.empty()) {
        auto* m = new QMenu(caption_, parentWidget);
        for (Menu* child : children_)
            child->build(m);
        menu_ = m;
        action_ = m->menuAction();
    } else {
        action_ = new QAction(caption_, parentWidget);
        QObject::connect(action_.data(), &QAction::triggered, action_.data(), [this] { trigger(); });
    }
    if (auto* bar = qobject_cast<QMenuBar*>(parentWidget))
        bar->addAction(action_);
    else if (auto* menu = qobject_cast<QMenu*>(parentWidget))
        menu->addAction(action_);
    apply();
}

void Menu::release() {
    // The connection made in build() captures this Menu, while the action lives on until its
    // window is deleted. Cutting it here keeps a late signal from reaching a Menu that is gone.
    if (action_) QObject::disconnect(action_.data(), nullptr, action_.data(), nullptr);
    action_ = nullptr;
    menu_ = nullptr;
}

void Menu::trigger() {
    apply(); // a checkable action toggles itself; the mark is the program's to set
    // The handler is copied into the lambda, so it stays whole even if it unloads the form, and
    // this Menu with it, or assigns Click anew.
    auto fn = Click;
    form_.program().run([fn] {
        if (fn) fn();
    });
}

// ---- widgets -------------------------------------------------------------

ContainerWidget::ContainerWidget(Form* form, Control* owner, QWidget* parent)
    : QWidget(parent), form_(form), owner_(owner) {}

void ContainerWidget::paintEvent(QPaintEvent*) {
    if (!form_) return;
    QPainter p(this);
    const QRect all = rect();
    // A frame's title, drawn on its top border after the controls inside it: it belongs to the
    // border, and a control placed just under it must not cover its letters.
    QString title;
    QRect titleRect;
    if (!owner_) {
        p.fillRect(all, vbColor(form_->backColor()));
    } else if (owner_->kind() == Control::Kind::Frame) {
        auto* f = static_cast<Frame*>(owner_);
        p.fillRect(all, vbColor(f->backColor()));
        const QFontMetrics fm(qtFont(f->font()));
        // Half the title's height, so that the border line runs through the middle of the letters:
        // with a font 16 pixels high the line lies at 8.
        const int top = f->caption.isEmpty() ? 0 : fm.height() / 2;
        if (f->border) {
            p.setPen(QPen(QColor(160, 160, 160), 1));
            // A one-pixel pen paints one column and row beyond the rectangle's size, hence the -1.
            // The white rectangle one pixel further in makes the line look etched.
            p.drawRect(all.adjusted(0, top, -1, -1));
            p.setPen(QPen(Qt::white, 1));
            p.drawRect(all.adjusted(1, top + 1, -2, -2));
        }
        if (!f->caption.isEmpty()) {
            title = f->caption;
            title.remove(QLatin1Char('&'));
            // The title is centred in a box 4 pixels wider than its text, which leaves a gap of 2
            // on either side.
            titleRect = QRect(6, 0, fm.horizontalAdvance(title) + 4, fm.height());
            // The gap in the border line that the title stands in.
            p.fillRect(titleRect, vbColor(f->backColor()));
        }
    } else if (owner_->kind() == Control::Kind::PictureBox) {
        auto* b = static_cast<PictureBox*>(owner_);
        p.fillRect(all, vbColor(b->backColor()));
        pictures::draw(p, all, b->picture, b->role, false);
        if (b->border) {
            p.setPen(QPen(QColor(128, 128, 128), 1));
            p.drawRect(all.adjusted(0, 0, -1, -1));
        }
    }
    // Lightweight controls, back to front.
    const auto& cs = form_->controls();
    for (auto it = cs.rbegin(); it != cs.rend(); ++it) {
        Control* c = it->get();
        // Controls with a widget paint themselves, and those in another container are left to that
        // container's own paint event.
        if (c->windowed() || c->container() != owner_ || !c->visible()) continue;
        c->paint(p);
    }
    if (!title.isEmpty()) {
        p.setFont(qtFont(owner_->font()));
        p.setPen(vbColor(owner_->foreColor()));
        p.drawText(titleRect, Qt::AlignCenter, title);
    }
}

void ContainerWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (!form_ || e->button() != Qt::LeftButton) return;
    // Runs front to back, the reverse of painting, so the control seen on top gets the click.
    // Hidden and disabled controls are passed over, and a click on one can reach a control behind
    // it.
    for (const auto& c : form_->controls()) {
        if (c->windowed() || c->container() != owner_ || !c->visible() || !c->enabled()) continue;
        if (c->hitTest(e->position().toPoint())) {
            // The loop ends right after this call, so the list is not touched again if the click
            // has changed it.
            c->raiseClick();
            return;
        }
    }
}

FormWindow::FormWindow(Form* form) : form_(form) {}

void FormWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Qt sends this event on losing activation as well; the test for the active window lets just
    // the gain through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && form_)
        form_->program().windowActivated(form_);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // Qt must not close the window by itself: unload() hides it and hands it on for deletion after
    // Form_Unload has run.
    e->ignore();
    if (form_) form_->learnerClosed();
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back);
    const bool down = isDown();
    // A raised or sunken 3D edge.
    p.setPen(down ? QColor(64, 64, 64) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? Qt::white : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // While pressed, the contents move one pixel right and down along with the swapped edge
    // colours.
    const QRect inner = r.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
    if (!picture.isEmpty()) {
        const QSize s = pictures::naturalSize(picture);
        QRect pr = inner;
        // A picture of known size is centred and cut to the inside; otherwise it gets the whole
        // inside. On a button 40 wide the inside covers columns 2 to 37 with centre 19, so a
        // picture 16 wide starts at 19 - 8 + 1 = 12 and leaves 10 columns on both sides.
        if (s.isValid())
            pr = QRect(inner.center().x() - s.width() / 2 + 1, inner.center().y() - s.height() / 2 + 1,
                       s.width(), s.height())
                     .intersected(inner);
        // A button that cannot be clicked says so: its picture is greyed, as its caption is.
        if (isEnabled())
            pictures::draw(p, pr, picture, pictureRole, false);
        else
            pictures::drawDisabled(p, pr, picture, pictureRole, false);
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
        p.drawText(inner, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

// ---- Form ----------------------------------------------------------------

Form::Form(Program& program, QString name) : program_(program), name_(std::move(name)) {}

Form::~Form() {
    // Controls and menus let go of their widgets before the window is deleted, since the window
    // takes its child widgets with it. After an unload the lists are empty and the pointer is
    // null, so nothing is left to do here.
    for (auto& c : controls_)
        c->releaseWidget();
    for (auto& m : menus_)
        m->release();
    delete window_.data();
}

void Form::setCaption(const QString& c) {
    // The design caption stays untouched, so the next load brings it back.
    caption_ = c;
    if (window_) window_->setWindowTitle(c);
}

void Form::setDesign(const QString& caption, std::uint32_t backColor, int clientWidth, int clientHeight,
                     bool maximized, BorderStyle border) {
    designCaption_ = caption;
    caption_ = caption;
    backColor_ = backColor;
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
    maximized_ = maximized;
    border_ = border;
}

Menu& Form::addMenu(const QString& name, const QString& caption, Menu* parent) {
    auto m = std::make_unique<Menu>(*this, name, caption, parent);
    Menu& ref = *m;
    // The parent holds a plain pointer and menus_ owns the object. Growing menus_ does not move
    // the Menu itself, so the pointer and the returned reference hold until the form is unloaded.
    if (parent) parent->children_.push_back(&ref);
    menus_.push_back(std::move(m));
    return ref;
}

void Form::initializeOnce() {
    if (initialized_) return;
    // Set before the call, so that a handler that leads back here does not start itself again. It
    // is never reset: later loads skip Form_Initialize.
    initialized_ = true;
    Form_Initialize();
}

void Form::load() {
    if (loaded_ || loading_ || program_.ended()) return;
    initializeOnce();
    // While this is set, find() and menu() search the lists as far as design() has filled them
    // instead of starting another load.
    loading_ = true;
    controls_.clear();
    menus_.clear();
    design();
    caption_ = designCaption_;
    buildWindow();
    // Has to be set before Form_Load, which may then use controls or call show() without loading
    // the form again.
    loaded_ = true;
    loading_ = false;
    everShown_ = false;
    for (auto& c : controls_)
        if (c->kind() == Control::Kind::Timer) static_cast<Timer*>(c.get())->arm();
    Form_Load();
}

void Form::buildWindow() {
    auto* w = new FormWindow(this);
    window_ = w;
    w->setWindowTitle(caption_);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    // A fixed border names its title bar hints one by one and leaves out those for minimizing and
    // maximizing.
    if (border_ != BorderStyle::Sizable) {
        Qt::WindowFlags flags =
            Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        w->setWindowFlags(flags);
    }
    auto* client = new ContainerWidget(this, nullptr, w);
    client->setMinimumSize(px(clientWidth_), px(clientHeight_));
    w->setCentralWidget(client);
    bool hasMenus = false;
    for (auto& m : menus_) {
        // Submenus are built by their parents; building them here too would add them twice.
        if (m->parent()) continue;
        m->build(w->menuBar());
        hasMenus = true;
    }
    // A window without menus gets no menu bar at all (QMainWindow makes one on first ask).
    // Containers first, so that their children find them.
    for (auto& c : controls_)
        if (c->isContainer() && !c->container()) c->createWidget(client);
    // A nested container needs the widget of the one around it, which the pass above has made for
    // the outermost. With deeper nesting the outer container has to come earlier in controls_.
    for (auto& c : controls_)
        if (c->isContainer() && c->container()) c->createWidget(widgetFor(c->container()));
    for (auto& c : controls_)
        if (c->windowed() && !c->isContainer()) c->createWidget(widgetFor(c->container()));
    // Earlier rows lie in front.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->widget()) (*it)->widget()->raise();
    // Tab order follows the tab index.
    std::vector<Control*> tabbed;
    for (auto& c : controls_)
        if (c->widget() && !c->isContainer()) tabbed.push_back(c.get());
    // Stable, so controls with the same tab index keep their order in the list.
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](Control* a, Control* b) { return a->tabIndex < b->tabIndex; });
    // Links neighbours pair by pair from the front: for A, B, C it sets A before B, then B before
    // C.
    for (size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1]->widget(), tabbed[i]->widget());
    // The menu bar takes its height from the window, so it is added to leave the client area its
    // design height.
    if (!maximized_)
        w->resize(px(clientWidth_), px(clientHeight_) + (hasMenus ? w->menuBar()->sizeHint().height() : 0));
}

QWidget* Form::widgetFor(const Control* container) const {
    if (container) return container->widget();
    return window_ ? window_->centralWidget() : nullptr;
}

QMainWindow* Form::window() const {
    return window_;
}

ContainerWidget* Form::client() const {
    return window_ ? static_cast<ContainerWidget*>(window_->centralWidget()) : nullptr;
}

bool Form::visible() const {
    return loaded_ && window_ && window_->isVisible();
}

void Form::show() {
    if (program_.ended()) return;
    if (!loaded_) load();
    // Form_Load may have unloaded the form or ended the program, and then there is no window to
    // show.
    if (!loaded_ || program_.ended()) return;
    if (maximized_)
        window_->showMaximized();
    else
        window_->show();
    window_->raise();
    // The focus is placed at the first showing after a load; after hide() and show() it is left
    // where it was. The window must be up by now, because setFocus() refuses a control that is not
    // on screen.
    if (!everShown_) {
        everShown_ = true;
        focusFirst();
    }
    program_.formShown(this);
}

void Form::hide() {
    if (!loaded_ || !window_->isVisible()) return;
    window_->hide();
    program_.formGone(this);
}

void Form::unload() {
    if (!loaded_) return;
    // Runs while the form still counts as loaded, so the handler can read its controls without
    // causing a new load.
    Form_Unload();
    loaded_ = false;
    for (auto& c : controls_) {
        if (c->kind() == Control::Kind::Timer) static_cast<Timer*>(c.get())->disarm();
        c->releaseWidget();
    }
    for (auto& m : menus_)
        m->release();
    if (window_) {
        // Both links to the form are cut before the window is hidden, so events caused by hiding
        // do not reach a form that is half taken down.
        window_->detach();
        client()->detach();
        window_->hide();
        // Deletion is put off because unload() may have been called from a handler of this very
        // window or of one of its controls.
        program_.deferDelete(window_.data());
        window_ = nullptr;
    }
    program_.deferDelete(std::move(controls_), std::move(menus_));
    // A moved-from vector has no promised content; clearing makes the lists surely empty for
    // searches and the next load.
    controls_.clear();
    menus_.clear();
    program_.formGone(this);
}

void Form::learnerClosed() {
    program_.run([this] { unload(); });
}

// Name and index must both match, with -1 as the index when none is given. Unlike find(), this
// never loads the form.
Control* Form::findLoaded(const QString& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Control* Form::find(const QString& name, int index) {
    if (!loaded_ && !loading_) load();
    return findLoaded(name, index);
}

void Form::missingControl(const QString& name, int index) const {
    // Reached from ctl() when the search finds nothing. A control asked for without an index is
    // reported with (-1).
    throw std::logic_error(QString("%1 has no control %2(%3)").arg(name_, name).arg(index).toStdString());
}

Menu* Form::menu(const QString& name) {
    if (!loaded_ && !loading_) load();
    for (const auto& m : menus_)
        if (m->name() == name) return m.get();
    return nullptr;
}

Control* Form::focusedControl() const {
    if (!window_) return nullptr;
    // The window remembers its focus widget even while another window is active, so this also
    // works in the background.
    QWidget* f = window_->focusWidget();
    if (!f) return nullptr;
    // The control whose own widget has the focus, before a container that holds it.
    for (const auto& c : controls_)
        if (c->widget() == f) return c.get();
    // Covers controls built from several widgets, where the focus sits on an inner one. Containers
    // are left out, as they would claim the focus of whatever lies in them.
    for (const auto& c : controls_)
        if (c->widget() && !c->isContainer() && c->widget()->isAncestorOf(f)) return c.get();
    return nullptr;
}

bool Form::setFocus(Control& c) {
    if (!c.widget() || !c.shownOnScreen() || !c.enabledOnScreen()) return false;
    c.widget()->setFocus(Qt::OtherFocusReason);
    return true;
}

void Form::focusFirst() {
    std::vector<Control*> tabbed;
    for (auto& c : controls_)
        if (c->widget() && !c->isContainer() && c->tabStop) tabbed.push_back(c.get());
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](Control* a, Control* b) { return a->tabIndex < b->tabIndex; });
    // Hidden and disabled controls are refused by setFocus(), so the next in tab order is tried.
    // If none accepts, the focus stays as it is.
    for (Control* c : tabbed)
        if (setFocus(*c)) return;
}

} // namespace forms
