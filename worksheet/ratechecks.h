#pragma once
// The worksheet checks the Rate command runs before it saves the worksheet (what they find is
// listed in the validation list and stops the rating), and the steps after the rating routine:
// the producers' commission amounts and the marks of the rows under their minimum premium or
// beyond their base-rate limit.

#include <QtGlobal>

namespace koru {

// The product of the policy in work is a multi-line product; kept between runs of the checks.
inline bool gbMultilineProduct = false;

// Every live location has a live section, every live section a live risk and every live risk a
// live coverage. 0 passed; 2101 when problems were listed.
qint16 RateCheckHangingRows();
// Every section, risk and coverage (deleted ones included) whose product element needs a detail
// screen has had it saved; in a cancellation coverages are not asked. 0 passed; 2101 listed.
qint16 RateCheckMandatoryForm();

// First limits: a coverage without one takes its risk's, section's or the policy's, written to the
// work tables (the worksheet row keeps its own); no row's limit may pass its parent's effective
// limit, and a policy-level limit is refused on multi-line and "06" products. 0 passed; 2101
// listed; 1000 after a fault, which is reported.
qint16 RateCheckLiabilityExit();
// Reads gbMultilineProduct from the product; without an answer it keeps its value.
void LoadMultilineFlag();

// Works out the producers' commission amounts of the rated worksheet. 0; 1000 after the boxes
// when the server could not: the rating must not go on with stale commissions.
qint16 RateCalcCommission();
// Marks every worksheet line the server finds under its minimum premium: the rating screen's
// failure picture on the line and MinPremFailCount + 1. 0; a failure is boxed and raised
// (koru::RuntimeError) to the caller, which stops.
qint16 RateCheckMinPremium();
// Adds 2 to MinPremFailCount of every row beyond its base-rate limit. 0; 1000 after the boxes
// when the server could not say or a row could not be marked (rows after it are not).
qint16 RateCheckLimits();

}  // namespace koru
