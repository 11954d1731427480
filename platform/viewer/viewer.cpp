/*
 * Each opener returns the answer of its replacement function when one is set and otherwise passes
 * the path, as a file URL, to QDesktopServices; text and PDF have separate replacements, kept in
 * function-local statics, so setting one leaves the other alone.
 */
#include "platform/viewer/viewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace koru::viewer {

namespace {
std::function<bool(const QString&)>& seam() {
    static std::function<bool(const QString&)> s;
    return s;
}
std::function<bool(const QString&)>& pdfSeam() {
    static std::function<bool(const QString&)> s;
    return s;
}
}  // namespace

bool OpenInTextViewer(const QString& path) {
    if (seam()) return seam()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setTextViewerSeam(std::function<bool(const QString& path)> s) { seam() = std::move(s); }

bool OpenPdf(const QString& path) {
    if (pdfSeam()) return pdfSeam()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setPdfViewerSeam(std::function<bool(const QString& path)> s) { pdfSeam() = std::move(s); }

}  // namespace koru::viewer
