#pragma once
// The cores of the individual's additional information screen.

namespace koru {
class frmClientAdditionallnfo;
}

namespace koru::ClientAdditionallnfo_cr {

bool Form_Load_Core(frmClientAdditionallnfo& s);
// Every entry back into the record, or none when one is refused.
bool cmdOK_Click_Core(frmClientAdditionallnfo& s);
bool cmdCancel_Click_Core(frmClientAdditionallnfo& s);

}  // namespace koru::ClientAdditionallnfo_cr
