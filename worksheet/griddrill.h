#pragma once
// Double-clicks on the worksheet: column 1 collapses or expands a row's subtree, the name
// columns open the row's detail screen, and the amount columns open an in-place editor when the
// transaction, the row's level and the permissions allow it.

#include "worksheet/gridrow.h"

#include <QString>
#include <QtGlobal>

namespace koru {

// 0; 2010 without a spread; 1000 after the box; else GridDrillDown's result.
qint16 GridDblClickHandler(qint32 spreadRow, qint32 col);
// 0; 2011 refused for the row (deleted, level, permission); else the number of the error.
qint16 GridDrillDown(qint16 line, qint16 col);
// Columns 9, 10 and 14: 0 opened; 2011 not allowed; 1000 after the box.
qint16 GridDrillPrem(qint16 line, qint16 col);
// Column 7: 0 opened; 2011 not allowed; 1000 after the box.
qint16 GridDrillRate(qint16 line, qint16 col);

// Column 6: 0 opened or left closed by the row's liability type; 1000 after the box.
qint16 GridDrillLiability(qint16 line, qint16 col);
// Column 8: 0 opened or left closed by the deductible kind; the failing product look-up's result.
qint16 GridDrillDeduct(qint16 line, qint16 col);

// How the row's limits are entered ("01" closed, "02" typed, "03" picked, "04" picked or
// typed); empty when the product says nothing.
QString GridGetLiabType(const GridRow& row);

}  // namespace koru
