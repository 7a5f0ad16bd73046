#include "course_checks.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "kinds/exam_choice.h"
#include "kinds/exam_ten.h"
#include "kinds/exam_typed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTreeView>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace support {

namespace {

using forms::Control;
using forms::Form;

// ---- Measuring texts -------------------------------------------------------

// Units that must stay on the line of their number.
const QStringList& units() {
    static const QStringList list = {
        "V",   "mV",   "kV",   "A",  "mA",   "µA",   "W",    "kW",   "MW",     "mW",          "Wh",     "kWh",
        "Ohm", "kOhm", "MOhm", "Ω",  "kΩ",   "MΩ",   "J",    "kJ",   "MJ",     "s",           "min",    "h",
        "m",   "mm",   "cm",   "km", "mm²",  "m²",   "kg",   "g",    "N",      "Hz",          "kHz",    "%",
        "°C",  "K",    "ct",   "€",  "Cent", "Euro", "Watt", "Volt", "Ampere", "Milliampere", "Kiloohm"};
    return list;
}

bool isNumber(const QString& token) {
    static const QRegularExpression number(R"(^[-+−]?\d+([.,]\d+)*$)");
    return number.match(token).hasMatch();
}

QString firstToken(const QString& s) {
    return s.trimmed().section(QRegularExpression(R"(\s+)"), 0, 0);
}

QString lastToken(const QString& s) {
    return s.trimmed().section(QRegularExpression(R"(\s+)"), -1, -1);
}

// The widget a control's text is measured on: its container's on a loaded window, none otherwise.
QWidget* paintDevice(const forms::Control& c) {
    return c.form().loaded() ? c.form().widgetFor(c.container()) : nullptr;
}

QRect pxRect(const forms::Rect& r) {
    return QRect(forms::px(r.left), forms::px(r.top), forms::px(r.width), forms::px(r.height));
}

QString fontName(const forms::FontSpec& f) {
    return QString("%1 %2%3").arg(f.name).arg(f.size).arg(f.bold ? " bold" : "");
}

// Lays the text out as the label paints it: word wrap in the box's width, "\n" a line break.
struct Laid {
    QStringList lines;
    std::vector<qreal> widths;
    qreal widest = 0;
};

Laid layOut(const QString& text, const QFont& font, QPaintDevice* device, int width) {
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    Laid out;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        out.lines << t.mid(line.textStart(), line.textLength());
        out.widths.push_back(line.naturalTextWidth());
        out.widest = std::max(out.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return out;
}

// What is wrong with a text laid out in `box` in the font `fontSpec` on `device`; empty when it fits.
// `shownHeight` is how much of the box, from its top, can be seen: less where the box runs over the
// border of the frame it lies in or out of it.
QString fitFault(const QString& text, const forms::FontSpec& fontSpec, QWidget* device, const QRect& box,
                 int shownHeight) {
    const QFont font = forms::qtFont(fontSpec);
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    QStringList faults;
    const Laid laid = layOut(text, font, device, box.width());
    // Words as the text breaks between them: a no-break space joins its neighbours into one.
    static const QRegularExpression breakable(R"([^\S\x{A0}]+)");
    for (const QString& word : text.split(breakable, Qt::SkipEmptyParts)) {
        if (fm.horizontalAdvance(word) > box.width() + 0.5)
            faults << QString("the word \"%1\" is %2 px wide")
                          .arg(word)
                          .arg(fm.horizontalAdvance(word), 0, 'f', 1);
    }
    if (faults.isEmpty() && laid.widest > box.width() + 0.5)
        faults << QString("a line is %1 px wide").arg(laid.widest, 0, 'f', 1);
    const int n = int(laid.lines.size());
    // Wrapped text is no taller than what shows of the box: the last line stands wholly inside it.
    // Measured as the label paints it, which puts the font's leading above every line, the first too.
    const qreal height =
        fm.boundingRect(QRectF(box), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height();
    if (n > 1 && height > std::min(box.height(), shownHeight) + 0.5) {
        if (shownHeight < box.height())
            faults << QString("%1 lines need %2 px in height, but only %3 px of the box show inside "
                              "its frame")
                          .arg(n)
                          .arg(height, 0, 'f', 1)
                          .arg(shownHeight);
        else
            faults << QString("%1 lines need %2 px in height").arg(n).arg(height, 0, 'f', 1);
    }
    for (int i = 0; i + 1 < n; ++i) {
        const QString last = lastToken(laid.lines[i]), first = firstToken(laid.lines[i + 1]);
        if (isNumber(last) && units().contains(first))
            faults << QString("\"%1\" is wrapped away from \"%2\"").arg(first, last);
    }
    if (faults.isEmpty()) return {};
    return QString("(%1, box %2 x %3 px, laid out as \"%4\"): %5")
        .arg(fontName(fontSpec))
        .arg(box.width())
        .arg(box.height())
        .arg(laid.lines.join(" | ").simplified(), faults.join("; "));
}

// Measuring the same text in the same box again gives the same answer.
QString cachedFit(const QString& key, const std::function<QString()>& measure) {
    static QHash<QString, QString> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    const QString result = measure();
    cache.insert(key, result);
    return result;
}

QString cacheKey(const QString& text, const forms::FontSpec& f, const QRect& box, const QString& kind,
                 int shownHeight = -1) {
    return QString("%1|%2|%3|%4|%5|%6x%7|%8|%9")
        .arg(kind, f.name)
        .arg(f.size)
        .arg(f.bold)
        .arg(f.italic)
        .arg(box.width())
        .arg(box.height())
        .arg(shownHeight)
        .arg(text);
}

// The part of its container that a control inside it shows in, in the container's pixels: a frame's
// inside lies within its two border lines, whose top one runs through the middle of the caption.
QRect insideOf(const Control* container, const Form& form) {
    if (!container) return QRect(0, 0, forms::px(form.clientWidth()), forms::px(form.clientHeight()));
    const QRect all(QPoint(0, 0), pxRect(container->rect()).size());
    if (container->kind() != Control::Kind::Frame) return all;
    const auto& frame = static_cast<const forms::Frame&>(*container);
    if (!frame.border) return all;
    const int top = frame.caption.isEmpty() ? 0 : QFontMetrics(forms::qtFont(frame.font())).height() / 2;
    return all.adjusted(2, top + 2, -2, -2);
}

// A light control that paints a box over what lies behind it: a label with a backdrop or a border, a
// filled or outlined shape.
bool paintsBox(const Control& c) {
    if (c.kind() == Control::Kind::Label) {
        const auto& l = static_cast<const forms::Label&>(c);
        return l.border || !l.transparent;
    }
    if (c.kind() == Control::Kind::Shape) {
        const auto& sh = static_cast<const forms::Shape&>(c);
        return sh.filled || sh.borderWidth > 0;
    }
    return false;
}

// A light control whose box can be told from what lies behind it: a border, an outline, or a
// backdrop in a colour of its own.
bool standsOutOfItsContainer(const Control& c) {
    const std::uint32_t behind = c.container() ? c.container()->backColor() : c.form().backColor();
    const auto differs = [&](std::uint32_t colour) {
        return forms::vbColor(colour) != forms::vbColor(behind);
    };
    if (c.kind() == Control::Kind::Label) {
        const auto& l = static_cast<const forms::Label&>(c);
        return l.border || (!l.transparent && differs(l.backColor()));
    }
    if (c.kind() == Control::Kind::Shape) {
        const auto& sh = static_cast<const forms::Shape&>(c);
        return sh.borderWidth > 0 || (sh.filled && differs(sh.fillColor));
    }
    return false;
}

// ---- Driving the program ---------------------------------------------------

enum class TriggerKind { Control, Menu, Node, Type, Wait };

struct Trigger {
    TriggerKind kind;
    QString form;
    QString name;
    int index = -1; // control index, the node's index, or the milliseconds waited
    // The answer to the question it asks, when not the one the question offers first.
    std::optional<forms::MsgResult> answer{};
    QString path() const {
        return QString("%1.%2%3").arg(
            form, name, index >= 0 && kind != TriggerKind::Node ? QString("(%1)").arg(index) : QString());
    }
    QString describe() const {
        if (answer)
            return describe(kind) + (*answer == forms::MsgResult::Yes ? " answered Yes" : " answered No");
        return describe(kind);
    }
    QString describe(TriggerKind k) const {
        switch (k) {
        case TriggerKind::Wait:
            return QString("waiting %1 ms for %2.%3").arg(index).arg(form, name);
        case TriggerKind::Menu:
            return "menu " + path();
        case TriggerKind::Node:
            return QString("node %1 of %2").arg(index).arg(path());
        case TriggerKind::Type:
            return "typing into " + path();
        default:
            return path();
        }
    }
    QString id() const { return QString::number(int(kind)) + describe(); }
};

// One window that a trigger showed: a move when the window it was fired on closed.
struct Opening {
    QString from;
    Trigger by;
    QString to;
    bool left;
};

bool isFinalTestPage(Form& f) {
    return dynamic_cast<kinds::TypedTest*>(&f) || dynamic_cast<kinds::ChoiceTest*>(&f) ||
           dynamic_cast<kinds::TenTaskPage*>(&f);
}

// What the explorer looks at in every state it reaches.
enum class Look {
    Nothing,
    Texts,         // every text of every window: fit, broken words, covers, borders
    TestLineBreaks // where the lines of the final test pages' labels end
};

// Fires every button, menu item and tree node of every window, one at a time, goes on in the
// state that each one leaves behind, and starts the window afresh after one that leaves it.
class Explorer {
  public:
    Explorer(const ProgramFactory& make, Look look) : h_(make), look_(look) {}

    void run() {
        h_.start();
        watch();
        windows_ = h_.program().formTypes();
        // What a window shows over its page on demand (a tree, a quit frame) may cover texts; a
        // button that shows later stands in the page like any other.
        for (const QString& w : windows_) {
            if (look_ != Look::Texts || !fresh(w)) continue;
            for (const auto& c : h_.program().form(w).controls())
                if (c->windowed() && !c->visible())
                    (c->kind() == Control::Kind::CommandButton ? laterButtons_ : popUps_)[w].insert(
                        c->fullName());
        }
        for (const QString& w : windows_)
            if (look_ != Look::TestLineBreaks || isFinalTestPage(h_.program().form(w))) explore(w);
    }

    shell::CourseProgram& program() { return h_.program(); }
    const QStringList& windows() const { return windows_; }
    std::vector<Opening> openings;
    std::map<QString, QString> missing;    // one line per trigger and missing window
    std::map<QString, QString> textFaults; // one line per control and text

  private:
    void watch() {
        h_.program().onMissingForm = [this](const QString& name) {
            const QString by = current_ ? current_->describe() : QString("starting the program");
            missing[by + "|" + name] = by + " opens " + name + ", which the program lacks";
        };
    }

    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Files left by the run before (a start file, a protocol) would change how windows open.
    void clearFolder() {
        QDir dir(h_.folder());
        for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(f);
    }

    bool shows(const QString& w) {
        if (h_.ended()) return false;
        Form* f = h_.program().existingForm(w);
        return f && f->visible();
    }

    // The program with only `w` shown, as it comes from its design.
    bool fresh(const QString& w) {
        clearFolder();
        if (h_.ended()) {
            h_.restart();
            watch();
        }
        auto& p = h_.program();
        p.run([&] {
            for (Form* f : p.loadedForms())
                f->unload();
            p.form(w).show();
        });
        settle();
        return shows(w);
    }

    std::vector<Trigger> available(Form& f) {
        std::vector<Trigger> out;
        std::optional<int> wait;
        QString waitFor;
        for (const auto& c : f.controls()) {
            if (c->kind() != Control::Kind::Timer && (!c->shownOnScreen() || !c->enabledOnScreen())) continue;
            if (c->kind() == Control::Kind::TreeView) {
                auto& tree = static_cast<forms::TreeView&>(*c);
                if (!tree.NodeClick) continue;
                // Before the button that closes the tree.
                std::vector<Trigger> nodes;
                for (const auto& node : tree.nodes())
                    nodes.push_back({TriggerKind::Node, f.name(), c->name(), node.index});
                out.insert(out.begin(), nodes.begin(), nodes.end());
                continue;
            }
            if (c->kind() == Control::Kind::TextBox) {
                auto& box = static_cast<forms::TextBox&>(*c);
                if (box.text().isEmpty() && !box.locked)
                    out.push_back({TriggerKind::Type, f.name(), c->name(), c->index()});
            }
            if (c->Click) out.push_back({TriggerKind::Control, f.name(), c->name(), c->index()});
            // The timers that run: waiting for the first of them.
            if (c->kind() == Control::Kind::Timer) {
                auto& timer = static_cast<forms::Timer&>(*c);
                if (timer.timerEnabled() && timer.interval() > 0 && (!wait || timer.interval() < *wait)) {
                    wait = timer.interval();
                    waitFor = timer.fullName();
                }
            }
        }
        for (const auto& m : f.menus())
            if (m->children().empty() && m->Click && m->available())
                out.push_back({TriggerKind::Menu, f.name(), m->name(), -1});
        // A trigger that asked a question is fired once more with the other answer.
        const size_t plain = out.size();
        for (size_t i = 0; i < plain; ++i) {
            auto other = otherAnswer_.find(out[i].id());
            if (other == otherAnswer_.end()) continue;
            Trigger t = out[i];
            t.answer = other->second;
            out.push_back(t);
        }
        if (wait) out.push_back({TriggerKind::Wait, f.name(), waitFor, *wait});
        // What starts the window anew comes after waiting, or a timed step (a second screen) would
        // never be reached while a restart is at hand.
        std::stable_partition(out.begin(), out.end(),
                              [this](const Trigger& t) { return !restarts_.count(t.id()); });
        return out;
    }

    std::set<QString> shownWindows() {
        std::set<QString> out;
        if (h_.ended()) return out;
        for (Form* f : h_.program().loadedForms())
            if (f->visible()) out.insert(f->name());
        return out;
    }

    // A widget of the window, marked before a trigger: a window loaded anew has none marked.
    QWidget* firstWidget(const QString& w) {
        Form* f = h_.ended() ? nullptr : h_.program().existingForm(w);
        if (!f || !f->loaded()) return nullptr;
        for (const auto& c : f->controls())
            if (c->widget()) return c->widget();
        return nullptr;
    }

    void fire(const Trigger& t, bool record) {
        const std::set<QString> before = shownWindows();
        if (QWidget* mark = firstWidget(t.form)) mark->setProperty("lpBeforeTrigger", true);
        current_ = &t;
        auto& boxes = h_.boxes();
        const size_t asked = boxes.asked.size();
        boxes.answers.clear();
        if (t.answer) boxes.answers.push_back(*t.answer);
        try {
            switch (t.kind) {
            case TriggerKind::Wait:
                h_.advance(t.index);
                break;
            case TriggerKind::Control:
                h_.click(t.path());
                break;
            case TriggerKind::Menu:
                h_.menu(t.path());
                break;
            case TriggerKind::Type:
                h_.type(t.path(), "1");
                break;
            case TriggerKind::Node: {
                auto& tree = static_cast<forms::TreeView&>(h_.control(t.path()));
                tree.learnerClickedNode(t.index);
                break;
            }
            }
        } catch (const std::exception& e) {
            missing["fault|" + t.describe()] = t.describe() + " failed: " + e.what();
        }
        settle();
        current_ = nullptr;
        if (QWidget* now = firstWidget(t.form);
            now && shows(t.form) && !now->property("lpBeforeTrigger").toBool())
            restarts_.insert(t.id());
        if (!t.answer && boxes.asked.size() == asked + 1 &&
            boxes.asked.back().buttons == forms::MsgButtons::YesNo)
            otherAnswer_[t.id()] =
                boxes.asked.back().secondIsDefault ? forms::MsgResult::Yes : forms::MsgResult::No;
        boxes.answers.clear();
        if (!record) return;
        const std::set<QString> after = shownWindows();
        const bool left = !after.count(t.form);
        for (const QString& w : after)
            if (!before.count(w) && w != t.form) openings.push_back({t.form, t, w, left});
        if (look_ != Look::Nothing) measureTexts(t.describe());
    }

    void measureTexts(const QString& state) {
        if (h_.ended()) return;
        saveShots(state);
        for (Form* f : h_.program().loadedForms()) {
            if (look_ == Look::TestLineBreaks) {
                if (isFinalTestPage(*f)) measureLineBreaks(*f, state);
                continue;
            }
            for (const auto& c : f->controls()) {
                QString fault;
                if (c->kind() == Control::Kind::Label) {
                    const auto& label = static_cast<forms::Label&>(*c);
                    fault = labelFitFault(label);
                    if (fault.isEmpty()) fault = brokenWordFault(label);
                    if (fault.isEmpty()) fault = labelCoveredFault(label, coveringPopUps(*f));
                } else if (c->kind() == Control::Kind::OptionButton)
                    fault = optionFitFault(static_cast<forms::OptionButton&>(*c));
                else if (c->kind() == Control::Kind::Frame)
                    fault = frameCoveredFault(*c, coveringPopUps(*f));
                else if (c->kind() == Control::Kind::TreeView)
                    fault = treeFitFault(static_cast<forms::TreeView&>(*c));
                if (fault.isEmpty()) fault = frameBorderFault(*c);
                if (fault.isEmpty()) continue;
                const QString key = f->name() + "." + c->fullName() + "|" + fault;
                if (!textFaults.count(key))
                    textFaults[key] =
                        QString("%1.%2 %3 (after %4)").arg(f->name(), c->fullName(), fault, state);
            }
        }
    }

    void measureLineBreaks(Form& f, const QString& state) {
        for (const auto& c : f.controls()) {
            if (c->kind() != Control::Kind::Label) continue;
            const QString fault = lineBreakFault(static_cast<forms::Label&>(*c));
            const QString key = f.name() + "." + c->fullName() + "|" + fault;
            if (!fault.isEmpty() && !textFaults.count(key))
                textFaults[key] = QString("%1.%2 %3 (after %4)").arg(f.name(), c->fullName(), fault, state);
        }
    }

    // With LP_SHOTS naming a folder, every shown window in every state it reaches is saved there to
    // be looked at, numbered in the order the states came.
    void saveShots(const QString& state) {
        static const QString folder = qEnvironmentVariable("LP_SHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        static const QRegularExpression unsafe("[^A-Za-z0-9_().-]+");
        for (Form* f : h_.program().loadedForms()) {
            if (!f->visible() || !f->window()) continue;
            const QString name = QString("%1_%2_%3.png")
                                     .arg(++shots_, 5, 10, QLatin1Char('0'))
                                     .arg(f->name(), QString(state).replace(unsafe, "_").left(80));
            f->window()->grab().save(folder + "/" + name);
        }
    }

    // The pop-ups of the window, and while one of them shows, the buttons that came with it (a
    // tree's close button).
    QSet<QString> coveringPopUps(Form& f) {
        QSet<QString> out = popUps_[f.name()];
        bool open = false;
        for (const auto& c : f.controls())
            if (out.contains(c->fullName()) && c->shownOnScreen()) open = true;
        if (open) out += laterButtons_[f.name()];
        return out;
    }

    bool reloaded(const QString& w, const Control* firstBefore) {
        const auto& now = h_.program().form(w).controls();
        return firstBefore && (now.empty() || now.front().get() != firstBefore);
    }

    void explore(const QString& w) {
        if (!fresh(w)) return;
        if (look_ != Look::Nothing) measureTexts(w + " opened");
        std::vector<Trigger> prefix;
        std::set<QString> tried;
        std::map<QString, int> fired; // a field that empties itself again is filled a few times only
        for (int step = 0; step < 400; ++step) {
            const std::vector<Trigger> now = available(h_.program().form(w));
            // A trigger that went away and came back (a button enabled again) is fired again.
            std::set<QString> ids;
            for (const Trigger& t : now)
                ids.insert(t.id());
            for (auto it = tried.begin(); it != tried.end();)
                it = ids.count(*it) ? std::next(it) : tried.erase(it);
            const Trigger* next = nullptr;
            for (const Trigger& t : now)
                if (!tried.count(t.id()) && fired[t.id()] < 4) {
                    next = &t;
                    break;
                }
            if (!next) break;
            const Trigger t = *next;
            tried.insert(t.id());
            ++fired[t.id()];
            // A trigger that reloads the window (a restart) counts as one that leaves it: the way
            // there is replayed, so what the window had reached is not lost.
            const auto& before = h_.program().form(w).controls();
            const Control* first = before.empty() ? nullptr : before.front().get();
            fire(t, true);
            if (shows(w) && !reloaded(w, first)) {
                prefix.push_back(t);
                continue;
            }
            if (!fresh(w)) return;
            for (const Trigger& p : prefix)
                fire(p, false);
            if (!shows(w)) return;
        }
    }

    Harness h_;
    Look look_;
    QStringList windows_;
    std::map<QString, QSet<QString>> popUps_;
    std::map<QString, QSet<QString>> laterButtons_;   // hidden in the design
    std::map<QString, forms::MsgResult> otherAnswer_; // by trigger
    std::set<QString> restarts_;                      // triggers that loaded their window anew
    const Trigger* current_ = nullptr;
    int shots_ = 0;
};

QStringList values(const std::map<QString, QString>& m) {
    QStringList out;
    for (const auto& [key, line] : m)
        out << line;
    return out;
}

} // namespace

// ---- The checks --------------------------------------------------------------

QString labelFitFault(const forms::Label& label) {
    const QString text = label.drawnText();
    if (text.trimmed().isEmpty()) return {};
    const QRect box = label.textBox();
    // Below the inside of its frame nothing of the label shows: the border lines are drawn there, or
    // the frame ends.
    const QRect inside = insideOf(label.container(), label.form());
    const int shownHeight = std::max(0, inside.bottom() + 1 - box.top());
    QWidget* device = paintDevice(label);
    return cachedFit(cacheKey(text, label.font(), box, "label", shownHeight),
                     [&] { return fitFault(text, label.font(), device, box, shownHeight); });
}

QString brokenWordFault(const QString& caption, const QString& drawn, const forms::FontSpec& fontSpec,
                        QWidget* device, const QRect& box) {
    static const QRegularExpression broken(
        R"((\S+-)(?: {2,}(?=\p{L})| (?=\p{Ll})(?!(?:und|oder|bzw|bis|sowie)\b)))");
    std::map<QString, int> wanted;
    for (auto it = broken.globalMatch(caption); it.hasNext();)
        ++wanted[it.next().captured(1)];
    if (wanted.empty()) return {};
    const Laid laid = layOut(drawn, forms::qtFont(fontSpec), device, box.width());
    std::map<QString, int> ending;
    for (const QString& line : laid.lines)
        ++ending[lastToken(line)];
    QStringList faults;
    for (const auto& [word, count] : wanted)
        if (ending[word] < count) faults << QString("\"%1\"").arg(word);
    if (faults.isEmpty()) return {};
    return QString("(%1, box %2 px wide, laid out as \"%3\"): %4 stands in mid-line, not at a line's end")
        .arg(fontName(fontSpec))
        .arg(box.width())
        .arg(laid.lines.join(" | ").simplified(), faults.join(", "));
}

QString brokenWordFault(const forms::Label& label) {
    const QRect box = label.textBox();
    QWidget* device = paintDevice(label);
    const QString drawn = label.drawnText();
    return cachedFit(cacheKey(label.caption() + "|" + drawn, label.font(), box, "broken"),
                     [&] { return brokenWordFault(label.caption(), drawn, label.font(), device, box); });
}

QString lineBreakFault(const QString& drawn, const forms::FontSpec& fontSpec, QWidget* device,
                       const QRect& box) {
    // A word or unit after a number or an ordinal, written as it stands.
    static const QRegularExpression word(R"(^[\p{L}°%‰€$£])");
    static const QRegularExpression digitGroup(R"(^\d{3}(?!\d))");
    static const QRegularExpression ordinal(R"(^\d+\.$)");
    static const QRegularExpression abbreviation(R"(^\p{L}{1,5}\.$)");
    // A unit of short parts joined by slashes, after its number or alone ("22m/s²", "km/h").
    static const QRegularExpression slashUnit(
        R"(^(\d+([.,]\d+)*)?([\p{L}°]{1,4}[²³]?/)+[\p{L}°]{1,4}[²³]?$)");
    static const QRegularExpression opening(R"(^[(\[„"']+)");
    static const QRegularExpression closing(R"([)\]“",.;:!?]+$)");
    const Laid laid = layOut(drawn, forms::qtFont(fontSpec), device, box.width());
    QStringList faults;
    for (int i = 0; i + 1 < int(laid.lines.size()); ++i) {
        const QString& line = laid.lines[i];
        // The text's own line break, or a run of blanks that was meant to end the line.
        if (line.endsWith(QChar::LineSeparator) || line.endsWith(QLatin1String("  "))) continue;
        const bool atBlank = line.endsWith(QLatin1Char(' '));
        const QString last = lastToken(line).remove(opening);
        const QString first = firstToken(laid.lines[i + 1]);
        QString what;
        if (atBlank && isNumber(last) && word.match(first).hasMatch())
            what = "a number from the word after it";
        else if (atBlank && ordinal.match(last).hasMatch() && word.match(first).hasMatch())
            what = "an ordinal from its noun";
        else if (atBlank && isNumber(last) && digitGroup.match(first).hasMatch())
            what = "a number's digit groups";
        else if (atBlank && abbreviation.match(last).hasMatch() && isNumber(QString(first).remove(closing)))
            what = "an abbreviation from its number";
        else if (!atBlank && last.endsWith(QLatin1Char('/')) &&
                 slashUnit.match(last + QString(first).remove(closing)).hasMatch())
            what = "a unit with a slash";
        if (!what.isEmpty()) faults << QString("\"%1\" | \"%2\" parts %3").arg(last, first, what);
    }
    if (faults.isEmpty()) return {};
    return QString("(%1, box %2 px wide, laid out as \"%3\"): %4")
        .arg(fontName(fontSpec))
        .arg(box.width())
        .arg(laid.lines.join(" | ").simplified(), faults.join("; "));
}

QString lineBreakFault(const forms::Label& label) {
    const QString& drawn = label.drawnText();
    if (drawn.trimmed().isEmpty()) return {};
    QWidget* device = paintDevice(label);
    const QRect box = label.textBox();
    return cachedFit(cacheKey(drawn, label.font(), box, "breaks"),
                     [&] { return lineBreakFault(drawn, label.font(), device, box); });
}

QStringList drawnLines(const forms::Label& label) {
    QWidget* device = paintDevice(label);
    const Laid laid = layOut(label.drawnText(), forms::qtFont(label.font()), device, label.textBox().width());
    QStringList lines;
    for (QString line : laid.lines) {
        line.remove(QChar(0x2060));
        line.replace(QChar(0x00A0), QLatin1Char(' '));
        line.remove(QChar::LineSeparator);
        lines << line.trimmed();
    }
    return lines;
}

QString labelCoveredFault(const forms::Label& label, const QSet<QString>& popUps) {
    const QString text = label.drawnText();
    if (!label.shownOnScreen()) return {};
    const QRect box = label.textBox();
    QWidget* device = label.form().widgetFor(label.container());
    const QFont font = forms::qtFont(label.font());
    const QFontMetricsF fm(font, device);
    const Laid laid = layOut(text, font, device, box.width());
    const QRectF whole = pxRect(label.rect());
    const bool standsOut = !text.trimmed().isEmpty() && standsOutOfItsContainer(label);
    bool before = true;
    for (const auto& c : label.form().controls()) {
        if (c.get() == &label) before = false;
        if (c->container() != label.container() || !c->shownOnScreen()) continue;
        if (popUps.contains(c->fullName())) continue;
        const QRectF front = pxRect(c->rect());
        if (!c->windowed()) {
            // A light control before it in the list that paints a box over part of it, where the
            // label stands out and the control does not: drawn the other way round, both would
            // show whole. Two that both stand out lie over each other where their places put them.
            if (before && paintsBox(*c) && !standsOutOfItsContainer(*c) && standsOut &&
                whole.intersects(front) && !front.contains(whole))
                return QString("is partly covered by %1, which lies in front of it: a strip of it shows "
                               "around it")
                    .arg(c->fullName());
            continue;
        }
        // Windowed controls lie in front of every label of their container.
        for (int i = 0; i < int(laid.lines.size()); ++i) {
            const qreal w = laid.widths[i];
            qreal x = box.left();
            if (label.alignment == forms::Align::Right) x = box.right() + 1 - w;
            if (label.alignment == forms::Align::Center) x = box.left() + (box.width() - w) / 2;
            const QRectF ink(x, box.top() + i * fm.lineSpacing(), w, fm.ascent() + fm.descent());
            if (w > 0 && ink.intersects(front))
                return QString("line \"%1\" runs under %2").arg(laid.lines[i].trimmed(), c->fullName());
        }
        // A box that stands out from what lies behind it shows a cut strip around a control that
        // covers part of it.
        if (standsOut && whole.intersects(front) && !front.contains(whole))
            return QString("is partly covered by %1: a strip of it shows around it").arg(c->fullName());
    }
    return {};
}

QString treeFitFault(const forms::TreeView& tree) {
    auto* view = qobject_cast<QTreeView*>(tree.widget());
    if (!view || !tree.shownOnScreen()) return {};
    // As the tree is painted: after the layout that its last change asked for.
    QCoreApplication::processEvents();
    const bool scrolls = view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    QStringList cut;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = view->font();
            option.fontMetrics = QFontMetrics(option.font, view);
            option.widget = view;
            const int needs = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            const QRect cell = view->visualRect(index);
            // The text is cut short in its cell, or runs past the tree's edge with no way to scroll.
            if (cell.width() < needs || (!scrolls && cell.left() + needs > view->viewport()->width()))
                cut << QString("\"%1\" (needs %2 px, has %3 px)")
                           .arg(index.data().toString())
                           .arg(needs)
                           .arg(scrolls ? cell.width() : view->viewport()->width() - cell.left());
            if (view->isExpanded(index)) walk(index);
        }
    };
    walk(QModelIndex());
    if (cut.isEmpty()) return {};
    return "cannot show its nodes whole: " + cut.join(", ");
}

QString frameBorderFault(const forms::Control& control) {
    const Control* container = control.container();
    if (!container || container->kind() != Control::Kind::Frame || !control.shownOnScreen()) return {};
    const auto& frame = static_cast<const forms::Frame&>(*container);
    if (!frame.border || !(control.windowed() || paintsBox(control))) return {};
    const QRect inside = insideOf(container, control.form());
    const int w = pxRect(frame.rect()).width(), h = pxRect(frame.rect()).height();
    const int top = inside.top() - 2;
    const struct {
        const char* name;
        QRect line;
    } lines[] = {{"top", QRect(0, top, w, 2)},
                 {"left", QRect(0, top, 2, h - top)},
                 {"right", QRect(w - 2, top, 2, h - top)},
                 {"bottom", QRect(0, h - 2, w, 2)}};
    const QRect box = pxRect(control.rect());
    QStringList cut;
    for (const auto& l : lines)
        if (box.intersects(l.line)) cut << l.name;
    if (cut.isEmpty()) return {};
    return QString("(%1,%2 %3 x %4 px in a frame of %5 x %6 px) is drawn over the %7 border of %8")
        .arg(box.left())
        .arg(box.top())
        .arg(box.width())
        .arg(box.height())
        .arg(w)
        .arg(h)
        .arg(cut.join(" and "), frame.fullName());
}

namespace {

// Where the line of `colour` round `box` (its outermost pixels) is missing in `image`, side by side;
// `skipTop` leaves out a stretch of the top line (a frame's caption stands there).
QString edgeGaps(const QImage& image, const QRect& box, const QColor& colour, std::pair<int, int> skipTop) {
    const struct {
        const char* name;
        QPoint from, step;
        int length;
    } sides[] = {{"top", box.topLeft(), {1, 0}, box.width()},
                 {"bottom", box.bottomLeft(), {1, 0}, box.width()},
                 {"left", box.topLeft(), {0, 1}, box.height()},
                 {"right", box.topRight(), {0, 1}, box.height()}};
    QStringList gaps;
    for (const auto& side : sides) {
        int gapStart = -1;
        for (int i = 0; i <= side.length; ++i) {
            const QPoint at = side.from + side.step * i;
            const bool skipped = side.step.y() == 0 && at.y() == box.top() && at.x() >= skipTop.first &&
                                 at.x() < skipTop.second;
            const bool missing = i < side.length && !skipped && image.pixelColor(at).rgb() != colour.rgb();
            if (missing && gapStart < 0) gapStart = i;
            if (!missing && gapStart >= 0) {
                const QPoint a = side.from + side.step * gapStart, b = side.from + side.step * (i - 1);
                gaps << QString("%1 edge from (%2,%3) to (%4,%5)")
                            .arg(side.name)
                            .arg(a.x())
                            .arg(a.y())
                            .arg(b.x())
                            .arg(b.y());
                gapStart = -1;
            }
        }
    }
    return gaps.join(", ");
}

} // namespace

QString frameBorderGaps(const forms::Control& frame) {
    if (frame.kind() != Control::Kind::Frame || !frame.widget()) return {};
    QCoreApplication::processEvents();
    const QImage image = frame.widget()->grab().toImage();
    const QRect inside = insideOf(&frame, frame.form());
    // The frame's white inner line, just inside its grey outer one.
    const QRect line = inside.adjusted(-1, -1, 1, 1);
    const auto& f = static_cast<const forms::Frame&>(frame);
    QString caption = f.caption;
    caption.remove(QLatin1Char('&'));
    const int captionEnd =
        caption.isEmpty()
            ? 0
            : 6 + QFontMetrics(forms::qtFont(f.font()), frame.widget()).horizontalAdvance(caption) + 4;
    const QString gaps = edgeGaps(image, line, Qt::white, {6, captionEnd});
    return gaps.isEmpty() ? QString() : frame.fullName() + " lacks its " + gaps;
}

QString frameTitleGaps(const forms::Control& frame) {
    if (frame.kind() != Control::Kind::Frame || !frame.widget()) return {};
    const auto& f = static_cast<const forms::Frame&>(frame);
    QString title = f.caption;
    title.remove(QLatin1Char('&'));
    if (title.isEmpty()) return {};
    QCoreApplication::processEvents();
    const QImage shown = frame.widget()->grab().toImage();
    // The title alone on the frame's backdrop, where the frame draws it.
    const QFont font = forms::qtFont(f.font());
    const QRect place(6, 0, QFontMetrics(font, frame.widget()).horizontalAdvance(title) + 4,
                      QFontMetrics(font, frame.widget()).height());
    QImage alone(shown.size(), QImage::Format_RGB32);
    alone.fill(forms::vbColor(f.backColor()));
    QPainter p(&alone);
    p.setFont(font);
    p.setPen(forms::vbColor(f.foreColor()));
    p.drawText(place, Qt::AlignCenter, title);
    p.end();
    // The title's ink: pixels in its colour, give or take the smoothing of the glyphs' edges, which
    // differs a little over another backdrop.
    const QColor ink = forms::vbColor(f.foreColor());
    const auto inked = [&ink](const QColor& c, int tolerance) {
        return std::abs(c.red() - ink.red()) <= tolerance && std::abs(c.green() - ink.green()) <= tolerance &&
               std::abs(c.blue() - ink.blue()) <= tolerance;
    };
    int missing = 0, firstRow = -1;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (inked(alone.pixelColor(x, y), 32) && !inked(shown.pixelColor(x, y), 48)) {
                ++missing;
                if (firstRow < 0) firstRow = y;
            }
    if (!missing) return {};
    return QString("%1's title \"%2\" lacks %3 of its pixels from row %4 down")
        .arg(frame.fullName(), title)
        .arg(missing)
        .arg(firstRow);
}

QString labelBorderGaps(const forms::Label& label) {
    QWidget* on = label.form().widgetFor(label.container());
    if (!label.border || !on) return {};
    QCoreApplication::processEvents();
    const QImage image = on->grab().toImage();
    const QString gaps = edgeGaps(image, pxRect(label.rect()), Qt::black, {0, 0});
    return gaps.isEmpty() ? QString() : label.fullName() + " lacks its " + gaps;
}

QString frameCoveredFault(const forms::Control& frame, const QSet<QString>& popUps) {
    if (!frame.shownOnScreen()) return {};
    const QRectF whole = pxRect(frame.rect());
    // Controls before it in the list stand in front of it.
    for (const auto& c : frame.form().controls()) {
        if (c.get() == &frame) break;
        if (!c->windowed() || c->container() != frame.container() || !c->shownOnScreen()) continue;
        if (popUps.contains(c->fullName())) continue;
        const QRectF front = pxRect(c->rect());
        if (whole.intersects(front) && !front.contains(whole))
            return QString("is partly covered by %1: a strip of it shows around it").arg(c->fullName());
    }
    return {};
}

QString captionFitFault(const forms::Control& control) {
    QWidget* device = paintDevice(control);
    if (control.kind() == Control::Kind::CommandButton) {
        QString text = static_cast<const forms::CommandButton&>(control).caption();
        text.remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty()) return {};
        const QRect box = pxRect(control.rect()).adjusted(2, 2, -2, -2);
        return cachedFit(cacheKey(text, control.font(), box, "button"),
                         [&] { return fitFault(text, control.font(), device, box, box.height()); });
    }
    if (control.kind() != Control::Kind::Frame) return {};
    QString text = static_cast<const forms::Frame&>(control).caption;
    text.remove(QLatin1Char('&'));
    if (text.isEmpty()) return {};
    // The caption stands on the frame's top edge from 6 px in, with 2 px either side.
    const QFontMetricsF fm(forms::qtFont(control.font()), device);
    const qreal width = 6 + fm.horizontalAdvance(text) + 4;
    if (width <= pxRect(control.rect()).width() + 0.5) return {};
    return QString("(%1, frame %2 px wide): the caption needs %3 px")
        .arg(fontName(control.font()))
        .arg(pxRect(control.rect()).width())
        .arg(width, 0, 'f', 1);
}

QString optionFitFault(const forms::OptionButton& option) {
    const QString caption = option.caption;
    if (caption.trimmed().isEmpty() || !option.widget()) return {};
    auto* radio = static_cast<QRadioButton*>(option.widget());
    QStyleOptionButton opt;
    opt.initFrom(radio);
    const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, radio);
    const QRect box = pxRect(option.rect()).adjusted(indicator.right() + 5, 0, -2, 0);
    return cachedFit(cacheKey(caption, option.font(), box, "option"), [&]() -> QString {
        const QFont font = forms::qtFont(option.font());
        const QFontMetricsF fm(font, radio);
        static const QRegularExpression run(" {3,}");
        const QStringList lines = caption.split('\n');
        QStringList faults;
        for (const QString& line : lines) {
            const auto m = run.match(line);
            const qreal width = m.hasMatch() ? fm.horizontalAdvance(line.left(m.capturedStart())) +
                                                   fm.horizontalAdvance(QLatin1Char(' ')) +
                                                   fm.horizontalAdvance(line.mid(m.capturedEnd()))
                                             : fm.horizontalAdvance(line);
            if (width > box.width() + 0.5)
                faults << QString("\"%1\" is %2 px wide").arg(line.simplified()).arg(width, 0, 'f', 1);
        }
        const int n = int(lines.size());
        if (n > 1 && (n - 1) * fm.height() + fm.ascent() > box.height() + 0.5)
            faults << QString("%1 lines do not fit the height").arg(n);
        if (faults.isEmpty()) return {};
        return QString("(%1, box %2 x %3 px): %4")
            .arg(fontName(option.font()))
            .arg(box.width())
            .arg(box.height())
            .arg(faults.join("; "));
    });
}

QStringList pageChainFaults(const ProgramFactory& make) {
    Explorer e(make, Look::Nothing);
    e.run();
    const auto& params = e.program().params();
    const QString first = QString::fromUtf8(params.firstPage);
    const QString closing = QString::fromUtf8(params.closingPage);
    // The start screen and the control centre lead everywhere; the chain is what the pages'
    // own buttons make of it.
    const std::set<QString> hubs = {"Start", "Steuerzentrum"};
    std::map<QString, std::set<QString>> moves;
    for (const Opening& o : e.openings)
        if (o.left && o.by.kind == TriggerKind::Control) moves[o.from].insert(o.to);

    // Pages in the order the buttons reach them from the first page.
    std::map<QString, int> distance{{first, 0}};
    std::vector<QString> queue{first};
    for (size_t i = 0; i < queue.size(); ++i)
        for (const QString& to : moves[queue[i]])
            if (!hubs.count(to) && !distance.count(to)) {
                distance[to] = distance[queue[i]] + 1;
                queue.push_back(to);
            }

    QStringList faults;
    if (!distance.count(closing)) faults << "the pages' buttons never lead from " + first + " to " + closing;
    for (const QString& page : queue) {
        // No dead end: the closing page can be reached from every page on the chain.
        std::set<QString> seen{page};
        std::vector<QString> todo{page};
        for (size_t i = 0; i < todo.size(); ++i)
            for (const QString& to : moves[todo[i]])
                if (!hubs.count(to) && seen.insert(to).second) todo.push_back(to);
        // Told where the way on ends: at a page none of whose buttons leads to a page further on.
        bool further = false;
        for (const QString& to : moves[page])
            if (!hubs.count(to) && distance[to] > distance[page]) further = true;
        if (!seen.count(closing) && !further)
            faults << page + " is a dead end: no button leads on towards " + closing;
        // The way back leads to a page before it that leads here.
        if (page == first) continue;
        // The closing page may lead back one page further, to a page whose way on comes here
        // through the page between (the last exercise page before the test).
        auto leadsHere = [&](const QString& from) {
            if (moves[from].count(page)) return true;
            if (page != closing) return false;
            for (const QString& between : moves[from])
                if (!hubs.count(between) && moves[between].count(page)) return true;
            return false;
        };
        bool back = false;
        for (const QString& to : moves[page])
            if (distance.count(to) && distance[to] < distance[page] && leadsHere(to)) back = true;
        if (!back) faults << page + ": no button leads back to the page before it";
    }
    for (const QString& hub : hubs)
        for (const QString& to : moves[hub])
            if (!hubs.count(to) && !distance.count(to))
                faults << hub + " opens " + to + ", which the pages' buttons never reach from " + first;
    return faults;
}

QStringList missingWindowFaults(const ProgramFactory& make) {
    Explorer e(make, Look::Nothing);
    e.run();
    QStringList faults = values(e.missing);
    auto& p = e.program();
    const auto& params = p.params();
    auto need = [&](const char* name, const QString& what) {
        if (name && !p.hasFormType(QString::fromUtf8(name))) faults << what + " " + name + " is missing";
    };
    need(params.firstPage, "the first page");
    need(params.closingPage, "the closing page");
    need(params.backTarget, "the closing page's way back");
    for (const auto& entry : params.resume)
        need(entry.form, QString("the page that start-file value \"%1\" resumes,").arg(entry.value));
    for (const auto& chapter : params.chapters)
        need(chapter.opens, QString("chapter %1's page").arg(chapter.index));
    return faults;
}

PictureCount pictureCount(const ProgramFactory& make) {
    Harness h(make);
    h.start();
    PictureCount count;
    for (const QString& name : h.program().formTypes()) {
        Form& f = h.program().form(name);
        h.program().run([&] { f.load(); });
        for (const auto& c : f.controls()) {
            QString key;
            QSize room = pxRect(c->rect()).size();
            if (c->kind() == Control::Kind::Image) {
                const auto& image = static_cast<forms::Image&>(*c);
                key = image.picture;
                room = {}; // an image takes its picture's size, or stretches it into its own
            } else if (c->kind() == Control::Kind::CommandButton) {
                key = static_cast<forms::CommandButton&>(*c).picture;
                room -= QSize(4, 4); // inside the button's edge
            } else if (c->kind() == Control::Kind::PictureBox) {
                key = static_cast<forms::PictureBox&>(*c).picture;
            }
            if (key.isEmpty()) continue;
            ++count.total;
            const QString where = name + "." + c->fullName() + ": " + key;
            if (!forms::pictures::exists(key)) {
                count.missing << where;
                continue;
            }
            const QSize size = forms::pictures::naturalSize(key);
            if (room.isValid() && (size.width() > room.width() || size.height() > room.height()))
                count.cut << QString("%1 is %2 x %3 px in %4 x %5")
                                 .arg(where)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(room.width())
                                 .arg(room.height());
        }
    }
    return count;
}

QStringList textFitFaults(const ProgramFactory& make) {
    Explorer e(make, Look::Texts);
    e.run();
    return values(e.textFaults);
}

QStringList testLineBreakFaults(const ProgramFactory& make) {
    Explorer e(make, Look::TestLineBreaks);
    e.run();
    return values(e.textFaults);
}

QString frameUnderBoxFault(const QByteArray& svg, const QRect& box) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"rect") continue;
        const auto a = xml.attributes();
        const QString stroke = a.value("stroke").toString();
        // A dashed line marks a gap in the picture; a solid one is the border the box has not.
        if (stroke.isEmpty() || stroke == u"none" || a.hasAttribute("stroke-dasharray")) continue;
        const QRectF frame(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                           a.value("height").toDouble());
        // A frame drawn round the box, give or take the width of its line.
        const auto near = [](qreal a, qreal b) { return std::abs(a - b) <= 2; };
        if (near(frame.left(), box.left()) && near(frame.top(), box.top()) &&
            near(frame.left() + frame.width(), box.left() + box.width()) &&
            near(frame.top() + frame.height(), box.top() + box.height()))
            return QString("the picture draws a frame (stroke %1) at %2,%3 %4 x %5 px round it")
                .arg(stroke)
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height());
    }
    return {};
}

QStringList borderlessBoxFaults(const ProgramFactory& make) {
    Harness h(make);
    h.start();
    QStringList faults;
    for (const QString& name : h.program().formTypes()) {
        Form& f = h.program().form(name);
        h.program().run([&] { f.load(); });
        for (const auto& c : f.controls()) {
            if (c->kind() != Control::Kind::TextBox || static_cast<const forms::TextBox&>(*c).border)
                continue;
            for (const auto& under : f.controls()) {
                if (under->kind() != Control::Kind::Image || under->container() != c->container()) continue;
                const QRect picture = pxRect(under->rect());
                const QRect box = pxRect(c->rect());
                if (!picture.contains(box)) continue;
                QFile file(forms::pictures::resourcePath(static_cast<const forms::Image&>(*under).picture));
                if (!file.fileName().endsWith(".svg") || !file.open(QIODevice::ReadOnly)) continue;
                const QString fault = frameUnderBoxFault(file.readAll(), box.translated(-picture.topLeft()));
                if (!fault.isEmpty())
                    faults << QString("%1.%2 has no border, but under it %3: %4")
                                  .arg(name, c->fullName(), under->fullName(), fault);
            }
        }
    }
    return faults;
}

QStringList chapterColumnFaults(const ProgramFactory& make) {
    Harness h(make);
    h.start();
    auto& p = h.program();
    if (!p.params().hasControlCentre()) return {};
    Form& centre = p.form("Steuerzentrum");
    p.run([&] { centre.show(); });
    static const QRegularExpression run(" {3,}");
    struct Reference {
        QString option;
        qreal left;
    };
    std::vector<Reference> refs;
    std::vector<qreal> givenLefts;
    std::set<int> given; // chapters whose runs the program's own description fixes
    for (const auto& chapter : p.params().chapters)
        if (chapter.blanks >= 0) given.insert(chapter.index);
    QStringList faults;
    qreal blank = 0;
    for (const auto& c : centre.controls()) {
        if (c->kind() != Control::Kind::OptionButton || !c->widget()) continue;
        const auto& option = static_cast<const forms::OptionButton&>(*c);
        auto* radio = static_cast<QRadioButton*>(option.widget());
        const QFontMetricsF fm(forms::qtFont(option.font()), radio);
        blank = fm.horizontalAdvance(QLatin1Char(' '));
        QStyleOptionButton opt;
        opt.initFrom(radio);
        const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, radio);
        const int room = pxRect(option.rect()).width() - indicator.right() - 5 - 2;
        const QString line = option.caption.section('\n', 0, 0);
        const auto m = run.match(line);
        const bool fixed = given.count(option.index()) > 0;
        if (!m.hasMatch()) {
            if (fixed) continue;
            faults << QString("%1 \"%2\" has no run of blanks before its page reference")
                          .arg(option.fullName(), line);
            continue;
        }
        const qreal tail = fm.horizontalAdvance(line.mid(m.capturedEnd()));
        const qreal left = std::min(fm.horizontalAdvance(line.left(m.capturedEnd())), room - tail);
        if (fixed)
            givenLefts.push_back(left);
        else
            refs.push_back({option.fullName(), left});
    }
    // Where given runs place references as they will, the others stand in the middle of them.
    if (!givenLefts.empty()) {
        std::sort(givenLefts.begin(), givenLefts.end());
        refs.push_back({"the middle of the given runs' references", givenLefts[givenLefts.size() / 2]});
    }
    if (refs.empty()) return faults;
    const auto [lo, hi] = std::minmax_element(
        refs.begin(), refs.end(), [](const Reference& a, const Reference& b) { return a.left < b.left; });
    if (hi->left - lo->left >= blank) {
        QStringList at;
        for (const Reference& r : refs)
            at << QString("%1 at %2 px").arg(r.option).arg(r.left, 0, 'f', 1);
        faults << QString("the page references do not stand in one column (a blank is %1 px): %2")
                      .arg(blank, 0, 'f', 1)
                      .arg(at.join(", "));
    }
    return faults;
}

void expectNoFaults(const QStringList& faults) {
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " found:\n" << faults.join("\n").toStdString();
}

} // namespace support
