/*
 * Dispatches the events of one running program and decides when it is over. Start-up, timer ticks
 * and window activations go through run, which counts nesting; once the outermost handler is done,
 * finishEvent destroys what was given up meanwhile and may end the program. While a message box is
 * open, ticks are put aside and clicks on other windows are ignored. Outstanding activation
 * requests are remembered so that windows the program raises itself are not taken for the
 * learner's clicks.
 */
#include "program.h"

#include "form.h"
#include "widgets.h"

#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace forms {

Program::Program(QString folder, Services services)
    : folder_(std::move(folder)), services_(std::move(services)) {
    if (services_.clock) services_.clock->onTick = [this](Timer* t) { timerTick(t); };
}

// The clock is shared and may outlive the program, so its callback into this object is removed
// first. The windows are cleared here by hand because members are destroyed in reverse order of
// declaration: left to that, pendingTicks_ and zorder_ would be gone before the forms.
Program::~Program() {
    if (services_.clock) services_.clock->onTick = nullptr;
    files_.closeAll();
    graveyardControls_.clear();
    graveyardMenus_.clear();
    forms_.clear();
}

void Program::registerForm(const QString& name, FormFactory factory) {
    factories_[name] = std::move(factory);
}

bool Program::hasFormType(const QString& name) const {
    if (factories_.count(name) != 0) return true;
    if (onMissingForm) onMissingForm(name);
    return false;
}

QStringList Program::formTypes() const {
    QStringList names;
    for (const auto& [name, f] : factories_)
        names << name;
    return names;
}

Form& Program::form(const QString& name) {
    auto it = forms_.find(name);
    if (it != forms_.end()) return *it->second;
    auto f = factories_.find(name);
    if (f == factories_.end()) throw std::logic_error(("no window type " + name).toStdString());
    // The instance is entered in forms_ only after the factory returns; a factory that asked for
    // its own name would be called again.
    auto created = f->second(*this);
    Form& ref = *created;
    forms_[name] = std::move(created);
    return ref;
}

Form* Program::existingForm(const QString& name) const {
    auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : it->second.get();
}

void Program::start(const QString& startForm) {
    run([&] { form(startForm).show(); });
}

void Program::run(const std::function<void()>& handler) {
    if (ended_) return;
    ++depth_;
    try {
        handler();
    } catch (const EndSignal&) {
        // Say a click handler (depth 1) activates a window whose handler (depth 2) calls End: the
        // inner run drops the depth to 1 and rethrows, the outer one swallows the signal, reaches
        // 0 and finishes the event.
        if (depth_ > 1) {
            --depth_;
            throw; // leave every handler up to the outermost event
        }
    }
    --depth_;
    if (depth_ == 0) finishEvent();
}

// Runs at depth 0 only, when no handler is on the stack that could still be using a control or
// menu it gave up. The clean-up comes before the ended_ test so that it also happens after End.
void Program::finishEvent() {
    graveyardControls_.clear();
    graveyardMenus_.clear();
    if (ended_) return;
    // This applies even before a window was ever shown: an event that leaves nothing loaded ends
    // the program.
    if (loadedForms().empty()) {
        shutDown();
        return;
    }
    // A window that is loaded but hidden (a second test part filled in advance) does not keep
    // a program alive once no window of it is shown any more.
    if (!everShown_) return;
    for (Form* f : loadedForms())
        if (f->visible()) return;
    shutDown();
}

void Program::End() {
    shutDown();
    throw EndSignal{};
}

void Program::shutDown() {
    if (ended_) return;
    // Set before anything is closed or hidden, so that calls coming back from those steps find the
    // program ended and start no new handler.
    ended_ = true;
    files_.closeAll();
    for (auto& [name, f] : forms_) {
        if (!f->loaded_) continue;
        for (auto& c : f->controls_)
            if (c->kind() == Control::Kind::Timer) static_cast<Timer*>(c.get())->disarm();
        if (f->window_) f->window_->hide();
    }
    pendingTicks_.clear();
    requestedActivations_.clear();
    zorder_.clear();
    active_ = nullptr;
    if (onEnded) onEnded();
}

// The count allows for boxes opened over one another; only when the last one closes are the
// waiting ticks scheduled, and they run from the event loop, after the calling handler has gone
// on.
MsgResult Program::MsgBox(const QString& text, int style, const QString& title) {
    ++modal_;
    const MsgResult r = services_.messageBoxes->ask(MsgBoxRequest::fromStyle(text, style, title));
    --modal_;
    if (modal_ == 0 && !pendingTicks_.empty()) {
        // Ticks that fell due while the box was open run once it has closed.
        QTimer::singleShot(0, [this, alive = std::weak_ptr<int>(alive_)] {
            // The single shot is not tied to an object, so the program may be gone by now; alive_
            // expires with it.
            if (alive.expired()) return;
            auto ticks = std::move(pendingTicks_);
            pendingTicks_.clear();
            for (Timer* t : ticks)
                timerTick(t);
        });
    }
    return r;
}

std::vector<Form*> Program::loadedForms() const {
    std::vector<Form*> out;
    for (const auto& [name, f] : forms_)
        if (f->loaded()) out.push_back(f.get());
    return out;
}

void Program::formShown(Form* form) {
    everShown_ = true;
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), form), zorder_.end());
    zorder_.insert(zorder_.begin(), form);
    requestActivation(form);
    activate(form);
}

void Program::formGone(Form* form) {
    // An unloaded window's widgets are gone: no report for it will come.
    if (!form->loaded())
        requestedActivations_.erase(
            std::remove(requestedActivations_.begin(), requestedActivations_.end(), form),
            requestedActivations_.end());
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), form), zorder_.end());
    // Losing a window in the background changes only the order; a successor is sought only for the
    // active one, and hidden windows are passed over.
    if (active_ != form) return;
    active_ = nullptr;
    if (ended_) return;
    for (Form* next : zorder_) {
        if (next->visible()) {
            requestActivation(next);
            activate(next);
            return;
        }
    }
}

void Program::learnerActivated(Form* form) {
    if (ended_ || modal_ > 0 || form == active_ || !form->loaded()) return;
    run([this, form] {
        zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), form), zorder_.end());
        zorder_.insert(zorder_.begin(), form);
        activate(form);
    });
}

void Program::requestActivation(Form* form) {
    // Without a window no report would ever arrive to settle the request.
    if (!form->window()) return;
    // Recorded before the call, so that a report arriving during activateWindow already finds it.
    requestedActivations_.push_back(form);
    form->window()->activateWindow();
}

void Program::windowActivated(Form* form) {
    // Reports come in the order of the requests; a report settles every request up to its own.
    const auto it = std::find(requestedActivations_.begin(), requestedActivations_.end(), form);
    if (it != requestedActivations_.end()) {
        // With requests A, B, C outstanding, a report for B removes A and B and leaves C waiting.
        requestedActivations_.erase(requestedActivations_.begin(), it + 1);
        return;
    }
    learnerActivated(form);
}

void Program::activate(Form* form) {
    if (active_ == form) return;
    // Set before the handler runs: if Form_Activate shows its own window again, the test above
    // stops a second round.
    active_ = form;
    run([form] { form->Form_Activate(); });
}

void Program::deferDelete(QWidget* widget) {
    if (!widget) return;
    widget->deleteLater();
}

void Program::deferDelete(std::vector<std::unique_ptr<Control>>&& controls,
                          std::vector<std::unique_ptr<Menu>>&& menus) {
    for (auto& c : controls)
        graveyardControls_.push_back(std::move(c));
    for (auto& m : menus)
        graveyardMenus_.push_back(std::move(m));
    // Outside an event there is no later finishEvent to wait for, so they are destroyed now.
    if (depth_ == 0) {
        graveyardControls_.clear();
        graveyardMenus_.clear();
    }
}

void Program::timerTick(Timer* timer) {
    if (ended_ || !timer->timerEnabled()) return;
    if (modal_ > 0) {
        // A timer waits at most once: one that falls due five times under an open box runs once
        // afterwards. The enabled test is repeated then, so a timer switched off meanwhile loses
        // its tick.
        if (std::find(pendingTicks_.begin(), pendingTicks_.end(), timer) == pendingTicks_.end())
            pendingTicks_.push_back(timer);
        return;
    }
    // Copied so that a handler which replaces Tick does not destroy the function it is running in.
    auto fn = timer->Tick;
    run([fn] {
        if (fn) fn();
    });
}

void Program::timerGone(Timer* timer) {
    if (services_.clock) services_.clock->stop(timer);
    pendingTicks_.erase(std::remove(pendingTicks_.begin(), pendingTicks_.end(), timer), pendingTicks_.end());
}

} // namespace forms
