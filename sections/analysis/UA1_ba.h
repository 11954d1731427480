#pragma once
// The one hook of underwriter analysis one that does something.

namespace koru::UA1_ba {

// The screen's labels are translated at load; its own label routine is switched off.
inline bool frmUa1_DisplayLabels_Before() { return false; }

}  // namespace koru::UA1_ba
