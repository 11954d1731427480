#pragma once
// The Rate command of the rating screen (button and the Calculate tool): the checks that may stop
// it, each with its message, the rating itself (ClickRateHandle), and what follows a rating: the
// row commands, the tax codes, out-of-sequence conflicts, the total sum insured, the currency
// menus and the reinsurance run.

namespace koru {

class frmNewRate;

namespace NewRate_cr {

bool cmdRate_Click(frmNewRate& s);

}  // namespace NewRate_cr
}  // namespace koru
