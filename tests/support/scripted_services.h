#pragma once

#include "forms/services.h"

#include <QDateTime>
#include <deque>
#include <map>
#include <vector>

namespace support {

// Timers on a virtual clock: nothing ticks until the test advances time.
class VirtualTimers : public forms::TimerService {
  public:
    void start(forms::Timer* timer, int intervalMs) override;
    void stop(forms::Timer* timer) override;
    // Moves the clock on; every tick that falls due runs in time order.
    void advance(qint64 ms);
    qint64 now() const { return now_; }
    bool running(const forms::Timer* timer) const {
        return armed_.count(const_cast<forms::Timer*>(timer)) != 0;
    }

  private:
    struct Armed {
        qint64 due;
        int interval;
        quint64 order;
    };
    std::map<forms::Timer*, Armed> armed_;
    qint64 now_ = 0;
    quint64 order_ = 0;
};

// Answers message boxes from a queue and records every box that was asked.
class ScriptedMessageBoxes : public forms::MessageBoxService {
  public:
    forms::MsgResult ask(const forms::MsgBoxRequest& request) override;
    std::deque<forms::MsgResult> answers;
    std::vector<forms::MsgBoxRequest> asked;
    int unanswered = 0;
};

class FixedClock : public forms::Clock {
  public:
    QDateTime now() const override { return time; }
    QDateTime time = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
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
