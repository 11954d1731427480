#pragma once

namespace koru {
class frmThClientInfo;
}

namespace koru::ThClientInfo_cr {

bool Form_Load_Core(frmThClientInfo& screen);
// Shows the client in work when the record holds a client; its type is then fixed.
bool LoadClientData_Core(frmThClientInfo& screen);

}  // namespace koru::ThClientInfo_cr
