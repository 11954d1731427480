#include "newbusiness/policy_currency.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "newbusiness/PolicyDetail_cr.h"
#include "newbusiness/frmPolicyDetail.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"

namespace koru {

namespace {

using PolicyDetail_cr::kDescWidth;

constexpr qint16 kSourceWidth = 59;

bool newOrRenewal() { return gstrAppMode.left(2) == u"NS" || gstrAppMode.left(2) == u"RS"; }

// The production source of the main producer's type, as the screen's list takes it; in new
// business and renewals a direct source lets the assumed reinsurer go.
void readProductionSource() {
    const auto items = PolicyDetail_cr::ProductionSourceItems();
    if (!items || items->isEmpty()) return;
    const QString wanted = TrimBlanks(gstrPolDetProdSourceCd).toUpper();
    QString chosen;
    for (const QString& item : *items)
        if (TrimBlanks(item.mid(kSourceWidth + 1)).toUpper() == wanted) chosen = item;
    if (chosen.isEmpty() && items->size() == 1) chosen = items->first();
    if (chosen.isEmpty() || !newOrRenewal()) return;
    const QString source = TrimBlanks(chosen.right(2));
    if (!source.endsWith(u'4') && !source.endsWith(u'6')) gstrAssumedRICo.clear();
}

// The currency of the last account the office holds at the bank: a held bank's choice selects
// it on the screen. Empty when the office has no such bank or no account there.
QString accountCurrency(const QString& bankCd) {
    const QString subOffice = TrimBlanks(gstrPolDetIssueSubOfficeCd);
    const QString office = subOffice.isEmpty() ? TrimBlanks(gstrPolDetSubBranchCd) : subOffice;
    const QString wanted = TrimBlanks(bankCd);
    for (const PolicyDetail_cr::Bank& bank : PolicyDetail_cr::OfficeBanks(subOffice)) {
        if (bank.code.compare(wanted, Qt::CaseInsensitive) != 0 &&
            TrimBlanks(bank.code.left(10)).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        const auto accounts = PolicyDetail_cr::BankAccounts(office, bank);
        return accounts.isEmpty() ? QString() : TrimBlanks(accounts.last().currency);
    }
    return QString();
}

// The item of the currency list for the code; none when the list does not hold it.
ShownCurrency currencyItem(const QString& code) {
    const QString wanted = TrimBlanks(code).toUpper();
    if (wanted.isEmpty()) return {};
    for (const QString& item : RefTableEntries(QStringLiteral("CURRENCY-CODE"), kDescWidth))
        if (TrimBlanks(item.mid(kDescWidth + 1)).toUpper() == wanted)
            return {TrimBlanks(item.mid(kDescWidth + 1)), TrimBlanks(item.left(kDescWidth))};
    return {};
}

ShownCurrency completedCurrency() {
    // A bank the load takes from the office is an account in the policy's currency already.
    const QString heldBank = TrimBlanks(gstrPolDetBankCd);
    PolicyDetail_cr::CompletePolicyDetails();
    readProductionSource();
    QString code = gstrPolDetCurrencyCd;
    if (!heldBank.isEmpty())
        if (const QString ofBank = accountCurrency(heldBank); !ofBank.isEmpty()) code = ofBank;
    return currencyItem(code);
}

}  // namespace

ShownCurrency PolicyDetailCurrency() {
    auto* open = qobject_cast<frmPolicyDetail*>(forms::loadedScreen(QStringLiteral("frmPolicyDetail")));
    if (!open) return completedCurrency();
    ShownCurrency shown;
    // Read as the screen's own OK reads the item: a description that fills its width does not
    // run into the code.
    if (forms::ListIndex(open->cmbCurrencyCd) >= 0) {
        shown.code = TrimBlanks(PolicyDetail_cr::SelectedCode(open->cmbCurrencyCd));
        shown.name = TrimBlanks(forms::ListText(open->cmbCurrencyCd).left(kDescWidth));
    }
    return shown;
}

}  // namespace koru
