/*
 * Both before-hooks lower gbMarineCertEnquiry and differ only in gbNewBusinessStarted, while the
 * after-hook empties the maintenance code; all three return true unconditionally.
 */
#include "shell/Main_ba.h"

#include "common/globals.h"

namespace koru::Main_ba {

bool frmMain_cmdNewBusiness_Click_Before() {
    gbMarineCertEnquiry = false;
    gbNewBusinessStarted = true;
    return true;
}

bool frmMain_Command_Click_Before() {
    gbMarineCertEnquiry = false;
    gbNewBusinessStarted = false;
    return true;
}

bool frmMain_ClearPolMaintWipCode_After() {
    gstrPolMaintWipCode.clear();
    return true;
}

}  // namespace koru::Main_ba
