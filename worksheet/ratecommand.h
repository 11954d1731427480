#pragma once
// The Rate command of the rating screen: checks, saves and rates the policy in work through the
// rating routine with its before- and after-rating steps, reads the rated values back, totals
// them, runs reinsurance and enables the buttons that need a rated policy. Every step's result
// is tested: a failed step stops the rating with its message, and a stop after the save leaves
// the worksheet saved and unrated.

#include <QString>

namespace koru {

// True when the policy in work was rated and Next >> may be used.
bool ClickRateHandle();
// Calls the rating routine: server trimmed, texts single-byte, the first letters of the
// transaction type and the flag; true exactly when it answered 0.
bool RunRateLibrary(const QString& server, const QString& database, const QString& wipNo, qint16 iteration,
                    const QString& office, const QString& transType, const QString& flag);

}  // namespace koru
