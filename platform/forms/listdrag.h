#pragma once
// List boxes whose entries several at once may be highlighted, and dragging between two of them
// as the old list control's Drag and DragDrop did: a press and a move past the drag distance start
// the drag (the cursor shows it), the release over a list box drops on that list. The drop says
// only where it landed; what moves is the drop handler's business.

#include <QString>

#include <functional>

class QListWidget;
class QWidget;

namespace koru::forms {

// Highlighting of one entry of a list box (a list with several highlighted entries).
bool Selected(const QWidget* list, int index);
void setSelected(QWidget* list, int index, bool selected);
int SelectedCount(const QWidget* list);

// Lets the user drag from the list. onDrop gets the list box the drag ended over (nullptr when it
// ended elsewhere). A drag started on a highlighted entry keeps it highlighted.
void enableListDrag(QListWidget* list, std::function<void(QListWidget* target)> onDrop);

// Whether a drag from the list is under way.
bool ListDragging(const QListWidget* list);

}  // namespace koru::forms
