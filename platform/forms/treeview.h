#pragma once
// A tree of keyed nodes as the old tree control kept them: a node is added under its parent's key
// as its last child (or at the root), keys are unique in the tree (any letter case), and the tree
// draws lines at the root with a 300-twip indent.

#include <QString>
#include <QTreeWidget>

namespace koru::forms {

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    // Raises koru::RuntimeError 35602 for a key the tree holds and 35601 for an unknown parent.
    QTreeWidgetItem* Add(const QString& parentKey, const QString& key, const QString& text);
    QTreeWidgetItem* AddRoot(const QString& key, const QString& text) { return Add(QString(), key, text); }
    QTreeWidgetItem* Node(const QString& key) const;
    bool Contains(const QString& key) const { return Node(key) != nullptr; }
    static QString KeyOf(const QTreeWidgetItem* node);
    // The node's depth: 1 for a root.
    static int Level(const QTreeWidgetItem* node);
    // Texts of every node, depth first, each indented by two blanks a level (for tests and checks).
    QStringList Outline() const;
    void Clear();

Q_SIGNALS:
    void NodeClick(QTreeWidgetItem* node);
};

}  // namespace koru::forms
