#pragma once
// The producer detail screen's events: load by mode, the kind's captions, the save with OK (and
// before Bio-Data), Cancel, and the sub-screens each button opens.

#include <QtGlobal>

namespace koru {

class frmProducerDetailA;

namespace forms {
class Grid;
}

namespace producerdetaila_cr {

bool Form_Load_Core(frmProducerDetailA& s);
bool Form_Activate_Core(frmProducerDetailA& s);
bool Form_Unload_Core(frmProducerDetailA& s);
bool cmbCategory_Click_Core(frmProducerDetailA& s);
bool cmbPBranch_Change_Core(frmProducerDetailA& s);
bool txtPLName_KeyPress_Core(frmProducerDetailA& s, qint16& key);
bool cmdOK_Click_Core(frmProducerDetailA& s);
bool cmdCancel_Click_Core(frmProducerDetailA& s);
bool cmdContacts_Click_Core(frmProducerDetailA& s);
bool cmdAddress_Click_Core(frmProducerDetailA& s);
bool cmdWithHoldingTax_Click_Core(frmProducerDetailA& s);
bool cmdAgrLicNo_Click_Core(frmProducerDetailA& s);
bool cmdRemarks_Click_Core(frmProducerDetailA& s);
bool cmdBioDetail_Click_Core(frmProducerDetailA& s);
bool cmdLimit_Click_Core(frmProducerDetailA& s);
bool cmdProdCredit_Click_Core(frmProducerDetailA& s);
bool cmdAgentStat_Click_Core(frmProducerDetailA& s);
bool cmdVOQ_Click_Core(frmProducerDetailA& s);
bool UnloadForms_Core(frmProducerDetailA& s);

// The producer context of the sub-screens, from the screen's boxes as they stand.
void SetContextFromScreen(frmProducerDetailA& s);
// The remark grid of the producer remarks screen while it is open, else nullptr.
const forms::Grid* OpenRemarksGrid();

}  // namespace producerdetaila_cr
}  // namespace koru
