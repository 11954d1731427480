#pragma once
// The command text of one search of the policy selection screen: which procedure answers it and
// its arguments, from the selection mode, the transaction type and the criteria that are filled.

#include <QString>

namespace koru {

class PolicySelectScreen;

// The screen's number, user and certificate boxes, the client in work's number and the main
// producer's code decide; empty in policy mode with none of number, client and producer. Every
// value goes as a literal (apostrophes doubled) or a number.
QString CreatePolicySearchSQL(PolicySelectScreen& screen);

// The same from a screen's own number, user and certificate box texts, for the transaction type
// and mode given.
struct PolicySearchBoxes {
    QString number, user, certificate;
};
QString CreatePolicySearchSQL(const PolicySearchBoxes& boxes, const QString& mode, bool policyMode);

}  // namespace koru
