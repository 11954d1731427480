#pragma once
// The window that owns the program's screens, as the old runtime's owner form did: a screen shown
// beside it stays above it, also while the owner waits disabled behind a transaction's screens, so
// that a click on the owner never hides the screen the user has to finish first.

class QWidget;

namespace koru::forms {

// While the owner is shown, every other screen shown without a window of its own to stay over,
// and not modal (a modal screen already stays over all of the program's windows), is kept above
// the owner by the window manager. The owner is forgotten when it is destroyed; nullptr forgets it.
void setOwnerWindow(QWidget* owner);

}  // namespace koru::forms
