#pragma once

#include "types.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTreeWidgetItem;
class QWidget;
class QPoint;

namespace forms {

class Form;
class ContainerWidget;

// A control of a window. Lightweight kinds (label, image, shape, line) are painted by their
// container; the others are widgets of their own, in front of every lightweight control.
class Control {
  public:
    enum class Kind {
        Label,
        CommandButton,
        Image,
        Shape,
        Line,
        Frame,
        PictureBox,
        TextBox,
        OptionButton,
        CheckBox,
        ListBox,
        TreeView,
        Timer
    };

    Control(Form& form, Kind kind, QString name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int index() const { return index_; } // -1 outside a control array
    QString fullName() const;            // "Image2(1)"

    // The frame or picture box that holds it; nullptr for the window itself.
    Control* container() const { return container_; }
    void setContainer(Control* c) { container_ = c; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Visible itself and in every container up to a shown window.
    bool shownOnScreen() const;
    bool enabledOnScreen() const;

    const Rect& rect() const { return rect_; }
    void setRect(const Rect& r);

    virtual bool windowed() const { return false; }
    virtual bool isContainer() const { return false; }
    QWidget* widget() const { return widget_; }

    // Shared look properties; not every kind uses every one.
    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t c);
    std::uint32_t foreColor() const { return foreColor_; }
    void setForeColor(std::uint32_t c);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);

    int tabIndex = 1000;
    bool tabStop = true;
    // Takes the control in or out of the Tab key's round at run time; a click still focuses it.
    void setTabStop(bool on);

    std::function<void()> Click;

    // Runtime hooks.
    virtual void createWidget(QWidget* parent);
    virtual void paint(QPainter&) const {}
    virtual bool hitTest(const QPoint& pointPx) const;
    void releaseWidget();
    void raiseClick();
    void update();

  protected:
    virtual void applyToWidget() {}
    void setWidget(QWidget* w);

    Form& form_;
    Kind kind_;
    QString name_;
    int index_;
    Control* container_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    Rect rect_;
    std::uint32_t backColor_ = kButtonFace;
    std::uint32_t foreColor_ = kWindowText;
    FontSpec font_;
    QPointer<QWidget> widget_;
};

enum class Align { Left, Right, Center };

class Label : public Control {
  public:
    Label(Form& f, QString n, int i) : Control(f, Kind::Label, std::move(n), i) {}
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    // The caption as the label draws it, word wrap aside: no mnemonic marks; a word broken by a
    // hyphen and blanks ("Quer-     schnittsfläche", "Halb- leitern") ends its line at the hyphen,
    // as the blanks were meant to make it do, whatever the font; and no line ends where a reader
    // does not break: a number keeps its digit groups, the word or unit after it ("1 067 kN",
    // "48,5 t") and an abbreviation before it ("Aufg. 3"), an ordinal its noun ("2. Takt"), a unit
    // with a slash its parts ("22m/s²"). Only the drawing changes: the caption keeps its characters.
    const QString& drawnText() const;
    // Where the text is drawn and wrapped, in the container's pixels: inside the border.
    QRect textBox() const;
    Align alignment = Align::Left;
    bool transparent = false;
    bool border = false;
    void paint(QPainter& p) const override;

  private:
    QString caption_;
    // Made from the caption when it is first drawn after a change, not on every paint.
    mutable QString drawn_;
    mutable bool drawnStale_ = false;
};

// A picture asset shown at its own size from the control's corner.
class Image : public Control {
  public:
    Image(Form& f, QString n, int i) : Control(f, Kind::Image, std::move(n), i) {}
    QString picture; // asset key, for example "electricity/Dalo_2/Image2_0"
    QString role;    // what the picture is, shown while the asset is missing
    bool stretch = false;
    void paint(QPainter& p) const override;
};

class Shape : public Control {
  public:
    enum class Type { Rectangle, Square, Oval, Circle, RoundedRectangle };
    Shape(Form& f, QString n, int i) : Control(f, Kind::Shape, std::move(n), i) {}
    Type type = Type::Rectangle;
    bool filled = false;
    std::uint32_t fillColor = 0;
    std::uint32_t borderColor = kWindowText;
    int borderWidth = 1;
    void paint(QPainter& p) const override;
};

class Line : public Control {
  public:
    Line(Form& f, QString n, int i) : Control(f, Kind::Line, std::move(n), i) {}
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips
    std::uint32_t borderColor = kWindowText;
    int borderWidth = 1;
    void paint(QPainter& p) const override;
    bool hitTest(const QPoint&) const override { return false; }
};

class CommandButton : public Control {
  public:
    CommandButton(Form& f, QString n, int i);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    QString picture; // asset key of a picture button
    QString pictureRole;
    void createWidget(QWidget* parent) override;
    bool windowed() const override { return true; }

  protected:
    void applyToWidget() override;

  private:
    QString caption_;
};

// Frame and picture box: containers that paint their lightweight children.
class Frame : public Control {
  public:
    Frame(Form& f, QString n, int i) : Control(f, Kind::Frame, std::move(n), i) {}
    QString caption;
    bool border = true;
    void createWidget(QWidget* parent) override;
    bool windowed() const override { return true; }
    bool isContainer() const override { return true; }

  protected:
    void applyToWidget() override;
};

class PictureBox : public Control {
  public:
    PictureBox(Form& f, QString n, int i) : Control(f, Kind::PictureBox, std::move(n), i) {}
    QString picture;
    QString role;
    bool border = true;
    void createWidget(QWidget* parent) override;
    bool windowed() const override { return true; }
    bool isContainer() const override { return true; }

  protected:
    void applyToWidget() override;
};

class TextBox : public Control {
  public:
    TextBox(Form& f, QString n, int i);
    const QString& text() const { return text_; }
    // Raises Change at once, nested, when the text really changes.
    void setText(const QString& t);
    bool multiLine = false;
    Align alignment = Align::Left;
    bool border = true;
    bool locked = false;
    void setLocked(bool on);
    bool scrollBars = false; // multi-line boxes only
    int maxLength = 0;
    int selStart() const;
    void setSelStart(int pos);

    std::function<void()> Change;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int keyCode, int shift)> KeyUp;

    void createWidget(QWidget* parent) override;
    bool windowed() const override { return true; }

    // Runtime: the learner's keys and edits.
    void learnerEdited(const QString& newText);

  protected:
    void applyToWidget() override;

  private:
    QString text_;
    bool syncing_ = false;
};

class OptionButton : public Control {
  public:
    OptionButton(Form& f, QString n, int i) : Control(f, Kind::OptionButton, std::move(n), i) {}
    QString caption;
    bool value() const { return value_; }
    // Selecting raises Click (and unselects the others in the container); unselecting raises nothing.
    void setValue(bool v);
    void createWidget(QWidget* parent) override;
    bool windowed() const override { return true; }

  protected:
    void applyToWidget() override;

  private:
    bool value_ = false;
};

class CheckBox : public Control {
  public:
    CheckBox(Form& f, QString n, int i) : Control(f, Kind::CheckBox, std::move(n), i) {}
    QString caption;
    int value() const { return value_; }
    void setValue(int v); // 0 unticked, 1 ticked; a change raises Click
    void createWidget(QWidget* parent) override;
    bool windowed() const override { return true; }

  protected:
    void applyToWidget() override;

  private:
    int value_ = 0;
};

class ListBox : public Control {
  public:
    ListBox(Form& f, QString n, int i) : Control(f, Kind::ListBox, std::move(n), i) {}
    void addItem(const QString& item);
    void clear();
    int listCount() const { return int(items_.size()); }
    QString list(int i) const { return i >= 0 && i < listCount() ? items_[i] : QString(); }
    int listIndex() const { return listIndex_; }
    // Selecting an entry from code raises Click as a click does.
    void setListIndex(int i);
    // The entry whose whole text equals the text, ignoring case, or -1. The search begins after
    // `start` and wraps round, so with start 0 entry 0 is compared last; -1 begins at entry 0.
    int findStringExact(const QString& text, int start = -1) const;
    void createWidget(QWidget* parent) override;
    bool windowed() const override { return true; }

  protected:
    void applyToWidget() override;

  private:
    QStringList items_;
    int listIndex_ = -1;
    bool syncing_ = false;
};

class TreeView : public Control {
  public:
    struct Node {
        int index = 0; // position in the node collection, from 1
        QString key;
        QString text;
        int parent = 0; // 0: a root
        bool expanded = false;
    };
    TreeView(Form& f, QString n, int i) : Control(f, Kind::TreeView, std::move(n), i) {}
    // Adds a node as a child of the node with the relative key (empty: a root); returns its index.
    int addNode(const QString& relativeKey, const QString& key, const QString& text);
    const std::vector<Node>& nodes() const { return nodes_; }
    void setExpanded(int index, bool expanded);
    int selectedIndex() const { return selected_; }
    // Selecting from code does not count as a click.
    void select(int index);
    std::function<void(const Node&)> NodeClick;

    void createWidget(QWidget* parent) override;
    bool windowed() const override { return true; }
    void learnerClickedNode(int index);

  protected:
    void applyToWidget() override;

  private:
    QTreeWidgetItem* itemFor(int index) const;

    std::vector<Node> nodes_;
    int selected_ = 0;
    // The widget's item of each node (by index - 1), so that a change touches one item.
    std::vector<QTreeWidgetItem*> items_;
    QPointer<QWidget> itemsOf_;
};

class Timer : public Control {
  public:
    Timer(Form& f, QString n, int i) : Control(f, Kind::Timer, std::move(n), i) { visible_ = false; }
    ~Timer() override;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool timerEnabled() const { return on_; }
    void setTimerEnabled(bool on);
    std::function<void()> Tick;
    // Starts ticking once the window is loaded.
    void arm();
    void disarm();
    bool hitTest(const QPoint&) const override { return false; }

  private:
    int interval_ = 0;
    bool on_ = false;
    bool armed_ = false;
};

} // namespace forms
