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

}  // namespace koru
