#include "common/ui/hourglass.h"

#include "platform/forms/control_events.h"
#include "platform/forms/pointer.h"

#include <QApplication>

namespace koru {

clsHourGlass::clsHourGlass() {
    savedPointer_ = forms::MousePointer();
    forms::setMousePointer(forms::vbHourglass);
    window_ = QApplication::activeWindow();
    windowWasEnabled_ = window_ && window_->isEnabled();
    if (windowWasEnabled_) disableWindow();
    enabled_ = false;
    // The pointer shows at once; the user's input waits until the work is done, not handled in
    // the middle of the event that started it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

clsHourGlass::~clsHourGlass() {
    forms::setMousePointer(savedPointer_);
    if (windowWasEnabled_) enableWindow();
}

void clsHourGlass::setEnabled(bool bEnabled) {
    if (bEnabled == enabled_) return;
    enabled_ = bEnabled;
    if (bEnabled) enableWindow();
    else disableWindow();
    forms::setMousePointer(bEnabled ? savedPointer_ : int(forms::vbHourglass));
}

void clsHourGlass::disableWindow() {
    if (!window_) return;
    focus_ = window_->focusWidget();
    forms::QuietFocus quiet;
    window_->setEnabled(false);
}

// A disabled window drops its focus and does not take it back when enabled again.
void clsHourGlass::enableWindow() {
    if (!window_) return;
    forms::QuietFocus quiet;
    window_->setEnabled(true);
    if (focus_ && focus_->window() == window_ && focus_->isEnabled() && focus_->isVisible())
        focus_->setFocus(Qt::OtherFocusReason);
}

}  // namespace koru
