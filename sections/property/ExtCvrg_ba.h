#pragma once
// The two hooks of the fire rate screen that do the work of their event: the load and OK. Both
// return False, so that their cores and after-hooks never run.

namespace koru {

class frmExtCvrg;

namespace ExtCvrg_ba {

// Fills the key boxes and the names of the row and its three ancestors, reads the coverage's fire
// premium and rate (zero without a stored extension), and locks the screen outside new business
// and renewal; a display currency leaves OK disabled.
bool frmExtCvrg_Form_Load_Before(frmExtCvrg& s);
// Writes the premium and rate into the coverage's extension and marks the worksheet row changed
// and risk-changed, then closes. Outside new business and renewal it only closes; with both values
// non-zero it says 4086 and stays; a refused write keeps the screen and leaves the row unmarked.
bool frmExtCvrg_cmdOK_Click_Before(frmExtCvrg& s);

}  // namespace ExtCvrg_ba
}  // namespace koru
