#pragma once
// The display currency's converter and rate date, shared by every screen that shows amounts
// converted from the policy currency.

#include "money/currency.h"

#include <QString>

#include <vector>

namespace koru {

// The session's currency converter, made and connected on first use when the login did not: 0,
// else the converter's code for the failed connection.
qint32 ConnectDisplayCurrencyConverter();
// The rate date of a display-currency conversion ("mm/dd/yyyy"): the proposal date the worksheet
// kept when it is a date, else the inception date.
QString DisplayCurrencyRateDate();
// The first `count` amounts from the policy currency into the display currency at the rate date,
// two decimals, the converter connected first: 0, else the connection's or the conversion's code
// (then `converted` is left as it was).
qint32 ConvertToDisplayCurrency(qint32 count, const std::vector<Currency>& amounts, std::vector<Currency>& converted);
// Every amount of the list converted as above, thirty to a call (the converter's buffers): an
// empty list still makes one call of 0, 30 amounts one call, 31 a call of 30 and one of 1. The
// first failing call ends the run and its code comes back with `converted` left as it was;
// on 0 `converted` holds one result per amount, at the amount's position.
inline constexpr int kDisplayCurrencyBlock = 30;
qint32 ConvertToDisplayCurrencyInBlocks(const std::vector<Currency>& amounts, std::vector<Currency>& converted);

}  // namespace koru
