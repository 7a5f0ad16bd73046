/*
 * Test doubles for the clock, message boxes, display modes and printer. Elapsed time moves only in
 * advance(), which jumps from one due tick to the next and reports each through onTick and
 * afterTick. The others answer from fields the test presets and record what they were asked.
 */
#include "scripted_services.h"

namespace support {

QDateTime VirtualClock::now() const {
    const QDateTime wall = origin_.addMSecs(elapsed_);
    return QDateTime(wall.date(), wall.time());
}

void VirtualClock::set(const QDateTime& wallTime) {
    // With 5000 ms elapsed, setting 10:00:00 puts the origin at 09:59:55; due times count elapsed
    // milliseconds, so they stay untouched.
    origin_ = QDateTime(wallTime.date(), wallTime.time(), Qt::UTC).addMSecs(-elapsed_);
}

void VirtualClock::start(forms::Timer* timer, int intervalMs) {
    // Starting an armed timer again replaces its entry: a full interval and a new place among
    // ties.
    armed_[timer] = {elapsed_ + intervalMs, intervalMs, order_++};
}

void VirtualClock::stop(forms::Timer* timer) {
    armed_.erase(timer);
}

qint64 VirtualClock::dueIn(const forms::Timer* timer) const {
    const auto it = armed_.find(timer);
    return it == armed_.end() ? -1 : it->second.due - elapsed_;
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = elapsed_ + ms;
    for (;;) {
        const forms::Timer* next = nullptr;
        Armed best{};
        for (const auto& [t, a] : armed_) {
            if (a.due > target) continue;
            if (!next || a.due < best.due || (a.due == best.due && a.order < best.order)) {
                next = t;
                best = a;
            }
        }
        if (!next) break;
        elapsed_ = best.due;
        // Rearmed before the callback, so a stop() or start() made in the tick has the last word.
        // The minimum of 1 keeps a zero interval from staying due forever.
        armed_[next].due += std::max(1, best.interval);
        if (onTick) onTick(const_cast<forms::Timer*>(next));
        if (afterTick) afterTick();
    }
    elapsed_ = target;
}

forms::MsgResult ScriptedMessageBoxes::ask(const forms::MsgBoxRequest& request) {
    asked.push_back(request);
    if (!answers.empty()) {
        const forms::MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    ++unanswered;
    if (request.buttons == forms::MsgButtons::YesNo)
        return request.secondIsDefault ? forms::MsgResult::No : forms::MsgResult::Yes;
    return forms::MsgResult::Ok;
}

bool ScriptedDisplayModes::change(int width, int height) {
    changes.emplace_back(width, height);
    // A refused change is still recorded, but the current mode stays.
    if (refuse) return false;
    for (size_t i = 0; i < modes.size(); ++i) {
        if (modes[i].width == width && modes[i].height == height) {
            currentIndex = int(i);
            return true;
        }
    }
    return false;
}

bool RecordingPrinter::printText(const QStringList& lines, const QString& fontName, double pointSize,
                                 double leftMm, double topMm) {
    // Without a printer, the previous job's values remain.
    if (!available) return false;
    left = leftMm;
    top = topMm;
    printed = lines;
    font = fontName;
    size = pointSize;
    ++jobs;
    return true;
}

} // namespace support
