#pragma once
// Cores of the policy details screen (frmPolicyDetail): the load with its defaults, descriptions
// and modes, the lazy code lists, the currency, bank and account rules, production source,
// assumed reinsurance, manager and the small field rules, the declaration-page text, the
// submission number and OK. Each core answers True unless it says otherwise.

#include <QString>

class QWidget;

namespace koru {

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

// --- Load, unload, keys ----------------------------------------------------------------------------
bool frmPolicyDetail_Form_Load_Core(frmPolicyDetail& s);
// What the load handler runs after its chain, whatever the chain answered.
void frmPolicyDetail_Form_Load_Tail(frmPolicyDetail& s);
bool frmPolicyDetail_Form_KeyDown_Core(frmPolicyDetail& s, qint16& KeyCode, qint16 Shift);
bool frmPolicyDetail_Form_Unload_Core(frmPolicyDetail& s);

// --- Code lists --------------------------------------------------------------------------------------
// The drop-down of a code list: the full list on the first opening, then the policy-detail value
// selected again.
bool frmPolicyDetail_CodeList_DropDown_Core(frmPolicyDetail& s, QWidget* list);
bool frmPolicyDetail_ChangeListLang_Core(frmPolicyDetail& s);
bool frmPolicyDetail_clear_form_Core(frmPolicyDetail& s);
bool frmPolicyDetail_lstDec_GotFocus_Core(frmPolicyDetail& s);

// --- Currency, bank and account ----------------------------------------------------------------------
bool frmPolicyDetail_cmbCurrencyCd_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbIssueSubOffice_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbBankCd_DropDown_Core(frmPolicyDetail& s);
bool frmPolicyDetail_cmbBankCd_Click_Core(frmPolicyDetail& s);
bool frmPolicyDetail_SQL_BANK_LIST_READ_Core(frmPolicyDetail& s, QWidget* list_name);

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
