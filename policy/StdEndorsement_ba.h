#pragma once
// The hooks of the standard endorsement screen that do something: the available lists, the
// move that carries clause ids, OK's save, the grid made usable again in read-only modes, and a
// double-click that opens nothing.

namespace koru {

class frmStdEndorsement;

namespace StdEndorsement_ba {

bool Form_Load_After(frmStdEndorsement& s);
bool GetStdEnds_Before(frmStdEndorsement& s);
bool cmdRight_click_spl_Before(frmStdEndorsement& s);
bool cmdOK_Click_Before(frmStdEndorsement& s);
bool grdSelEndorsement_DblClick_Before(frmStdEndorsement& s);

}  // namespace StdEndorsement_ba
}  // namespace koru
