#pragma once
// Cores of the Save/Quote/Bind commands that end the work on a WIP without a bind: Quote,
// Non-Binding Quote, Convert, Suspend, Delete, Cover Note and the renewal-review decisions, and
// the screen's cash-before-cover methods.

#include <QString>
#include <QStringList>

namespace koru {

class frmMLSaveQuoteBind;

namespace MLSaveQuoteBind_cr {

// Quote: the underwriting decision, the validity, the quote status, the process registration,
// the policy status, the release and the printing. The screen closes only when every step went
// through; a failed step keeps it open with the WIP held.
bool frmMLSaveQuoteBind_cmdQuote_Click_Core(frmMLSaveQuoteBind& s);
bool frmMLSaveQuoteBind_cmdNBindQuote_Click_Core(frmMLSaveQuoteBind& s);
bool frmMLSaveQuoteBind_cmdConvert_Click_Core(frmMLSaveQuoteBind& s);
// Suspend: released, counted and, for new business, its quick-quote state kept.
bool frmMLSaveQuoteBind_cmdSave_Click_Core(frmMLSaveQuoteBind& s);
bool frmMLSaveQuoteBind_cmdDelete_Click_Core(frmMLSaveQuoteBind& s);
// Cover Note: the validity, the quick-quote fields with "CS" and the mode "CN"; the screen stays.
bool frmMLSaveQuoteBind_cmdCovernote_Click_Core(frmMLSaveQuoteBind& s);

// The renewal-review decisions.
void frmMLSaveQuoteBind_AutoRenewalProcess_Core(frmMLSaveQuoteBind& s, const QString& decision);
bool frmMLSaveQuoteBind_cmdIssueDecline_Click_Core(frmMLSaveQuoteBind& s);
bool frmMLSaveQuoteBind_cmdNoAction_Click_Core(frmMLSaveQuoteBind& s);
bool frmMLSaveQuoteBind_cmdIssueNotice_Click_Core(frmMLSaveQuoteBind& s);
bool frmMLSaveQuoteBind_cmdRenewalSave_Click_Core(frmMLSaveQuoteBind& s);

// The policy status a deleted WIP of the transaction type takes (empty outside the table).
QString DeleteStatusCode(const QString& transType);
// The quick-quote fields of the WIP in work: record type, quick-quote status, transaction code.
bool WriteQuickQuoteFields(const QString& recordType, const QString& qqStatus, const QString& transCd);

// The cash-before-cover and cover-note methods of the screen.
QString CBC_Check();
bool EON_Check();
QString GetUserTypeCode();
bool UpdatePolicyPaidFlag(const QString& paidFlag);
bool CheckCashBeforeCover(frmMLSaveQuoteBind& s);
bool IssueCoverNote();
void IssueCoverNote1();
bool Check_Lic_Plate_No();
bool CheckForReInsurance();
void LoadPaymentNos(qint16& count, QStringList& paymentNos);
void PrintPolicyDoc();

}  // namespace MLSaveQuoteBind_cr
}  // namespace koru
