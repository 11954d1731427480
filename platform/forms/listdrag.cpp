/*
 * Adds dragging between list boxes by watching the mouse on the source list's viewport, and gives
 * selection helpers that take a plain widget. A press is remembered and left to the list, moves
 * past the start distance become a drag, and the release reports the list box under the pointer to
 * a callback. Moving any entries is left to that callback.
 */
#include "platform/forms/listdrag.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>

namespace koru::forms {

namespace {

// Null for a null widget or one that is not a list box, which the helpers below answer with false,
// 0 or no action.
QListWidget* listBox(const QWidget* list) { return qobject_cast<QListWidget*>(const_cast<QWidget*>(list)); }

// The drag of one list box, watching its viewport's mouse.
class ListDrag : public QObject {
public:
    ListDrag(QListWidget* list, std::function<void(QListWidget*)> onDrop)
        : QObject(list), list_(list), onDrop_(std::move(onDrop)) {
        // ListDragging finds the object by this name, so both must stay the same.
        setObjectName(QStringLiteral("koruListDrag"));
        list->viewport()->installEventFilter(this);
    }
    bool dragging() const { return dragging_; }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (e->button() != Qt::LeftButton) return false;
                pressAt_ = e->position().toPoint();
                dragging_ = false;
                // Null on empty space; pressedWasSelected_ is then false, which keeps the move
                // branch from using the pointer.
                pressed_ = list_->itemAt(pressAt_);
                // The press toggles the entry as a click does; a drag that starts from a highlighted
                // entry keeps it highlighted.
                pressedWasSelected_ = pressed_ && pressed_->isSelected();
                return false;
            }
            case QEvent::MouseMove: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (!(e->buttons() & Qt::LeftButton) || !list_->isEnabled()) return false;
                // Horizontal and vertical distance are added: from (10,10) to (14,17) is 4 + 7 =
                // 11, enough for a start distance of 10.
                if (!dragging_ && (e->position().toPoint() - pressAt_).manhattanLength() >=
                                      QApplication::startDragDistance()) {
                    dragging_ = true;
                    if (pressedWasSelected_) pressed_->setSelected(true);
                    // Override cursors stack up, so this is set once per drag and taken back once
                    // on release.
                    QApplication::setOverrideCursor(Qt::DragMoveCursor);
                }
                // Once dragging, the moves are kept from the list, which would otherwise change
                // its selection with them.
                return dragging_;
            }
            case QEvent::MouseButtonRelease: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (e->button() != Qt::LeftButton) return false;
                if (dragging_) {
                    dragging_ = false;
                    QApplication::restoreOverrideCursor();
                    QListWidget* target = nullptr;
                    // The viewport pressed on keeps receiving the mouse, so the target is looked
                    // up by screen position. The widget found is usually a list's viewport, hence
                    // the climb through the parents.
                    for (QWidget* w = QApplication::widgetAt(e->globalPosition().toPoint()); w && !target;
                         w = w->parentWidget())
                        target = qobject_cast<QListWidget*>(w);
                    // The target may be the source list itself, or null outside every list box.
                    // ListDragging is already false by now.
                    if (onDrop_) onDrop_(target);
                    return true;
                }
                return false;
            }
            default:
                return false;
        }
    }

private:
    QListWidget* list_;
    std::function<void(QListWidget*)> onDrop_;
    QPoint pressAt_;
    QListWidgetItem* pressed_ = nullptr;
    bool pressedWasSelected_ = false;
    bool dragging_ = false;
};

}  // namespace

bool Selected(const QWidget* list, int index) {
    const QListWidget* l = listBox(list);
    return l && index >= 0 && index < l->count() && l->item(index)->isSelected();
}

void setSelected(QWidget* list, int index, bool selected) {
    QListWidget* l = listBox(list);
    if (l && index >= 0 && index < l->count()) l->item(index)->setSelected(selected);
}

int SelectedCount(const QWidget* list) {
    const QListWidget* l = listBox(list);
    return l ? int(l->selectedItems().size()) : 0;
}

// The list must not be null; it owns the drag object.
void enableListDrag(QListWidget* list, std::function<void(QListWidget* target)> onDrop) {
    new ListDrag(list, std::move(onDrop));
}

// False too for a list that enableListDrag was never called on.
bool ListDragging(const QListWidget* list) {
    const auto* drag = list->findChild<ListDrag*>(QStringLiteral("koruListDrag"), Qt::FindDirectChildrenOnly);
    return drag && drag->dragging();
}

}  // namespace koru::forms
