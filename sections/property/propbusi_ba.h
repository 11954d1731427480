#pragma once
// The hooks of the PD/BI split screen that do something.

namespace koru {

class frmPropBusiDetail;

namespace propbusi_ba {

// The two TSIs are mandatory.
bool frmPropBusiDetail_Form_Load_Before(frmPropBusiDetail& s);

}  // namespace propbusi_ba
}  // namespace koru
