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
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    const QString t = e->text();
    if (t.size() != 1 || !t[0].isPrint()) return 0;
    return qint16(t[0].unicode());
}

namespace {

QKeyEvent makeKey(qint16 code) {
    switch (code) {
        case 8: return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        case 13: return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(QChar(13)));
        case 27: return QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        default: break;
    }
    const QChar c{ushort(code)};
    int key = c.toUpper().unicode();
    if (!(key >= 0x20 && key <= 0x7e)) key = Qt::Key_unknown;
    return QKeyEvent(QEvent::KeyPress, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
}

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QWidget* control, KeyPressHandler h) : QObject(control), handler_(std::move(h)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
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
        return true;
    }

private:
    KeyPressHandler handler_;
    bool replaying_ = false;
};

}  // namespace

void onKeyPress(QWidget* control, KeyPressHandler handler) {
    if (control && handler) control->installEventFilter(new KeyPressFilter(control, std::move(handler)));
}

void SendKeyAscii(QWidget* control, qint16 keyAscii) {
    if (!control) return;
    QKeyEvent e = makeKey(keyAscii);
    QApplication::sendEvent(control, &e);
}

}  // namespace koru::forms
