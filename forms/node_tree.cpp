#include "widgets.h"

#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace forms {

NodeTree::NodeTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Fixed);
}

void NodeTree::nodesChanged() {
    // A hidden tree is measured when it is shown: most trees are filled on every page and never
    // opened.
    if (isVisible())
        fitColumn();
    else
        stale_ = true;
}

void NodeTree::showEvent(QShowEvent* e) {
    if (stale_) fitColumn();
    QTreeWidget::showEvent(e);
}

void NodeTree::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) nodesChanged();
    QTreeWidget::changeEvent(e);
}

void NodeTree::fitColumn() {
    stale_ = false;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // A node is drawn after one indentation per level, one more for the root's decoration.
    const int first = rootIsDecorated() ? 1 : 0;
    int widest = 0;
    auto measure = [&](auto&& self, QTreeWidgetItem* item, int level) -> void {
        const QModelIndex index = indexFromItem(item, 0);
        widest = std::max(widest, level * indentation() +
                                      itemDelegateForIndex(index)->sizeHint(option, index).width());
        if (!item->isExpanded()) return;
        for (int i = 0; i < item->childCount(); ++i)
            self(self, item->child(i), level + 1);
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        measure(measure, topLevelItem(i), first);
    header()->resizeSection(0, std::max(widest, header()->minimumSectionSize()));
    // The sideways scroll range follows at once, not at the next turn of the event loop.
    updateGeometries();
}

} // namespace forms
