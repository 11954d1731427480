#pragma once
// The commit side of the client information screen: the checks of OK, OK itself (insert or
// update with the addresses, the hand-back of a new client, the way back to the client search)
// and the name edit with its effective date.

namespace koru {
class frmThClientInfo;
}

namespace koru::ThClientInfoSave_cr {

// Every check runs; the failures are shown in one box. valid is False when the save must not go
// on (in a quick quote only a client without its name, type or mailing address is refused).
bool FormValid_Core(frmThClientInfo& screen, bool& valid);
bool cmdOK_Click_Core(frmThClientInfo& screen);
bool cmdChangeName_Click_Core(frmThClientInfo& screen);
bool cmdCancelName_Click_Core(frmThClientInfo& screen);
bool txtEffectiveDate_LostFocus_Core(frmThClientInfo& screen);

}  // namespace koru::ThClientInfoSave_cr
