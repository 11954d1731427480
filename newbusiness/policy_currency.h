#pragma once
// The currency of the policy in work as the policy details screen holds it: the item its currency
// list shows. The general information's checks load that screen unseen to read it and let it go
// again; its whole load runs on the way, so each blank policy-detail code takes its default and a
// bank held with the policy selects the currency of its account.

#include <QString>

namespace koru {

// The code of the currency item and its description, both trimmed; both empty when the list
// shows none (no currency, or a code the currency list does not hold).
struct ShownCurrency {
    QString code;
    QString name;
};

// A policy details screen already loaded is read as it stands and stays loaded; else one is
// loaded unseen, read and unloaded.
ShownCurrency PolicyDetailCurrency();

}  // namespace koru
