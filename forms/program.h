#pragma once

#include "file_channels.h"
#include "services.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace forms {

class Form;
class Control;
class Menu;
class Timer;

// Thrown by End to leave every running handler at once; the dispatcher catches it.
struct EndSignal {};

// One running program: its windows, its files and its platform services.
class Program {
  public:
    Program(QString folder, Services services);
    virtual ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The folder that holds the program file.
    const QString& folder() const { return folder_; }
    Services& services() { return services_; }
    FileChannels& files() { return files_; }

    // Window types are registered by name and created on first use.
    using FormFactory = std::function<std::unique_ptr<Form>(Program&)>;
    void registerForm(const QString& name, FormFactory factory);
    // Whether the program has the window type; a miss is also told to `onMissingForm`.
    bool hasFormType(const QString& name) const;
    // Told the name whenever a window the program lacks is asked for, so that a check can list
    // every control that would open nothing.
    std::function<void(const QString& name)> onMissingForm;
    QStringList formTypes() const;
    // The one instance of the named window, created (not loaded) if need be.
    Form& form(const QString& name);
    template <class T> T& form(const QString& name) { return static_cast<T&>(form(name)); }
    // The instance if it was ever created, else nullptr.
    Form* existingForm(const QString& name) const;

    // Starts the program by showing its start-up window.
    void start(const QString& startForm);

    // Runs one event: nothing runs after End; deferred clean-up after the outermost one.
    void run(const std::function<void()>& handler);
    bool inEvent() const { return depth_ > 0; }

    // Stops the program at once: closes channels, hides every window, leaves the handler.
    [[noreturn]] void End();
    bool ended() const { return ended_; }
    std::function<void()> onEnded;

    // Modal message box; other events wait while it is open.
    MsgResult MsgBox(const QString& text, int style, const QString& title);
    bool modal() const { return modal_ > 0; }

    // The active window of the program and the windows in front-to-back order.
    Form* activeForm() const { return active_; }
    std::vector<Form*> loadedForms() const;

    // --- used by the runtime itself ---
    void formShown(Form* form);        // brings it to the front and activates it
    void formGone(Form* form);         // unloaded: the next window in front becomes active
    void learnerActivated(Form* form); // the learner clicked another window of the program
    // The window system reports a window of the program as active: either the late echo of an
    // activation the program asked for itself, or the learner's click.
    void windowActivated(Form* form);
    void deferDelete(QWidget* widget);
    void deferDelete(std::vector<std::unique_ptr<Control>>&& controls,
                     std::vector<std::unique_ptr<Menu>>&& menus);
    void timerTick(Timer* timer);
    void timerGone(Timer* timer);

  private:
    void activate(Form* form);
    void requestActivation(Form* form);
    void finishEvent();
    void shutDown();

    QString folder_;
    Services services_;
    FileChannels files_;
    std::map<QString, FormFactory> factories_;
    std::map<QString, std::unique_ptr<Form>> forms_;
    std::vector<Form*> zorder_; // front first
    Form* active_ = nullptr;
    int depth_ = 0;
    int modal_ = 0;
    bool ended_ = false;
    bool everShown_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<std::unique_ptr<Control>> graveyardControls_;
    std::vector<std::unique_ptr<Menu>> graveyardMenus_;
    std::vector<Timer*> pendingTicks_;
    std::vector<Form*> requestedActivations_; // asked of the window system, not yet reported
};

} // namespace forms
