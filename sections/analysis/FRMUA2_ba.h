#pragma once
// The one hook of underwriter analysis two that does something.

namespace koru {
class frmAnalTwo;
}

namespace koru::FRMUA2_ba {

// The mandatory boxes show yellow.
bool frmAnalTwo_Form_Load_Before(frmAnalTwo& s);

}  // namespace koru::FRMUA2_ba
