#pragma once
// The policy-detail codes of the policy in work filled from their defaults where blank, by the save
// of the general information and by the load of the policy details screen.

namespace koru {

// Fills every blank policy-detail code that has a default from it (branch, sub-branch, notices-to,
// issuing office and sub-office, reporting office, issuing company, country, production source,
// currency, manager type, manager, program type, assumed reinsurer, audit frequency, lead policy,
// payment mode, declaration-page text, distribution channel, times renewed). The copies stay.
void DefaultPolicyDetailCodes();
// Its first part, which the policy details screen's load shares: the office codes (branch,
// sub-branch, notices-to, issuing office and sub-office, reporting office, issuing company,
// country, production source, currency).
void DefaultPolicyDetailOfficeCodes();

}  // namespace koru
