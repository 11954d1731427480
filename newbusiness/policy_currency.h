#pragma once
// The currency of the policy in work as the policy details screen holds it (its currency list,
// read from character 60 on). The general information's checks load that screen unseen to read
// it, and that load fills each blank policy-detail code from its default. Until the screen is
// built, the codes are defaulted here and the answer is the record's own: the currency chosen on
// the policy details (gstrPolDetCurrencyCd), else the one the general-information load took from
// the WIP (gstrCurrencyCd, which for a new WIP is still the office default).

#include <QString>

#include <functional>

namespace koru {

// Trimmed; empty when neither the choice nor the record has one.
QString PolicyDetailCurrency();
// The policy details screen, or a test, answers instead; its load may fill the blank
// policy-detail codes from their defaults on the way, as that screen's load does. An empty
// function puts the record's own answer back.
void setPolicyDetailCurrencySeam(std::function<QString()> answer);
// The description the policy details gave the currency (gstrPolDetCurrencyDesc) when the code is
// the one they named; else empty, and the screens that show it show no stale name.
QString PolicyDetailCurrencyDescription(const QString& code);

}  // namespace koru
