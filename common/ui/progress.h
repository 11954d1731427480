#pragma once
// The four routines that drive the progress window of a long operation. They keep no state of
// their own: the window is whatever the last call left, and a new load starts from its design.

#include <QString>

namespace koru {

// Shows the window modeless and on top, then lets pending events run once so that it paints.
void ShowProgress();
// The step text; loads the window hidden when it is not loaded, so it may come before the show.
void SetProgressCaption(const QString& text);
// The bar's percentage, as given (callers pass 0 to 100).
void SetProgressPercent(qint16 percent);
// Unloads the window; harmless when it is not there.
void CloseProgress();

}  // namespace koru
