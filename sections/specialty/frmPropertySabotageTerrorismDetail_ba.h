#pragma once
// The hooks of the sabotage and terrorism screen that do something.

namespace koru {

class frmPropertySabotageTerrorismDetail;

namespace frmPropertySabotageTerrorismDetail_ba {

// The four lists the save needs are yellow before the load, which may grey them after.
bool Form_Load_Before(frmPropertySabotageTerrorismDetail& s);

}  // namespace frmPropertySabotageTerrorismDetail_ba
}  // namespace koru
