#pragma once
// Guard for long operations: while it lives the pointer is the hourglass and the window that
// was active when it was made is disabled; the control that had the focus there gets it back.
// Never raises.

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
    void enableWindow(bool enable);

    int savedPointer_ = 0;
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;  // disabling the window takes the focus away
    bool enabled_ = false;
    bool windowWasEnabled_ = false;
};

}  // namespace koru
