#pragma once
// The display currency's converter and rate date, shared by every screen that shows amounts
// converted from the policy currency.

#include <QString>

namespace koru {

// The session's currency converter, made and connected on first use when the login did not: 0,
// else the converter's code for the failed connection.
qint32 ConnectDisplayCurrencyConverter();
// The rate date of a display-currency conversion ("mm/dd/yyyy"): the proposal date the worksheet
// kept when it is a date, else the inception date.
QString DisplayCurrencyRateDate();

}  // namespace koru
