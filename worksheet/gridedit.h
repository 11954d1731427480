#pragma once
// Editing the worksheet's cells: the change handler that checks a typed limits text, rate,
// deductible or premium and writes it into the row, the limits parser, and the limit snapshot
// that tells a limits edit which rows still carry the limits the edited row had.

#include "money/currency.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace koru {

// Per-occurrence, aggregate and other limit of every slot, by row index, as they were at the
// last load, save or limits edit. Rows added since (index `rows` on) are taken as they were added.
struct GridLimitSnapshot {
    std::vector<Currency> perOcc, agg, other;
    qint16 rows = 0;
};
inline GridLimitSnapshot gGridLimitSnapshot;

// The text of spread row `spreadRow` (display line + 1), column `col` has changed: checks it,
// stores it into the row (limits travel down to the rows that carried the same), retotals and
// redraws from the row store. A refused entry shows its message and changes nothing. Leaves
// deferred updating on. Errors of the routines it calls go to the caller.
void GridChangeHandler(qint32 spreadRow, qint32 col);
// "per-occurrence/aggregate/other"; missing or empty parts are 0. False after message 602 (not a
// number) or 660 (above 99,999,999,999); the outputs then hold the parts read before it.
bool GridParseLimits(const QString& text, Currency& perOcc, Currency& agg, Currency& other);
// Clears Changed of every slot but the policy row's and takes the snapshot of every slot: 0.
qint16 GridSnapshotLimits();
// The per-occurrence limits of every line not marked deleted, the policy row included, each sum
// once: a row whose limit is the one of the row it takes limits from (its parent, or the policy
// row for a location and a row directly under one) adds nothing.
Currency GridSumLiabilityLimits();

}  // namespace koru
