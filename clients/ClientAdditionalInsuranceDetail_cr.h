#pragma once
// The cores of the client additional insurance screen.

#include <QtGlobal>

namespace koru {
class frmClientAdditionalInsuranceDetail;
}

namespace koru::ClientAdditionalInsuranceDetail_cr {

// The list of the policy or the worksheet row, and gstrAddlInsuredNos from it.
bool Form_Load_Core(frmClientAdditionalInsuranceDetail& s);
// A typed character opens the client search with it; the client picked joins the list, and the
// client in work is the policy's again afterwards.
bool txtClientName_KeyPress_Core(frmClientAdditionalInsuranceDetail& s, qint16& key);
bool cmdDelete_Click_Core(frmClientAdditionalInsuranceDetail& s);
// Stores the list in place of the one loaded; the screen stays open when the server refuses it.
bool cmdOK_Click_Core(frmClientAdditionalInsuranceDetail& s);
bool cmdCancel_Click_Core(frmClientAdditionalInsuranceDetail& s);

}  // namespace koru::ClientAdditionalInsuranceDetail_cr
