#pragma once
// Deleting and undeleting worksheet rows. A row is never removed on the spot: deleting marks it
// and its subtree deleted (a row never stored is also marked for destruction at the next
// compaction); the save then deletes the records of stored rows from the work tables, and
// restores those of rows undeleted after their delete reached the database.

#include "worksheet/gridrow.h"

#include <QString>

#include <functional>

namespace koru {

// What the delete asks of neighbours that live elsewhere; an empty hook does nothing.
struct GridDeleteHooks {
    std::function<qint16(const GridRow& row)> deleteStatTables;    // the section's detail records
    std::function<qint16(const GridRow& row)> unDeleteStatTables;
    // False when the location's additional details could not go. The location's record, and its
    // CRESTA sub-zone with it, stays in work through a worksheet delete, so that a restore finds
    // them: what this removes no restore brings back.
    std::function<bool(const QString& wip, const QString& iteration, qint32 locNo)> deleteLocationLAD;
    std::function<qint16(qint32 locNo, qint32 sectNo, qint32 riskNo, qint32 covNo, const QString& level)>
        deleteSyncReins;  // tells reinsurance that the row went
};
GridDeleteHooks& GridDeleteNeighbours();

// 0 may be deleted; 2003 no key; 2007 already deleted; 2008 mandatory in the product; 1000.
qint16 GridValidateDelete(const GridRow& row);
// 0, or 1 after message 1753: the delete would leave no coverage (outside new business and
// renewal) or no location. The row's whole subtree counts as gone.
qint16 GridValidateRemainingRows(const GridRow& row);
// Marks the row and its subtree deleted and recomputes the totals (not for a coverage).
// 0; 2002 the policy row or no such row; 2007 deleted and never stored; a child's failure; 1000.
qint16 GridMarkRowDeleted(qint16 n);
// Marks a deleted row for destruction at the next compaction: 0, 2003, 2008, 1000.
qint16 GridDeleteRow(qint16 n);
// 0 may be undeleted; 2003 no key; 2007 an exclusive link with another row; 2008 not deleted,
// or another row has its key; 1000.
qint16 GridValidateUndelete(const GridRow& row);
// Undeletes the row and its subtree; the next save restores what reached the database.
// 0; 2002; 2008 not deleted; a child's failure; 1000.
qint16 GridUndeleteRow(qint16 n);
// Deletes the stored row's records from the work tables, all in one unit: 0; 2008 the delete
// was not carried out and is shown (the row stays deleted in memory and goes again at the next
// save); 1000.
qint16 GridDeleteFromWip(qint16 n);
// Removes the detail records of the row's sections (its own, or those shown under a location):
// false when one could not go.
bool GridDeleteRowDetails(const GridRow& row);
// Takes back an undelete whose restore was not saved: the row and its subtree are deleted again,
// as they are still stored. 0; 2002; 1000.
qint16 GridTakeBackUndelete(qint16 n);
// Restores the undeleted row's records, all in one unit: 1 when everything was restored, which
// also ends the row's restore (Changed and UndeletePending cleared); otherwise nothing is restored
// and both stay for the next save.
qint16 GridUndeleteFromWip(qint16 n);
// Clears (or, in a policy change with no deductible typed, marks) the row's deductibles before
// the save writes them again: 0, or 1000.
qint16 GridDeductResumeWip(const GridRow& row, const QString& status);

}  // namespace koru
