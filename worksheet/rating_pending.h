#pragma once
// The rating checks after the rating routine and the underwriting status refresh that the Rate
// command calls; they come with the rating screen's state and checks.

#include <QtGlobal>

namespace koru {

// Each 0 when it passed; they mark the worksheet and let rating go on.
qint16 RateCalcCommission();
qint16 RateCheckMinPremium();
qint16 RateCheckLimits();
// Reads the underwriting status of the WIP into the rating screen's label.
void LoadUnderwritingStatus();

}  // namespace koru
