#pragma once
// Cores of the policy details screen (frmPolicyDetail): the load with its defaults, descriptions
// and modes, the lazy code lists, the currency, bank and account rules, production source,
// assumed reinsurance, manager and the small field rules, the declaration-page text, the
// submission number and OK. Each core answers True unless it says otherwise.

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QWidget;

namespace koru {

class frmGInfoML;
class frmPolicyDetail;

// The bank list has been filled and its bank selected since the last load or sub-office change.
inline bool gbBankListSelected = false;

}  // namespace koru

namespace koru::PolicyDetail_cr {

// Width of the description in the items of the screen's code lists: the code follows one blank
// later, from position 62.
inline constexpr qint16 kDescWidth = 60;

// The code of the selected item of a code list (its text from position 62), empty when none.
QString SelectedCode(const QWidget* list);
// A code-list item showing a description and carrying the code from position 62; a code without
// a description shows the code itself, so that it still reads back.
QString DescriptionItem(const QString& description, const QString& code);

// --- What the load and the rules read (the screen and its unseen read share them) -------------------
// Every blank policy-detail value takes the office's, the user's or the stored policy's.
void ApplyPolicyDetailDefaults();
// The major line of the product the general information lists (gstrMajorlineCd).
void ReadMajorLine(const frmGInfoML* gi);
// The submission numbers offered (a new business or renewal's of its client and product, else
// the held one); returned counts those the server gave.
QStringList OfferedSubmissionNumbers(int* returned);
// What the load takes of them: the held number, else the only one offered.
void TakeHeldOrOnlySubmission(const QStringList& offered, int returned);
// The annual renewal flag of the policy (gstrRenewalFg) as the server holds it.
void ReadAnnualRenewalFlag();

struct BankAccount {
    QString number, bank, currency;
};
// The accounts of the office's banks in the currency (every column untrimmed); none when the
// server did not answer.
std::optional<QVector<BankAccount>> BankDetails(const QString& office, const QString& currency);
// The policy's bank and account become those of the office in the policy-detail currency (its
// last row); nothing changes when the server did not answer.
void TakeOfficeBank(const QString& office);
// The same for the office the policy is issued from: its issuing sub-office, else its sub-branch.
void TakeIssuingOfficeBank();
struct Bank {
    QString code, name;  // trimmed, whole
};
// The banks of the sub-office as the server gives them; none when it did not answer.
QVector<Bank> OfficeBanks(const QString& subOffice);
// A bank's list item: its code in 10 characters, " - " and its name.
QString BankItem(const Bank& bank);
// The accounts (number and currency) of the office at the bank.
QVector<BankAccount> BankAccounts(const QString& office, const Bank& bank);
// The production sources of the main producer's type as list items; the last one's code is the
// policy's (gstrPolDetProdSourceCd). None when the server did not answer.
std::optional<QStringList> ProductionSourceItems();
// The descriptions of the current codes: rows of 23 columns.
QVector<QStringList> PolicyDetailDescriptionRows();
// The international business manager stored with the policy in work, trimmed.
QString StoredIntlManager();
// Asked whether the international details of the stored manager go: true when they stay (the
// user said no, or the server refused the delete and has said why), so the stored manager does.
bool KeepStoredIntlManager();

// What completing the policy details read on the way, for a screen to show without reading it again.
struct PolicyDetailCompletion {
    bool submissionsRead = false;  // the submission numbers were asked for
    QStringList offeredSubmissions;
    int returnedSubmissions = 0;  // of them, those the server gave
    QString productType;          // trimmed, in capitals
    QVector<QStringList> descriptions;
};
// The load's value steps, needing no screen: each blank policy-detail value takes its default,
// then the program type, the sub-branch and sub-office, the bank and account, the branch,
// department and currency name of the descriptions, the annual renewal flag, the submission
// number taken and the payment mode. It only reads: no box, no question, nothing deleted, and the
// user's own defaults stay. readSubmissions: the numbers are to be offered (a screen's list is
// empty).
PolicyDetailCompletion CompletePolicyDetails(bool readSubmissions = true);

// --- Load, unload, keys ----------------------------------------------------------------------------
bool frmPolicyDetail_Form_Load_Core(frmPolicyDetail& s);
// What the load handler runs after its chain, whatever the chain answered.
void frmPolicyDetail_Form_Load_Tail(frmPolicyDetail& s);
bool frmPolicyDetail_Form_KeyDown_Core(frmPolicyDetail& s, qint16& KeyCode, qint16 Shift);
bool frmPolicyDetail_Form_Unload_Core(frmPolicyDetail& s);
// The effective time entry holds no time.
bool frmPolicyDetail_cstEffectiveTime_Invalid_Core(frmPolicyDetail& s);

// --- Code lists --------------------------------------------------------------------------------------
// The drop-down of a code list: the full list on the first opening, then the policy-detail value
// selected again.
bool frmPolicyDetail_CodeList_DropDown_Core(frmPolicyDetail& s, QWidget* list);
bool frmPolicyDetail_ChangeListLang_Core(frmPolicyDetail& s);
bool frmPolicyDetail_clear_form_Core(frmPolicyDetail& s);
bool frmPolicyDetail_lstDec_GotFocus_Core(frmPolicyDetail& s);
// The user's department (gstrPolDetDeptCd): the last row the server gives.
bool frmPolicyDetail_list_read_Core(frmPolicyDetail& s);
// index: the first item of comb equal to match_code, trailing blanks aside; -1 when none.
bool frmPolicyDetail_locate_rec_in_list_poldets_Core(frmPolicyDetail& s, QWidget* comb, const QString& match_code,
                                                     int& index);
bool frmPolicyDetail_ProcessFetchResults_Core(frmPolicyDetail& s, QWidget* list_name);

// --- Currency, bank and account ----------------------------------------------------------------------
bool frmPolicyDetail_cmbCurrencyCd_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbIssueSubOffice_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbBankCd_DropDown_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbBankCd_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_SQL_BANK_LIST_READ_Core(frmPolicyDetail& s, QWidget* list_name);
// Selects the bank of the code (its whole code, else its item's first 10 characters), or none.
void SelectBank(frmPolicyDetail& s, const QString& code);

// --- Production source and assumed reinsurance --------------------------------------------------------
bool frmPolicyDetail_LoadProdSource_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbProdSource_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbProdSource_DropDown_Core(frmPolicyDetail& s);
bool frmPolicyDetail_txtProdSource_GotFocus_Core(frmPolicyDetail& s);
bool frmPolicyDetail_txtProdSource_LostFocus_Core(frmPolicyDetail& s);
bool frmPolicyDetail_Populate_AssumedRICo_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbAssumedRICo_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbAssumedRICo_DropDown_Core(frmPolicyDetail& s);
bool frmPolicyDetail_txtAssumedRICo_GotFocus_Core(frmPolicyDetail& s);
bool frmPolicyDetail_txtAssumedRICo_LostFocus_Core(frmPolicyDetail& s);

// --- Manager and the small field rules ----------------------------------------------------------------
bool frmPolicyDetail_cmbManagerCd_Click_Core(frmPolicyDetail& s);
// The first activation asks what the manager rule could not ask while the screen was unseen.
bool frmPolicyDetail_Form_Activate_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmdIntlBusInfo_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_chkLTA_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_txtLTADate_LostFocus_Core(frmPolicyDetail& s);
bool frmPolicyDetail_txtTimesRenewed_KeyPress_Core(frmPolicyDetail& s, qint16& KeyAscii);
// The side screens: additional insurance, claims made, renewal dates.
bool frmPolicyDetail_cmdAddlInsu_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmdClMade_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmdRenewalInfo_Click_Core(frmPolicyDetail& s);

// --- Declaration-page text and submission number ---------------------------------------------------------
bool frmPolicyDetail_Inserttext_Core(frmPolicyDetail& s);
bool frmPolicyDetail_Updatetext_Core(frmPolicyDetail& s);
bool frmPolicyDetail_Selecttext_Core(frmPolicyDetail& s);

// --- OK and Cancel ---------------------------------------------------------------------------------------
bool frmPolicyDetail_cmdOK_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmdCancel_Click_Core(frmPolicyDetail& s);

}  // namespace koru::PolicyDetail_cr
