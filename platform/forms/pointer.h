#pragma once
// Screen.MousePointer: the application-wide pointer as the old runtime set it, on Qt's override
// cursor (one override at a time; 0 gives the default pointer back).

namespace koru::forms {

enum MousePointerValue : int {
    vbDefault = 0,
    vbArrow = 1,
    vbHourglass = 11,
};

int MousePointer();
void setMousePointer(int pointer);

// The hourglass while it lives; the pointer it found comes back however the work ends.
class HourglassPointer {
public:
    HourglassPointer() : saved_(MousePointer()) { setMousePointer(vbHourglass); }
    ~HourglassPointer() { setMousePointer(saved_); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;

private:
    int saved_;
};

// DoEvents: lets pending window events run.
void DoEvents();

}  // namespace koru::forms
