#pragma once
// Cores of the client address-two screen.

namespace koru {
class frmThClientAddress2;
}

namespace koru::frmclnad_cr {

// Closes the screen; the record keeps what it held.
bool cmdCancel_Click_Core(frmThClientAddress2& s);

}  // namespace koru::frmclnad_cr
