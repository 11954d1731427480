#pragma once
// The product's mandatory children of a new worksheet row, added down the whole tree: a location
// gets its mandatory sections, each new section its mandatory risks, each new risk its mandatory
// coverages, and each new coverage its extension record. The location and entity screens reach
// the walk through AddMandatorySections (worksheet/gridadd.h), the grid engine through
// AddMandatoryRisks; InstallMandatoryRoutines puts this walk behind both.

#include "worksheet/gridrow.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace koru {

// How a walk meets an error. Report: the internal error box under the routine's name, and the
// rows added so far stay. Raise: the error goes on to a caller that puts the worksheet back.
enum class MandatoryErrors { Report, Raise };

void AddMandatorySections(GridRow& location, MandatoryErrors errors);
// The number of risk rows added (so far, after a reported error).
qint16 AddMandatoryRisks(GridRow& section, MandatoryErrors errors);
void AddMandatoryCoverages(GridRow& risk, MandatoryErrors errors = MandatoryErrors::Report);
// A section's risks, a risk's coverages, nothing under a coverage; any other level is refused
// with an error raised to the caller.
void AddMandatoryChildren(GridRow& row, MandatoryErrors errors = MandatoryErrors::Report);
// An automobile coverage's three limits: its element's limit alone, or its parent row's three
// when the element has none. Always 0; a failed lookup is reported and the limits stay.
QVariant GetCoverageLiability(GridRow& coverage);

// A new row's location and element codes by its level under its parent; number is its own code.
void FillChildCodes(GridRow& child, const GridRow& parent, qint32 number);

// Fills the grid engine's hooks with this walk.
void InstallMandatoryRoutines();

// The extension-record update of a new coverage row: its location and object numbers as the row
// add gave them.
QString CoverageExtensionCommand(const GridRow& coverage);

// The extension updates of one walk or one policy-add OK, sent together in one transaction after
// the rows are in the worksheet. Batches nest: only the outermost sends; one that ends unsent
// drops what it holds.
class CoverageExtensionBatch {
public:
    CoverageExtensionBatch();
    ~CoverageExtensionBatch();
    CoverageExtensionBatch(const CoverageExtensionBatch&) = delete;
    CoverageExtensionBatch& operator=(const CoverageExtensionBatch&) = delete;

    // Queues the update of a new coverage in the open batch.
    static void add(const GridRow& coverage);
    // Outermost: sends every queued update; false when one was refused (the server's message has
    // been shown) and all of them were rolled back. A nested batch leaves it to the outermost.
    bool send();
    bool outermost() const { return outermost_; }

private:
    bool outermost_;
    static inline int depth_ = 0;
    static inline QStringList queued_;
};

}  // namespace koru
