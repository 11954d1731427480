#pragma once
// What the China property and energy section screens share: the product name in work, the
// sum-insured gate the worksheet runs before their screens open, the section's sum insured from the
// worksheet, the section's China reads and save steps, and the check of a fire-brigade response
// time.

#include "money/currency.h"

#include <QString>

class QLineEdit;

namespace koru {

// The product name of the policy in work: the first field of the general information screen's
// product entry; empty when that screen is not loaded.
QString ProductNameInWork();

// Outside enquiry ("QS"): empties the validation list and adds message 12070 when the section in
// hand has no sum insured.
void CheckEnergySectionTSI();

// The sum insured of the location and section in hand (gGridRow) on the worksheet, scanned from
// the active line: a section row's own limit when not 0, else its risks' (and, under a risk of 0,
// its coverages') limits, exact to the fen.
Currency GetSectionTSI();

// Begins the call of one of the section's China reads (its record, its further-detail rows) with
// their ten values: the issued policy's key, the WIP, the location, the section in hand (gGridRow's
// object number) and "Y" in enquiry, which reads the issued copy.
void BeginChinaSectionRead(const QString& procedure, qint16 location);
// One write of a China section save, inside the caller's transaction: true when accepted and
// answering 1; a refusal has been reported (20599 when it answered otherwise).
bool RunChinaSaveStep(const QString& command);

// An empty box passes; otherwise a time with AM or PM at its end, rewritten as "hh:mm AM/PM".
// Any other text: message 12076, the focus back to the box and its text selected; 0 then.
int CheckFireBrigadeRespTime(QLineEdit* box);
bool txtFireBrigadeRespTime_LostFocus_Before();
bool txtFireBrigadeRespTime_LostFocus_After();

}  // namespace koru
