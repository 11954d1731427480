#pragma once
// The producer search's behaviour: the criteria and their keys, the searches by code and by name
// and kind, the row shown in the criteria, what the chosen row is for (prod_state_set by
// giProducerAction: 1 hand back to the opener, 2 change, 3 view, 4 create with the right, 5 create
// without it), Create through the type choice, Clear, Cancel, and linking producers.

#include <QString>

namespace koru {

class frmProducerSearchA;

namespace PROD_cr {

bool Form_Load_Core(frmProducerSearchA& s);
bool Form_Activate_Core(frmProducerSearchA& s);
// Ctrl with key code 8 or 192 flips the code lists' language.
bool Form_KeyDown_Core(frmProducerSearchA& s, qint16& keyCode, qint16 shift);
bool Form_Unload_Core(frmProducerSearchA& s);
bool txtLName_KeyPress_Core(frmProducerSearchA& s, qint16& key);
bool txtFName_KeyPress_Core(frmProducerSearchA& s, qint16& key);
bool txtLName_Change_Core(frmProducerSearchA& s);
bool txtFName_Change_Core(frmProducerSearchA& s);
bool txtProdCd_KeyPress_Core(frmProducerSearchA& s, qint16& key);
bool grdSearch_Click_Core(frmProducerSearchA& s);
bool grdSearch_DblClick_Core(frmProducerSearchA& s);
// Enter on a result row does what a double-click on it does; Esc there is Cancel.
bool grdSearch_KeyPress_Core(frmProducerSearchA& s, qint16& key);
bool cmdSelect_Click_Core(frmProducerSearchA& s);
bool cmdView_Click_Core(frmProducerSearchA& s);
bool cmdOK_Click_Core(frmProducerSearchA& s);
bool cmdCreate_Click_Core(frmProducerSearchA& s);
bool cmdClear_Click_Core(frmProducerSearchA& s);
bool cmdCancel_Click_Core(frmProducerSearchA& s);
bool cmdAudit_Click_Core(frmProducerSearchA& s);
bool cmdPrintLabel_Click_Core(frmProducerSearchA& s);
bool cmdUPC_Click_Core(frmProducerSearchA& s);
bool ChkSearchType_Click_Core(frmProducerSearchA& s);
bool cmdGroup_Click_Core(frmProducerSearchA& s);
bool cmdAddlLink_Click_Core(frmProducerSearchA& s);
bool cmdViewLnk_Click_Core(frmProducerSearchA& s);
bool cmdDelete_Click_Core(frmProducerSearchA& s);

// The cores of the screen's public methods.
bool DisplayGridLabels_Core(frmProducerSearchA& s);
bool DisplayChange_Core(frmProducerSearchA& s);
bool search_type_Core(frmProducerSearchA& s, qint16 key);
bool PRODUCER_MSG_Core(frmProducerSearchA& s, const QString& lastName, const QString& firstName);
bool prod_state_set_Core(frmProducerSearchA& s);

// The selected row (the heading row counts as row 1); 0 when the grid has no data row.
int SelectedRow(const frmProducerSearchA& s);

}  // namespace PROD_cr
}  // namespace koru
