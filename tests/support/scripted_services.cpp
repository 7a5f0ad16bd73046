#include "scripted_services.h"

namespace support {

void VirtualTimers::start(forms::Timer* timer, int intervalMs) {
    armed_[timer] = {now_ + intervalMs, intervalMs, order_++};
}

void VirtualTimers::stop(forms::Timer* timer) {
    armed_.erase(timer);
}

void VirtualTimers::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    for (;;) {
        forms::Timer* next = nullptr;
        Armed best{};
        for (const auto& [t, a] : armed_) {
            if (a.due > target) continue;
            if (!next || a.due < best.due || (a.due == best.due && a.order < best.order)) {
                next = t;
                best = a;
            }
        }
        if (!next) break;
        now_ = best.due;
        armed_[next].due += std::max(1, best.interval);
        if (onTick) onTick(next);
    }
    now_ = target;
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
