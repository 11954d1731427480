#include "common/ui/hourglass.h"

#include "platform/forms/pointer.h"

#include <QApplication>

namespace koru {

clsHourGlass::clsHourGlass() {
    savedPointer_ = forms::MousePointer();
    forms::setMousePointer(forms::vbHourglass);
    window_ = QApplication::activeWindow();
    windowWasEnabled_ = window_ && window_->isEnabled();
    if (windowWasEnabled_) window_->setEnabled(false);
    enabled_ = false;
    forms::DoEvents();  // the pointer shows at once
}

clsHourGlass::~clsHourGlass() {
    forms::setMousePointer(savedPointer_);
    if (windowWasEnabled_ && window_) window_->setEnabled(true);
}

void clsHourGlass::setEnabled(bool bEnabled) {
    if (bEnabled == enabled_) return;
    enabled_ = bEnabled;
    if (window_) window_->setEnabled(bEnabled);
    forms::setMousePointer(bEnabled ? savedPointer_ : int(forms::vbHourglass));
}

}  // namespace koru
