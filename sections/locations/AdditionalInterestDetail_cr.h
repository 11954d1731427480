#pragma once
// The cores of the additional interests screen: filling it for the location handed over, the
// Add, Modify and Delete options, Close, leaving the type list, the client's additional insurance
// and the lien holder's address on picking and leaving the (hidden) name list. The load, the list,
// a pick, the save, the clearing and the country click are done by their before-hooks
// (AdditionalInterestDetail_ba); their cores return True and do nothing. Also the layout of an
// interest's list item and the rules the hooks share.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace koru {

class frmAdditionalInterestDetail;

namespace AdditionalInterestDetail_cr {

// The list item of an interest: "X - " for status E (else four blanks), the name's first 14
// characters padded to 15, the type text (the three additional-insured types shortened) to
// character 79, the sequence number in 80-82 and the type code from 83.
QString InterestListItem(const QString& status, const QString& name, const QString& typeEntry, const QString& seqNo,
                         const QString& typeCd);
QString ListItemSeqNo(const QString& item);
QString ListItemTypeCd(const QString& item);
// The next sequence number after the location's last one ("0" or blank for none).
QString NextSeqNo(const QString& lastSeqNo);
// The screen only shows: enquiry, cancellation, "O" transactions and endorsements of kind 80/81.
bool InterestsViewOnly();
// Enquiry proper ("Q"): the issued copy is read.
bool InterestsEnquiry();
// The view-only locking of the opening and of every pick.
void LockViewOnly(frmAdditionalInterestDetail& s);
// The screen's caption of cmdOK for a mode, translated.
QString SaveCaption(const QString& caption);
// The code of the chosen country entry (characters 46-48, trimmed).
QString ChosenCountryCd(const frmAdditionalInterestDetail& s);
// Back to the home country: remembered, chosen in the list, and the local layout.
void ReturnToHomeCountry(frmAdditionalInterestDetail& s);

// Takes the location from gstrCurLocNo (then holding only its number), fills the header, the type
// list and the interests, and starts in Add.
bool frmAdditionalInterestDetail_FillupForm_Core(frmAdditionalInterestDetail& s);
// Add (0), Modify (1) or Delete (2): the action of Save, its caption and the type list's state.
bool frmAdditionalInterestDetail_optAddModDel_Click_Core(frmAdditionalInterestDetail& s, qint16 index);
// Asks message 1752 outside enquiry, cancellation and producer transactions; then closes.
bool frmAdditionalInterestDetail_cmdCancel_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbAddlIntType_LostFocus_Core(frmAdditionalInterestDetail& s);
// Shows the client's additional insurance screen modally.
bool frmAdditionalInterestDetail_cmdAddlInsu_Click_Core(frmAdditionalInterestDetail& s);
// A picked lien holder fills the interest's name and address.
bool frmAdditionalInterestDetail_cmbAddIntName_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbAddIntName_LostFocus_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_Form_Activate_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbCountry_LostFocus_Core(frmAdditionalInterestDetail& s);

// --- Cores whose before-hooks do the work, or that have none here ------------------------------
bool frmAdditionalInterestDetail_Form_Load_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmdOK_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_lstInterest_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_cmbCountry_Click_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_clearall_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetAddIntData_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetLienHolderAddress_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_GetLienHolders_Core(frmAdditionalInterestDetail& s, QWidget* list, qint16 width);
bool frmAdditionalInterestDetail_ProtectAddressDetail_Core(frmAdditionalInterestDetail& s, bool flag);
bool frmAdditionalInterestDetail_SetLocalAddressControls_Core(frmAdditionalInterestDetail& s);
bool frmAdditionalInterestDetail_SetForeignAddressControls_Core(frmAdditionalInterestDetail& s);

}  // namespace AdditionalInterestDetail_cr
}  // namespace koru
