#include "shell_window_checks.h"

#include "course_checks.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/types.h"
#include "kinds/crossword.h"
#include "kinds/matching.h"
#include "shell/course_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace support {

namespace {

using forms::Control;
using forms::Form;

constexpr int kOpaqueAlpha = 64; // a quarter: antialiased fringes do not count
constexpr int kTouchingPx = 2;   // drawings closer than this read as one
constexpr double kBackdropShare = 0.75;

QRect pxRect(const forms::Rect& r) {
    return QRect(forms::px(r.left), forms::px(r.top), forms::px(r.width), forms::px(r.height));
}

// Where a control's own coordinates start on the window, and the part of the window its
// containers let it show in.
void placeOf(const Control& c, QPoint& origin, QRect& clip, const QSize& window) {
    origin = {0, 0};
    clip = QRect(QPoint(0, 0), window);
    std::vector<const Control*> chain;
    for (const Control* k = c.container(); k; k = k->container())
        chain.push_back(k);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const QRect box = pxRect((*it)->rect()).translated(origin);
        clip &= box;
        origin = box.topLeft();
    }
}

struct Drawn {
    QString name;
    QImage canvas; // what the control paints, on a transparent window
    QImage mask;   // one byte per pixel of the window: 255 where the control is drawn
    QRect bounds;
    bool backdrop = false;
};

// What the control paints of itself (a picture, a label's text and background), where its
// containers let it show.
Drawn drawnContent(const Control& image, const QSize& window) {
    QPoint origin;
    QRect clip;
    placeOf(image, origin, clip, window);
    QImage canvas(window, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setClipRect(clip);
        p.translate(origin);
        image.paint(p);
    }
    Drawn d;
    d.name = image.fullName();
    d.canvas = canvas;
    d.mask = QImage(window, QImage::Format_Grayscale8);
    d.mask.fill(0);
    for (int y = 0; y < window.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        uchar* out = d.mask.scanLine(y);
        for (int x = 0; x < window.width(); ++x)
            if (qAlpha(line[x]) >= kOpaqueAlpha) {
                out[x] = 255;
                d.bounds |= QRect(x, y, 1, 1);
            }
    }
    const QRect place = pxRect(image.rect());
    d.backdrop = double(place.width()) * place.height() >= kBackdropShare * window.width() * window.height();
    return d;
}

// The pixels of `b` that lie within kTouchingPx of a pixel of `a`.
int overlap(const Drawn& a, const Drawn& b, QPoint& first) {
    const QRect area = a.bounds.adjusted(-kTouchingPx, -kTouchingPx, kTouchingPx, kTouchingPx) & b.bounds;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!b.mask.constScanLine(y)[x]) continue;
            bool near = false;
            for (int yy = std::max(0, y - kTouchingPx);
                 !near && yy <= std::min(a.mask.height() - 1, y + kTouchingPx); ++yy) {
                const uchar* line = a.mask.constScanLine(yy);
                for (int xx = std::max(0, x - kTouchingPx);
                     xx <= std::min(a.mask.width() - 1, x + kTouchingPx); ++xx)
                    if (line[xx]) {
                        near = true;
                        break;
                    }
            }
            if (near && count++ == 0) first = {x, y};
        }
    return count;
}

// Pages, crosswords and matching windows are exercises, looked at with the pages.
bool isExercise(Form& f) {
    return dynamic_cast<shell::CoursePage*>(&f) || dynamic_cast<kinds::Crossword*>(&f) ||
           dynamic_cast<kinds::Matching*>(&f);
}

} // namespace

QStringList pictureOverlapFaults(Form& window) {
    const QSize size(forms::px(window.clientWidth()), forms::px(window.clientHeight()));
    std::vector<Drawn> drawn;
    for (const auto& c : window.controls())
        if (c->kind() == Control::Kind::Image && c->shownOnScreen())
            drawn.push_back(drawnContent(static_cast<const forms::Image&>(*c), size));
    QStringList faults;
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (drawn[i].backdrop || drawn[j].backdrop) continue;
            QPoint at;
            const int n = overlap(drawn[i], drawn[j], at);
            if (n > 0)
                faults << QString(
                              "%1: %2 and %3 are drawn over each other in %4 pixels, the first at (%5, %6)")
                              .arg(window.name(), drawn[i].name, drawn[j].name)
                              .arg(n)
                              .arg(at.x())
                              .arg(at.y());
        }
    // Buttons are drawn in front of every picture: a picture under one is cut by it.
    for (const auto& c : window.controls()) {
        if (c->kind() != Control::Kind::CommandButton || !c->shownOnScreen()) continue;
        QPoint origin;
        QRect clip;
        placeOf(*c, origin, clip, size);
        const QRect button = pxRect(c->rect()).translated(origin);
        for (const Drawn& d : drawn) {
            if (d.backdrop) continue;
            const QRect area = button & d.bounds;
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += d.mask.constScanLine(y)[x] ? 1 : 0;
            if (n > 0)
                faults << QString("%1: %2 runs under the button %3 in %4 pixels")
                              .arg(window.name(), d.name, c->fullName())
                              .arg(n);
        }
    }
    return faults;
}

QStringList cutLabelFaults(Form& window) {
    const QSize size(forms::px(window.clientWidth()), forms::px(window.clientHeight()));
    auto differ = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >
               48;
    };
    QStringList faults;
    const auto& controls = window.controls();
    for (size_t l = 0; l < controls.size(); ++l) {
        const Control& label = *controls[l];
        if (label.kind() != Control::Kind::Label || !label.shownOnScreen()) continue;
        const Drawn ink = drawnContent(label, size);
        if (ink.bounds.isEmpty()) continue;
        const QRgb behind =
            forms::vbColor(label.container() ? label.container()->backColor() : window.backColor()).rgb();
        // Controls are listed front to back: the pictures before the label lie over it. What counts
        // is what the learner can tell apart: the label's pixels that differ from the picture over
        // them, and those beside it that differ from the ground.
        for (size_t i = 0; i < l; ++i) {
            const Control& c = *controls[i];
            if (c.kind() != Control::Kind::Image || !c.shownOnScreen() || c.container() != label.container())
                continue;
            const Drawn picture = drawnContent(c, size);
            if ((ink.bounds & picture.bounds).isEmpty()) continue;
            int hidden = 0;
            int shown = 0;
            for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y) {
                const auto* mine = reinterpret_cast<const QRgb*>(ink.canvas.constScanLine(y));
                const auto* over = reinterpret_cast<const QRgb*>(picture.canvas.constScanLine(y));
                for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x) {
                    if (!ink.mask.constScanLine(y)[x]) continue;
                    if (picture.mask.constScanLine(y)[x])
                        hidden += differ(mine[x], over[x]) ? 1 : 0;
                    else
                        shown += differ(mine[x], behind) ? 1 : 0;
                }
            }
            if (hidden > 0 && shown > 0)
                faults << QString("%1: %2 lies partly under %3: %4 of its pixels hidden, %5 beside it")
                              .arg(window.name(), label.fullName(), c.fullName())
                              .arg(hidden)
                              .arg(shown);
        }
    }
    return faults;
}

QStringList windowTextFaults(Form& window) {
    QStringList faults;
    for (const auto& c : window.controls()) {
        if (!c->shownOnScreen()) continue;
        QString fault;
        switch (c->kind()) {
        case Control::Kind::Label:
            fault = labelFitFault(static_cast<const forms::Label&>(*c));
            break;
        case Control::Kind::OptionButton:
            fault = optionFitFault(static_cast<const forms::OptionButton&>(*c));
            break;
        case Control::Kind::CommandButton:
        case Control::Kind::Frame:
            fault = captionFitFault(*c);
            break;
        default:
            break;
        }
        if (!fault.isEmpty()) faults << QString("%1.%2 %3").arg(window.name(), c->fullName(), fault);
    }
    return faults;
}

QStringList shellWindowsOf(const ProgramFactory& make) {
    Harness h(make);
    h.start();
    QStringList out;
    for (const QString& name : h.program().formTypes())
        if (name != QLatin1String("Start") && !isExercise(h.program().form(name))) out << name;
    return out;
}

// Runs `look` on the start screen in each state a learner can meet it in and on each other shell
// window as it opens; `state` is empty for a window that has one state only.
static void visitShellWindows(const ProgramFactory& make,
                              const std::function<void(Harness&, Form&, const QString& state)>& look) {
    auto startScreen = [&](Harness& h, const QString& state) {
        Form* start = h.ended() ? nullptr : h.program().existingForm("Start");
        if (start && start->loaded()) look(h, *start, state);
    };
    {
        // A new learner: the program in an empty folder.
        Harness h(make);
        h.start();
        startScreen(h, "empty");
    }
    {
        Harness h(make);
        h.presence().present = false;
        h.start();
        startScreen(h, "no_tree");
    }
    {
        // A learner who chose to begin again: the start file holds 50.
        Harness h(make);
        h.start();
        h.writeFile(QString::fromUtf8(h.program().params().startFileName), startFileBytes("50"));
        h.restart();
        startScreen(h, "file50");
    }
    for (const QString& name : shellWindowsOf(make)) {
        Harness h(make);
        h.start();
        h.program().run([&] { h.program().form(name).show(); });
        if (h.ended()) continue;
        Form& f = h.program().form(name);
        if (f.loaded()) look(h, f, {});
    }
}

QStringList shellWindowFaults(const ProgramFactory& make) {
    QStringList faults;
    visitShellWindows(make, [&](Harness&, Form& window, const QString& state) {
        for (const QString& f :
             pictureOverlapFaults(window) + cutLabelFaults(window) + windowTextFaults(window))
            faults << (state.isEmpty() ? f : QString("%1 (%2)").arg(f, state));
    });
    return faults;
}

void saveShellWindowShots(const ProgramFactory& make, const QString& folder) {
    QDir().mkpath(folder);
    visitShellWindows(make, [&](Harness&, Form& window, const QString& state) {
        QCoreApplication::processEvents();
        window.window()->grab().save(
            QString("%1/%2%3.png").arg(folder, window.name(), state.isEmpty() ? QString() : "_" + state));
    });
}

} // namespace support
