#pragma once
// Opens a file in the desktop's text viewer, without waiting for it (what the old program did by
// starting the Windows text editor on the file), and a report's PDF in its document viewer.

#include <QString>

#include <functional>

namespace koru::viewer {

// False when no viewer could be started.
bool OpenInTextViewer(const QString& path);

// Tests take the call instead of a viewer starting; an empty function restores the desktop's.
void setTextViewerSeam(std::function<bool(const QString& path)> seam);

// A PDF in the desktop's document viewer, without waiting for it. False when none could be started.
bool OpenPdf(const QString& path);

// Tests take the call instead of a viewer starting; an empty function restores the desktop's.
void setPdfViewerSeam(std::function<bool(const QString& path)> seam);

}  // namespace koru::viewer
