#include "platform/viewer/viewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace koru::viewer {

namespace {
std::function<bool(const QString&)>& seam() {
    static std::function<bool(const QString&)> s;
    return s;
}
}  // namespace

bool OpenInTextViewer(const QString& path) {
    if (seam()) return seam()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setTextViewerSeam(std::function<bool(const QString& path)> s) { seam() = std::move(s); }

}  // namespace koru::viewer
