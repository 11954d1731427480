#pragma once
// Cores of the risk status: the list at load, a clicked row remembered, its underwriting messages
// previewed, and Select or a double-click continuing a WIP.

namespace koru {
class frmRiskStatus;
}

namespace koru::RiskStatus_cr {

bool frmRiskStatus_Form_Load_Core(frmRiskStatus& screen);
bool frmRiskStatus_grdRiskStatus_Click_Core(frmRiskStatus& screen, int row);
bool frmRiskStatus_cmdViewMsgs_Click_Core(frmRiskStatus& screen);
bool frmRiskStatus_cmdSelect_Click_Core(frmRiskStatus& screen);
bool frmRiskStatus_grdRiskStatus_DblClick_Core(frmRiskStatus& screen, int row);
bool frmRiskStatus_cmdClose_Click_Core(frmRiskStatus& screen);
bool frmRiskStatus_InitPassToContinue_Core(frmRiskStatus& screen, int row);

}  // namespace koru::RiskStatus_cr
