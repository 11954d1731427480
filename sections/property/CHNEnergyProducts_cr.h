#pragma once
// What the China property and energy section screens share: the sum-insured gate the worksheet
// runs before their screens open, the section's sum insured from the worksheet, and the check of a
// fire-brigade response time.

#include "money/currency.h"

class QLineEdit;

namespace koru {

// Outside enquiry ("QS"): empties the validation list and adds message 12070 when the section in
// hand has no sum insured.
void CheckEnergySectionTSI();

// The sum insured of the location and section in hand (gGridRow) on the worksheet, scanned from
// the active line: a section row's own limit when not 0, else its risks' (and, under a risk of 0,
// its coverages') limits, exact to the fen.
Currency GetSectionTSI();

// An empty box passes; otherwise a time with AM or PM at its end, rewritten as "hh:mm AM/PM".
// Any other text: message 12076, the focus back to the box and its text selected; 0 then.
int CheckFireBrigadeRespTime(QLineEdit* box);
bool txtFireBrigadeRespTime_LostFocus_Before();
bool txtFireBrigadeRespTime_LostFocus_After();

}  // namespace koru
