#pragma once
// Shows a document in the desktop's application for it, without waiting (the old program started the
// word processor on it), and the box that holds the caller until the user is done with it.

#include <QString>

#include <functional>

namespace koru::wordproc {

// A read-only copy is shown when asked, so the file itself cannot be changed there. False when
// nothing could be shown; on the offscreen platform nothing is opened.
bool ShowDocumentFile(const QString& path, bool readOnly = false);

// Tests take the call (the file to be shown: the copy when read-only) instead of an application
// starting; an empty function restores the desktop's.
void setShowDocumentSeam(std::function<bool(const QString& path, bool readOnly)> seam);

// A modal box, through platform/forms, that returns once the user says they have finished with the
// document: the caller goes on only then, as it did once the word processor was closed.
void DocumentDoneBox(const QString& path);

}  // namespace koru::wordproc
