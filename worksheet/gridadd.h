#pragma once
// Adding rows to the rating worksheet: the row add itself (its place under its parent, its
// object number, detail-screen mode and permissions from the product), the location and plan
// rows of the plan products, and the risk rows of a section for the liability details.

#include "worksheet/gridrow.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace koru {

// What the row add asks of subsystems above the worksheet, installed by them at start-up.
struct GridAddServices {
    // The out-of-sequence broker: the next number of a work table's key column ("TPOLSECT",
    // "Sect_Obj_no"). Raises koru::RuntimeError, with its source, when it cannot answer.
    std::function<qint32(const QString& table, const QString& column)> nextOSPObjectNumber;
    // Adds the mandatory risks (and their coverages) of a new section row; the count added.
    std::function<qint16(GridRow& section)> addMandatoryRisks;
    // Adds the mandatory sections of a new location row, each with its whole mandatory subtree.
    std::function<void(GridRow& location)> addMandatorySections;
};
GridAddServices& GridAddServiceHooks();

// The out-of-sequence number of a new row of the level (L, S, R, C), the local next number being
// the candidate: the broker's number less 1 for a location, else the larger of the two. -1 after
// the box "Unable to get Next OSP Object Number" when the broker (or none) cannot answer.
qint16 GetNextOSPObjectNo(qint16 candidate, const QString& level);
// Through the installed routine; with none, 0: the user picks the risks in the policy-add dialog.
qint16 AddMandatoryRisks(GridRow& section);
// Through the installed routine (the location and entity screens call it after adding a location
// row); with none, nothing is added.
void AddMandatorySections(GridRow& location);

// The caller fills Name, Level, Parent (row index), the element codes of an S, R or C row and
// optionally its amounts and object numbers; an object number of 0 is given here. On success
// the record holds the stored row (numbers, Row, Phys, FormMode, permissions).
// 0 added; 2005 not an L, S, R or C row, or no number from the broker; 2006 a parent of the
// wrong level; 3001 the product does not define the element (message 1710 shown, no row);
// 1000 after the internal error box. Deferred updating is off afterwards.
qint32 GridAddRow(GridRow& row, bool recomputeTotals);

// The plan products' location: writes the client's address as the WIP's location, then adds
// the location row (and its only section) under the Add Location command, or stores the
// drilled-down row in gGridRow; shows the rating screen again.
void PopulateAHPlans();
// Sends the client's main address as the WIP's location 1; false after the internal error box.
bool InsertLocDetails();

// Appends, for every risk row of the section and location (deleted ones too) in row order, its
// risk code, name, section number and risk number.
void GridCollectRisks(qint32 locNo, qint32 sectNo, QVariantList& items);

}  // namespace koru
