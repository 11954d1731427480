#pragma once
// The producer slots of the client information screen: a code typed and looked up, the producer
// search opened from the name box, and the commission as a percent (0 to 100) or an amount.
// slot: 0 default producer (mode "M"), 1 second producer ("S"), 2 additional producer ("A").

#include <QtGlobal>

namespace koru {

class frmThClientInfo;

namespace ThClientInfoProducers_cr {

bool txtPCode_KeyPress_Core(frmThClientInfo& s, int slot, qint16& key);
bool txtPCode_LostFocus_Core(frmThClientInfo& s, int slot);
bool txtPCode_Change_Core(frmThClientInfo& s, int slot);
bool txtPName_KeyPress_Core(frmThClientInfo& s, int slot, qint16& key);
bool txtProdComm_Click_Core(frmThClientInfo& s, int slot);
bool txtProdComm_KeyPress_Core(frmThClientInfo& s, int slot, qint16& key);
bool txtProdComm_LostFocus_Core(frmThClientInfo& s, int slot);
bool optPct_Click_Core(frmThClientInfo& s, int slot);

}  // namespace ThClientInfoProducers_cr
}  // namespace koru
