#pragma once

// Qt widgets behind the controls and windows; internal to the runtime.

#include <QMainWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

namespace forms {

class Form;
class Control;

// Paints the lightweight controls of one container (a window's client area, a frame or a
// picture box) in z-order, and passes clicks on them to their Click.
class ContainerWidget : public QWidget {
  public:
    ContainerWidget(Form* form, Control* owner, QWidget* parent);
    void detach() { form_ = nullptr; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    Form* form_;
    Control* owner_;
};

class FormWindow : public QMainWindow {
  public:
    explicit FormWindow(Form* form);
    void detach() { form_ = nullptr; }
    Form* form() const { return form_; }

  protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    Form* form_;
};

// A command button in the graphical style: its back colour and picture are painted.
class GraphicalButton : public QPushButton {
  public:
    explicit GraphicalButton(QWidget* parent) : QPushButton(parent) {}
    QColor back;
    QString picture;
    QString pictureRole;

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A tree of one column as wide as its widest open node, so that a node wider than the tree is read
// whole by scrolling sideways. The nodes are measured when they change and the tree is shown, not on
// every layout pass as the header's own fitting to contents would measure them.
class NodeTree : public QTreeWidget {
  public:
    explicit NodeTree(QWidget* parent);
    // Nodes were added or built anew, or a node was opened or closed.
    void nodesChanged();

  protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void fitColumn();
    bool stale_ = true;
};

} // namespace forms
