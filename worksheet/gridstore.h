#pragma once
// The rating worksheet of the policy in work in memory: the rows (policy, location, section,
// risk, coverage), the display index that says which row shows on which spread line, and the
// key collection that finds a row by its key text ("L" + 4 digits, "S" + 2, "R" + 5, "C" + 5).
// Row indexes, lines and counts are 16-bit: a store that would pass the bound refuses the row.

#include "platform/forms/grid.h"
#include "worksheet/gridkeys.h"
#include "worksheet/gridrow.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

namespace koru {

// The store's state, process-wide. Both arrays always have giGridCapacity slots.
inline std::vector<GridRow> gaGridRows;
inline std::vector<GridLine> gaGridLines;
inline qint16 giGridCapacity = 0;
inline qint16 giGridRowsInUse = 0;
inline qint16 giGridActiveRow = 0;
inline GridKeyCollection gcolGridKeys;  // key -> row index; the loaders drop it themselves
inline QPointer<forms::Grid> gobjGridSpread;

// Slots the 16-bit indexes can address, and the widest key parts ("L" 4, "S" 2, "R" 5, "C" 5).
inline constexpr qint32 kGridMaxSlots = 32767;
inline constexpr qint32 kGridMaxLocNo = 9999;
inline constexpr qint32 kGridMaxSectCd = 99;
inline constexpr qint32 kGridMaxRiskCd = 99999;
inline constexpr qint32 kGridMaxCovCd = 99999;

// What the store asks of the worksheet's display and totals (GridStandardHooks, griddisplay.h,
// by default); an empty hook does nothing and succeeds.
struct GridDisplayHooks {
    std::function<void()> preparePolicyLine;        // cells of spread line 1 for the policy row
    std::function<void()> setup;                    // lay out the spread
    std::function<qint16(qint16 row)> refreshRow;   // draw one row
    std::function<qint16(qint16 line)> setRowCells; // set up the cells of a moved line
    // Redraw everything with no line to activate, deferred updating off for its duration.
    std::function<qint16()> refresh;
    std::function<qint16()> updateTotals;
    std::function<void()> disableNextButton;        // the rating screen's "&Next >>"
};
GridDisplayHooks& GridHooks();

// Drops the key collection; the next use starts an empty one.
void DropGridKeys();

qint16 GridAttach(forms::Grid* spread);
void GridClear();
void GridEmptyRow(GridRow& row);
qint16 GridGetRow(qint16& n, GridRow& row);
qint16 GridGetPhysicalRow(qint16 line, GridRow& row);
qint16 GridUpdateRow(qint16 n, const GridRow& row, bool recomputeTotals);
qint16 GridUpdateRowClean(qint16 n, const GridRow& row);
qint16 GridSize(qint16& count);
qint16 GridMakeKey(const GridRow& row, QString& key);
qint16 GridFindKey(qint16 n, QString& key);
qint32 GridParseKey(const QString& key, qint32& locNo, qint32& sectCd, qint32& riskCd, qint32& covCd);
qint16 GridFindRow(const QString& key, qint16& n);
qint16 GridFindRowDisplayable(const QString& key, qint16& n);
qint16 GridFindRowUndel(const QString& key, qint16& n);
qint16 GridFindLocation(qint32 locNo, qint16& n);
qint16 GridFindLevel(const QString& level, qint32 locNo, qint32 sectCd, qint32 riskCd, QVector<qint16>& lines,
                     qint16& lastLine);
qint32 GridIndexInsert(qint16 n, const QString& level, qint16& line, qint16 sortOrder);
qint16 GridGetMaxNumber(const QString& level, qint32& highest);
qint16 GridGetChildren(const GridRow& row, qint16& count, QVector<qint16>& children);
qint16 GridCountChildren(const GridRow& row, qint16& count);
qint16 GridCompact();
qint16 GridMarkRowDirty(qint16 n);
qint16 GridMarkRiskChanged(qint16 n);
qint16 GridMarkRiskUnChanged(qint16 n);
void GridMarkAllRowsDirty();

// Stores a new row after the rows in use, keys it (the first row keeps a key) and gives it its
// display line; grows both arrays by 10 slots when only one is left free. The row's Row and
// Phys are set here. Refuses a row that the 16-bit indexes or the key widths cannot hold, and
// leaves the store as it was. 0, or 1000 after the box.
qint16 GridStoreNewRow(GridRow& row, qint16 sortOrder, qint16& n);

// A copy of the whole row store, to put the worksheet back when a change of many rows fails half-way.
struct GridStoreCopy {
    std::vector<GridRow> rows;
    std::vector<GridLine> lines;
    qint16 capacity = 0;
    qint16 rowsInUse = 0;
    qint16 activeRow = 0;
    GridKeyCollection keys;
};
GridStoreCopy GridCopyStore();
// Puts the copy back and sizes the spread to it; the caller redraws.
void GridRestoreStore(const GridStoreCopy& copy);

// The entity screen ("frmEntity") offers this: run its OK processing, hidden, for the entity its
// load chose, which stores that location and adds its rows to the worksheet.
class FirstEntityScreen {
public:
    virtual ~FirstEntityScreen() = default;
    virtual void GetFirstEntity() = 0;
};

// Loads the entity screen without showing it, lets its load finish and has it store its first
// entity. Nothing happens while that screen is not there. Never traps errors.
void GridLoadFirstEntity();

}  // namespace koru
