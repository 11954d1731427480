#pragma once
// The worksheet checks the Rate command runs before it saves the worksheet: what they find is
// listed in the validation list and stops the rating.

#include <QtGlobal>

namespace koru {

// Every live location has a live section, every live section a live risk and every live risk a
// live coverage. 0 passed; 2101 when problems were listed.
qint16 RateCheckHangingRows();
// Every section, risk and coverage (deleted ones included) whose product element needs a detail
// screen has had it saved; in a cancellation coverages are not asked. 0 passed; 2101 listed.
qint16 RateCheckMandatoryForm();

}  // namespace koru
