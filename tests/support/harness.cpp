/*
 * Drives a course program in-process, from a test, in a temporary folder. The parse() function
 * splits a control path, control() and menuItem() resolve it against the loaded windows, and
 * actions such as click() and pick() check that the target can be reached before they act and call
 * settle(), so a test reads the state after the handlers' events have run. Nothing that touches
 * the program works before start(), which creates it. The scripted services and the folder belong
 * to the harness and outlast each program, so restart() finds the files and the clock as the last
 * run left them.
 */
#include "harness.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <stdexcept>

namespace support {

namespace {
// Being noreturn, it can close a branch of a function that must return a value or reference, as in
// the default case of caption(). The exception leaves the action before anything after the failed
// check runs.
[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}
} // namespace

Harness::Harness(ProgramFactory factory)
    : factory_(std::move(factory)), clock_(std::make_shared<VirtualClock>()),
      boxes_(std::make_shared<ScriptedMessageBoxes>()), presence_(std::make_shared<ScriptedPresence>()),
      displayModes_(std::make_shared<ScriptedDisplayModes>()),
      printer_(std::make_shared<RecordingPrinter>()) {
    if (!dir_.isValid()) fail("no temporary folder");
    folderPath_ = dir_.path();
    // Ticks run inside the clock's advance(), so without this hook the events of one tick would
    // still be waiting when the next one runs. The captured pointer stays good while the harness
    // lives, since a Harness can be neither copied nor moved.
    clock_->afterTick = [this] { settle(); };
}

Harness::~Harness() {
    // The program goes first, while the services and the folder still exist; settle() then carries
    // out deletions that its end has deferred.
    program_.reset();
    settle();
}

void Harness::start() {
    forms::Services s;
    s.messageBoxes = boxes_;
    s.clock = clock_;
    s.presence = presence_;
    s.displayModes = otherDisplayModes_ ? otherDisplayModes_ : displayModes_;
    s.printer = otherPrinter_ ? otherPrinter_ : std::shared_ptr<forms::Printer>(printer_);
    program_ = factory_(folderPath_, s);
    program_->start("Start");
    settle();
}

void Harness::restart() {
    program_.reset();
    settle();
    // Answers the last run did not use up would otherwise be given to the first message boxes of
    // the new one.
    boxes_->answers.clear();
    start();
}

// What the event loop does once the learner's action has run: window-system and posted events,
// also those that their handling posted in turn, then the deletions that handlers deferred.
void Harness::settle() {
    // There is no dispatcher when no application object exists in this thread; the event rounds
    // are then skipped.
    if (auto* loop = QAbstractEventDispatcher::instance()) {
        // processEvents() returns false once it found nothing to do, which ends the loop early.
        // The limit of 16 rounds keeps handlers that post a new event each time from hanging the
        // test.
        for (int round = 0; round < 16 && loop->processEvents(QEventLoop::AllEvents); ++round) {
        }
    }
    // Qt holds back deleteLater() deletions until control returns to the event loop, which a test
    // calling processEvents() itself may never do, so they are sent explicitly, here for all
    // objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Harness::Target Harness::parse(const QString& path) {
    // "Steuerzentrum.Option1(5)" gives form "Steuerzentrum", name "Option1" and index 5;
    // "Dalo_2.Command3" has no brackets and gets index -1. A path without a dot, or with something
    // other than digits in the brackets, does not match and fails.
    static const QRegularExpression re(R"(^([^.]+)\.([^(]+)(?:\((\d+)\))?$)");
    const auto m = re.match(path);
    if (!m.hasMatch()) fail("bad control path " + path);
    Target t;
    t.form = m.captured(1);
    t.name = m.captured(2);
    t.index = m.captured(3).isEmpty() ? -1 : m.captured(3).toInt();
    return t;
}

bool Harness::isLoaded(const QString& form) {
    forms::Form* f = program_->existingForm(form);
    return f && f->loaded();
}

forms::Control& Harness::control(const QString& path) {
    const Target t = parse(path);
    forms::Form* f = program_->existingForm(t.form);
    if (!f || !f->loaded()) fail(t.form + " is not loaded");
    forms::Control* c = f->findLoaded(t.name, t.index);
    if (!c) fail("no control " + path);
    return *c;
}

forms::Menu& Harness::menuItem(const QString& path) {
    const Target t = parse(path);
    forms::Form* f = program_->existingForm(t.form);
    if (!f || !f->loaded()) fail(t.form + " is not loaded");
    // Only the name is used here; an index in the path is parsed but has no effect.
    forms::Menu* m = f->menu(t.name);
    if (!m) fail("no menu item " + path);
    return *m;
}

void Harness::click(const QString& path) {
    if (ended()) fail("the program has ended");
    forms::Control& c = control(path);
    if (!c.shownOnScreen() || !c.enabledOnScreen()) fail(path + " cannot be clicked");
    // A real button widget is clicked through Qt, so its own signals lead to the handler; other
    // controls have their click raised directly.
    if (auto* b = qobject_cast<QAbstractButton*>(c.widget())) {
        b->click();
    } else {
        // A click into a text box puts the cursor there before its Click runs.
        if (c.kind() == forms::Control::Kind::TextBox) c.form().setFocus(c);
        c.raiseClick();
    }
    settle();
}

void Harness::menu(const QString& path) {
    if (ended()) fail("the program has ended");
    forms::Menu& m = menuItem(path);
    if (!m.available() || !m.form().visible()) fail(path + " cannot be chosen");
    m.trigger();
    settle();
}

void Harness::clickNode(const QString& path, int nodeIndex) {
    auto& c = control(path);
    if (c.kind() != forms::Control::Kind::TreeView || !c.shownOnScreen()) fail(path + " is no shown tree");
    // The cast relies on the kind check just above.
    static_cast<forms::TreeView&>(c).learnerClickedNode(nodeIndex);
    settle();
}

void Harness::pick(const QString& path, const QString& entry) {
    if (ended()) fail("the program has ended");
    auto& c = control(path);
    auto* l = qobject_cast<QListWidget*>(c.widget());
    if (!l || !c.shownOnScreen() || !c.enabledOnScreen()) fail(path + " is no list that can be clicked");
    // The whole text must match; of several equal entries the first is clicked.
    const auto found = l->findItems(entry, Qt::MatchExactly);
    if (found.isEmpty()) fail(path + " has no entry " + entry);
    // The entry must lie inside the viewport before its rectangle is taken, or the click would
    // land outside the visible part of the list. The rectangle is in viewport coordinates, hence
    // the click on the viewport.
    l->scrollToItem(found.first());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found.first()).center());
    settle();
}

void Harness::type(const QString& path, const QString& text) {
    auto& c = control(path);
    if (!c.shownOnScreen() || !c.enabledOnScreen()) fail(path + " cannot be typed into");
    c.form().setFocus(c);
    // All characters go to this one widget even if a handler moves the focus on the way; keys()
    // follows the focus instead.
    QTest::keyClicks(c.widget(), text);
    settle();
}

void Harness::pressAndRelease(forms::Control& target, int qtKey, const QString& text) {
    forms::Form& form = target.form();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    // sendEvent() returns only after the handlers have run, so the press may already have moved
    // the focus or unloaded the window when the release is sent.
    QCoreApplication::sendEvent(target.widget(), &press);
    // The release goes to whichever control holds the focus once the press is handled.
    forms::Control* now = form.loaded() ? form.focusedControl() : nullptr;
    QWidget* receiver = now && now->widget() ? now->widget() : target.widget();
    if (receiver) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(receiver, &release);
    }
    settle();
}

void Harness::key(const QString& path, int qtKey, const QString& text) {
    auto& c = control(path);
    if (!c.widget()) fail(path + " takes no keys");
    c.form().setFocus(c);
    pressAndRelease(c, qtKey, text);
}

void Harness::keys(const QString& path, const QString& text) {
    auto& c = control(path);
    if (!c.shownOnScreen() || !c.enabledOnScreen()) fail(path + " cannot be typed into");
    forms::Form& form = c.form();
    form.setFocus(c);
    for (const QChar ch : text) {
        // Checked before each character, because the key before it may have closed the window or
        // ended the program.
        if (ended() || !form.loaded()) fail("no window left to type into");
        forms::Control* target = form.focusedControl();
        if (!target || !target->widget()) fail("no control has the focus in " + form.name());
        // For letters Qt's key codes equal the upper-case character: "a" gives 65, Qt::Key_A,
        // while the event's text stays "a".
        const int qtKey = ch == '\n' ? int(Qt::Key_Return) : int(ch.toUpper().unicode());
        pressAndRelease(*target, qtKey, ch == '\n' ? QString("\r") : QString(ch));
    }
}

void Harness::advance(qint64 ms) {
    // Each tick settles through the afterTick hook; the call below also covers an advance in which
    // no timer fell due.
    clock_->advance(ms);
    settle();
}

bool Harness::visible(const QString& path) {
    return control(path).visible();
}
bool Harness::enabled(const QString& path) {
    return control(path).enabled();
}
bool Harness::shown(const QString& path) {
    return control(path).shownOnScreen();
}

bool Harness::inFront(const QString& front, const QString& behind) {
    const forms::Control& a = control(front);
    const forms::Control& b = control(behind);
    if (&a.form() != &b.form()) fail(front + " and " + behind + " lie on different windows");
    return drawnInFront(a, b);
}

QString Harness::caption(const QString& path) {
    // A path without a dot names a window, whose caption is read even if it is not loaded, as long
    // as the program has it.
    if (!path.contains('.')) {
        forms::Form* f = program_->existingForm(path);
        if (!f) fail("no window " + path);
        return f->caption();
    }
    auto& c = control(path);
    switch (c.kind()) {
    case forms::Control::Kind::Label:
        return static_cast<forms::Label&>(c).caption();
    case forms::Control::Kind::CommandButton:
        return static_cast<forms::CommandButton&>(c).caption();
    case forms::Control::Kind::Frame:
        return static_cast<forms::Frame&>(c).caption;
    case forms::Control::Kind::OptionButton:
        return static_cast<forms::OptionButton&>(c).caption;
    case forms::Control::Kind::CheckBox:
        return static_cast<forms::CheckBox&>(c).caption;
    default:
        fail(path + " has no caption");
    }
}

QString Harness::text(const QString& path) {
    auto& c = control(path);
    if (c.kind() == forms::Control::Kind::TextBox) return static_cast<forms::TextBox&>(c).text();
    return caption(path);
}

std::uint32_t Harness::backColor(const QString& path) {
    return control(path).backColor();
}

bool Harness::checked(const QString& menuPath) {
    return menuItem(menuPath).checked();
}

QString Harness::focus() {
    forms::Form* f = program_->activeForm();
    if (!f) return {};
    forms::Control* c = f->focusedControl();
    return c ? f->name() + "." + c->fullName() : QString();
}

QString Harness::activeForm() {
    forms::Form* f = program_->activeForm();
    return f ? f->name() : QString();
}

bool Harness::ended() const {
    return program_->ended();
}

QStringList Harness::loadedForms() const {
    QStringList out;
    for (forms::Form* f : program_->loadedForms())
        out << f->name();
    // Sorted by name, so that expectations do not depend on the order in which the windows were
    // loaded.
    out.sort();
    return out;
}

QString Harness::path(const QString& name) const {
    return QDir(folderPath_).filePath(name);
}

bool Harness::fileExists(const QString& name) const {
    return QFile::exists(path(name));
}

QByteArray Harness::fileBytes(const QString& name) const {
    QFile f(path(name));
    // A file that cannot be opened reads as empty, just like an empty one; fileExists() tells a
    // missing file apart.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Harness::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    if (!f.open(QIODevice::WriteOnly)) fail("cannot write " + name);
    f.write(bytes);
}

QByteArray startFileBytes(const QString& page, const std::vector<long long>& furtherLines) {
    QByteArray out = "\"" + page.toLatin1() + "\"\r\n";
    for (long long v : furtherLines)
        out += QByteArray::number(v) + "\r\n";
    return out;
}

bool drawnInFront(const forms::Control& front, const forms::Control& behind) {
    // A contained control is drawn with its container.
    const auto outermost = [](const forms::Control& c) -> const forms::Control& {
        const forms::Control* top = &c;
        while (top->container())
            top = top->container();
        return *top;
    };
    // Two controls of one container are stacked among themselves.
    const bool together = &outermost(front) == &outermost(behind);
    // Inside one outermost container the controls themselves are compared; otherwise their
    // outermost containers stand in for them.
    const forms::Control& a = together ? front : outermost(front);
    const forms::Control& b = together ? behind : outermost(behind);
    if (a.windowed() != b.windowed()) return a.windowed();
    // Whichever comes first in the list decides: with A listed before B and both of the same sort,
    // asking whether B is in front of A meets A first and returns false.
    for (const auto& c : a.form().controls()) {
        if (c.get() == &a) return true;
        if (c.get() == &b) return false;
    }
    return false;
}

} // namespace support
