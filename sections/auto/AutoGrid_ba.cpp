#include "sections/auto/AutoGrid_ba.h"

#include "common/ui/editgrid.h"
#include "platform/forms/keypress.h"
#include "sections/auto/AutoGrid_cr.h"
#include "sections/auto/frmAutoGrid.h"

namespace koru::AutoGrid_ba {

bool grdAutoDtls_KeyPress_Before(frmAutoGrid& s, qint16& keyAscii) {
    // Column 0 shows the deleted mark, 1 is numbered, 2 is picked from the list.
    if (s.grdAutoDtls->Col() > 2 && !AutoGrid_cr::Enquiry()) {
        AutoGrid_cr::SwitchEditLine(s);
        const qint16 typed = keyAscii;
        EditGridKeyPress(s.mControls, s.mGridState, s.mColDefs, keyAscii);
        // The date box takes the first digit as typed into its mask, not as its whole text.
        if (s.mGridState.TextBoxIndex == AutoGrid_cr::kDateLine && typed >= 32) {
            s.txtDateEntry->clear();
            forms::SendKeyAscii(s.txtDateEntry, typed);
        }
    } else {
        keyAscii = 0;
    }
    return false;
}

}  // namespace koru::AutoGrid_ba
