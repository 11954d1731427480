/*
 * Swaps the pointer and disables the active window on construction, undoes both on destruction,
 * and lets setEnabled suspend or resume that state in between.
 */
#include "common/ui/hourglass.h"

#include "platform/forms/pointer.h"

#include <QApplication>

namespace koru {

clsHourGlass::clsHourGlass() {
    savedPointer_ = forms::MousePointer();
    forms::setMousePointer(forms::vbHourglass);
    window_ = QApplication::activeWindow();
    // Remembered so that the destructor does not enable a window that was already disabled.
    windowWasEnabled_ = window_ && window_->isEnabled();
    if (windowWasEnabled_) enableWindow(false);
    enabled_ = false;
    // Runs after the window is disabled, so clicks waiting in the queue do not reach its controls.
    forms::DoEvents();  // the pointer shows at once
}

clsHourGlass::~clsHourGlass() {
    forms::setMousePointer(savedPointer_);
    if (windowWasEnabled_) enableWindow(true);
}

void clsHourGlass::enableWindow(bool enable) {
    if (!window_) return;
    if (!enable) {
        focus_ = window_->focusWidget();
        window_->setEnabled(false);
        return;
    }
    window_->setEnabled(true);
    // Unless the work has put the focus somewhere, the user goes on where they were.
    if (focus_ && !QApplication::focusWidget() && focus_->window() == window_ && focus_->isVisible() &&
        focus_->isEnabled())
        focus_->setFocus(Qt::OtherFocusReason);
}

void clsHourGlass::setEnabled(bool bEnabled) {
    // A repeated call must stop here, or a second disable would overwrite the remembered focus
    // widget.
    if (bEnabled == enabled_) return;
    enabled_ = bEnabled;
    enableWindow(bEnabled);
    forms::setMousePointer(bEnabled ? savedPointer_ : int(forms::vbHourglass));
}

}  // namespace koru
