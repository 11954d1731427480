/*
 * Keeps a tree whose nodes carry a text key in a private data role of the item itself. No index
 * stands beside the tree: each lookup, and so each Add, walks the nodes until the key matches in
 * any letter case.
 */
#include "platform/forms/treeview.h"

#include "platform/forms/runtime_error.h"

#include <functional>

namespace koru::forms {

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kTwipsPerPixel = 15;

}  // namespace

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    // 300 twips at 15 to the pixel make an indent of 20 pixels.
    setIndentation(300 / kTwipsPerPixel);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) { Q_EMIT NodeClick(node); });
    // This reports moves made by keyboard or code as well. The current item becomes null when the
    // tree is emptied, and that is not reported.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node, QTreeWidgetItem*) {
        if (node) Q_EMIT NodeClick(node);
    });
}

QTreeWidgetItem* TreeView::Add(const QString& parentKey, const QString& key, const QString& text) {
    // The duplicate check comes first, so a call with both a taken key and an unknown parent
    // raises 35602.
    if (Contains(key))
        throw RuntimeError(35602, QStringLiteral("Key is not unique in collection"), QStringLiteral("TreeView.Add"));
    QTreeWidgetItem* parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = Node(parentKey);
        if (!parent) throw RuntimeError(35601, QStringLiteral("Element not found"), QStringLiteral("TreeView.Add"));
    }
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, text);
    node->setData(0, kKeyRole, key);
    if (parent) parent->setExpanded(true);
    return node;
}

QTreeWidgetItem* TreeView::Node(const QString& key) const {
    QTreeWidgetItem* found = nullptr;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* n) {
        if (found) return;
        if (KeyOf(n).compare(key, Qt::CaseInsensitive) == 0) {
            found = n;
            return;
        }
        for (int i = 0; i < n->childCount(); ++i) walk(n->child(i));
    };
    for (int i = 0; i < topLevelItemCount() && !found; ++i) walk(topLevelItem(i));
    return found;
}

QString TreeView::KeyOf(const QTreeWidgetItem* node) { return node ? node->data(0, kKeyRole).toString() : QString(); }

// Counts the node and its ancestors, so a root's child gives 2 and a null node 0.
int TreeView::Level(const QTreeWidgetItem* node) {
    int level = 0;
    for (; node; node = node->parent()) ++level;
    return level;
}

QStringList TreeView::Outline() const {
    QStringList out;
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* n, int depth) {
        out << QString(depth * 2, u' ') + n->text(0);
        for (int i = 0; i < n->childCount(); ++i) walk(n->child(i), depth + 1);
    };
    for (int i = 0; i < topLevelItemCount(); ++i) walk(topLevelItem(i), 0);
    return out;
}

// Deletes the items, so node pointers that Add or Node returned earlier must not be used
// afterwards.
void TreeView::Clear() { clear(); }

}  // namespace koru::forms
