#pragma once
// Rate-or-premium rule of a coverage row on the rating worksheet: a row is priced by a rate
// (column 7) or by a typed premium (column 9), not both.

#include <QString>

namespace koru {

namespace forms {
class Grid;
}

inline constexpr qint16 kRateColumn = 7;
inline constexpr qint16 kPremiumColumn = 9;

// True when the opened amount cell may be edited; paints the column in use yellow and the
// other white. Rows other than coverage rows, and rows with a rate-permission code, keep the
// caller's verdict and their colours. `rowIndex` is the worksheet's display line: its cells are
// on spread row `rowIndex + 1`, below the heading.
bool ToggleAmountColumnHighlight(qint16 rowIndex, qint16 amountColumn, const QString& ratePermissionCd,
                                 forms::Grid* grid, bool callerVerdict, const QString& levelLetter);

}  // namespace koru
