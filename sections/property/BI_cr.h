#pragma once
// Cores of the business interruption screen (frmBI): its load from the risk's work row (the issued
// row in enquiry), the range checks on leaving each box, OK, Cancel and the risk schedule.

#include "money/currency.h"

#include <QString>

namespace koru {

class frmBI;

namespace BI_cr {

inline constexpr qint32 kMsgBothValuesNeeded = 2513;
inline constexpr qint32 kMsgBiValueRange = 2514;
inline constexpr qint32 kMsgBiValueStep = 2515;
inline constexpr qint32 kMsgIndemnityPeriodRange = 2516;
inline constexpr qint32 kMsgLeaveWithoutSaving = 1752;

// Turns the shared PD/BI mode ("P" or "X" to "X", anything else to "B"), reads the risk's values
// and locks the screen in the view-only transactions; a display currency leaves OK disabled.
bool frmBI_Form_Load_Core(frmBI& s);
// Writes both values and marks the worksheet row changed and risk-changed; stays open when a value
// is missing (2513) or the server refused the save. Always False: the after-hook never runs.
bool frmBI_cmdOK_Click_Core(frmBI& s);
bool frmBI_cmdCancel_Click_Core(frmBI& s);
// Over 3 or below 0: 2514 and cleared (False); not a step of 0.5: 2515 and cleared.
bool frmBI_txtBIValues_LostFocus_Core(frmBI& s);
// Over 36 or below 0: 2516 and cleared.
bool frmBI_txtIndemnityPeriod_LostFocus_Core(frmBI& s);
bool frmBI_cmdScheduleInfo_Click_Core(frmBI& s);

// The number a text begins with, read exactly ("12abc" 12, "-1" -1, " 2.5" 2.5); 0 when it begins
// with none or is too large for an amount.
Currency LeadingNumber(const QString& text);
// A message that a limit follows ("... between 0 and" and "36").
QString WithLimit(const QString& message, const QString& limit);

}  // namespace BI_cr
}  // namespace koru
