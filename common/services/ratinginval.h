#pragma once
// Marking the last rating results stale after a worksheet change, and the key filter of
// signed decimal text boxes.

#include <QString>

#include <functional>

class QLineEdit;

namespace koru {

// What the rating screen offers for switching its result buttons (set by the rating
// subsystem). Without them the named buttons of a loaded frmNewRate are switched directly.
struct RatingScreenHooks {
    std::function<void(const QString& button, int toolIndex, bool enabled)> enableRateButton;
    std::function<void()> disableIssueQuoteMenu;
    std::function<void()> setQuoteMenuState;
};
void setRatingScreenHooks(RatingScreenHooks hooks);

// The rating screen's result buttons and quote menu; nothing while that screen is not loaded.
void EnableRateButton(const QString& button, int toolIndex, bool enabled);
void SetQuoteMenuState();
void DisableIssueQuoteMenu();

void InvalidateRatingResults();
bool UpdatePolriflag();
// True when the key passes; otherwise the key becomes 0 and the workstation beeps.
bool FilterNumericKey(const QLineEdit* textBox, qint16& keyCode, bool decimalsAllowed);

}  // namespace koru
