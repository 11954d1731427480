#pragma once
// The cores of the CBU units pop-up (frmCHNCBUUnits): the stored units of the section on the
// worksheet's active line, their store by OK, and Cancel.

#include <QtGlobal>

namespace koru {
class frmCHNCBUUnits;
}

namespace koru::modCHNCBUUNits_cr {

bool Form_Load_Core(frmCHNCBUUnits& s);
// False when the server refused the units: the pop-up stays open with them.
bool cmdOK_Click_Core(frmCHNCBUUnits& s);
bool cmdCancel_Click_Core(frmCHNCBUUnits& s);

// The box's units; 0 for an empty box or a number beyond a 16-bit count.
qint16 UnitsValue(const frmCHNCBUUnits& s);
// True when the user may leave: at once in enquiry and cancellation, else on Yes to 1752.
bool CancelConfirmed();

}  // namespace koru::modCHNCBUUNits_cr
