#pragma once

#include "forms/form.h"
#include "scripted_services.h"
#include "shell/course_program.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace support {

using ProgramFactory =
    std::function<std::unique_ptr<shell::CourseProgram>(const QString& folder, forms::Services services)>;

// Starts a program in a fresh temporary program folder with scripted services and drives it
// by the names of its windows and controls: "Dalo_2.Command3", "Steuerzentrum.Option1(5)",
// "Dalo_2.mnuTippa". A control the learner cannot reach (hidden, disabled, not loaded) makes
// the action throw, so a test cannot click what a learner could not.
class Harness {
  public:
    explicit Harness(ProgramFactory factory);
    ~Harness();

    // Creates the program (the folder may be prepared before) and shows its start screen.
    void start();
    // Ends this run and starts the program again in the same folder (a later start).
    void restart();
    shell::CourseProgram& program() { return *program_; }
    shell::ShellVars& vars() { return program_->vars; }
    const QString& folder() const { return folderPath_; }

    // Services, for scripting and reading.
    // Time of day, date and timers; it runs on across restart().
    VirtualClock& clock() { return *clock_; }
    ScriptedMessageBoxes& boxes() { return *boxes_; }
    ScriptedPresence& presence() { return *presence_; }
    ScriptedDisplayModes& displayModes() { return *displayModes_; }
    // Runs the next start on other display modes (the machine's own, for example).
    void useDisplayModes(std::shared_ptr<forms::DisplayModes> modes) {
        otherDisplayModes_ = std::move(modes);
    }
    RecordingPrinter& printer() { return *printer_; }
    // Runs the next start on another printer (one that prints into a PDF file, for example).
    void usePrinter(std::shared_ptr<forms::Printer> printer) { otherPrinter_ = std::move(printer); }

    // Learner actions.
    void click(const QString& path);
    void menu(const QString& path);
    void clickNode(const QString& path, int nodeIndex);
    // Clicks the entry of a list box that reads `entry`.
    void pick(const QString& path, const QString& entry);
    void type(const QString& path, const QString& text);
    // Presses and releases one key in the control; the release reaches the control that has the
    // focus by then, as the learner's would.
    void key(const QString& path, int qtKey, const QString& text = {});
    // Types key by key, starting in the control: each key goes to the control that has the focus
    // at that moment ("\n" is Enter).
    void keys(const QString& path, const QString& text);
    void answer(forms::MsgResult result) { boxes_->answers.push_back(result); }
    // Time passes: the clock moves on and every timer tick that falls due runs at its time, each
    // followed by the events it left behind, as the event loop would deliver them.
    void advance(qint64 ms);

    // Reading.
    forms::Control& control(const QString& path);
    forms::Menu& menuItem(const QString& path);
    bool isLoaded(const QString& form);
    bool visible(const QString& path);
    bool enabled(const QString& path);
    bool shown(const QString& path); // visible on screen, container and window included
    // Whether `front` is drawn in front of `behind` where their places meet (one window).
    bool inFront(const QString& front, const QString& behind);
    QString caption(const QString& path);
    QString text(const QString& path);
    std::uint32_t backColor(const QString& path);
    bool checked(const QString& menuPath);
    QString focus();      // "Form.Control" of the active window's focused control
    QString activeForm(); // name of the active window, empty when none
    bool ended() const;
    QStringList loadedForms() const;

    // Files of the program folder.
    QString path(const QString& name) const;
    bool fileExists(const QString& name) const;
    QByteArray fileBytes(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

  private:
    struct Target {
        QString form;
        QString name;
        int index = -1;
    };
    static Target parse(const QString& path);
    void pressAndRelease(forms::Control& target, int qtKey, const QString& text);
    void settle();

    ProgramFactory factory_;
    QTemporaryDir dir_;
    QString folderPath_;
    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<ScriptedMessageBoxes> boxes_;
    std::shared_ptr<ScriptedPresence> presence_;
    std::shared_ptr<ScriptedDisplayModes> displayModes_;
    std::shared_ptr<forms::DisplayModes> otherDisplayModes_;
    std::shared_ptr<RecordingPrinter> printer_;
    std::shared_ptr<forms::Printer> otherPrinter_;
    std::unique_ptr<shell::CourseProgram> program_;
};

// Bytes of a start file as the programs write it: "\"7\"\r\n" and so on.
QByteArray startFileBytes(const QString& page, const std::vector<long long>& furtherLines = {});

// Whether the window draws `front` in front of `behind` where their places meet: a windowed control
// in front of every lightweight one, otherwise the earlier in the window's list; a contained control
// as its container.
bool drawnInFront(const forms::Control& front, const forms::Control& behind);

} // namespace support
