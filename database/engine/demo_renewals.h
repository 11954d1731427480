#pragma once
// The demo office's renewals due for review: seeded for terms that end in January and February
// 2031, moved on by whole months at the office's first start so that the first falls due within
// a month of that day and the others follow as seeded.

#include <QDate>

namespace koru::engine {

class Store;

// The whole months the seeded renewals move by for an office first started on that day.
int DemoRenewalMonths(const QDate& firstStart);

// Moves the dates of the demo's renewals (the expiring terms and their renewals in work with their
// instalments) by DemoRenewalMonths(firstStart).
void MoveDemoRenewalsDue(Store& store, const QDate& firstStart);

}  // namespace koru::engine
