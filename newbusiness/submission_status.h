#pragma once
// The submission of the WIP in work kept up to date through the submission gateway, by the issue
// on the policy number screen and by the quote of the Save/Quote/Bind screen.

#include <QString>

#include <functional>

namespace koru {

// The submission of the WIP told its state through the submission gateway: the status letter
// ("K" issued, "Q" quoted), the policy and WIP numbers, the period of the general information,
// the WIP's limit and premium and, for new business and renewals, the business type. False, the
// failure shown, when the submission could not be retrieved or updated; a value the submission
// does not take (a date that does not read) is left as it was. True, nothing asked, on a
// workstation that does not use the gateway ([CL] UseOrvaneGateway not "YES").
bool UpdateSubmissionStatus(const QString& status);
// `UpdateSubmissionStatus`, or the recorder a test put in the seam.
inline std::function<bool(const QString& status)> gUpdateOrvaneSeam;
bool UpdateOrvane(const QString& status);
// For a new business or renewal (by transType) whose WIP holds a submission number (heldNumber,
// the twin the caller reads): UpdateOrvane with the status, and the box "Orvane UPDATE failed!"
// when it fails.
void UpdateSubmissionOfWip(const QString& transType, const QString& heldNumber, const QString& status);

}  // namespace koru
