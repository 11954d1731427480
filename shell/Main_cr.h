#pragma once
// Cores of the main menu: its load and activation, F3, the About box, the exit sequence and
// each command's transaction state and first screen. Every command core returns true.

namespace koru {
class frmMain;
}

namespace koru::Main_cr {

bool frmMain_Form_Load_Core(frmMain& screen);
bool frmMain_Form_Activate_Core(frmMain& screen);
bool frmMain_Form_KeyDown_Core(frmMain& screen, int keyCode, int shift);
bool frmMain_mnuAbout_Click_Core(frmMain& screen);
bool frmMain_mnuExit_Click_Core(frmMain& screen);

bool frmMain_cmdNewBusiness_Click_Core(frmMain& screen);
bool frmMain_cmdQkQuote_Click_Core(frmMain& screen);
bool frmMain_cmdEndorsement_Click_Core(frmMain& screen);
bool frmMain_cmdRenewal_Click_Core(frmMain& screen);
bool frmMain_cmdCancellation_Click_Core(frmMain& screen);
bool frmMain_cmdReinstatement_Click_Core(frmMain& screen);
bool frmMain_cmdResume_Click_Core(frmMain& screen);
bool frmMain_cmdRenewalReview_Click_Core(frmMain& screen);
bool frmMain_cmdEnquiry_Click_Core(frmMain& screen);
bool frmMain_cmdClientGrp_Click_Core(frmMain& screen);
bool frmMain_cmdProducer_Click_Core(frmMain& screen);
bool frmMain_cmdGenRpt_Click_Core(frmMain& screen);
bool frmMain_cmdDataProc_Click_Core(frmMain& screen);
bool frmMain_cmdAdmin_Click_Core(frmMain& screen);
bool frmMain_cmdDurl_Click_Core(frmMain& screen);
bool frmMain_cmdConvQt_Click_Core(frmMain& screen);
bool frmMain_cmdQueryAdhoc_Click_Core(frmMain& screen);
bool frmMain_cmdReceipt_Click_Core(frmMain& screen);
bool frmMain_cmdTrimo_Click_Core(frmMain& screen);
// The policy-maintenance start (the Options entry and the maintenance screen's start button).
bool frmPolMaint_cmdMTCOP_Click_Core();

// The sequences without hook steps.
void cmdQkQuote_Sequence(frmMain& screen);
void cmdMarineCertificates_Sequence();
void cmdPolicyMaint_Sequence();

}  // namespace koru::Main_cr
