#pragma once
// The reinstatement selection screen's behaviour: the load, the key filters and searches of its
// criteria, the row picked in its grid, and OK's hand-over to the reinstatement option.

#include <QtGlobal>

namespace koru {

class frmReinstatement;

namespace Reinstatement_cr {

bool Form_Load_Core(frmReinstatement& s);
bool ChangeCaptionByPolWIPFlag_Core(frmReinstatement& s);
bool DisplayGridLabels_Core(frmReinstatement& s);
bool cmbUserId_Click_Core(frmReinstatement& s);
bool txtPolicyNo_KeyPress_Core(frmReinstatement& s, qint16& key);
bool txtCertificateNo_KeyPress_Core(frmReinstatement& s, qint16& key);
bool txtClientID_KeyPress_Core(frmReinstatement& s, qint16& key);
bool txtProducerCd_KeyPress_Core(frmReinstatement& s, qint16& key);
bool txtClientName_KeyPress_Core(frmReinstatement& s, qint16& key);
bool txtProdName_KeyPress_Core(frmReinstatement& s, qint16& key);
bool txtClientID_Change_Core(frmReinstatement& s);
bool txtProducerCd_Change_Core(frmReinstatement& s);
bool grdPolicySelect_Click_Core(frmReinstatement& s);
bool grdPolicySelect_Highlight_Core(frmReinstatement& s);
bool cmdOK_Click_Core(frmReinstatement& s);
bool cmdCancel_Click_Core(frmReinstatement& s);

}  // namespace Reinstatement_cr
}  // namespace koru
