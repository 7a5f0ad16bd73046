#include "controls.h"

#include "file_channels.h"
#include "form.h"
#include "pictures.h"
#include "program.h"
#include "widgets.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTreeWidget>

namespace forms {

namespace {

QRect pxRect(const Rect& r) {
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

Qt::Alignment qtAlign(Align a) {
    switch (a) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

void setColors(QWidget* w, QPalette::ColorRole backRole, std::uint32_t back, std::uint32_t fore) {
    QPalette pal = w->palette();
    pal.setColor(backRole, vbColor(back));
    if (backRole == QPalette::Window) pal.setColor(QPalette::Button, vbColor(back));
    pal.setColor(QPalette::WindowText, vbColor(fore));
    pal.setColor(QPalette::Text, vbColor(fore));
    pal.setColor(QPalette::ButtonText, vbColor(fore));
    w->setPalette(pal);
}

// Key codes of the classic KeyUp event.
int keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    const QString t = e->text();
    if (t.size() == 1) return toCp1252Char(t[0]);
    return k & 0xFFFF;
}

int shiftOf(const QKeyEvent* e) {
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= 1;
    if (e->modifiers() & Qt::ControlModifier) s |= 2;
    if (e->modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

// Runs KeyPress for a typed character; returns false when the key is swallowed, and replaces
// the event's text when the handler changed the character.
template <class W> bool keyPress(TextBox* owner, W* w, QKeyEvent* e) {
    // Alt with a letter is a menu key, never a typed character.
    if (e->modifiers() & Qt::AltModifier) {
        e->ignore();
        return false;
    }
    if (!owner || !owner->KeyPress) return true;
    QString t = e->text();
    int ascii = 0;
    if (e->key() == Qt::Key_Backspace)
        ascii = 8;
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        ascii = 13;
    else if (t.size() == 1 && t[0].isPrint())
        ascii = toCp1252Char(t[0]);
    else
        return true;
    const int before = ascii;
    auto fn = owner->KeyPress;
    owner->form().program().run([&] { fn(ascii); });
    if (ascii == 0) return false;
    if (ascii != before) {
        QKeyEvent replaced(e->type(), ascii == 8 ? int(Qt::Key_Backspace) : e->key(), e->modifiers(),
                           ascii == 8 ? QString() : QString(fromCp1252Char(ascii)));
        w->baseKeyPress(&replaced);
        return false;
    }
    return true;
}

class LineEdit : public QLineEdit {
  public:
    LineEdit(TextBox* o, QWidget* p) : QLineEdit(p), owner(o) {}
    TextBox* owner;
    void baseKeyPress(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (keyPress(owner, this, e)) QLineEdit::keyPressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLineEdit::mouseReleaseEvent(e);
        if (owner && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            owner->raiseClick();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QLineEdit::keyReleaseEvent(e);
        if (owner && owner->KeyUp && !e->isAutoRepeat()) {
            auto fn = owner->KeyUp;
            const int code = keyCodeOf(e), shift = shiftOf(e);
            owner->form().program().run([&] { fn(code, shift); });
        }
    }
};

class PlainEdit : public QPlainTextEdit {
  public:
    PlainEdit(TextBox* o, QWidget* p) : QPlainTextEdit(p), owner(o) {}
    TextBox* owner;
    void baseKeyPress(QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (keyPress(owner, this, e)) QPlainTextEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QPlainTextEdit::keyReleaseEvent(e);
        if (owner && owner->KeyUp && !e->isAutoRepeat()) {
            auto fn = owner->KeyUp;
            const int code = keyCodeOf(e), shift = shiftOf(e);
            owner->form().program().run([&] { fn(code, shift); });
        }
    }
    // The press has put the cursor into the box; the release is its Click.
    void mouseReleaseEvent(QMouseEvent* e) override {
        QPlainTextEdit::mouseReleaseEvent(e);
        if (owner && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            owner->raiseClick();
    }
};

class OptionRadio : public QRadioButton {
  public:
    OptionRadio(OptionButton* o, QWidget* p) : QRadioButton(p), owner(o) {}
    OptionButton* owner;

  protected:
    // The learner's click or Space selects; an already selected option stays as it is.
    void nextCheckState() override {
        if (!owner) return;
        OptionButton* o = owner;
        if (!o->value())
            o->form().program().run([o] { o->setValue(true); });
        else
            setChecked(true);
    }
    // A caption with a run of blanks puts its second text where the blanks end, or at the right end
    // of the button when the blanks would push it past that.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
        opt.rect = indicator;
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, this);
        const QRect area = rect().adjusted(indicator.right() + 5, 0, -2, 0);
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        static const QRegularExpression run(" {3,}");
        const QStringList lines = text().split('\n');
        const int lineHeight = fontMetrics().height();
        int y = lines.size() == 1 ? (height() - lineHeight) / 2 : 0;
        for (const QString& line : lines) {
            const QRect r(area.left(), y, area.width(), lineHeight);
            const auto m = run.match(line);
            if (m.hasMatch()) {
                const QString tail = line.mid(m.capturedEnd());
                const int tailWidth = fontMetrics().horizontalAdvance(tail);
                const int at = std::min(fontMetrics().horizontalAdvance(line.left(m.capturedEnd())),
                                        r.width() - tailWidth);
                p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, line.left(m.capturedStart()));
                p.drawText(r.adjusted(at, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tail);
            } else {
                p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, line);
            }
            y += lineHeight;
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = area.adjusted(-2, 0, 0, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
};

class TickBox : public QCheckBox {
  public:
    TickBox(CheckBox* o, QWidget* p) : QCheckBox(p), owner(o) {}
    CheckBox* owner;

  protected:
    void nextCheckState() override {
        if (!owner) return;
        CheckBox* o = owner;
        o->form().program().run([o] { o->setValue(o->value() ? 0 : 1); });
    }
};

} // namespace

// ---- Control -------------------------------------------------------------

Control::Control(Form& form, Kind kind, QString name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

QString Control::fullName() const {
    return index_ < 0 ? name_ : QString("%1(%2)").arg(name_).arg(index_);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (widget_)
        widget_->setVisible(v);
    else
        update();
}

void Control::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (widget_) widget_->setEnabled(e);
    update();
}

bool Control::shownOnScreen() const {
    if (!visible_) return false;
    return container_ ? container_->shownOnScreen() : form_.visible();
}

bool Control::enabledOnScreen() const {
    if (!enabled_) return false;
    return container_ ? container_->enabledOnScreen() : true;
}

void Control::setRect(const Rect& r) {
    rect_ = r;
    if (widget_) widget_->setGeometry(pxRect(r));
    update();
}

void Control::setBackColor(std::uint32_t c) {
    backColor_ = c;
    applyToWidget();
    update();
}

void Control::setForeColor(std::uint32_t c) {
    foreColor_ = c;
    applyToWidget();
    update();
}

void Control::setTabStop(bool on) {
    tabStop = on;
    if (widget_) widget_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::setFont(const FontSpec& f) {
    font_ = f;
    if (widget_) widget_->setFont(qtFont(f));
    update();
}

void Control::createWidget(QWidget*) {}

bool Control::hitTest(const QPoint& p) const {
    return pxRect(rect_).contains(p);
}

void Control::setWidget(QWidget* w) {
    widget_ = w;
    w->setGeometry(pxRect(rect_));
    w->setFont(qtFont(font_));
    w->setEnabled(enabled_);
    w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    applyToWidget();
    w->setVisible(visible_);
}

void Control::releaseWidget() {
    if (!widget_) return;
    // Only the connections this control made (the widget is their context): others, such as the
    // accessibility cache's watch for the widget's end, must still hear it go.
    QObject::disconnect(widget_.data(), nullptr, widget_.data(), nullptr);
    if (auto* c = dynamic_cast<ContainerWidget*>(widget_.data())) c->detach();
    if (auto* l = dynamic_cast<LineEdit*>(widget_.data())) l->owner = nullptr;
    if (auto* t = dynamic_cast<PlainEdit*>(widget_.data())) t->owner = nullptr;
    if (auto* r = dynamic_cast<OptionRadio*>(widget_.data())) r->owner = nullptr;
    if (auto* b = dynamic_cast<TickBox*>(widget_.data())) b->owner = nullptr;
    widget_ = nullptr;
}

void Control::raiseClick() {
    auto fn = Click;
    form_.program().run([fn] {
        if (fn) fn();
    });
}

void Control::update() {
    if (widget_) {
        widget_->update();
        return;
    }
    if (QWidget* w = form_.widgetFor(container_)) w->update();
}

// ---- Label, Image, Shape, Line -------------------------------------------

void Label::setCaption(const QString& c) {
    caption_ = c;
    drawnStale_ = true;
    update();
}

namespace {

// Ends a line at the hyphen of a word broken by a run of blanks after the hyphen, or by one blank
// before the word's lower-case rest; a hyphen before "und" or "oder" stands for a word left out
// ("Reihen- und Parallelschaltung").
void breakAtHyphens(QString& text) {
    static const QRegularExpression brokenWord(
        R"((?<=\p{L})-(?: {2,}(?=\p{L})| (?=\p{Ll})(?!(?:und|oder|bzw|bis|sowie)\b)))");
    text.replace(brokenWord, QStringLiteral("-\n"));
}

// Joins what a reader never breaks with characters that draw as before: a no-break space for a
// blank, a word joiner after a slash.
void keepTogether(QString& text) {
    static const QChar noBreakSpace(0x00A0);
    // The digit groups of a number ("1 067 000").
    static const QRegularExpression groups(R"((?<![\d.,])\d{1,3}(?: \d{3})+(?!\d))");
    for (auto it = groups.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
            if (text[i] == QLatin1Char(' ')) text[i] = noBreakSpace;
    }
    // A number, or an ordinal ("2."), and the word or unit after one blank.
    static const QRegularExpression numberAndWord(
        R"((?<![\p{L}\p{N}.,])(\d+(?:[.,\x{A0}]\d+)*\.?) (?=[\p{L}°%‰€$£]))");
    text.replace(numberAndWord, QStringLiteral("\\1") + noBreakSpace);
    // An abbreviation and the number after it ("Aufg. 3", "S. 9").
    static const QRegularExpression abbreviationAndNumber(R"(((?<!\p{L})\p{L}{1,5}\.) (?=\d))");
    text.replace(abbreviationAndNumber, QStringLiteral("\\1") + noBreakSpace);
    // A unit written with a slash ("m/s²", "km/h", "g/cm³"): short parts on both sides of it.
    static const QRegularExpression unitSlash(
        R"(((?<!\p{L})[\p{L}°]{1,4}[²³]?/)(?=[\p{L}°]{1,4}[²³]?(?!\p{L})))");
    text.replace(unitSlash, QStringLiteral("\\1") + QChar(0x2060));
}

} // namespace

const QString& Label::drawnText() const {
    if (!drawnStale_) return drawn_;
    drawnStale_ = false;
    drawn_ = caption_;
    drawn_.remove(QLatin1Char('&'));
    // Most captions hold nothing to join or break: they are drawn as they stand.
    bool hyphen = false, digitOrSlash = false;
    for (const QChar ch : std::as_const(drawn_)) {
        hyphen = hyphen || ch == QLatin1Char('-');
        digitOrSlash = digitOrSlash || ch.isDigit() || ch == QLatin1Char('/');
    }
    if (hyphen) breakAtHyphens(drawn_);
    if (digitOrSlash) keepTogether(drawn_);
    return drawn_;
}

QRect Label::textBox() const {
    const QRect r = pxRect(rect_);
    return border ? r.adjusted(2, 1, -2, 0) : r;
}

void Label::paint(QPainter& p) const {
    const QRect r = pxRect(rect_);
    if (!transparent) p.fillRect(r, vbColor(backColor_));
    if (border) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setFont(qtFont(font_));
    p.setPen(enabled_ ? vbColor(foreColor_) : QColor(128, 128, 128));
    p.drawText(textBox(), qtAlign(alignment) | Qt::AlignTop | Qt::TextWordWrap, drawnText());
}

void Image::paint(QPainter& p) const {
    // An image that does not stretch its picture takes the picture's size, so nothing of it is cut.
    QRect r = pxRect(rect_);
    if (!stretch) r.setSize(r.size().expandedTo(pictures::naturalSize(picture)));
    pictures::draw(p, r, picture, role, stretch);
}

void Shape::paint(QPainter& p) const {
    QRect r = pxRect(rect_);
    if (type == Type::Square || type == Type::Circle) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, type == Type::Oval || type == Type::Circle);
    p.setPen(borderWidth > 0 ? QPen(vbColor(borderColor), borderWidth) : QPen(Qt::NoPen));
    p.setBrush(filled ? QBrush(vbColor(fillColor)) : QBrush(Qt::NoBrush));
    const QRect inner = r.adjusted(0, 0, -1, -1);
    switch (type) {
    case Type::Oval:
    case Type::Circle:
        p.drawEllipse(inner);
        break;
    case Type::RoundedRectangle:
        p.drawRoundedRect(inner, 6, 6);
        break;
    default:
        p.drawRect(inner);
        break;
    }
    p.restore();
}

void Line::paint(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(vbColor(borderColor), borderWidth));
    p.drawLine(px(x1), px(y1), px(x2), px(y2));
    p.restore();
}

// ---- CommandButton -------------------------------------------------------

CommandButton::CommandButton(Form& f, QString n, int i) : Control(f, Kind::CommandButton, std::move(n), i) {
    backColor_ = kButtonFace;
}

void CommandButton::setCaption(const QString& c) {
    caption_ = c;
    applyToWidget();
}

void CommandButton::createWidget(QWidget* parent) {
    auto* b = new GraphicalButton(parent);
    b->setAutoDefault(true);
    QObject::connect(b, &QPushButton::clicked, b, [this] { raiseClick(); });
    setWidget(b);
}

void CommandButton::applyToWidget() {
    auto* b = static_cast<GraphicalButton*>(widget_.data());
    if (!b) return;
    b->setText(caption_);
    b->back = vbColor(backColor_);
    b->picture = picture;
    b->pictureRole = pictureRole;
    setColors(b, QPalette::Button, backColor_, foreColor_);
    b->update();
}

// ---- Frame and PictureBox ------------------------------------------------

void Frame::createWidget(QWidget* parent) {
    setWidget(new ContainerWidget(&form_, this, parent));
}

void Frame::applyToWidget() {
    if (widget_) widget_->update();
}

void PictureBox::createWidget(QWidget* parent) {
    setWidget(new ContainerWidget(&form_, this, parent));
}

void PictureBox::applyToWidget() {
    if (widget_) widget_->update();
}

// ---- TextBox -------------------------------------------------------------

TextBox::TextBox(Form& f, QString n, int i) : Control(f, Kind::TextBox, std::move(n), i) {
    backColor_ = kWindowBackground;
}

void TextBox::setText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    applyToWidget();
    auto fn = Change;
    if (fn) form_.program().run(fn);
}

void TextBox::learnerEdited(const QString& newText) {
    if (syncing_ || newText == text_) return;
    text_ = newText;
    auto fn = Change;
    if (fn) form_.program().run(fn);
}

void TextBox::setLocked(bool on) {
    locked = on;
    applyToWidget();
}

int TextBox::selStart() const {
    if (auto* l = dynamic_cast<QLineEdit*>(widget_.data())) return l->cursorPosition();
    if (auto* t = dynamic_cast<QPlainTextEdit*>(widget_.data())) return t->textCursor().position();
    return 0;
}

void TextBox::setSelStart(int pos) {
    if (auto* l = dynamic_cast<QLineEdit*>(widget_.data())) l->setCursorPosition(pos);
    if (auto* t = dynamic_cast<QPlainTextEdit*>(widget_.data())) {
        QTextCursor c = t->textCursor();
        c.setPosition(std::clamp(pos, 0, int(t->toPlainText().size())));
        t->setTextCursor(c);
    }
}

void TextBox::createWidget(QWidget* parent) {
    if (multiLine) {
        auto* t = new PlainEdit(this, parent);
        // Tab moves on to the next control, as in a one-line box; it never types a tab.
        t->setTabChangesFocus(true);
        QObject::connect(t, &QPlainTextEdit::textChanged, t, [this, t] { learnerEdited(t->toPlainText()); });
        setWidget(t);
    } else {
        auto* l = new LineEdit(this, parent);
        QObject::connect(l, &QLineEdit::textEdited, l, [this](const QString& s) { learnerEdited(s); });
        setWidget(l);
    }
}

void TextBox::applyToWidget() {
    if (!widget_) return;
    syncing_ = true;
    if (auto* l = dynamic_cast<QLineEdit*>(widget_.data())) {
        if (l->text() != text_) l->setText(text_);
        l->setAlignment(qtAlign(alignment) | Qt::AlignVCenter);
        l->setFrame(border);
        l->setReadOnly(locked);
        l->setMaxLength(maxLength > 0 ? maxLength : 32767);
        setColors(l, QPalette::Base, backColor_, foreColor_);
    } else if (auto* t = dynamic_cast<QPlainTextEdit*>(widget_.data())) {
        if (t->toPlainText() != text_) t->setPlainText(text_);
        QTextOption option = t->document()->defaultTextOption();
        option.setAlignment(qtAlign(alignment));
        t->document()->setDefaultTextOption(option);
        t->document()->setDocumentMargin(1);
        const auto bars = scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        t->setVerticalScrollBarPolicy(bars);
        t->setHorizontalScrollBarPolicy(bars);
        t->setReadOnly(locked);
        t->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
        setColors(t, QPalette::Base, backColor_, foreColor_);
    }
    syncing_ = false;
}

// ---- OptionButton and CheckBox -------------------------------------------

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    value_ = v;
    applyToWidget();
    if (!v) return;
    for (const auto& c : form_.controls()) {
        if (c.get() == this || c->kind() != Kind::OptionButton || c->container() != container_) continue;
        auto* o = static_cast<OptionButton*>(c.get());
        if (o->value_) {
            o->value_ = false;
            o->applyToWidget();
        }
    }
    raiseClick();
}

void OptionButton::createWidget(QWidget* parent) {
    auto* r = new OptionRadio(this, parent);
    r->setAutoExclusive(false);
    r->setAutoFillBackground(true);
    setWidget(r);
}

void OptionButton::applyToWidget() {
    auto* r = static_cast<QRadioButton*>(widget_.data());
    if (!r) return;
    r->setText(caption);
    r->setChecked(value_);
    setColors(r, QPalette::Window, backColor_, foreColor_);
}

void CheckBox::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    applyToWidget();
    raiseClick();
}

void CheckBox::createWidget(QWidget* parent) {
    auto* b = new TickBox(this, parent);
    b->setAutoFillBackground(true);
    setWidget(b);
}

void CheckBox::applyToWidget() {
    auto* b = static_cast<QCheckBox*>(widget_.data());
    if (!b) return;
    b->setText(caption);
    b->setChecked(value_ != 0);
    setColors(b, QPalette::Window, backColor_, foreColor_);
}

// ---- ListBox -------------------------------------------------------------

void ListBox::addItem(const QString& item) {
    items_.append(item);
    applyToWidget();
}

void ListBox::clear() {
    items_.clear();
    listIndex_ = -1;
    applyToWidget();
}

void ListBox::setListIndex(int i) {
    if (i < -1 || i >= listCount()) return;
    if (i == listIndex_) return;
    listIndex_ = i;
    applyToWidget();
    raiseClick();
}

int ListBox::findStringExact(const QString& text, int start) const {
    const int n = listCount();
    if (n == 0) return -1;
    const int first = start >= 0 && start < n ? start + 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (items_[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

void ListBox::createWidget(QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not the current row: focus alone moves the current row to the first
    // entry and must not select it.
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this, l] {
        if (syncing_) return;
        const auto selected = l->selectedItems();
        if (selected.isEmpty()) return;
        const int row = l->row(selected.first());
        form_.program().run([this, row] { setListIndex(row); });
    });
    setWidget(l);
}

void ListBox::applyToWidget() {
    auto* l = static_cast<QListWidget*>(widget_.data());
    if (!l) return;
    syncing_ = true;
    QStringList shown;
    for (int i = 0; i < l->count(); ++i)
        shown << l->item(i)->text();
    if (shown != items_) {
        l->clear();
        l->addItems(items_);
    }
    l->setCurrentRow(listIndex_);
    if (listIndex_ < 0) l->clearSelection();
    setColors(l, QPalette::Base, backColor_ == kButtonFace ? kWindowBackground : backColor_, foreColor_);
    syncing_ = false;
}

// ---- TreeView ------------------------------------------------------------

int TreeView::addNode(const QString& relativeKey, const QString& key, const QString& text) {
    Node n;
    n.index = int(nodes_.size()) + 1;
    n.key = key;
    n.text = text;
    if (!relativeKey.isEmpty()) {
        for (const auto& other : nodes_)
            if (other.key == relativeKey) n.parent = other.index;
    }
    nodes_.push_back(n);
    auto* t = static_cast<QTreeWidget*>(widget_.data());
    if (!t) return n.index;
    if (itemsOf_.data() != t || items_.size() + 1 != nodes_.size()) {
        applyToWidget();
        return n.index;
    }
    const QSignalBlocker block(t);
    QTreeWidgetItem* item = n.parent ? new QTreeWidgetItem(items_[n.parent - 1]) : new QTreeWidgetItem(t);
    item->setText(0, n.text);
    item->setData(0, Qt::UserRole, n.index);
    items_.push_back(item);
    if (n.parent && nodes_[n.parent - 1].expanded) items_[n.parent - 1]->setExpanded(true);
    static_cast<NodeTree*>(t)->nodesChanged();
    return n.index;
}

QTreeWidgetItem* TreeView::itemFor(int index) const {
    if (!widget_ || itemsOf_.data() != widget_.data() || index < 1 || index > int(items_.size()))
        return nullptr;
    return items_[index - 1];
}

void TreeView::setExpanded(int index, bool expanded) {
    if (index < 1 || index > int(nodes_.size())) return;
    nodes_[index - 1].expanded = expanded;
    if (QTreeWidgetItem* item = itemFor(index)) {
        const QSignalBlocker block(widget_.data());
        item->setExpanded(expanded);
        static_cast<NodeTree*>(widget_.data())->nodesChanged();
    } else {
        applyToWidget();
    }
}

void TreeView::select(int index) {
    if (index < 1 || index > int(nodes_.size())) return;
    selected_ = index;
    if (QTreeWidgetItem* item = itemFor(index)) {
        const QSignalBlocker block(widget_.data());
        static_cast<QTreeWidget*>(widget_.data())->setCurrentItem(item);
    } else {
        applyToWidget();
    }
}

void TreeView::learnerClickedNode(int index) {
    if (index < 1 || index > int(nodes_.size())) return;
    selected_ = index;
    auto fn = NodeClick;
    const Node node = nodes_[index - 1];
    form_.program().run([fn, node] {
        if (fn) fn(node);
    });
}

void TreeView::createWidget(QWidget* parent) {
    auto* t = new NodeTree(parent);
    QObject::connect(t, &QTreeWidget::itemClicked, t, [this](QTreeWidgetItem* item, int) {
        learnerClickedNode(item->data(0, Qt::UserRole).toInt());
    });
    QObject::connect(t, &QTreeWidget::itemExpanded, t, [this, t](QTreeWidgetItem* item) {
        nodes_[item->data(0, Qt::UserRole).toInt() - 1].expanded = true;
        t->nodesChanged();
    });
    QObject::connect(t, &QTreeWidget::itemCollapsed, t, [this, t](QTreeWidgetItem* item) {
        nodes_[item->data(0, Qt::UserRole).toInt() - 1].expanded = false;
        t->nodesChanged();
    });
    setWidget(t);
}

void TreeView::applyToWidget() {
    auto* t = static_cast<QTreeWidget*>(widget_.data());
    if (!t) return;
    const QSignalBlocker block(t);
    t->clear();
    std::vector<QTreeWidgetItem*> items;
    for (const auto& n : nodes_) {
        QTreeWidgetItem* item = n.parent ? new QTreeWidgetItem(items[n.parent - 1]) : new QTreeWidgetItem(t);
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.index);
        items.push_back(item);
    }
    for (const auto& n : nodes_)
        items[n.index - 1]->setExpanded(n.expanded);
    if (selected_ > 0) t->setCurrentItem(items[selected_ - 1]);
    items_ = std::move(items);
    itemsOf_ = t;
    static_cast<NodeTree*>(t)->nodesChanged();
}

// ---- Timer ---------------------------------------------------------------

Timer::~Timer() {
    disarm();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (armed_ && on_) {
        if (interval_ > 0)
            form_.program().services().clock->start(this, interval_);
        else
            form_.program().services().clock->stop(this);
    }
}

void Timer::setTimerEnabled(bool on) {
    if (on == on_) return;
    on_ = on;
    if (!armed_) return;
    if (on_ && interval_ > 0)
        form_.program().services().clock->start(this, interval_);
    else
        form_.program().timerGone(this);
}

void Timer::arm() {
    armed_ = true;
    if (on_ && interval_ > 0) form_.program().services().clock->start(this, interval_);
}

void Timer::disarm() {
    if (!armed_) return;
    armed_ = false;
    form_.program().timerGone(this);
}

} // namespace forms
