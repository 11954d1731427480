#pragma once
// The currency of the policy in work as the policy details screen holds it: the item its currency
// list shows. The general information's checks read it without building the screen: the policy
// details are completed as the screen's load completes them (defaults, codes, bank and account),
// and the currency is the item that load would end on. The read shows no box, asks nothing and
// deletes nothing.

#include <QString>

namespace koru {

// The code of the currency item and its description, both trimmed; both empty when the list
// shows none (no currency, or a code the currency list does not hold).
struct ShownCurrency {
    QString code;
    QString name;
};

// A policy details screen already loaded is read as it stands and stays loaded; else the policy
// details are completed and the currency read, without the screen.
ShownCurrency PolicyDetailCurrency();

}  // namespace koru
