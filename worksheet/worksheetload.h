#pragma once
// Loading the worksheet of the policy in work into the rating worksheet when the rating screen
// opens: from the work tables, or in an enquiry from the issued policy; and the database's total
// sum insured of the WIP, which the Rate command compares with the worksheet's.

#include "money/currency.h"

#include <QtGlobal>

namespace koru {

// Reads every row into the worksheet (which holds only its policy row), then totals, collapses
// the locations of the lines that keep them rolled up, takes the limits as the reference for later
// changes, draws it, checks it and disables "&Next >>" until the worksheet is rated; marks the
// rows under their minimum premium, and every row changed for work the loss-history import
// rewrote. 0 loaded; 1000 after the box: the worksheet could not be read (the rows added before a
// failure stay).
qint32 PolicyGet();

// The total sum insured the database holds for the WIP in work; 0 after message 2522 when it has
// none or cannot say.
Currency GetTotalInsuredAmount();

}  // namespace koru
