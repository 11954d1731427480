#pragma once
// Rate-or-premium rule of a coverage row on the rating worksheet: a row is priced by a rate
// (column 7) or by a typed premium (column 9), not both.

#include <QString>

class QTableWidget;

namespace koru {

inline constexpr qint16 kRateColumn = 7;
inline constexpr qint16 kPremiumColumn = 9;

// True when the opened amount cell may be edited; paints the column in use yellow and the
// other white. Rows other than coverage rows, and rows with a rate-permission code, keep the
// caller's verdict and their colours.
bool ToggleAmountColumnHighlight(qint16 rowIndex, qint16 amountColumn, const QString& ratePermissionCd,
                                 QTableWidget* grid, bool callerVerdict, const QString& levelLetter);

}  // namespace koru
