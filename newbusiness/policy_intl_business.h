#pragma once
// What the policy details' OK reads of the international business screen: whether a payment
// method, a production office or a request number has been entered there. The screen answers it
// by default; tests put their own reader in.

#include <QString>

#include <functional>

namespace koru {

struct IntlBusinessEntries {
    int methodIndex = -1;  // the payment method chosen, -1 none
    int officeIndex = -1;  // the production office chosen, -1 none
    QString requestNo;
};

using IntlBusinessReader = std::function<IntlBusinessEntries()>;

// The reader OK uses; an empty reader puts the screen's own back.
void setIntlBusinessReader(IntlBusinessReader reader);
IntlBusinessEntries ReadIntlBusinessEntries();

}  // namespace koru
