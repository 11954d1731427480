#pragma once
// A list box whose items are Tab-separated fields shown in columns (a code, its description, a
// selection), kept sorted by their whole text. The item texts stay as they are: callers read the
// fields back out of them.

#include <QList>
#include <QListWidget>

namespace koru::forms {

// Shows the list's items in columns starting at the given pixel positions (the first field at 0)
// and keeps them sorted by text.
void showTabColumns(QListWidget* list, const QList<int>& stops);

}  // namespace koru::forms
