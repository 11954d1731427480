/*
 * Gathers the boxes of the loaded quick-quote screen into one stored procedure call and reports
 * whether the server accepted it. The helpers turn each box into the text the call needs: dates
 * that do not read become empty, and amounts become plain number text. A runtime error on the way
 * is shown in a box and ends as false, just as a refusal does, so the caller has a single failure
 * to handle.
 */
#include "newbusiness/quick_quote_fields.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "newbusiness/frmQQInfo.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

#include <QLineEdit>
#include <QStringList>

namespace koru {

namespace {

// Null when the screen is not loaded or the form found under that name is of another class.
frmQQInfo* quickQuoteScreen() { return qobject_cast<frmQQInfo*>(forms::loadedScreen(QStringLiteral("frmQQInfo"))); }

void reportError(const RuntimeError& e) {
    forms::MsgBox(QStringLiteral("Err; %1, %2").arg(e.number()).arg(e.description()), forms::vbOKOnly);
}

// A date box's text when it holds a date, else empty.
QString dateOrEmpty(const QLineEdit* box) {
    // The mask is tested on the raw box text and the date on the trimmed text; failing either
    // gives empty text, so a half-typed date is sent as none.
    const QString text = TrimBlanks(GetDateText(box));
    return IsBlankDateMask(box->text()) || !IsDate(text) ? QString() : text;
}

// Goes into the call without quotes, so it has to be number text rather than the box's display
// text.
QString amount(const forms::AmountEdit* box) { return NormalizeNumberText(box->Value()); }

}  // namespace

bool fncSaveAddInfoQuote() {
    forms::setMousePointer(forms::vbHourglass);
    try {
        frmQQInfo* qq = quickQuoteScreen();
        // Thrown inside the try on purpose: the handler below restores the pointer, shows the
        // error and returns false, and no command is sent.
        if (!qq) throw RuntimeError(91, QStringLiteral("Object variable or With block variable not set"));
        // The arguments are positional and the fifth is always an empty literal, which must stay
        // to hold its place. The month count is bounded before it is narrowed to 16 bits: 40000
        // goes as 32767, where the bare cast would give -25536.
        const QString text = QStringLiteral("exec CL_CHN_SAVEQQADDFLDS ") +
                             QStringList{QuotedText(TrimBlanks(gstrRefNo)),
                                         QuotedText(gstrQQStatus),
                                         QuotedText(dateOrEmpty(qq->txtProposalDt)),
                                         QuotedText(TrimBlanks(qq->txtInsuredName->text())),
                                         QStringLiteral("''"),
                                         amount(qq->txtPremium),
                                         amount(qq->txtPolLimit),
                                         QuotedText(dateOrEmpty(qq->txtInceptDt)),
                                         QuotedText(dateOrEmpty(qq->txtExpDt)),
                                         QuotedText(TrimBlanks(qq->txtCovDescription->text())),
                                         amount(qq->txtLiabAmount),
                                         QuotedText(TrimBlanks(gstrLoginID)),
                                         amount(qq->txtPremiumFrom),
                                         amount(qq->txtPremiumTo),
                                         QuotedText(TrimBlanks(qq->txtDeductible->text())),
                                         QString::number(qint16(qBound(-32768, qq->txtNoOfMonths->Value(), 32767))),
                                         SqlDateLiteralFromControl(qq->txtActQtDte)}
                                 .join(QStringLiteral(", "));
        // Sent is not saved: a refusal (shown by the database layer) is no save, and the caller
        // says what was not saved.
        const bool saved = SendCommandAccepted(text);
        forms::setMousePointer(forms::vbDefault);
        return saved;
    } catch (const RuntimeError& e) {
        // The pointer goes back before the box opens, so the user does not answer it under an
        // hourglass.
        forms::setMousePointer(forms::vbDefault);
        reportError(e);
        return false;
    }
}

}  // namespace koru
