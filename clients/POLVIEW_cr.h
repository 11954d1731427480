#pragma once
// Cores of the policy view (frmPolicyView).

#include <QtGlobal>

namespace koru {
class frmPolicyView;
}

namespace koru::POLVIEW_cr {

bool frmPolicyView_Form_Load_Core(frmPolicyView& s);
// Grid type 1, a client's policies: six columns under one heading row.
bool frmPolicyView_DisplayGridLabels_Core(frmPolicyView& s, qint16 iGridType);
// Fills the grid from the result set current on the main connection, from its current row on.
bool frmPolicyView_Load_Grid_Core(frmPolicyView& s, qint16 iGridType);
// The row where the selection starts becomes the whole selection.
bool frmPolicyView_grdPolicies_Click_Core(frmPolicyView& s);
// Opens nothing: the view is for looking only.
bool frmPolicyView_grdPolicies_DblClick_Core(frmPolicyView& s);
// Ctrl+S selects the row as a click does; Ctrl+D is the double-click.
bool frmPolicyView_grdPolicies_KeyDown_Core(frmPolicyView& s, qint16& keyCode, qint16 shift);
bool frmPolicyView_cmdCancel_Click_Core(frmPolicyView& s);

}  // namespace koru::POLVIEW_cr
