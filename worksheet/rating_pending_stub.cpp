// Stands in for the checks after rating and the underwriting status refresh until they are built:
// every check passes and the status label stays as it is.
#include "worksheet/rating_pending.h"

namespace koru {

qint16 RateCalcCommission() { return 0; }
qint16 RateCheckMinPremium() { return 0; }
qint16 RateCheckLimits() { return 0; }
void LoadUnderwritingStatus() {}

}  // namespace koru
