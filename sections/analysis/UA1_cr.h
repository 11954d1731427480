/*
 * Declares the functions that do the work behind frmUa1's events and methods; the form hands
 * itself over by reference and they act on its controls and fields. The class is only
 * forward-declared, so including this header does not pull in the form.
 */
#pragma once
// The cores of underwriter analysis one (frmUa1).

namespace koru {
class frmUa1;
}

namespace koru::UA1_cr {

bool frmUa1_Form_Load_Core(frmUa1& s);
bool frmUa1_cmdOK_Click_Core(frmUa1& s);
bool frmUa1_cmdCancel_Click_Core(frmUa1& s);
bool frmUa1_cmdPolicy_Click_Core(frmUa1& s);
bool frmUa1_cmdUa2_Click_Core(frmUa1& s);
bool frmUa1_txtEstd_LostFocus_Core(frmUa1& s);
bool frmUa1_txtPct_Change_Core(frmUa1& s);
bool frmUa1_txtPct_LostFocus_Core(frmUa1& s);
bool frmUa1_txtPctCapt_Change_Core(frmUa1& s);
bool frmUa1_txtHolders_Format_Core(frmUa1& s);
// What the function leaves in keyAscii is the key the caller goes on with.
bool frmUa1_txtHolders_KeyPress_Core(frmUa1& s, qint16& keyAscii);
bool frmUa1_Enablefiled_Core(frmUa1& s);
bool frmUa1_LoadEnqDetails_Core(frmUa1& s);
bool frmUa1_loadvariable_Core(frmUa1& s);
bool frmUa1_SubUa1XQ5Conv_Core(frmUa1& s);

}  // namespace koru::UA1_cr
