#pragma once
// The currency of the policy in work as the policy details screen holds it: the item its currency
// list shows. The general information's checks take it as that screen's load would leave it,
// without building the screen: the load's reads and rules run on the way, so each blank
// policy-detail code takes its default and a bank held with the policy selects the currency of
// its account, with the same boxes and the same values left as a load and unload of the screen.

#include <QString>

namespace koru {

// The code of the currency item and its description, both trimmed; both empty when the list
// shows none (no currency, or a code the currency list does not hold).
struct ShownCurrency {
    QString code;
    QString name;
};

// A policy details screen already loaded is read as it stands and stays loaded; else its load is
// run unseen, without the screen.
ShownCurrency PolicyDetailCurrency();

}  // namespace koru
