/*
 * Switches off the results of the last rating after a worksheet change and filters the keys of
 * signed decimal boxes. Button and menu requests go to hooks kept in one static holder; without
 * its hook a button is looked up by name on the loaded frmNewRate, whereas a menu request does
 * nothing.
 */
#include "common/services/ratinginval.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/trace.h"
#include "platform/forms/loaded.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace koru {

namespace {

// Built on first use, so a hook can be set during start-up whatever the order in which static
// objects are constructed.
RatingScreenHooks& hooks() {
    static RatingScreenHooks h;
    return h;
}

}  // namespace

void setRatingScreenHooks(RatingScreenHooks h) { hooks() = std::move(h); }

void EnableRateButton(const QString& button, int toolIndex, bool enabled) {
    if (hooks().enableRateButton) {
        hooks().enableRateButton(button, toolIndex, enabled);
        return;
    }
    if (QWidget* rate = forms::loadedScreen(QStringLiteral("frmNewRate")))
        if (auto* w = rate->findChild<QWidget*>(button)) w->setEnabled(enabled);
}

void SetQuoteMenuState() {
    if (hooks().setQuoteMenuState) hooks().setQuoteMenuState();
}

void DisableIssueQuoteMenu() {
    if (hooks().disableIssueQuoteMenu) hooks().disableIssueQuoteMenu();
}

// Only the switching of buttons depends on the mode and on a loaded frmNewRate; the server flag is
// sent in every case.
void InvalidateRatingResults() {
    // Modes beginning with Q only view a policy: nothing there can change its results.
    if (!gstrAppMode.left(1).toUpper().startsWith(u'Q')) {
        if (QWidget* rate = forms::loadedScreen(QStringLiteral("frmNewRate"))) {
            EnableRateButton(QStringLiteral("cmdPremSumm"), 7, false);
            EnableRateButton(QStringLiteral("cmdReins"), 6, false);
            EnableRateButton(QStringLiteral("cmdCommission"), 2, false);
            EnableRateButton(QStringLiteral("cmdCoinsurance"), 8, false);
            DisableIssueQuoteMenu();
            if (auto* ok = rate->findChild<QWidget*>(QStringLiteral("cmdOK"))) ok->setEnabled(false);
        }
    }
    // A refused flag is shown by the command layer; the results stay switched off either way.
    UpdatePolriflag();
}

bool UpdatePolriflag() {
    TraceRoutine("UpdatePolriflag", 0);
    const bool accepted = SendCommandAccepted("exec koru_cr_update_polriflag " + QuotedText(gstrPolicyIssOffCd) +
                                              ", " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo));
    TraceRoutine("UpdatePolriflag", 1);
    return accepted;
}

bool FilterNumericKey(const QLineEdit* textBox, qint16& keyCode, bool decimalsAllowed) {
    static const QString allowed = QStringLiteral("0123456789-.,");
    // Backspace (8) is let through ahead of the character list. Zero and negative codes are
    // refused before the cast to char16_t, which would turn a negative code into some unrelated
    // character.
    if (keyCode != 8 && (keyCode <= 0 || !allowed.contains(QChar(char16_t(keyCode)))))
        keyCode = 0;
    // A minus passes only with the caret at position 0: in "12" with the caret at 1, code 45
    // becomes 0. A point is likewise refused when the text is already "1.5".
    if (keyCode == '-' && textBox && textBox->cursorPosition() > 0) keyCode = 0;
    if (keyCode == '.' && (!decimalsAllowed || (textBox && textBox->text().contains(u'.')))) keyCode = 0;
    if (keyCode != 0) return true;
    QApplication::beep();
    return false;
}

}  // namespace koru
