#pragma once
// The top-level windows of the desktop that the program itself knows: the document windows of
// the word processor stand-in (platform/wordproc), by handle, title and class.

#include <QString>
#include <QVector>

namespace koru::winapi {

struct WindowInfo {
    qint64 handle = 0;
    QString title;
    QString className;
};

QVector<WindowInfo> TopLevelWindows();
// The title of the window; empty for a handle no window has.
QString WindowText(qint64 handle);
// The old Like on upper-cased texts: "*" any run of characters, "?" one.
bool TextLike(const QString& text, const QString& pattern);

}  // namespace koru::winapi
