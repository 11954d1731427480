#pragma once
// The hooks of the cancellation reason and type screen that do something.

namespace koru {

class frmCancelReasonCd;

namespace CancelReasonCd_ba {

// Both lists are mandatory: yellow.
bool Form_Load_Before(frmCancelReasonCd& s);

}  // namespace CancelReasonCd_ba
}  // namespace koru
