#pragma once
// The outline control: a tree of text entries addressed by list index, the entry's position
// counting every entry from the top as the tree is drawn (expanded or not). An entry has an
// indent (1 for a top-level entry), a picture type (0 closed folder, 1 open folder, 2 leaf) and
// may have sub-entries. The picture shows before the text; a double-click on it is the
// entry's PictureDblClick, not its DblClick.

#include <QTreeWidget>

namespace koru::forms {

class Outline : public QTreeWidget {
    Q_OBJECT
public:
    enum PictureTypeValue { PictureClosed = 0, PictureOpen = 1, PictureLeaf = 2 };

    explicit Outline(QWidget* parent = nullptr);

    // Appends a top-level entry (parent -1) or a sub-entry after the last one beneath parent;
    // gives the new entry's list index.
    int AddItem(const QString& text, int parent = -1);
    // Removes the entry with its sub-entries.
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;  // "" outside 0..ListCount-1
    int Indent(int index) const;    // 0 outside
    int PictureType(int index) const;
    void setPictureType(int index, int type);
    bool HasSubItems(int index) const;
    bool Expanded(int index) const;
    void setExpanded(int index, bool expanded);
    int ListIndex() const;  // -1 when none is chosen
    void setListIndex(int index);
    void Refresh() { viewport()->update(); }

Q_SIGNALS:
    // A user's click or double-click on an entry (its list index).
    void Click(int index);
    void DblClick(int index);
    void PictureDblClick(int index);
    // The entry's sub-entries were shown or hidden (by the user or by code).
    void Expand(int index);
    void Collapse(int index);
    // A key released over the tree (old key codes and shift state, as KeyDown gives them).
    void KeyUp(qint16 keyCode, qint16 shift);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* itemAt(int index) const;
    int indexOf(const QTreeWidgetItem* item) const;
};

}  // namespace koru::forms
