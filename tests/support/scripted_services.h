#pragma once

#include "forms/services.h"

#include <QDateTime>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace support {

// A clock that stands still until the test moves it: time of day, date and timers move together.
// A timer's tick runs with the clock at the tick's due time; ticks due at the same moment run in
// the order their timers were armed.
class VirtualClock : public forms::Clock {
  public:
    // Local date and time of day; the clock starts at 5 March 2026, 14:07:09.
    QDateTime now() const override;
    void start(forms::Timer* timer, int intervalMs) override;
    void stop(forms::Timer* timer) override;

    // Moves time on by ms, running every tick that falls due on the way.
    void advance(qint64 ms);
    // Sets the date and time of day (the fields as given, in no time zone). Armed timers keep
    // the time they have left: a clock set forward fires nothing.
    void set(const QDateTime& wallTime);
    // Milliseconds moved on since the clock was made.
    qint64 elapsed() const { return elapsed_; }
    bool running(const forms::Timer* timer) const { return armed_.count(timer) != 0; }
    // Milliseconds until the timer's next tick; -1 when it is not running.
    qint64 dueIn(const forms::Timer* timer) const;
    // Runs after each tick (the harness delivers the events the tick left behind).
    std::function<void()> afterTick;

  private:
    struct Armed {
        qint64 due;
        int interval;
        quint64 order;
    };
    std::map<const forms::Timer*, Armed> armed_;
    qint64 elapsed_ = 0;
    quint64 order_ = 0;
    // The wall time at elapsed() == 0, kept in UTC so that no daylight-saving change moves it.
    QDateTime origin_ = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC);
};

// Answers message boxes from a queue and records every box that was asked.
class ScriptedMessageBoxes : public forms::MessageBoxService {
  public:
    forms::MsgResult ask(const forms::MsgBoxRequest& request) override;
    std::deque<forms::MsgResult> answers;
    std::vector<forms::MsgBoxRequest> asked;
    int unanswered = 0;
};

class ScriptedPresence : public forms::PresenceService {
  public:
    bool treeComponentPresent() override {
        ++calls;
        return present;
    }
    bool present = true;
    int calls = 0;
};

class ScriptedDisplayModes : public forms::DisplayModes {
  public:
    std::vector<forms::DisplayMode> list() override { return modes; }
    forms::DisplayMode current() override {
        return modes.empty() ? forms::DisplayMode{} : modes[currentIndex];
    }
    bool change(int width, int height) override;
    std::vector<forms::DisplayMode> modes;
    int currentIndex = 0;
    bool refuse = false;
    std::vector<std::pair<int, int>> changes;
};

class RecordingPrinter : public forms::Printer {
  public:
    bool printText(const QStringList& lines, const QString& fontName, double pointSize, double leftMm,
                   double topMm) override;
    bool available = true;
    double left = 0, top = 0; // millimetres
    QStringList printed;
    QString font;
    double size = 0;
    int jobs = 0;
};

} // namespace support
