/*
 * Replays one typed character as a key press and release on the search's focus widget, sent
 * synchronously; without such a widget, or for a code of zero or less, nothing is sent.
 */
#include "clients/open_search.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace koru {

void HandKeyToOpenSearch(QWidget* search, qint16 keyAscii) {
    QWidget* box = search ? search->focusWidget() : nullptr;
    if (!box || keyAscii <= 0) return;
    const QString typed = QString(QChar(keyAscii));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(box, &release);
}

}  // namespace koru
