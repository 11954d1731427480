// The field rules of the policy details screen (currency, bank and account, production source,
// assumed reinsurance, manager, LTA, times renewed, side screens) and its OK and Cancel.
#include "newbusiness/PolicyDetail_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/addlfields.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/policylookup.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/policy_intl_business.h"
#include "newbusiness/policy_producers.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace koru::PolicyDetail_cr {

namespace {

constexpr qint32 kMsgCurrencyRefused = 221;
constexpr qint32 kMsgNoAccountInCurrency = 12173;
constexpr qint32 kMsgNoProductionSource = 12134;
constexpr qint32 kMsgBadProductionSource = 1765;
constexpr qint32 kMsgBadReinsurer = 1764;
constexpr qint32 kMsgIntlInfoOfOtherManager = 12157;
constexpr qint32 kMsgDnBForIntlBusiness = 12158;
constexpr qint32 kMsgDnBNeeded = 12178;
constexpr qint32 kMsgIntlInfoMissing = 790;
constexpr qint32 kMsgReinsurerMissing = 1719;
constexpr qint32 kMsgPaymentModeMissing = 1550;
constexpr qint32 kMsgCompanyOfOffice = 1102;
// What Next >> of the general information asks for later, asked here already.
constexpr qint32 kMsgSubBranchMissing = 12162;
constexpr qint32 kMsgDepartmentMissing = 1242;
constexpr qint32 kMsgGatewayNotConnected = 21100;
constexpr qint32 kMsgSubmissionUsed = 21101;
constexpr qint32 kMsgSubmissionNumber = 21102;
constexpr qint16 kSourceWidth = 59;
// One less than the 80 columns that Populate_AssumedRICo pads each company name to; the lookup in
// txtAssumedRICo_LostFocus passes it.
constexpr qint16 kReinsurerWidth = 79;

bool blank(const QString& v) { return TrimBlanks(v).isEmpty(); }
// Only the first two letters count here and their case matters, while mode1 folds case. Other
// rules compare the whole of gstrAppMode with "NS" or "RS", so a longer mode that begins with NS
// passes newOrRenewal2 but not those.
QString mode2() { return gstrAppMode.left(2); }
QChar mode1() { return gstrAppMode.isEmpty() ? QChar() : gstrAppMode.at(0).toUpper(); }
bool newOrRenewal2() { return mode2() == u"NS" || mode2() == u"RS"; }

void critical(qint32 message) {
    forms::MsgBox(GetMessageText(message), forms::vbOKOnly | forms::vbCritical, gstrAppTitle);
}

// With nothing selected the text is empty, so the left, right and mid cuts that callers make on it
// yield an empty code rather than a stale one.
QString itemText(const QWidget* list) { return forms::ListIndex(list) < 0 ? QString() : forms::ListText(list); }

// The office whose banks are offered: the issuing sub-office's code, else the sub-branch's.
QString bankingOffice(const frmPolicyDetail& s) {
    // The office code is read from the last five characters of the item and trimmed, so a shorter
    // code that sits behind padding still comes out whole.
    const QString office = TrimBlanks(itemText(s.cmbIssueSubOffice).right(5));
    return office.isEmpty() ? TrimBlanks(itemText(s.cmbSubBranch).right(5)) : office;
}

using Account = BankAccount;

// A bank item keeps the whole code and name beside its text, whose code is cut to 10 characters.
constexpr int kBankRole = Qt::UserRole + 8;

// A bank read back from its item's text: the code cut to 10 characters, the name behind the first "-".
Bank bankOfItemText(const QString& item) {
    // Reads back what BankItem wrote: "1234567890 - North" gives code "1234567890" and name
    // "North". Without a "-" the name stays empty.
    const int dash = item.indexOf(u'-');
    return Bank{TrimBlanks(item.left(10)), dash < 0 ? QString() : TrimBlanks(item.mid(dash + 1))};
}

Bank bankOf(const frmPolicyDetail& s, int index) {
    // SQL_BANK_LIST_READ stores code and name as a pair under kBankRole. An item without that pair
    // is parsed from its text, which can yield no more than 10 characters of the code.
    const QStringList data = s.cmbBankCd->itemData(index, kBankRole).toStringList();
    return data.size() == 2 ? Bank{data[0], data[1]} : bankOfItemText(forms::List(s.cmbBankCd, index));
}

// The bank item of the code: the whole code first, else the item's first 10 characters.
int bankIndex(const frmPolicyDetail& s, const QString& code) {
    const QString wanted = TrimBlanks(code);
    // The whole codes are compared first because two long codes may share their first 10
    // characters, and the text lookup below could not tell them apart. A blank code skips this
    // comparison and is left to the text lookup.
    for (int i = 0; i < s.cmbBankCd->count(); ++i)
        if (!wanted.isEmpty() && bankOf(s, i).code.compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return FindListIndexByText(s.cmbBankCd, wanted, 10);
}

// The manager codes that open the international business button and make OK ask for that screen's
// entries. The comparison is case-sensitive.
bool internationalCode(const QString& code) {
    const QString m = TrimBlanks(code);
    return m == u"B" || m == u"C" || m == u"P";
}

// Null when the cast finds no such screen, so callers test the pointer before they use it.
frmGInfoML* generalInformation() {
    return qobject_cast<frmGInfoML*>(forms::loadedScreen(QStringLiteral("frmGInfoML")));
}

// A side screen shown modally, or the box that says it is not built yet.
void showSideScreen(const char* formName) {
    if (QWidget* screen = LoadScreen(QString::fromLatin1(formName))) forms::ShowModal(screen);
}

// The international business screen holds no payment method, request number or production office.
bool intlBusinessMissing() {
    const IntlBusinessEntries e = ReadIntlBusinessEntries();
    // One entry of the three is enough to count as filled in: a request number alone, with both
    // lists unselected, makes this false.
    return e.methodIndex < 0 && LTrimBlanks(e.requestNo).isEmpty() && e.officeIndex < 0;
}

}  // namespace

void SelectBank(frmPolicyDetail& s, const QString& code) { forms::setListIndex(s.cmbBankCd, bankIndex(s, code)); }

// --- What the rules read ------------------------------------------------------------------------------

std::optional<QVector<BankAccount>> BankDetails(const QString& office, const QString& currency) {
    // Two kinds of nothing are kept apart: no value means that the procedure failed or gave no
    // result set, an empty vector that it ran and found no account. The flush runs on either path,
    // before the connection takes its next command.
    SP_Begin(QStringLiteral("CL_CHN_BANK_DETAILS_PRS"));
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(office);
    SP_AddParam(currency);
    std::optional<QVector<BankAccount>> rows;
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED) {
        rows.emplace();
        while (SP_NextRow() == dbclient::REG_ROW) rows->append({SP_Data(1), SP_Data(2), SP_Data(3)});
    }
    SQL_FlushResults(giDBConn);
    return rows;
}

void TakeOfficeBank(const QString& office) {
    // With several accounts the last row wins. When the read fails or finds nothing, both globals
    // keep what they held.
    if (const auto rows = BankDetails(office, gstrPolDetCurrencyCd)) {
        for (const BankAccount& a : *rows) {
            gstrPolDetBankAcctNo = TrimBlanks(a.number);
            gstrPolDetBankCd = TrimBlanks(a.bank);
        }
    }
}

void TakeIssuingOfficeBank() {
    // Same preference as bankingOffice, but taken from the stored values instead of the fields on
    // the screen.
    TakeOfficeBank(blank(gstrPolDetIssueSubOfficeCd) ? gstrPolDetSubBranchCd : gstrPolDetIssueSubOfficeCd);
}

QVector<Bank> OfficeBanks(const QString& subOffice) {
    const QString cmd =
        QStringLiteral("Execute cl_chn_select_tbank ") + SqlText(gstrRefGroupCd) + QStringLiteral(", ") + SqlText(subOffice);
    QVector<Bank> banks;
    // A failed select returns the same empty list as an office without banks; callers cannot tell
    // the two apart.
    if (SQL_Select(giDBConn, cmd) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW)
            banks.append({TrimBlanks(SqlData(giDBConn, 1)), RTrimBlanks(SqlData(giDBConn, 2))});
    SQL_FlushResults(giDBConn);
    return banks;
}

QString BankItem(const Bank& bank) {
    // The code is padded or cut to exactly 10 characters, so the name always starts at position
    // 13, behind " - ". bankOfItemText and the 10-character lookup in bankIndex depend on this
    // layout.
    return bank.code.leftJustified(10, u' ', true) + QStringLiteral(" - ") + bank.name;
}

QVector<BankAccount> BankAccounts(const QString& office, const Bank& bank) {
    // Accounts of a single bank, so the bank member of each row stays empty and callers use only
    // number and currency. Unlike BankDetails, a failure here looks the same as no accounts.
    SP_Begin(QStringLiteral("CL_CHN_BANK_ACCOUNT_PRS"));
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(office);
    SP_AddParam(bank.code);
    SP_AddParam(bank.name);
    QVector<BankAccount> rows;
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED)
        while (SP_NextRow() == dbclient::REG_ROW) rows.append({SP_Data(1), QString(), SP_Data(2)});
    SQL_FlushResults(giDBConn);
    return rows;
}

std::optional<QStringList> ProductionSourceItems() {
    // Each row also overwrites gstrPolDetProdSourceCd. After rows with the codes 01 and 04 it
    // holds 04, and LoadProdSource then looks that code up in the list. With no rows or a failed
    // read the code is left alone.
    const auto rows =
        ProductionSourceRows(TrimBlanks(gProducerMain.ProducerTypeCd.str()), qint64(ValInt32(gstrLanguageID)));
    if (!rows) return std::nullopt;
    QStringList items;
    for (const QStringList& row : *rows) {
        gstrPolDetProdSourceCd = TrimBlanks(row.value(1));
        items << PadToWidth(TrimBlanks(row.value(0)), kDescWidth) + gstrPolDetProdSourceCd;
    }
    return items;
}

namespace {
// The quoted pair of reference and iteration number that both the select and the delete of the
// stored international information take, so they address the same record.
QString intlKey() { return SqlText(TrimBlanks(gstrRefNo)) + QStringLiteral(", ") + SqlText(TrimBlanks(gstrWipIterNo)); }
}  // namespace

// Empty when nothing is stored and also when the read failed; askAboutStoredIntlManager asks
// nothing in either case.
QString StoredIntlManager() {
    QString stored;
    if (SQL_Select(giDBConn, QStringLiteral("Execute CL_CHN_SELECT_IBI ") + intlKey()) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) stored = TrimBlanks(SqlData(giDBConn, 1));
    SQL_FlushResults(giDBConn);
    return stored;
}

// True means that the information is still stored, either because the user answered No or because
// the server did not accept the delete. Only an accepted delete returns false, and the newly
// chosen manager then stands.
bool KeepStoredIntlManager() {
    if (forms::MsgBox(GetMessageText(kMsgIntlInfoOfOtherManager), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
        forms::vbNo)
        return true;
    return !SendCommandAccepted(QStringLiteral("Execute CL_CHN_DELETE_IBI ") + intlKey());
}

// --- Currency, bank and account ------------------------------------------------------------------------

bool frmPolicyDetail_cmbCurrencyCd_Click_Core(frmPolicyDetail& s) {
    const QString chosenRaw = itemText(s.cmbCurrencyCd).mid(kDescWidth + 1);
    const QString chosen = TrimBlanks(chosenRaw);
    // This choice is refused before any account is read, so the bank, the account number and
    // gstrPolDetCurrencyCd stay as they were.
    if (chosen == u"145") {
        forms::MsgBox(GetMessageText(kMsgCurrencyRefused), forms::vbOKOnly);
        return true;
    }
    bool found = false;
    if (const auto rows = BankDetails(bankingOffice(s), chosen)) {
        for (const Account& a : *rows) {
            const QString currency = TrimBlanks(a.currency);
            // A USD account returned for another currency does not count as a match. If EUR is
            // chosen and the only row is in USD, found stays false, the fields are not touched
            // here, and the block after the loop takes over.
            if (currency == u"USD" && chosen != u"USD") {
                found = false;
                continue;
            }
            found = true;
            s.txtBankAcctNo->setText(TrimBlanks(a.number));
            SelectBank(s, a.bank);
            // The list is set to the currency of the account found, so that the list, the account
            // number and gstrPolDetCurrencyCd agree.
            forms::setListIndex(s.cmbCurrencyCd, FindListIndexByPaddedCode(s.cmbCurrencyCd, currency, kDescWidth));
            gstrPolDetCurrencyCd = currency;
        }
    }
    if (!found) {
        // The box is left out when the item's code equals the currency already held, so choosing
        // the same currency again stays quiet.
        if (gstrPolDetCurrencyCd != chosenRaw) forms::MsgBox(GetMessageText(kMsgNoAccountInCurrency), forms::vbOKOnly);
        // Without a match, whatever account the office has for the selected code is still shown,
        // the last row winning. This pass does not check the row's currency and leaves
        // gstrPolDetCurrencyCd unchanged.
        if (const auto rows = BankDetails(bankingOffice(s), TrimBlanks(SelectedCode(s.cmbCurrencyCd)))) {
            for (const Account& a : *rows) {
                s.txtBankAcctNo->setText(TrimBlanks(a.number));
                SelectBank(s, a.bank);
            }
        }
    }
    return true;
}

bool frmPolicyDetail_cmbIssueSubOffice_Click_Core(frmPolicyDetail& s) {
    // The list has to be emptied and gbBankListSelected reset before the call at the end:
    // cmbBankCd_DropDown returns at once while the flag is set, and reads banks only into an empty
    // list. Without both, the banks of the previous office would remain.
    forms::ClearList(s.cmbBankCd);
    s.txtBankAcctNo->clear();
    // A bank code already held is kept; only a blank one is filled from the new office. It must
    // happen before the drop-down rule, which selects the item of gstrPolDetBankCd.
    if (blank(gstrPolDetBankCd)) TakeOfficeBank(SelectedCode(s.cmbIssueSubOffice));
    gbBankListSelected = false;
    return frmPolicyDetail_cmbBankCd_DropDown_Core(s);
}

// Fills the list once and selects the bank held. The flag is set only after banks have been found,
// so an office that returned none is asked again the next time the list drops down.
bool frmPolicyDetail_cmbBankCd_DropDown_Core(frmPolicyDetail& s) {
    if (gbBankListSelected) return true;
    if (s.cmbBankCd->count() == 0) s.SQL_BANK_LIST_READ(s.cmbBankCd, kDescWidth);
    if (s.cmbBankCd->count() == 0) return true;
    SelectBank(s, gstrPolDetBankCd);
    gbBankListSelected = true;
    return true;
}

bool frmPolicyDetail_SQL_BANK_LIST_READ_Core(frmPolicyDetail& s, QWidget* list_name) {
    forms::ClearList(list_name);
    forms::setMousePointer(forms::vbHourglass);
    // The items go into cmbBankCd itself, which is also the list that cmbBankCd_DropDown passes in
    // to be cleared.
    for (const Bank& bank : OfficeBanks(SelectedCode(s.cmbIssueSubOffice))) {
        const int at = forms::AddItem(s.cmbBankCd, BankItem(bank));
        // Keeps the uncut code and name with the item; bankOf needs them because the visible text
        // holds only 10 characters of the code.
        s.cmbBankCd->setItemData(at, QStringList{bank.code, bank.name}, kBankRole);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmPolicyDetail_cmbBankCd_Click_Core(frmPolicyDetail& s) {
    // Cleared first, so a bank without accounts does not keep the number of the bank chosen
    // before.
    s.txtBankAcctNo->clear();
    const int bank = forms::ListIndex(s.cmbBankCd);
    // With no bank selected the procedure is called with an empty code and name. Of several
    // accounts the last one ends up in the field, and the currency list follows it.
    for (const Account& a : BankAccounts(bankingOffice(s), bank < 0 ? Bank{} : bankOf(s, bank))) {
        s.txtBankAcctNo->setText(TrimBlanks(a.number));
        forms::setListIndex(s.cmbCurrencyCd,
                            FindListIndexByPaddedCode(s.cmbCurrencyCd, TrimBlanks(a.currency), kDescWidth));
    }
    // Queued events are handled here, so other handlers of this screen can run before this one
    // returns.
    QApplication::processEvents();
    return true;
}

// --- Production source ------------------------------------------------------------------------------

bool frmPolicyDetail_LoadProdSource_Core(frmPolicyDetail& s) {
    // A failed read leaves the present items in place, whereas a successful read without rows
    // empties the list. The selection below is made again in both cases.
    if (const auto items = ProductionSourceItems()) {
        forms::ClearList(s.cmbProdSource);
        for (const QString& item : *items)
            forms::setShownWidth(s.cmbProdSource, forms::AddItem(s.cmbProdSource, item), kDescWidth);
    }
    forms::setListIndex(s.cmbProdSource,
                        FindListIndexByPaddedCode(s.cmbProdSource, gstrPolDetProdSourceCd, kSourceWidth));
    // When the code is not in the list, the text field keeps its content.
    if (forms::ListIndex(s.cmbProdSource) >= 0)
        s.txtProdSource->setText(TrimBlanks(itemText(s.cmbProdSource).right(2)));
    return true;
}

bool frmPolicyDetail_cmbProdSource_Click_Core(frmPolicyDetail& s) {
    // The code is the item's last two characters, however long its description.
    s.txtProdSource->setText(TrimBlanks(itemText(s.cmbProdSource).right(2)));
    if (!newOrRenewal2()) return true;
    const QString source = TrimBlanks(s.txtProdSource->text());
    // The last digit decides: "04" and "06" open the assumed reinsurance and lead policy fields,
    // "01" closes them. This applies only to modes that start with NS or RS.
    if (source.endsWith(u'4') || source.endsWith(u'6')) {
        s.cmbAssumedRICo->setEnabled(true);
        s.txtAssumedRICo->setEnabled(true);
        s.txtLeadPolicyRefID->show();
        s.lblLeadPolicyRefID->show();
        s.txtLeadPolicyRefID->setEnabled(true);
        forms::setBackColor(s.cmbAssumedRICo, forms::kColorYellow);
    } else {
        // Closing the fields also empties them, because OK reads cmbAssumedRICo and
        // txtLeadPolicyRefID whether they are enabled or not. Values left from an earlier source
        // would otherwise be stored with the new one.
        forms::setListIndex(s.cmbAssumedRICo, -1);
        gstrAssumedRICo.clear();
        s.cmbAssumedRICo->setEnabled(false);
        s.txtAssumedRICo->clear();
        s.txtAssumedRICo->setEnabled(false);
        s.txtLeadPolicyRefID->clear();
        s.txtLeadPolicyRefID->setEnabled(false);
        s.txtLeadPolicyRefID->hide();
        s.lblLeadPolicyRefID->hide();
        forms::setBackColor(s.cmbAssumedRICo, forms::kColorWhite);
    }
    return true;
}

// The list is read again at each drop-down. An empty list after that means that there is nothing
// to offer, or that the read failed while the list was already empty, and the user gets the box.
bool frmPolicyDetail_cmbProdSource_DropDown_Core(frmPolicyDetail& s) {
    s.LoadProdSource();
    if (s.cmbProdSource->count() == 0)
        forms::MsgBox(GetMessageText(kMsgNoProductionSource), forms::vbOKOnly | forms::vbCritical, gstrAppTitle);
    return true;
}

bool frmPolicyDetail_txtProdSource_GotFocus_Core(frmPolicyDetail& s) {
    s.txtProdSource->setSelection(0, 2);
    return true;
}

bool frmPolicyDetail_txtProdSource_LostFocus_Core(frmPolicyDetail& s) {
    // These two modes skip the check altogether, so a code the list does not hold is not
    // challenged in them.
    if (gstrAppMode == u"XS" || gstrAppMode == u"QS") return true;
    if (s.txtProdSource->text().isEmpty()) {
        forms::setListIndex(s.cmbProdSource, -1);
        return true;
    }
    // Brought to exactly three characters for the lookup: "04" becomes "04 ".
    const QString code = s.txtProdSource->text().left(3).leftJustified(3, u' ');
    // A list with a single item or none may not have been filled in full yet, so it is loaded
    // before the code is judged wrong.
    if (s.cmbProdSource->count() < 2) s.LoadProdSource();
    const int at = FindListIndexByPaddedCode(s.cmbProdSource, code, kSourceWidth);
    if (at < 0) {
        forms::setListIndex(s.cmbProdSource, -1);
        s.txtProdSource->setFocus();
        critical(kMsgBadProductionSource);
        return true;
    }
    forms::setListIndex(s.cmbProdSource, at);
    return true;
}

// --- Assumed reinsurance -----------------------------------------------------------------------------

bool frmPolicyDetail_Populate_AssumedRICo_Core(frmPolicyDetail& s) {
    // Emptied before the read, so a failed select leaves no companies to choose from.
    forms::ClearList(s.cmbAssumedRICo);
    if (SQL_Select(giDBConn, QStringLiteral("Execute  cl_cr_tricodet_prs ") + SqlText(gstrRefGroupCd)) !=
        dbclient::SUCCEED) {
        SQL_FlushResults(giDBConn);
        return true;
    }
    while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        // Name and code share one string, with the code behind the padded name.
        // cmbAssumedRICo_Click takes its last three characters for the text field, and
        // writeBackValues its last six for gstrAssumedRICo.
        const QString item = PadToWidth(RTrimBlanks(SqlData(giDBConn, 1)), 80) + TrimBlanks(SqlData(giDBConn, 2));
        forms::setShownWidth(s.cmbAssumedRICo, forms::AddItem(s.cmbAssumedRICo, item), 80);
    }
    SQL_FlushResults(giDBConn);
    return true;
}

bool frmPolicyDetail_cmbAssumedRICo_Click_Core(frmPolicyDetail& s) {
    s.txtAssumedRICo->setText(itemText(s.cmbAssumedRICo).right(3));
    return true;
}

bool frmPolicyDetail_cmbAssumedRICo_DropDown_Core(frmPolicyDetail& s) {
    // A number typed earlier goes as the list opens; choosing a company fills the field again
    // through cmbAssumedRICo_Click.
    s.txtAssumedRICo->clear();
    return true;
}

bool frmPolicyDetail_txtAssumedRICo_GotFocus_Core(frmPolicyDetail& s) {
    s.txtAssumedRICo->setSelection(0, 3);
    return true;
}

bool frmPolicyDetail_txtAssumedRICo_LostFocus_Core(frmPolicyDetail& s) {
    if (gstrAppMode == u"XS" || gstrAppMode == u"QS") return true;
    if (s.txtAssumedRICo->text().isEmpty()) {
        forms::setListIndex(s.cmbAssumedRICo, -1);
        return true;
    }
    // The field holds only the last three characters of a code, so the leading "000" is put back
    // for the lookup: "123" is searched as "000123". An entry that is not found gets the box and
    // the focus returns to the field.
    const int at =
        FindListIndexByPaddedCode(s.cmbAssumedRICo, QStringLiteral("000") + s.txtAssumedRICo->text(), kReinsurerWidth);
    if (at < 0) {
        critical(kMsgBadReinsurer);
        s.txtAssumedRICo->setFocus();
        return true;
    }
    forms::setListIndex(s.cmbAssumedRICo, at);
    return true;
}

// --- Manager and the small rules ---------------------------------------------------------------------

namespace {

// International business information stored under another manager: asked whether it goes; kept,
// its manager is chosen again (which runs the rule for it).
void askAboutStoredIntlManager(frmPolicyDetail& s) {
    const QString stored = StoredIntlManager();
    // This test also ends the recursion: when the stored manager is chosen again below, the click
    // rule comes back here with gstrPolDetManagerCd equal to the stored code, and nothing more is
    // asked.
    if (stored.isEmpty() || stored == TrimBlanks(gstrPolDetManagerCd)) return;
    if (KeepStoredIntlManager())
        forms::setListIndex(s.cmbManagerCd, FindListIndexByPaddedCode(s.cmbManagerCd, stored, kDescWidth));
}

}  // namespace

bool frmPolicyDetail_cmbManagerCd_Click_Core(frmPolicyDetail& s) {
    // Set before anything else, because askAboutStoredIntlManager compares the stored manager with
    // this global and not with the list.
    gstrPolDetManagerCd = SelectedCode(s.cmbManagerCd);
    if (!newOrRenewal2()) return true;
    if (internationalCode(gstrPolDetManagerCd)) {
        if (s.isVisible()) {
            const bool noDnB = blank(gClientRecord.DunsNo.str());
            // With a blank DunsNo the insured type decides. Type 3 or higher gets a warning, the
            // international manager stays and the button opens. A lower type, such as 1, is put
            // back to manager "A" with the button disabled.
            if (noDnB && ValInt32(gClientRecord.InsuredTypeCd.str()) >= 3) {
                critical(kMsgDnBForIntlBusiness);
            } else if (noDnB) {
                critical(kMsgDnBNeeded);
                gstrPolDetManagerCd = QStringLiteral("A");
                forms::setListIndex(s.cmbManagerCd,
                                    FindListIndexByPaddedCode(s.cmbManagerCd, gstrPolDetManagerCd, kDescWidth));
                s.cmdIntlBusInfo->setEnabled(false);
                return true;
            }
            s.cmdIntlBusInfo->setEnabled(true);
        }
    } else {
        s.cmdIntlBusInfo->setEnabled(false);
    }
    // Unseen (the load, the checks' read) nothing is asked or deleted; the question waits for the
    // screen's first activation.
    if (!s.isVisible()) {
        s.m_bAskStoredManager = true;
        return true;
    }
    askAboutStoredIntlManager(s);
    return true;
}

bool frmPolicyDetail_Form_Activate_Core(frmPolicyDetail& s) {
    if (!s.m_bAskStoredManager) return true;
    // Cleared before the question, because closing a message box can activate the screen again,
    // and that activation must not ask a second time.
    s.m_bAskStoredManager = false;
    askAboutStoredIntlManager(s);
    return true;
}

bool frmPolicyDetail_cmdIntlBusInfo_Click_Core(frmPolicyDetail& s) {
    // The global is brought up to date with the list before the side screen opens.
    gstrPolDetManagerCd = SelectedCode(s.cmbManagerCd);
    showSideScreen("frmIntlBusinessDetail");
    return true;
}

bool frmPolicyDetail_chkLTA_Click_Core(frmPolicyDetail& s) {
    // The date fields are hidden whichever way the box is set. No date is taken from them at OK,
    // which uses the expiration date of the general information instead.
    s.txtLTADate->hide();
    s.lblLTADate->hide();
    return true;
}

bool frmPolicyDetail_txtLTADate_LostFocus_Core(frmPolicyDetail& s) {
    // An invalid date sends the focus back to the field.
    if (!ValidateDateControl(s.txtLTADate)) s.txtLTADate->setFocus();
    return true;
}

bool frmPolicyDetail_txtTimesRenewed_KeyPress_Core(frmPolicyDetail&, qint16& KeyAscii) {
    // Setting the key to 0 swallows it. Digits pass, and so does 8, the backspace, without which
    // nothing could be deleted: "5" (53) goes through, "a" (97) becomes 0.
    if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != 8) KeyAscii = 0;
    return true;
}

bool frmPolicyDetail_cmdAddlInsu_Click_Core(frmPolicyDetail&) {
    showSideScreen("frmClientAdditionalInsuranceDetail");
    return true;
}

bool frmPolicyDetail_cmdClMade_Click_Core(frmPolicyDetail&) {
    showSideScreen("frmCl_Made");
    return true;
}

bool frmPolicyDetail_cmdRenewalInfo_Click_Core(frmPolicyDetail&) {
    showSideScreen("frmRenewalDateInfo");
    return true;
}

// --- OK and Cancel -------------------------------------------------------------------------------------

namespace {

// A number the list does not offer is typed from the broker's papers: the submission gateway
// must hand it out, and no policy may have been issued from it yet. False, said, otherwise.
bool typedSubmissionOpen(frmPolicyDetail& s, const QString& number) {
    // Shows the reason, puts the focus on the number and returns false, so each failing check can
    // end with a single return.
    const auto refuse = [&s](const QString& why) {
        forms::MsgBox(why, forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
        s.cmbSubmissionNo->setFocus();
        return false;
    };
    if (!gobjOrvaneConnection || !gobjOrvaneConnection->IsConnected())
        return refuse(GetMessageText(kMsgGatewayNotConnected));
    gateways::Submission submission;
    // A Retrieve that fails throws, and the text of the RuntimeError is shown to the user as the
    // reason. Exceptions of other types are not caught here.
    try {
        submission.Retrieve(number, gobjOrvaneConnection.get());
    } catch (const RuntimeError& e) {
        return refuse(e.description());
    }
    if (TrimBlanks(submission.Status).toUpper() == u"K")
        return refuse(GetMessageText(kMsgSubmissionUsed) + QStringLiteral("\r\n") +
                      GetMessageText(kMsgSubmissionNumber) + u' ' + number);
    return true;
}

// The submission chosen replaces the one held: the old link is freed and the new one written
// together or not at all. False when the server did not take it (it has said why); the number
// held stays as it was.
bool storeSubmissionNumber(frmPolicyDetail& s) {
    const QString current = TrimBlanks(gstrPolDetSubmissionNo);
    const QString chosen = TrimBlanks(s.cmbSubmissionNo->currentText());
    // An unchanged number needs neither the gateway nor the server, so pressing OK again on the
    // same number has no effect here.
    if (chosen == current) return true;
    // Numbers in the list are accepted as they are, and a blank choice, which removes the link, is
    // not checked either. The gateway is asked before the transaction begins, so none is open
    // while its message box waits for the user.
    if (!chosen.isEmpty() && s.cmbSubmissionNo->findText(chosen) < 0 && !typedSubmissionOpen(s, chosen)) return false;
    const QString link = SqlText(gClientRecord.ClientId.str()) + QStringLiteral(", ") + SqlText(gstrProductCd) +
                         QStringLiteral(", ") + SqlText(gstrRefNo) + QStringLiteral(", ");
    SaveTransaction unit;
    if (!unit.begun()) return false;
    if (!current.isEmpty()) {
        // What the server holds of the WIP decides whether the old number may go back; unread,
        // it is not freed.
        QVector<QStringList> rows;
        if (!RunSaveStep(QStringLiteral("execute cl_chn_check_status '9', ") + SqlText(TrimBlanks(gstrRefNo)) +
                             QStringLiteral(", ") + SqlText(TrimBlanks(gstrWipIterNo)),
                         &rows))
            return false;
        // The old number is freed only below status 2 and only in mode NS or RS; no row counts as
        // 0. With status 1 in NS it is deleted; with status 2 the delete is skipped and the new
        // number is still written.
        const qint32 issued = rows.isEmpty() ? 0 : ValInt32(rows.first().value(0));
        if (issued < 2 && (gstrAppMode == u"NS" || gstrAppMode == u"RS") &&
            !RunSaveStep(QStringLiteral("EXEC CL_CHN_DELETE_SUBMISSION_NO ") + link + SqlText(current)))
            return false;
    }
    if (!RunSaveStep(QStringLiteral("EXEC CL_CHN_UPDATE_SUBMISSION_NO ") + link + SqlText(chosen)) || !unit.commit())
        return false;
    // Field and globals change only after the commit, so every earlier return leaves them showing
    // the number the server still has.
    s.txtSubmissionNo->setText(chosen);
    gstrPolDetSubmissionNo = gstrSubmissionNo = chosen;
    // Linked on the server: a Cancel now does not take the link back.
    s.m_record.Retake(gstrPolDetSubmissionNo);
    s.m_record.Retake(gstrSubmissionNo);
    return true;
}

// Copies the fields into the shared values as they stand, without checks; a list read through
// itemText with nothing selected writes an empty value. cmdOK therefore calls it only after the
// checks and both server steps have succeeded.
void writeBackValues(frmPolicyDetail& s) {
    gstrPolDetNoticesToCd = SelectedCode(s.cmbNoticesTo);
    gstrPolDetIssueOfficeCd = SelectedCode(s.cmbIssueOffice);
    gstrPolDetIssueSubOfficeCd = SelectedCode(s.cmbIssueSubOffice);
    gstrPolDetReportOfficeCd = SelectedCode(s.cmbReportOffice);
    gstrPolDetIssueCompanyCd = SelectedCode(s.cmbIssueCompany);
    gstrPolDetCountryCd = SelectedCode(s.cmbCountry);
    gstrPolDetProdSourceCd = itemText(s.cmbProdSource).right(2);
    gstrPolDetBranchCd = SelectedCode(s.cmbBranch);
    gstrPolDetSubBranchCd = SelectedCode(s.cmbSubBranch);
    gstrPolIssOffSubCd = SelectedCode(s.cmbIssueSubOffice);
    gstrSubBranchCd = SelectedCode(s.cmbSubBranch);
    gstrPriorPolicyNo = TrimBlanks(s.txtPriorPolicyNo->text());
    gstrTimesRenewed = TrimBlanks(s.txtTimesRenewed->text());
    gstrPolDetCurrencyCd = SelectedCode(s.cmbCurrencyCd);
    gstrPolDetCurrencyDesc = TrimBlanks(itemText(s.cmbCurrencyCd).left(kDescWidth));
    // At most 10 characters of the bank code are kept here. For a longer code, SelectBank finds
    // the item again through the 10-character lookup in bankIndex.
    gstrPolDetBankCd = TrimBlanks(itemText(s.cmbBankCd).left(10));
    gstrPolDetServiceBureauCd = SelectedCode(s.cmbServiceBureauCd);
    gstrPolDetBankAcctNo = TrimBlanks(s.txtBankAcctNo->text());
    gstrPolDetDeptCd = SelectedCode(s.cmbDeptCd);
    gstrPolDetManagerCd = gstrManagerCd = SelectedCode(s.cmbManagerCd);
    gstrPolDetRenewalCd = gstrRenewalCdCopy = SelectedCode(s.cmbRenewal);
    // The text was put together in cmdOK from the selected declaration pages, so that step has to
    // run before this function.
    gstrPolDetDecPageForms = s.m_strDecPageText;
    gstrPolDetProgramTypeCd = itemText(s.cmbProgramType).right(2);
    gstrPolDetProdSourceCd = itemText(s.cmbProdSource).right(2);
    gstrAssumedRICo = itemText(s.cmbAssumedRICo).right(6);
    gstrPolDetAuditFrequencyCd = SelectedCode(s.cmbAuditFrequency);
    gstrPolDetDistrChannelCd = SelectedCode(s.cmbDistrChannelCd);
}

// The checks of OK on what the fields show, in their order; true when one stopped it (it has
// said why). Nothing is written before they pass.
bool refusedByChecks(frmPolicyDetail& s) {
    const QChar first = mode1();
    // Modes beginning with Q or X, in either case, skip the checks on international information,
    // payment mode and company of the office. The reinsurer check below runs in every mode. An
    // empty mode counts as checked.
    const bool checked = first != u'Q' && first != u'X';
    if (checked && internationalCode(SelectedCode(s.cmbManagerCd)) && intlBusinessMissing()) {
        critical(kMsgIntlInfoMissing);
        return true;
    }
    // Only an assumed source proper needs the company, though the coinsurance one opens its fields.
    if (TrimBlanks(itemText(s.cmbProdSource).right(2)).endsWith(u'4') && blank(itemText(s.cmbAssumedRICo).right(6))) {
        critical(kMsgReinsurerMissing);
        s.txtAssumedRICo->setFocus();
        return true;
    }
    // New business is refused these at Next >>: the user hears it while the list is before them.
    const bool newBusiness = gstrAppMode == u"NS";
    // Applies to the exact mode "NS" only, and not when the general information was opened in the
    // "NBI" context.
    if (newBusiness && gstrGInfoContext != u"NBI" && blank(SelectedCode(s.cmbSubBranch))) {
        critical(kMsgSubBranchMissing);
        s.cmbSubBranch->setFocus();
        return true;
    }
    if (checked && blank(SelectedCode(s.cmbServiceBureauCd))) {
        critical(kMsgPaymentModeMissing);
        s.cmbServiceBureauCd->setFocus();
        return true;
    }
    if (newBusiness && blank(SelectedCode(s.cmbDeptCd))) {
        critical(kMsgDepartmentMissing);
        s.cmbDeptCd->setFocus();
        return true;
    }
    if (checked) {
        const QString office = TrimBlanks(SelectedCode(s.cmbIssueOffice));
        const QString company = TrimBlanks(SelectedCode(s.cmbIssueCompany));
        // Two offices are tied to one company each; other offices pass with any company. Office
        // "NH" with company "000210" is refused, "UNI" with "000210" passes.
        if ((office == u"NH" && company != u"000229") || (office == u"UNI" && company != u"000210")) {
            critical(kMsgCompanyOfOffice);
            return true;
        }
    }
    return false;
}

// The text row this session inserted for a WIP: later OKs of that WIP update it.
struct InsertedText {
    QString wip, id;
};
InsertedText& insertedText() {
    // Lives as long as the program, so the row is still recognized after the screen has been
    // closed and opened again. Only one WIP is remembered: an insert for another replaces it, and
    // a later OK of the first one inserts again unless it is new business.
    static InsertedText t;
    return t;
}
QString wipKey() { return TrimBlanks(gstrRefNo) + u'/' + TrimBlanks(gstrWipIterNo); }

// The declaration-page codes stored once per WIP: new business updates the row it holds the key
// of; any other transaction inserts on its first OK and updates that row afterwards.
bool storeDecPageText(frmPolicyDetail& s) {
    const bool held = !blank(gstrPolDetDecPageTextId);
    const InsertedText& mine = insertedText();
    // Both parts must match. A key held for this WIP that was not inserted in this session belongs
    // to a row stored earlier, and outside new business that row is not to be overwritten.
    const bool ownRow = held && mine.wip == wipKey() && mine.id == TrimBlanks(gstrPolDetDecPageTextId);
    if (held && (mode1() == u'N' || ownRow)) return s.Updatetext();
    if (!s.Inserttext()) return false;
    // Read after Inserttext, so the key remembered is the one gstrPolDetDecPageTextId holds once
    // the insert has succeeded.
    insertedText() = {wipKey(), TrimBlanks(gstrPolDetDecPageTextId)};
    return true;
}

}  // namespace

bool frmPolicyDetail_cmdOK_Click_Core(frmPolicyDetail& s) {
    if (refusedByChecks(s)) return true;  // the screen stays open, nothing changed

    QStringList codes;
    // The code is taken from the 15 characters behind the description and trimmed. Selecting A1
    // and B2 gives "A1;B2"; no selection gives an empty text, which is stored as well.
    for (int i = 0; i < s.lstDec->count(); ++i)
        if (s.lstDec->item(i)->isSelected()) codes << TrimBlanks(s.lstDec->item(i)->text().mid(kDescWidth, 15));
    s.m_strDecPageText = codes.join(u';');
    if (!storeDecPageText(s)) return true;  // the server has said why; the screen stays open with the choice
    // Stored whatever follows: a Cancel now does not take the text back.
    s.m_record.Retake(gstrPolDetDecPageTextId);
    // A stop here comes after the declaration text has been stored. The next OK updates that row
    // instead of adding another, since storeDecPageText finds its key held and remembered.
    if (!storeSubmissionNumber(s)) return true;  // stays open with the choice on it

    // Has to come before the lines below: gstrAssumedRICo and gstrPolDetManagerCd, which they
    // test, are set in it.
    writeBackValues(s);
    frmGInfoML* gi = generalInformation();
    // The date is the expiration date of the general information. It is empty when the box is not
    // checked or that screen is not loaded.
    gstrLTADate = forms::Value(s.chkLTA) == 1 && gi ? gi->txtExpDt->text() : QString();
    gstrLeadPolicyRefID = TrimBlanks(s.txtLeadPolicyRefID->text());
    // Six blanks, the same width as the code cut from the reinsurer list, stand for no assumed
    // company.
    if (blank(gstrAssumedRICo)) gstrGInfoCol68 = QString(6, u' ');
    gstrRenewalFg = gstrRenewalFgCopy = forms::Value(s.chkRenewalFg) == 1 ? QStringLiteral("Y") : QStringLiteral("N");
    SQL_FlushResults(giDBConn);
    gstrRiskTypeCd = SelectedCode(s.cmbRiskType);

    if (gi && gi->m_cProducers) {
        for (qint32 type : {clsCHNProducer::kSlot1, clsCHNProducer::kSlot2, clsCHNProducer::kSlot3}) {
            const ProducerPtr producer = gi->m_cProducers->GetProducerByType(type);
            if (!producer) continue;
            // The related producer of each slot is removed in any case and added again only under
            // manager "A", so changing to another manager leaves none behind.
            gi->m_cProducers->RemoveRelatedProducer(*producer);
            if (gstrPolDetManagerCd == u"A") gi->sRelatedProducer(producer, false);
        }
    }
    forms::Unload(&s);
    // Producers are reloaded on the general information only once this screen is unloaded and the
    // shared values are final. From here on only gi is used, not s.
    if (gi) gi->sLoadProducerData();
    return true;
}

// Undoes the changes to the recorded values, except those OK has handed over with Retake: the key
// of the declaration text and the submission numbers. These are already stored on the server and
// stay even if a later step stopped that OK.
bool frmPolicyDetail_cmdCancel_Click_Core(frmPolicyDetail& s) {
    forms::ClearList(s.cmbBankCd);
    // What the load and the rules wrote goes: every value is as the screen found it.
    s.m_record.Put();
    forms::Unload(&s);
    return true;
}

}  // namespace koru::PolicyDetail_cr
