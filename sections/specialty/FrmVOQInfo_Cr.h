#pragma once
// The cores of the group-company agent information pop-up (frmVOQInfo).

namespace koru {
class frmVOQInfo;
}

namespace koru::FrmVOQInfo_Cr {

bool FrmVOQInfo_Form_Load_Core(frmVOQInfo& s);
bool FrmVOQInfo_GetProducerInfo_Core(frmVOQInfo& s);
bool FrmVOQInfo_cmdCancel_Click_Core(frmVOQInfo& s);

}  // namespace koru::FrmVOQInfo_Cr
