#pragma once
// Opens a file in the desktop's text viewer, without waiting for it (what the old program did by
// starting the Windows text editor on the file).

#include <QString>

#include <functional>

namespace koru::viewer {

// False when no viewer could be started.
bool OpenInTextViewer(const QString& path);

// Tests take the call instead of a viewer starting; an empty function restores the desktop's.
void setTextViewerSeam(std::function<bool(const QString& path)> seam);

}  // namespace koru::viewer
