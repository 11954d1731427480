#pragma once
// The one hook of the CBU further details screen that does something.

namespace koru {
class frmCHNCBUDetails;
}

namespace koru::CHNCBUDetails_ba {

// Lays the screen out by the section's code: the material damage (1), rental (3) or personal
// accident (6) frame under the packages, the buttons 225 twips below the last shown part.
bool Form_Load_Before(frmCHNCBUDetails& s);

}  // namespace koru::CHNCBUDetails_ba
