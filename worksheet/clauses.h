#pragma once
// The product's mandatory standard endorsements, attached to a worksheet row the first time the
// row is stored in the work tables.

#include "worksheet/gridrow.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace koru {

// How many work grid rows the database holds for a policy, section, risk or coverage row (0: the
// row is new there); 1 for any other level, so location rows never get endorsements; -1 when the
// database could not be asked (nothing may then be attached).
qint16 ClauseSelection_ExistingRows(const GridRow& row);

// Attaches every endorsement the product marks mandatory ("Y" or "M") on the row's element and on
// its coverage, with the template document of a word-processor wording. False when a query or an
// insert failed (those attached before stay) or after its own box for an unexpected error.
bool ClauseSelection_InsertMandatoryEndorsements(const GridRow& row);

// Whether attaching the row's endorsements reads the work grid: the save's queued writes must
// reach the server before it.
bool ClauseSelection_ReadsWork(const GridRow& row);

// The two reads of the standard endorsements offered on a worksheet row: the element's own (by
// the product codes of the row) and its coverage's (by its object numbers). Both answer code,
// description, mandatory flag, document kind.
QString StandardEndorsementListCommand(const GridRow& row);
QString CoverageEndorsementListCommand(const GridRow& row);

// The nineteen values of the insert of one endorsement (cl_ch_tpolstenw_pri) on the worksheet
// row with these object numbers; the clause text id, when there is one, goes after them.
QStringList EndorsementInsertValues(qint32 certNo, qint32 endorNo, const QString& code, const QString& level,
                                    qint32 locNo, qint32 sectNo, qint32 riskNo, qint32 covNo);

// While one lives, what the product alone decides (its standard endorsement lists and their
// template codes) is read once per element: a save of many rows would ask the same few again
// for every row. So is the coverage list of the rows the save writes new: the server reads it
// by the element the row was written with.
class ProductEndorsementsKept {
public:
    ProductEndorsementsKept();
    ~ProductEndorsementsKept();
    ProductEndorsementsKept(const ProductEndorsementsKept&) = delete;
    ProductEndorsementsKept& operator=(const ProductEndorsementsKept&) = delete;
};

}  // namespace koru
