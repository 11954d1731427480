/*
 * Turns Qt key presses into numeric key codes, hands these to handlers and acts on what the
 * handlers leave in them. A filter on one control works with character codes and can swap one
 * character for another; a filter on the application works with virtual-key codes for a whole
 * screen and only passes or stops a key. Qt runs application filters before those of the receiving
 * object, so the screen's handler comes first, and a key it zeroes never reaches the control's
 * character handler.
 */
#include "platform/forms/keypress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace koru::forms {

qint16 KeyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        default: break;
    }
    // Tested after the switch, so Ctrl+Enter still gives 13 while Ctrl+C gives 0.
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    const QString t = e->text();
    if (t.size() != 1 || !t[0].isPrint()) return 0;
    // Characters from 0x8000 up become negative here; the cast to ushort in makeKey brings the
    // same character back.
    return qint16(t[0].unicode());
}

namespace {

// The reverse of KeyAsciiOf: reading the built event with it gives the code again for 8, 13, 27
// and printable characters.
QKeyEvent makeKey(qint16 code) {
    switch (code) {
        case 8: return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        case 13: return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(QChar(13)));
        case 27: return QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        default: break;
    }
    const QChar c{ushort(code)};
    // Qt's key numbers for printable ASCII are the upper-case characters: 'a' (97) becomes key 65
    // without Shift and 'A' (65) the same key with Shift. Other characters get Key_unknown and are
    // carried by the event's text alone.
    int key = c.toUpper().unicode();
    if (!(key >= 0x20 && key <= 0x7e)) key = Qt::Key_unknown;
    return QKeyEvent(QEvent::KeyPress, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
}

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QWidget* control, KeyPressHandler h) : QObject(control), handler_(std::move(h)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // While a replacement is being sent, this filter lets it through to the control; without
        // the flag a handler that always changes the code would call itself without end.
        if (event->type() != QEvent::KeyPress || replaying_) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        const qint16 original = KeyAsciiOf(e);
        if (original == 0) return false;
        qint16 code = original;
        handler_(code);
        if (code == original) return false;
        if (code != 0) {
            // The changed key is typed instead; the handler does not see it a second time.
            QKeyEvent replacement = makeKey(code);
            replaying_ = true;
            QApplication::sendEvent(watched, &replacement);
            replaying_ = false;
        }
        // The original event stops here, whether it was discarded or replaced.
        return true;
    }

private:
    KeyPressHandler handler_;
    bool replaying_ = false;
};

}  // namespace

// The control owns the filter as its parent. Each call adds another one, and Qt runs the latest
// installed first, so an earlier handler gets the code as a later one changed it.
void onKeyPress(QWidget* control, KeyPressHandler handler) {
    if (control && handler) control->installEventFilter(new KeyPressFilter(control, std::move(handler)));
}

// Delivered before the call returns, and as a press only, with no release after it.
void SendKeyAscii(QWidget* control, qint16 keyAscii) {
    if (!control) return;
    QKeyEvent e = makeKey(keyAscii);
    QApplication::sendEvent(control, &e);
}

qint16 KeyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    // Qt numbers digits and letters as the virtual-key codes do, so they pass unchanged; F keys
    // are shifted, F5 giving 112 + 4 = 116.
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return qint16(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return qint16(112 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        // Qt reports the character a key gives with Shift held, so the plain and the shifted one
        // are both listed and lead to one code.
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater: return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 222;
        default: return 0;
    }
}

qint16 ShiftOf(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    return qint16((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0));
}

// The handler works on local copies: only a code of 0 has an effect, while another code or a
// changed shift state is dropped. Keys without a code here never reach the handler.
bool TakeKeyDown(const QKeyEvent* e, const KeyDownHandler& handler) {
    qint16 code = KeyCodeOf(e);
    qint16 shift = ShiftOf(e);
    if (code == 0) return false;
    handler(code, shift);
    return code == 0;
}

namespace {

// Sees the key events of the whole program and takes those that reach the screen's control with
// the focus first (a key passed on to a parent arrives again, and is not seen twice).
class KeyPreviewFilter : public QObject {
public:
    KeyPreviewFilter(QWidget* screen, KeyDownHandler h) : QObject(screen), screen_(screen), handler_(std::move(h)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        // Keys of a dialog or popup opened from the screen belong to another window and are left
        // alone. The screen must itself be a top-level window for this comparison to hold.
        if (!w || w->window() != screen_) return false;
        // With no focus widget in the screen, the keys that go to the screen itself are taken.
        QWidget* focus = screen_->focusWidget();
        if (w != (focus ? focus : screen_)) return false;
        return TakeKeyDown(static_cast<QKeyEvent*>(event), handler_);
    }

private:
    QWidget* screen_;
    KeyDownHandler handler_;
};

}  // namespace

// The filter is not kept here: the screen owns it, and its destruction also removes it from the
// application.
void onKeyDown(QWidget* screen, KeyDownHandler handler) {
    if (screen && handler) new KeyPreviewFilter(screen, std::move(handler));
}

}  // namespace koru::forms
