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

}  // namespace koru::forms
