#pragma once
// Saving the worksheet into the work tables of the policy in work, row by row, and the checks
// the worksheet runs before it saves or rates.

#include "worksheet/gridrow.h"

#include <QString>

#include <functional>
#include <optional>

namespace koru {

// What the row save asks of the rating worksheet's neighbours; an empty hook does nothing and
// succeeds.
struct GridSaveHooks {
    std::function<qint16(const GridRow& row)> insertRiskLocation;  // links a risk row to its location
    std::function<qint16(const GridRow& row)> updateStatTables;    // the section's detail record
    std::function<qint16(const GridRow& row)> saveDefaultCoverageExtension;  // 0, or the row fails
};
GridSaveHooks& GridSaveNeighbours();

// The row's 11-character status text: two blanks, "Y" stored, "C" changed stored row or "N"
// changed new row, "Y" with a form mode (every row the load or the engine made has one), four
// blanks, "Y" risk changed, a blank.
QString GetRowStatusFlags(const GridRow& row);

// Saves the worksheet in one transaction: the deletes, the restores and every changed row, or
// nothing. A save with edits claims the worksheet first with the version it was loaded at. 0;
// 2008 while a save already runs; 2013 refused by the server, which has said why; 1000 after the
// box (nothing stored then).
qint16 GridSave();
// False after the server's box when another user has saved the worksheet since it was loaded;
// claims nothing (the Rate asks before its checks write rows).
bool GridVersionHolds();
// Claims the worksheet inside the caller's open unit (the rating's): the version it moves to, which
// is the worksheet's (gstrWorksheetRowVersion) once the unit is committed; nullopt after the
// server's box.
std::optional<QString> GridClaimVersion();
// A row was marked deleted: the next save writes the deletion, and claims the worksheet for it.
void GridNoteDeletion();
// True while GridSave runs: the worksheet and its screen take no input then.
bool GridSaving();
// Writes one row (the stored row itself: its entry flags are cleared): 0, or 1000 after the box.
qint16 GridSaveRow(GridRow& row);
// 0, or the hierarchy check's failure; `status` 2101 broken, 2102 a mandatory detail screen not
// completed, 2103 all rows passed.
qint16 GridCheckIntegrity(qint32& status);
// 0 consistent; 2003 the first row whose parent does not name itself; 1000 after the box.
qint16 GridValidateHierarchy();
// True when no live policy row carries an endorsement premium.
bool GridNoEndorsementPremium();
// True when two rows have the same key and the first of them is not deleted.
bool GridHasDuplicateKeys();

}  // namespace koru
