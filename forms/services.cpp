/*
 * Supplies the working services behind the abstract interfaces: Qt message boxes, event-loop
 * timers, a check for the tree component and text printing. Callers get them bundled from
 * realServices and reach them through the interfaces alone. The clock keeps one QTimer per armed
 * timer and passes ticks on through onTick; the printer keeps nothing but its file name, so each
 * print call is a job of its own.
 */
#include "services.h"

#include "controls.h"
#include "display_modes.h"
#include "types.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace forms {

// Three independent bit fields are masked out of the style. 292 is 256 + 32 + 4: Yes and No,
// question icon, No preselected. Button values other than 4 give a plain OK box, and unlisted icon
// values give no icon.
MsgBoxRequest MsgBoxRequest::fromStyle(const QString& text, int style, const QString& title) {
    MsgBoxRequest r;
    r.text = text;
    r.title = title;
    r.buttons = (style & 7) == 4 ? MsgButtons::YesNo : MsgButtons::Ok;
    switch (style & 0x70) {
    case 16:
        r.icon = MsgIcon::Critical;
        break;
    case 32:
        r.icon = MsgIcon::Question;
        break;
    case 48:
        r.icon = MsgIcon::Exclamation;
        break;
    case 64:
        r.icon = MsgIcon::Information;
        break;
    default:
        r.icon = MsgIcon::None;
        break;
    }
    r.secondIsDefault = (style & 0x300) == 256;
    return r;
}

namespace {

class QtMessageBoxes : public MessageBoxService {
  public:
    MsgResult ask(const MsgBoxRequest& r) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        box.setText(r.text);
        switch (r.icon) {
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::None:
            break;
        }
        if (r.buttons == MsgButtons::YesNo) {
            auto* yes = box.addButton(QString("&Ja"), QMessageBox::YesRole);
            auto* no = box.addButton(QString("&Nein"), QMessageBox::NoRole);
            box.setDefaultButton(r.secondIsDefault ? no : yes);
            // Escape or closing the box counts as No, so the caller gets a definite answer.
            box.setEscapeButton(static_cast<QAbstractButton*>(no));
            // exec runs an event loop of its own: timers go on firing while the box is open, which
            // is why Program::MsgBox counts open boxes.
            box.exec();
            return box.clickedButton() == static_cast<QAbstractButton*>(yes) ? MsgResult::Yes : MsgResult::No;
        }
        box.addButton(QString("OK"), QMessageBox::AcceptRole);
        box.exec();
        return MsgResult::Ok;
    }
};

// The system's time of day, with timers of the Qt event loop.
class SystemClock : public Clock {
  public:
    // The timers have no parent and their callbacks use this clock, so those still in the table
    // are deleted with it.
    ~SystemClock() override {
        for (auto& t : timers_)
            delete t.data();
    }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void start(Timer* timer, int intervalMs) override {
        // An unknown timer gets an empty entry here, filled just below; a known one keeps its
        // QTimer, whose interval starts afresh.
        QPointer<QTimer>& q = timers_[timer];
        if (!q) {
            q = new QTimer;
            // onTick is looked up at each tick, not when connecting, so clearing it silences
            // timers that are already armed.
            QObject::connect(q.data(), &QTimer::timeout, q.data(), [this, timer] {
                if (onTick) onTick(timer);
            });
        }
        q->start(intervalMs);
    }
    void stop(Timer* timer) override {
        auto it = timers_.find(timer);
        if (it == timers_.end()) return;
        if (*it) (*it)->deleteLater();
        timers_.erase(it);
    }

  private:
    QHash<Timer*, QPointer<QTimer>> timers_;
};

// On Windows the tree view lives in the common-controls file; elsewhere it is part of the
// widget library this process runs with.
class ProcessPresence : public PresenceService {
  public:
    bool treeComponentPresent() override {
#ifdef _WIN32
        // The first name is relative to the working directory. A hidden file counts as absent.
        for (const char* path :
             {"Comctl32.ocx", "C:\\Windows\\System\\Comctl32.ocx", "C:\\Windows\\System32\\Comctl32.ocx"}) {
            const QFileInfo info(QString::fromLatin1(path));
            if (info.isFile() && !info.isHidden()) return true;
        }
        return false;
#else
        // Lists the files mapped into this process, the loaded shared libraries among them. If it
        // cannot be opened, the answer is no.
        QFile maps("/proc/self/maps");
        if (!maps.open(QIODevice::ReadOnly)) return false;
        return maps.readAll().contains("libQt6Widgets");
#endif
    }
};

class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QString pdfFile) : pdfFile_(std::move(pdfFile)) {}

    bool printText(const QStringList& lines, const QString& fontName, double pointSize, double leftMm,
                   double topMm) override {
        QPrinter printer(QPrinter::HighResolution);
        if (pdfFile_.isEmpty()) {
            // Looked up for each job, so a change of the system's default printer takes effect at
            // the next print.
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull()) return false;
            printer.setPrinterName(info.printerName());
            if (!printer.isValid()) return false;
        } else {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfFile_);
        }
        QPainter painter;
        if (!painter.begin(&printer)) return false;
        FontSpec face;
        face.name = fontName;
        face.size = pointSize;
        // Tied to the printer so that the point size is converted at its resolution and not the
        // screen's; the metrics below must use the same device, or the measured heights would not
        // match the drawn text.
        const QFont font(qtFont(face), &printer);
        painter.setFont(font);
        const QFontMetricsF fm(font, &printer);
        // At 600 dots per inch this is about 23.6, so a left margin of 20 mm becomes about 472
        // dots.
        const double dotsPerMm = printer.resolution() / 25.4;
        const double left = leftMm * dotsPerMm;
        const double top = topMm * dotsPerMm;
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        // A left margin near or past the right edge would leave no width or a negative one; room
        // for ten average characters is the least used.
        const double width = std::max(page.width() - left, fm.averageCharWidth() * 10);
        const double bottom = page.height();
        double y = top;
        for (const QString& line : lines) {
            // A line wider than the page goes on below, broken between words.
            const QRectF needed = fm.boundingRect(QRectF(left, 0, width, 1e9), Qt::TextWordWrap, line);
            // An empty line measures no height of its own but must still move the text down by one
            // line.
            const double height = std::max(needed.height(), fm.lineSpacing());
            if (y + height > bottom && y > top) {
                if (!printer.newPage()) break;
                y = top;
            }
            painter.drawText(QRectF(left, y, width, height), Qt::TextWordWrap, line);
            y += height;
        }
        return painter.end();
    }

  private:
    QString pdfFile_;
};

} // namespace

std::shared_ptr<Printer> makeQtPrinter(const QString& pdfFile) {
    return std::make_shared<QtPrinter>(pdfFile);
}

Services realServices() {
    Services s;
    s.messageBoxes = std::make_shared<QtMessageBoxes>();
    s.clock = std::make_shared<SystemClock>();
    s.presence = std::make_shared<ProcessPresence>();
    s.displayModes = systemDisplayModes();
    s.printer = makeQtPrinter();
    return s;
}

} // namespace forms
