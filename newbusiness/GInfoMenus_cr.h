#pragma once
// The general-information screens' small methods and menu work: the resize check of a changed
// inception date, the NCD print requests, the underwriter list, the endorsement count, the tax
// row and the policy commission row, the product check and the mailing-address box's Enter.
// They serve both screens.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// Once per load: a changed inception date is said with the date the screen was loaded with.
bool frmGInfoML_Form_Resize_Core(GInfoScreen& s, bool& m_bCheckInceptDt, QString& m_strInceptDtRef);
// One print request each; the verification one per location that has sections in force.
bool frmGInfoML_mnuEntitlement_Click_Core(GInfoScreen& s);
bool frmGInfoML_mnuWithdrawal_Click_Core(GInfoScreen& s);
bool frmGInfoML_mnuNCDVerification_Click_Core(GInfoScreen& s);
// "Y" lists every underwriter, "N" those still working; entries "id;name".
bool frmGInfoML_Load_UnderWriterID_Core(GInfoScreen& s, const QString& strFetchAllFg);
// The issued endorsements of the policy's term; 0 for a policy not issued yet.
bool frmGInfoML_Endorsement_Count_Core(GInfoScreen& s, qint16& result);
// Writes the policy's tax row; result False when the server refused it (and said why).
bool frmGInfoML_GetCharge_Core(GInfoScreen& s, bool& result);
// Reads the policy's commission rows; result False when the server could not answer.
bool frmGInfoML_PolicyRow_Core(GInfoScreen& s, bool& result);
// Whether prod is chosen on the hidden product list; False while that list is not loaded.
bool frmGInfoML_Chkuwriproducts_Core(GInfoScreen& s, const QString& prod, bool& result);
// Enter ticks an unticked box and clears a ticked or grey one, and goes no further.
bool frmGInfoML_chkMailLocn1_KeyPress_Core(GInfoScreen& s, qint16& KeyAscii);

}  // namespace koru::GInfoML_cr
