/*
 * Hands a document to the desktop's application and returns without waiting. A read-only request
 * first makes a write-protected copy, and that copy is what gets shown. The function set through
 * setShowDocumentSeam, when there is one, receives the final path in place of the desktop.
 */
#include "platform/wordproc/show.h"

#include "platform/forms/msgbox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>

namespace koru::wordproc {

namespace {
std::function<bool(const QString&, bool)>& seam() {
    static std::function<bool(const QString&, bool)> s;
    return s;
}

// A copy in a folder of its own, which stays after the call: the application opens it later.
QString readOnlyCopy(const QString& path) {
    QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("koru-view-XXXXXX")));
    if (!dir.isValid()) return {};
    dir.setAutoRemove(false);
    // The copy keeps the file's own name and extension, by which the desktop chooses an
    // application; the unique folder keeps two views of one document from clashing.
    const QString copy = dir.filePath(QFileInfo(path).fileName());
    if (!QFile::copy(path, copy)) return {};
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return copy;
}
}  // namespace

bool ShowDocumentFile(const QString& path, bool readOnly) {
    if (!QFileInfo(path).isFile()) return false;
    // Tested before the copy is made, so an offscreen run leaves no folder behind.
    if (!seam() && QGuiApplication::platformName() == QStringLiteral("offscreen")) return false;
    const QString shown = readOnly ? readOnlyCopy(path) : path;
    if (shown.isEmpty()) return false;
    if (seam()) return seam()(shown, readOnly);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(shown));
}

void setShowDocumentSeam(std::function<bool(const QString& path, bool readOnly)> s) { seam() = std::move(s); }

void DocumentDoneBox(const QString& path) {
    forms::MsgBox(QStringLiteral("%1 is open. Click OK when you have finished with it.").arg(QFileInfo(path).fileName()),
                  forms::vbOKOnly | forms::vbInformation);
}

}  // namespace koru::wordproc
