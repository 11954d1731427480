#pragma once
// The one hook of underwriter analysis three that does something.

namespace koru {
class frmua3;
}

namespace koru::FRMUA3_ba {

// The mandatory insurer and producer show yellow.
bool frmua3_Form_Load_Before(frmua3& s);

}  // namespace koru::FRMUA3_ba
