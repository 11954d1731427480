#pragma once
// KeyPress with a key code the handler may change or zero (which discards the key): an event
// filter on the control that hands the character code to the handler by reference.

#include <QtGlobal>

#include <functional>

class QKeyEvent;
class QObject;
class QWidget;

namespace koru::forms {

using KeyPressHandler = std::function<void(qint16& keyAscii)>;

// Character keys, Backspace (8), Enter (13) and Esc (27) reach the handler. A changed code is
// typed in place of the original one; 0 discards the key.
void onKeyPress(QWidget* control, KeyPressHandler handler);

// The character code a key event types: 8, 13 and 27 for Backspace, Enter and Esc, the
// printable character otherwise, 0 for a key that types nothing.
qint16 KeyAsciiOf(const QKeyEvent* event);

// Sends one character key to the control as if it were typed (goes through onKeyPress filters).
void SendKeyAscii(QWidget* control, qint16 keyAscii);

// --- KeyDown with the screen seeing keys first (the old KeyPreview) -----------------------------
// Key codes are the old virtual-key numbers (8 Backspace, 13 Enter, 48-57 digits, 65-90 letters,
// 112-123 F1-F12, 192 the key left of 1 ...); Shift holds 1 Shift, 2 Ctrl, 4 Alt.
using KeyDownHandler = std::function<void(qint16& keyCode, qint16& shift)>;

// The handler sees every key pressed in the screen, before the control with the focus; a key
// code set to 0 goes no further.
void onKeyDown(QWidget* screen, KeyDownHandler handler);

qint16 KeyCodeOf(const QKeyEvent* event);
qint16 ShiftOf(const QKeyEvent* event);
// Hands the key's code and shift state to the handler; true when it set the code to 0.
bool TakeKeyDown(const QKeyEvent* event, const KeyDownHandler& handler);

}  // namespace koru::forms
