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

// DoEvents: lets pending window events run.
void DoEvents();

}  // namespace koru::forms
