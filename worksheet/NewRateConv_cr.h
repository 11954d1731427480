#pragma once
// The rating screen's worksheet shown in a display currency: its money columns converted from the
// policy currency for looking only (the rows, work tables and totals keep the policy currency),
// locked while shown, and written back from the kept base amounts when the policy currency is
// chosen again.

#include "money/currency.h"

#include <QString>

namespace koru {

class frmNewRate;

namespace NewRate_cr {

// The money columns a line keeps, in slot order; eight slots per line and one spare after the last.
inline constexpr int kConvColumns[8] = {6, 8, 9, 10, 11, 12, 13, 14};

// "per occurrence/aggregate/other": the parts, blanks 0. A part that is no number is said (10359
// 'part' 10361) and ends the reading with the parts read so far.
void ParseLiabForConv(const QString& strLiab, Currency& cLiabOcc, Currency& cLiabAgg, Currency& cLiabOther);
// The first conversion: the grid's amounts become the base amounts and show converted. Nothing is
// written unless every call succeeded; m_lConvRetCode 0, else the code (or the error's number)
// after its box, with the grid as it was.
void SubNewRateXQ5Conv(frmNewRate& s);
// A later change: converts the base amounts to the new display currency, or for the policy
// currency writes them back, unlocks the worksheet and gives its commands back.
void SubNewRateXQ5Conv2(frmNewRate& s);
// Locks the converted amounts and the commands that would change, rate, save or reinsure them.
void DisableCtlsForConv(frmNewRate& s);

}  // namespace NewRate_cr
}  // namespace koru
