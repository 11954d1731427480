/*
 * Decides from the application mode and the endorsement change code whether the crime and
 * engineering survey screens may be edited, and moves codes and amounts between their widgets and
 * plain text. The lists hold padded text with the code behind the padding, so reading and
 * selecting must use the same width.
 */
#include "sections/specialty/specialty_lines.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"

namespace koru {

bool SpecialtyLineViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    const QString change = gstrEndtTypeCd.trimmed();
    return letter == u"Q" || letter == u"X" || (letter == u"E" && (change == u"80" || change == u"81"));
}

bool SpecialtyLineEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

QString SpecialtyLineCode(const QString& itemText) { return ListEntryCode(itemText, kSpecialtyLineListWidth); }

QString SpecialtyLineChosenCode(const QWidget* list) {
    return forms::ListIndex(list) < 0 ? QString() : SpecialtyLineCode(forms::ListText(list));
}

void SpecialtyLineSelectCode(QWidget* list, const QString& code) {
    forms::setListIndex(list, code.trimmed().isEmpty()
                                  ? qint16(-1)
                                  : FindListIndexByPaddedCode(list, code, kSpecialtyLineListWidth));
}

void SpecialtyLineShowAmount(forms::AmountEdit* box, const QString& amount) {
    const std::optional<Currency> value = ServerAmountOf(amount.trimmed());
    // Text that cannot be read as an amount is shown as it came, so the user still sees it.
    if (amount.trimmed().isEmpty() || !value) box->setText(amount.trimmed());
    else box->setValue(*value);
}

}  // namespace koru
