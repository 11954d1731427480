#include "newbusiness/policy_currency.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/policylookup.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "newbusiness/PolicyDetail_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"

#include <functional>

namespace koru {

namespace {

using PolicyDetail_cr::kDescWidth;

constexpr qint32 kMsgCurrencyRefused = 221;
constexpr qint32 kMsgNoAccountInCurrency = 12173;
constexpr qint16 kSourceWidth = 59;

bool blank(const QString& v) { return TrimBlanks(v).isEmpty(); }
bool newOrRenewal() { return gstrAppMode.left(2) == u"NS" || gstrAppMode.left(2) == u"RS"; }

// A drop-down list of the screen as its rules see it: the items, the one chosen, and Click raised
// as the screen's list raises it (a change of the chosen item while the list holds any). Items are
// added without choosing one, as the screen's lists take them.
struct List {
    QStringList items;
    int index = -1;
    std::function<void()> click;

    int count() const { return int(items.size()); }
    QString text() const { return index < 0 ? QString() : items[index]; }
    QString code() const { return index < 0 ? QString() : text().mid(kDescWidth + 1); }
    void clear() {
        items.clear();
        index = -1;
    }
    void setIndex(int i) {
        if (i < -1 || i >= count() || i == index) return;
        index = i;
        if (count() > 0 && click) forms::RunEvent({}, [this] {
                click();
                return true;
            });
    }
    int findPadded(const QString& code, int width) const {
        const QString wanted = TrimBlanks(code).toUpper();
        for (int i = 0; i < count(); ++i)
            if (TrimBlanks(items[i].mid(width + 1)).toUpper() == wanted) return i;
        return -1;
    }
    int findText(const QString& text, int length) const {
        const QString wanted = TrimBlanks(text).toUpper();
        for (int i = 0; i < count(); ++i)
            if (TrimBlanks(items[i].left(length)).toUpper() == wanted) return i;
        return -1;
    }
};

// The policy details screen's load as far as it reaches the policy: the same reads, the same
// rules raised by the same choices, the same boxes, every policy-detail value left as the
// screen's load and unload leave it; nothing of it is built. Lists whose choice moves no value
// are not read.
class UnseenPolicyDetails {
public:
    UnseenPolicyDetails() {
        issueSubOffice_.click = [this] { issueSubOfficeClick(); };
        bank_.click = [this] { bankClick(); };
        currency_.click = [this] { currencyClick(); };
        manager_.click = [this] { managerClickCore(); };
        prodSource_.click = [this] { prodSourceClick(); };
    }

    ShownCurrency load() {
        forms::RunEvent({}, [this] { return loadCore(); });
        forms::RunEvent({}, [this] {
            managerClickCore();
            selectBank(gstrPolDetBankCd);
            return true;
        });
        // The screen's unload.
        gbReloadClientData = false;
        ShownCurrency shown;
        if (currency_.index >= 0) {
            shown.code = TrimBlanks(currency_.code());
            shown.name = TrimBlanks(currency_.text().left(kDescWidth));
        }
        return shown;
    }

private:
    bool loadCore() {
        gbBankListSelected = false;
        GetDefaultProdSrc();
        if (GInfoScreen* gi = LoadedGInfoScreen())
            gvProdEffDt = GetDelimitedField(forms::ListText(gi->cmbProdList), 2, QStringLiteral("\t"));
        PolicyDetail_cr::ApplyPolicyDetailDefaults();
        PolicyDetail_cr::ReadMajorLine(qobject_cast<frmGInfoML*>(forms::loadedScreen(QStringLiteral("frmGInfoML"))));
        if (gstrGInfoContext != u"NBI") {
            int returned = 0;
            const QStringList offered = PolicyDetail_cr::OfferedSubmissionNumbers(&returned);
            PolicyDetail_cr::TakeHeldOrOnlySubmission(offered, returned);
        }
        const QString productType = GetProductType();
        if (productType != u"CAS" && productType != u"CRI" && blank(gstrPolDetProgramTypeCd))
            gstrPolDetProgramTypeCd = QStringLiteral("99");
        if (!gstrAppMode.isEmpty() && gstrAppMode.at(0).toUpper() == u'Q') PolicyDetail_cr::ReadAnnualRenewalFlag();

        const QStringList subOffices = RefTableEntries(QStringLiteral("POLICY-ISSUING-OFFICE-SUB-CODE"), kDescWidth);
        subBranch_.items = subOffices;
        subBranch_.setIndex(subBranch_.findPadded(gstrPolDetSubBranchCd, kDescWidth));
        if (subBranch_.count() == 1) subBranch_.setIndex(0);
        gstrPolDetSubBranchCd = subBranch_.code();

        issueSubOffice_.items = subOffices;
        issueSubOffice_.setIndex(issueSubOffice_.findPadded(gstrPolDetIssueSubOfficeCd, kDescWidth));
        if (issueSubOffice_.count() == 1) issueSubOffice_.setIndex(0);
        gstrPolDetIssueSubOfficeCd = issueSubOffice_.code();

        if (blank(gstrPolDetBankCd) && blank(gstrPolDetBankAcctNo)) PolicyDetail_cr::TakeIssuingOfficeBank();
        readDescriptions();

        // The currency list's drop-down: the whole list, the currency chosen again.
        const bool keep = currency_.index >= 0;
        const QString before = keep ? currency_.code() : QString();
        if (currency_.count() < 2) {
            currency_.clear();
            currency_.items = RefTableEntries(QStringLiteral("CURRENCY-CODE"), kDescWidth);
        }
        if (currency_.count() > 0)
            currency_.setIndex(currency_.findPadded(keep ? before : gstrPolDetCurrencyCd, kDescWidth));

        if (blank(gstrPolDetServiceBureauCd)) gstrPolDetServiceBureauCd = QStringLiteral("4");
        return true;
    }

    void readDescriptions() {
        for (const QStringList& col : PolicyDetail_cr::PolicyDetailDescriptionRows()) {
            const auto c = [&col](int n) { return col.value(n - 1); };
            gstrPolDetBranchCd = gstrPolDetIssueOfficeCd;
            currency_.items << PolicyDetail_cr::DescriptionItem(c(10), gstrPolDetCurrencyCd);
            gstrPolDetCurrencyDesc = TrimBlanks(c(10));
            gstrPolDetDeptCd = TrimBlanks(c(21));
            manager_.items << PolicyDetail_cr::DescriptionItem(c(13), gstrPolDetManagerCd);
            bankDropDown();
            if (const auto items = PolicyDetail_cr::ProductionSourceItems()) {
                prodSource_.clear();
                prodSource_.items = *items;
            }
            prodSource_.setIndex(prodSource_.findPadded(gstrPolDetProdSourceCd, kSourceWidth));
            if (prodSource_.count() == 1) prodSource_.setIndex(0);
            currency_.setIndex(0);
            manager_.setIndex(0);
        }
    }

    // The office whose banks are offered: the issuing sub-office's code, else the sub-branch's.
    QString bankingOffice() const {
        const QString office = TrimBlanks(issueSubOffice_.text().right(5));
        return office.isEmpty() ? TrimBlanks(subBranch_.text().right(5)) : office;
    }
    // The bank of the code: its whole code first, else its item's first 10 characters.
    void selectBank(const QString& code) {
        const QString wanted = TrimBlanks(code);
        for (int i = 0; i < banks_.size(); ++i) {
            if (wanted.isEmpty() || banks_[i].code.compare(wanted, Qt::CaseInsensitive) != 0) continue;
            bank_.setIndex(i);
            return;
        }
        bank_.setIndex(bank_.findText(wanted, 10));
    }

    void issueSubOfficeClick() {
        bank_.clear();
        banks_.clear();
        if (blank(gstrPolDetBankCd)) PolicyDetail_cr::TakeOfficeBank(issueSubOffice_.code());
        gbBankListSelected = false;
        bankDropDown();
    }

    void bankDropDown() {
        if (gbBankListSelected) return;
        if (bank_.count() == 0) {
            bank_.clear();
            banks_ = PolicyDetail_cr::OfficeBanks(issueSubOffice_.code());
            for (const PolicyDetail_cr::Bank& b : banks_) bank_.items << PolicyDetail_cr::BankItem(b);
        }
        if (bank_.count() == 0) return;
        selectBank(gstrPolDetBankCd);
        gbBankListSelected = true;
    }

    // A currency chosen by the bank's account does not look for a bank again, and the other way round.
    // Nor does the currency an account row of the currency rule selects start the rule again. The
    // account lookup gets the bank's whole code and name.
    void bankClick() {
        const bool running = bankClickActive_;
        bankClickActive_ = true;
        if (!currencyClickActive_ && bank_.index >= 0 && bank_.index < banks_.size()) {
            const auto accounts = PolicyDetail_cr::BankAccounts(bankingOffice(), banks_[bank_.index]);
            for (const PolicyDetail_cr::BankAccount& a : accounts)
                currency_.setIndex(currency_.findPadded(TrimBlanks(a.currency), kDescWidth));
        }
        bankClickActive_ = running;
    }

    void currencyClick() {
        const bool running = currencyClickActive_;
        currencyClickActive_ = true;
        if (!bankClickActive_ && !running) currencyClickCore();
        currencyClickActive_ = running;
    }

    void currencyClickCore() {
        const QString chosenRaw = currency_.text().mid(kDescWidth + 1);
        const QString chosen = TrimBlanks(chosenRaw);
        if (chosen == u"145") {
            forms::MsgBox(GetMessageText(kMsgCurrencyRefused), forms::vbOKOnly);
            return;
        }
        bool found = false;
        if (const auto rows = PolicyDetail_cr::BankDetails(bankingOffice(), chosen)) {
            for (const PolicyDetail_cr::BankAccount& a : *rows) {
                const QString currency = TrimBlanks(a.currency);
                if (currency == u"USD" && chosen != u"USD") {
                    found = false;
                    continue;
                }
                found = true;
                selectBank(a.bank);
                currency_.setIndex(currency_.findPadded(currency, kDescWidth));
                gstrPolDetCurrencyCd = currency;
            }
        }
        if (found) return;
        if (gstrPolDetCurrencyCd != chosenRaw) forms::MsgBox(GetMessageText(kMsgNoAccountInCurrency), forms::vbOKOnly);
        if (const auto rows = PolicyDetail_cr::BankDetails(bankingOffice(), TrimBlanks(currency_.code())))
            for (const PolicyDetail_cr::BankAccount& a : *rows) selectBank(a.bank);
    }

    // The screen is not seen: neither the international business checks of a shown one are made,
    // nor is the stored international business asked about or deleted.
    void managerClickCore() { gstrPolDetManagerCd = manager_.code(); }

    void prodSourceClick() {
        if (!newOrRenewal()) return;
        const QString source = TrimBlanks(prodSource_.text().right(2));
        if (!source.endsWith(u'4') && !source.endsWith(u'6')) gstrAssumedRICo.clear();
    }

    List subBranch_, issueSubOffice_, bank_, currency_, manager_, prodSource_;
    QVector<PolicyDetail_cr::Bank> banks_;  // the bank list's banks, item for item
    bool bankClickActive_ = false;
    bool currencyClickActive_ = false;
};

}  // namespace

ShownCurrency PolicyDetailCurrency() {
    auto* open = qobject_cast<frmPolicyDetail*>(forms::loadedScreen(QStringLiteral("frmPolicyDetail")));
    if (!open) return UnseenPolicyDetails().load();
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
