/*
 * Presents a QTreeWidget as a flat list addressed by index. No index is stored: entries() walks
 * the tree depth first, and itemAt and indexOf translate between position and item through that
 * walk on each call. The public methods go through these two, and so do the signal handlers that
 * turn Qt's item signals into index signals. Adding or removing an entry therefore shifts the
 * indexes of those after it, and loops over all entries cost a full walk per step.
 */
#include "platform/forms/outline.h"

#include "platform/forms/keypress.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace koru::forms {

namespace {

// The picture type is stored in the item itself, so it moves and dies with the entry.
constexpr int kPictureRole = Qt::UserRole + 1;

QIcon pictureIcon(const QWidget* w, int type) {
    const QStyle::StandardPixmap p = type == Outline::PictureOpen   ? QStyle::SP_DirOpenIcon
                                     : type == Outline::PictureLeaf ? QStyle::SP_FileIcon
                                                                    : QStyle::SP_DirClosedIcon;
    return w->style()->standardIcon(p);
}

// Every entry in drawing order.
void collect(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& out) {
    out << item;
    for (int i = 0; i < item->childCount(); ++i) collect(item->child(i), out);
}

// Collapsed sub-entries are included, so expanding or collapsing never changes an index.
QList<QTreeWidgetItem*> entries(const QTreeWidget* tree) {
    QList<QTreeWidgetItem*> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) collect(tree->topLevelItem(i), out);
    return out;
}

}  // namespace

Outline::Outline(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Q_EMIT Click(indexOf(item)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { Q_EMIT DblClick(indexOf(item)); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Q_EMIT Expand(indexOf(item)); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { Q_EMIT Collapse(indexOf(item)); });
}

void Outline::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class's itemAt takes a point and is hidden by the index version here, hence the
    // qualified call.
    QTreeWidgetItem* item = QTreeWidget::itemAt(event->position().toPoint());
    if (item && event->button() == Qt::LeftButton) {
        // The picture is drawn first in the entry's cell.
        const QRect cell = visualItemRect(item);
        // Without an explicit icon size the style's small icon size applies. With a cell starting
        // at 20, a 16 pixel icon and a margin of 2, the picture reaches to 20 + 16 + 4 = 40.
        const int icon = iconSize().isValid() ? iconSize().width() : style()->pixelMetric(QStyle::PM_SmallIconSize);
        const int pictureEnd = cell.left() + icon + style()->pixelMetric(QStyle::PM_FocusFrameHMargin) * 2;
        if (event->position().x() <= pictureEnd) {
            setCurrentItem(item);
            // Returning without the base handler keeps DblClick from firing and the entry from
            // expanding or collapsing.
            Q_EMIT PictureDblClick(indexOf(item));
            event->accept();
            return;
        }
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void Outline::keyReleaseEvent(QKeyEvent* event) {
    QTreeWidget::keyReleaseEvent(event);
    // A held key produces repeated releases; only the real one is reported.
    if (!event->isAutoRepeat()) Q_EMIT KeyUp(KeyCodeOf(event), ShiftOf(event));
}

QTreeWidgetItem* Outline::itemAt(int index) const {
    const QList<QTreeWidgetItem*> all = entries(this);
    return index >= 0 && index < all.size() ? all[index] : nullptr;
}

int Outline::indexOf(const QTreeWidgetItem* item) const { return int(entries(this).indexOf(item)); }

// A parent index that names no entry gives a top-level entry. With A, B and C at 0, 1 and 2,
// adding beneath A returns 1 and moves B and C to 2 and 3.
int Outline::AddItem(const QString& text, int parent) {
    QTreeWidgetItem* above = parent >= 0 ? itemAt(parent) : nullptr;
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kPictureRole, int(PictureClosed));
    item->setIcon(0, pictureIcon(this, PictureClosed));
    if (above) above->addChild(item);
    else addTopLevelItem(item);
    return indexOf(item);
}

// Deleting an item detaches it from the tree and deletes its children; an index outside the list
// gives null, and deleting that does nothing.
void Outline::RemoveItem(int index) { delete itemAt(index); }

void Outline::Clear() { clear(); }

int Outline::ListCount() const { return int(entries(this).size()); }

QString Outline::List(int index) const {
    const QTreeWidgetItem* item = itemAt(index);
    return item ? item->text(0) : QString();
}

// Counts the entry and its ancestors: a child of a top-level entry gives 2.
int Outline::Indent(int index) const {
    const QTreeWidgetItem* item = itemAt(index);
    int indent = 0;
    for (; item; item = item->parent()) ++indent;
    return indent;
}

int Outline::PictureType(int index) const {
    const QTreeWidgetItem* item = itemAt(index);
    return item ? item->data(0, kPictureRole).toInt() : PictureClosed;
}

// Only the icon, the stored type and the expander change; the entry is not opened or closed.
void Outline::setPictureType(int index, int type) {
    if (QTreeWidgetItem* item = itemAt(index)) {
        item->setData(0, kPictureRole, type);
        item->setIcon(0, pictureIcon(this, type));
        // A leaf shows no expander; the others may be opened for their sub-entries.
        item->setChildIndicatorPolicy(type == PictureLeaf ? QTreeWidgetItem::DontShowIndicator
                                                          : QTreeWidgetItem::ShowIndicator);
    }
}

bool Outline::HasSubItems(int index) const {
    const QTreeWidgetItem* item = itemAt(index);
    return item && item->childCount() > 0;
}

bool Outline::Expanded(int index) const {
    const QTreeWidgetItem* item = itemAt(index);
    return item && item->isExpanded();
}

void Outline::setExpanded(int index, bool expanded) {
    if (QTreeWidgetItem* item = itemAt(index)) item->setExpanded(expanded);
}

int Outline::ListIndex() const { return indexOf(currentItem()); }

// An index outside the list, such as -1, passes null and leaves no current entry.
void Outline::setListIndex(int index) { setCurrentItem(itemAt(index)); }

}  // namespace koru::forms
