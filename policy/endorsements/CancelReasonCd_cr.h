#pragma once
// The cancellation reason and type screen's behaviour: the lists and the choice recorded for the
// WIP at load, the rules OK checks before it records a choice, and Cancel.

#include <QString>

namespace koru {

class frmCancelReasonCd;

namespace CancelReasonCd_cr {

// A type item: the description in 85 characters, then the code in 15.
QString CancelTypeItem(const QString& code, const QString& description);

bool Form_Load_Core(frmCancelReasonCd& s);
bool PopulateResnCodes_Core(frmCancelReasonCd& s);
bool cmdOK_Click_Core(frmCancelReasonCd& s);
bool cmdCancel_Click_Core(frmCancelReasonCd& s);

}  // namespace CancelReasonCd_cr
}  // namespace koru
