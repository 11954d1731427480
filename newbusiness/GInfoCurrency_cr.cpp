/*
 * Converts the first two commission boxes into the display currency and locks them while they show
 * converted amounts. The kept texts in m_astrPolCurComm double as the state: a non-empty list
 * means the boxes are converted, and PolicyCurrencyCommission then answers from it. The currency
 * options only set gstrCurrencyCd; they convert nothing themselves.
 */
#include "newbusiness/GInfoCurrency_cr.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/formutil.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "platform/gateways/gateways.h"

#include <QRadioButton>

namespace koru::GInfoML_cr {

namespace {

// Index 2 lies past the kept list, so PolicyCurrencyCommission always reads that box directly.
constexpr int kConvertedBoxes = 2;

// The boxes back to the policy currency, open for editing again.
void restorePolicyAmounts(GInfoScreen& s) {
    for (int i = 0; i < kConvertedBoxes; ++i) {
        s.txtComm[size_t(i)]->setText(s.m_astrPolCurComm.value(i));
        s.txtComm[size_t(i)]->setEnabled(true);
    }
    s.m_astrPolCurComm.clear();
}

}  // namespace

bool frmGInfoML_SubMLGINFOXQ5Conv_Core(GInfoScreen& s) {
    const bool converted = !s.m_astrPolCurComm.isEmpty();
    // Amounts are read only from unconverted boxes; reading them again later would convert an
    // already converted amount.
    if (!converted) {
        s.m_acurConvAmounts.assign(kConvertedBoxes, Currency());
        for (int i = 0; i < kConvertedBoxes; ++i) s.m_acurConvAmounts[size_t(i)] = s.txtComm[size_t(i)]->Value();
    }
    s.m_acurConvResults.assign(kConvertedBoxes, Currency());
    qint32 rc = ConvertToDisplayCurrency(kConvertedBoxes, s.m_acurConvAmounts, s.m_acurConvResults);
    if (rc >= 1) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        // Amounts converted earlier must not stay in boxes the user can edit and save.
        if (converted) restorePolicyAmounts(s);
        return true;
    }
    ShowDisplayCurrencyCaption(s.widget());
    // Must run before the loop overwrites the boxes. Two empty texts still make a list of two, so
    // empty boxes count as converted too.
    if (!converted) s.m_astrPolCurComm = QStringList{s.txtComm[0]->text(), s.txtComm[1]->text()};
    for (int i = 0; i < kConvertedBoxes; ++i) {
        // A box whose amount option is off keeps its text, yet is locked like the other.
        if (forms::Value(s.optAmount[size_t(i)]) != 0) s.txtComm[size_t(i)]->setValue(s.m_acurConvResults[size_t(i)]);
        s.txtComm[size_t(i)]->setEnabled(false);
    }
    return true;
}

bool frmGInfoML_optUF_Click_Core(GInfoScreen&) {
    gstrCurrencyCd = QStringLiteral("163");
    return true;
}

bool frmGInfoML_optUS_Click_Core(GInfoScreen&) {
    gstrCurrencyCd = QStringLiteral("001");
    return true;
}

bool frmGInfoML_optUDP_Click_Core(GInfoScreen&) {
    gstrCurrencyCd = QStringLiteral("215");
    return true;
}

QString PolicyCurrencyCommission(GInfoScreen& s, int index) {
    if (index < s.m_astrPolCurComm.size()) return s.m_astrPolCurComm[index];
    return s.txtComm[size_t(index)]->text();
}

}  // namespace koru::GInfoML_cr
