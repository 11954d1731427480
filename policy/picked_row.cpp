/*
 * Small helpers for screens that work from a picked grid row: reading a cell as a number, closing
 * a screen by name and finding the WIP grid.
 */
#include "policy/picked_row.h"

#include "common/text/numtext.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"

#include <QRegularExpression>

namespace koru {

// " 42 " gives 42; "4.5", blank text and 3000000000, which overflows, all give 0.
qint32 CellWholeNumber(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = TrimBlanks(text);
    if (!whole.match(t).hasMatch()) return 0;
    bool ok = false;
    const qint32 n = t.toInt(&ok);
    return ok ? n : 0;
}

void UnloadIfLoaded(const QString& formName) {
    if (QWidget* screen = forms::loadedScreen(formName)) forms::Unload(screen);
}

forms::Grid* WipChoice::wipGrid() {
    return screen ? screen->findChild<forms::Grid*>(QStringLiteral("grdWIPSelect")) : nullptr;
}

}  // namespace koru
