#pragma once
// Hooks of the general-information screens that do something; every other hook returns True
// and is not written (the event table stands in for it).

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_ba {

// Before the load: the required fields marked, and a renewal proposal's close dates set.
bool frmGInfoML_Form_Load_Before(GInfoScreen& s);
// The fixed master link and the kept inception date end with the screen.
bool frmGInfoML_Form_Unload_After(GInfoScreen& s, bool& Cancel);

// After the client load: the client's tax number, and its additional producer with the policy.
bool frmGInfoML_load_client_data_After(GInfoScreen& s, QString& m_strProdCommSrc, QString& m_strSubProdCommSrc);
// A new client number empties the tax number, unless the user is typing in that box.
bool frmGInfoML_txtClientID_Change_After(GInfoScreen& s);
// The additional producer's name box: the producer search, and its commission box by its name.
bool frmGInfoML_txtAddlProducer_KeyPress_Hook(GInfoScreen& s, qint16& KeyAscii);
bool frmGInfoML_txtAddlProducer_Change_Hook(GInfoScreen& s);

// Around the OK: the expiry and end-action checks before it, the endorsement-number reset after
// it, and the save text's closing values.
bool frmGInfoML_cmdGenLnOK_click_Before(GInfoScreen& s);
bool frmGInfoML_cmdGenLnOK_click_After(GInfoScreen& s);
bool frmGInfoML_PrepareGenScreenBuf_After(GInfoScreen& s, QString& saveText);
// After Policy Details in new business: a prior policy that ends on another day than the inception
// offers its expiry date as the inception date.
bool frmGInfoML_cmdPolicyDetail_Click_After(GInfoScreen& s);
// After every activation: the producer frames by mode, the tax number, the fixed master link's
// button and the inception date other screens read.
bool frmGInfoML_Form_Activate_After(GInfoScreen& s);

}  // namespace koru::GInfoML_ba
