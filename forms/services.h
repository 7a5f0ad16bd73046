#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace forms {

// ---- message boxes -------------------------------------------------------

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Question, Exclamation, Information, Critical };
enum class MsgResult { Ok, Yes, No };

struct MsgBoxRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    bool secondIsDefault = false; // "No" preselected

    // Decodes the classic style value (buttons + icon + default button).
    static MsgBoxRequest fromStyle(const QString& text, int style, const QString& title);
};

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult ask(const MsgBoxRequest& request) = 0;
};

// ---- clock and timers ----------------------------------------------------

class Timer;

// The one source of time: time of day, date and the timers all run on it, so a timer that
// fires reads the time at which it fired.
class Clock {
  public:
    virtual ~Clock() = default;
    // Local date and time of day, to the millisecond.
    virtual QDateTime now() const = 0;
    // Arms the timer to tick every intervalMs from now; re-arming restarts it.
    virtual void start(Timer* timer, int intervalMs) = 0;
    virtual void stop(Timer* timer) = 0;
    // Called by the clock with every tick that is due.
    std::function<void(Timer*)> onTick;

    // The time of day as seconds since midnight with fractions; starts again at 0 at midnight.
    double secondsSinceMidnight() const { return now().time().msecsSinceStartOfDay() / 1000.0; }
};

// ---- platform facilities -------------------------------------------------

// Whether the component that draws the task pages' contents tree is there.
class PresenceService {
  public:
    virtual ~PresenceService() = default;
    virtual bool treeComponentPresent() = 0;
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int frequency = 0;
};

class DisplayModes {
  public:
    virtual ~DisplayModes() = default;
    // The modes the display offers, in the display's own order (empty: none to offer).
    virtual std::vector<DisplayMode> list() = 0;
    // The mode in force: the screen's width and height in pixels.
    virtual DisplayMode current() = 0;
    // Switches width and height at once, for this session only (nothing is stored); every call
    // stands on its own. False when the display refused, then the mode in force stays.
    virtual bool change(int width, int height) = 0;
};

class Printer {
  public:
    virtual ~Printer() = default;
    // Prints lines of text in the given font from a place given in millimetres from the
    // printable area's top-left corner, continuing on further pages as needed. The job is
    // finished when the call returns; false when nothing could be printed.
    virtual bool printText(const QStringList& lines, const QString& fontName, double pointSize, double leftMm,
                           double topMm) = 0;
};

// The default printer of the system through Qt's print support; with a file name, a PDF file
// stands in for the printer.
std::shared_ptr<Printer> makeQtPrinter(const QString& pdfFile = {});

struct Services {
    std::shared_ptr<MessageBoxService> messageBoxes;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<PresenceService> presence;
    std::shared_ptr<DisplayModes> displayModes;
    std::shared_ptr<Printer> printer;
};

// The services of a real run on this machine.
Services realServices();

} // namespace forms
