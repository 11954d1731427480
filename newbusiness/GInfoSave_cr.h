#pragma once
// The save-time work of the general-information screens around the commit: the checks before
// the OK (an expiry date in the past, the end action of a resumed WIP's producers), the reset of
// the WIP's endorsement number after it, the values the save text carries after the record, and
// the previous-claims indicator those values end with.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// False when the OK must stop: an expiry date in the past (asked about with the right to issue
// an expired policy, refused without it), or a resumed new business whose producers could not
// be marked new. The participations stay as shown.
bool OkBeforeChecks(GInfoScreen& s);
// After the commit of an endorsement whose first change is a maintenance code (900 and up): the
// WIP's endorsement number back to 0. False when the server did not take it.
bool OkAfterEndorsementReset();
// The values the save text carries after the record, each with its separator: the additional
// producer's code, commission and kind, the sub-producer's commission source, the three
// participations, the language, the sub-branch, the previous-claims indicator and, for an
// indication, 1.
QString SaveTextTail(GInfoScreen& s);

}  // namespace koru::GInfoML_cr
