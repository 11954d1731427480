#pragma once
// Worksheet totals and the rate refresh: coverage premiums roll up into their risk, risks into
// their section, sections into their location and locations into the policy row; after rating,
// the rated values of the work grid are taken back into the rows.

#include <QtGlobal>

namespace koru {

// 0, or 1000 after the internal error box. Does nothing while updating is deferred.
qint16 GridUpdateTotals();
// 0, or 1000 after the box; rows handled before a failure stay updated.
qint16 GridUpdateRates();

}  // namespace koru
