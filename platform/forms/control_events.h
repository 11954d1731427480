#pragma once
// The plain controls' events that Qt has no signal for: GotFocus, LostFocus, Click on a box and
// KeyDown on one control (KeyDown of the whole screen is onKeyDown in keypress.h).

#include "platform/forms/keypress.h"

#include <functional>

class QWidget;

namespace koru::forms {

using ControlEvent = std::function<void()>;

void onGotFocus(QWidget* control, ControlEvent handler);
// While the handler runs the control with the focus is already the new one (ActiveControl).
void onLostFocus(QWidget* control, ControlEvent handler);
// A mouse click released over the control.
void onClick(QWidget* control, ControlEvent handler);
// The control's own KeyDown, before it handles the key; a key code set to 0 goes no further.
void onControlKeyDown(QWidget* control, KeyDownHandler handler);

class Grid;
// A grid's Click and DblClick. A list dropped down while the double-click's button is still down
// would close as it comes up, and Qt may click the cell once more then, which the old grid never
// did: the double-click runs once the button is up, and that click is no click.
void onGridClicks(Grid* grid, ControlEvent click, ControlEvent dblClick);

// While one lives, the focus moves raise no GotFocus or LostFocus: a window disabled around a
// long operation and enabled again keeps its active control without the events of leaving and
// coming back, which the old runtime never raised there.
class QuietFocus {
public:
    QuietFocus();
    ~QuietFocus();
    QuietFocus(const QuietFocus&) = delete;
    QuietFocus& operator=(const QuietFocus&) = delete;
    static bool active();
};

}  // namespace koru::forms
