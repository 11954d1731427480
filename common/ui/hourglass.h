#pragma once
// Guard for long operations: while it lives the pointer is the hourglass and the window that
// was active when it was made is disabled; the control that had the keyboard has it again
// afterwards. Never raises.

#include <QPointer>
#include <QWidget>

namespace koru {

class clsHourGlass {
public:
    clsHourGlass();
    ~clsHourGlass();
    clsHourGlass(const clsHourGlass&) = delete;
    clsHourGlass& operator=(const clsHourGlass&) = delete;

    // True hands the window and the pointer back early; False takes them again.
    bool Enabled() const { return enabled_; }
    void setEnabled(bool bEnabled);

private:
    int savedPointer_ = 0;
    void disableWindow();
    void enableWindow();

    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;  // the window's control with the keyboard, taken by the disabling
    bool enabled_ = false;
    bool windowWasEnabled_ = false;
};

}  // namespace koru
