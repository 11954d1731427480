#pragma once
// The hooks of the CBU units pop-up that do something: the load paints the units box as required,
// and OK refuses no units before anything is sent.

namespace koru {
class frmCHNCBUUnits;
}

namespace koru::modCHNCBUUNits_ba {

bool Form_Load_Before(frmCHNCBUUnits& s);
// False (the core does not run) for no units, 0 or an empty box, after message 12038.
bool cmdOK_Click_Before(frmCHNCBUUnits& s);

}  // namespace koru::modCHNCBUUNits_ba
