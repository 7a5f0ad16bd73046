#pragma once

#include "controls.h"
#include "types.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMainWindow;

namespace forms {

class Program;
class FormWindow;

// A menu item; a top-level item without children is a command of its own.
class Menu {
  public:
    Menu(Form& form, QString name, QString caption, Menu* parent)
        : form_(form), name_(std::move(name)), caption_(std::move(caption)), parent_(parent) {}
    const QString& name() const { return name_; }
    const QString& caption() const { return caption_; }
    Menu* parent() const { return parent_; }
    Form& form() const { return form_; }
    const std::vector<Menu*>& children() const { return children_; }

    bool checked() const { return checked_; }
    void setChecked(bool c);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Reachable by the learner: visible and enabled up to the menu bar.
    bool available() const;

    std::function<void()> Click;

    // Runtime.
    QAction* action() const { return action_; }
    void build(QWidget* bar);
    void release();
    void trigger(); // the learner picks the item

  private:
    friend class Form;
    void apply();

    Form& form_;
    QString name_;
    QString caption_;
    Menu* parent_;
    std::vector<Menu*> children_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

enum class BorderStyle { Sizable, FixedSingle, FixedDialog };

// One window type. The C++ object lives as long as the program; its controls and widgets
// exist from Load to Unload and start from the design state at every Load.
class Form {
  public:
    Form(Program& program, QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Program& program() const { return program_; }
    const QString& name() const { return name_; }

    // Window properties (design values; a Load restores them).
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    std::uint32_t backColor() const { return backColor_; }
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    bool maximized() const { return maximized_; }
    BorderStyle borderStyle() const { return border_; }

    // Life cycle.
    void load();
    void show(); // load if needed, show, make active
    void hide();
    void unload(); // may be called from the window's own handler, which then goes on
    bool loaded() const { return loaded_; }
    bool visible() const;

    // Controls by name and index; touching a control of an unloaded window loads it.
    Control* find(const QString& name, int index = -1);
    template <class T> T& ctl(const QString& name, int index = -1) {
        Control* c = find(name, index);
        if (!c) missingControl(name, index);
        return static_cast<T&>(*c);
    }
    Control* findLoaded(const QString& name, int index = -1) const;
    Menu* menu(const QString& name);
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<Menu>>& menus() const { return menus_; }

    QMainWindow* window() const;
    ContainerWidget* client() const;
    // The control whose widget holds the keyboard focus in this window.
    Control* focusedControl() const;
    // Moves the focus; false (and nothing happens) for a hidden or disabled control.
    bool setFocus(Control& c);
    void focusFirst();

    // Design: adds controls (front to back) and menus.
    template <class T>
    T& add(const QString& name, const Rect& r, int index = -1, Control* container = nullptr) {
        auto c = std::make_unique<T>(*this, name, index);
        c->setRect(r);
        c->setContainer(container);
        T& ref = *c;
        controls_.push_back(std::move(c));
        return ref;
    }
    Menu& addMenu(const QString& name, const QString& caption, Menu* parent = nullptr);

    // Runtime hooks.
    void learnerClosed();
    QWidget* widgetFor(const Control* container) const;

  protected:
    // Builds the controls and menus of the design state.
    virtual void design() = 0;

    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}

    void setDesign(const QString& caption, std::uint32_t backColor, int clientWidth, int clientHeight,
                   bool maximized = true, BorderStyle border = BorderStyle::Sizable);

  private:
    friend class Program;
    [[noreturn]] void missingControl(const QString& name, int index) const;
    void buildWindow();
    void initializeOnce();

    Program& program_;
    QString name_;
    QString caption_;
    QString designCaption_;
    std::uint32_t backColor_ = kButtonFace;
    int clientWidth_ = 9000;
    int clientHeight_ = 6000;
    bool maximized_ = true;
    BorderStyle border_ = BorderStyle::Sizable;
    bool initialized_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool everShown_ = false;
    std::vector<std::unique_ptr<Control>> controls_; // front to back
    std::vector<std::unique_ptr<Menu>> menus_;
    QPointer<FormWindow> window_;
};

} // namespace forms
