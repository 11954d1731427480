/*
 * Keeps at most one override cursor on Qt's stack: a change first removes the present one, then
 * sets the next. Values other than 0 and 11 show the arrow, but MousePointer still returns them.
 */
#include "platform/forms/pointer.h"

#include <QApplication>
#include <QCursor>

namespace koru::forms {

namespace {
int gPointer = vbDefault;
}

int MousePointer() { return gPointer; }

void setMousePointer(int pointer) {
    if (pointer == gPointer) return;
    if (gPointer != vbDefault) QApplication::restoreOverrideCursor();
    gPointer = pointer;
    switch (pointer) {
        case vbDefault: break;
        case vbHourglass: QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); break;
        default: QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); break;
    }
}

void DoEvents() { QCoreApplication::processEvents(); }

}  // namespace koru::forms
