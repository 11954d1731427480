#pragma once
// The command text of one search of the policy selection (and the reinstatement) screen: which procedure answers it and
// its arguments, from the selection mode, the transaction type and the criteria that are filled.

#include <QString>

namespace koru {

// From a screen's number, user and certificate box texts, the client in work's number and the main
// producer's code, for the transaction type and mode given; empty in policy mode with none of
// number, client and producer. Every value goes as a literal (apostrophes doubled) or a number.
struct PolicySearchBoxes {
    QString number, user, certificate;
};
QString CreatePolicySearchSQL(const PolicySearchBoxes& boxes, const QString& mode, bool policyMode);

}  // namespace koru
