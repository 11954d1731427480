/*
 * Adds the rows a product makes mandatory under a new worksheet row, going down from location to
 * section, risk and coverage. Each walk opens a CoverageExtensionBatch, runs its loop through
 * runWalk and then sends; the loop reads the product's links, adds child rows and hands each new
 * section or risk to the next walk down. Coverage rows queue their server commands in one static
 * queue shared by the nested batches, so nothing goes out until the outermost walk has ended. The
 * error mode given at the top travels down with the calls.
 */
#include "newbusiness/mandatory.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/ui/hourglass.h"
#include "platform/forms/msgbox.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridadd.h"
#include "worksheet/gridstore.h"
#include "worksheet/product_cache.h"

#include <utility>

namespace koru {

namespace {

constexpr qint16 kMsgRiskNotInProduct = 1474;
constexpr qint16 kMsgCheckTheProduct = 1428;

// Turns the result codes of the grid and product-cache calls into raised errors, so a walk stops
// at the first call that fails; 0 is success.
void raiseIfFailed(qint32 result) {
    if (result != 0) RaiseGridError(result);
}

bool isAutomobileProduct() { return gstrLocDetailFormCd.trimmed().toUpper() == u"AUTODETSFRM"; }

// Writes the routine's trace lines on every way out.
struct TraceScope {
    // Only the pointer is kept, so the name must outlive the scope; the routines here pass string
    // literals.
    const char* routine;
    explicit TraceScope(const char* r) : routine(r) { TraceRoutine(routine, 0); }
    ~TraceScope() { TraceRoutine(routine, 1); }
};

// Runs one walk routine: trapped under its name (the rows so far stay) or raised to the caller.
template <class Body>
void runWalk(const char* routine, MandatoryErrors errors, Body&& body) {
    // Nothing is trapped on this branch, so an error also skips the caller's send, and the batch's
    // destructor drops what was queued.
    if (errors == MandatoryErrors::Raise) {
        const TraceScope trace(routine);
        body();
        return;
    }
    RunGridRoutine(QString::fromLatin1(routine), true, 0, [&]() -> int {
        body();
        return 0;
    });
}

// The extension updates of a walk go out when its outermost routine ends; a refusal has shown the
// server's message, and the rows stay as the walk left them.
void sendWalkExtensions(CoverageExtensionBatch& batch, MandatoryErrors errors) {
    // The send comes first in the test so that it runs in both modes. A nested batch answers true,
    // so only the outermost walk can raise here.
    if (batch.send() || errors == MandatoryErrors::Report) return;
    RaiseGridError(kGridFailed, QStringLiteral("The coverage extensions were not saved."));
}

// The key of the parent row down to its own level, zeros below it.
QString parentKeyOf(const GridRow& parent) {
    GridRow scratch;
    GridEmptyRow(scratch);
    // Codes below the parent's level are left empty even if the row holds some: a section row with
    // location 1 and section 20 gives a key built from 1 and 20 alone, while a risk row adds its
    // risk code.
    scratch.Level = parent.Level;
    scratch.LocNo = parent.LocNo;
    if (parent.Level == u"S" || parent.Level == u"R") scratch.SectCd = parent.SectCd;
    if (parent.Level == u"R") scratch.RiskCd = parent.RiskCd;
    QString key;
    raiseIfFailed(GridMakeKey(scratch, key));
    return key;
}

// The mandatory links under the parent, in link-cache order.
QVector<ProdLinkEntry> mandatoryLinksUnder(const GridRow& parent) {
    QVector<qint32> found;
    qint16 count = 0;
    raiseIfFailed(ProdFindLinks(parentKeyOf(parent), QStringLiteral("A"), QString(), found, count));
    QVector<ProdLinkEntry> links;
    for (qint16 i = 0; i < count; ++i) {
        ProdLinkEntry link;
        raiseIfFailed(ProdGetLink(qint16(found[i]), link));
        // The search returns links of other types too, so each is read from the cache and only
        // type M is kept. No match gives an empty list, and the walk adds nothing.
        if (link.LinkType == u"M") links << link;
    }
    return links;
}

// The element's own number, from its key, at the level.
qint32 ownNumber(const ProdCacheEntry& element, const QString& level) {
    qint32 loc = 0, sect = 0, risk = 0, cov = 0;
    raiseIfFailed(GridParseKey(element.Key, loc, sect, risk, cov));
    return level == u"S" ? sect : level == u"R" ? risk : cov;
}

// Adds the element as a row of the level under the parent; the row as the worksheet holds it.
GridRow addChild(const GridRow& parent, const ProdCacheEntry& element, const QString& level) {
    // The order matters: FillChildCodes branches on row.Level, and GetCoverageLiability reads the
    // codes and the Parent index, so these are set first. The limits must be final before
    // GridAddRow, because the row is handed over there. The returned row then serves as the parent
    // of the next level or as the source of the extension command.
    GridRow row;
    GridEmptyRow(row);
    row.Name = element.Description;
    row.Level = level;
    row.Parent = parent.Row;
    FillChildCodes(row, parent, ownNumber(element, level));
    row.PerOccLimit = element.DefaultLimit;
    if (element.DefaultDeduct.isValid()) row.Deductible = element.DefaultDeduct;
    // For an automobile coverage this can replace the default limit set above, taking the parent's
    // three limits when the element's own is zero.
    if (level == u"C" && isAutomobileProduct()) GetCoverageLiability(row);
    raiseIfFailed(GridAddRow(row, true));
    return row;
}

// The child's number of its own level in a link's child key.
qint32 childNumber(const QString& childKey, const QString& level) {
    qint32 loc = 0, sect = 0, risk = 0, cov = 0;
    raiseIfFailed(GridParseKey(childKey, loc, sect, risk, cov));
    return level == u"R" ? risk : cov;
}

// Lowest level of the walk, so it calls no further one. An element that is not found is raised
// like any other failure here, whereas walkRisks skips it. The extension is queued from the row
// addChild returns, since its command needs the numbers the row add gave.
void walkCoverages(const GridRow& risk) {
    for (const ProdLinkEntry& link : mandatoryLinksUnder(risk)) {
        QString key = link.ChildKey;
        ProdCacheEntry element;
        raiseIfFailed(ProdGetProd(key, risk.LocNo, risk.SectCd, risk.RiskCd, childNumber(key, "C"), element));
        CoverageExtensionBatch::add(addChild(risk, element, QStringLiteral("C")));
    }
}

void walkRisks(const GridRow& section, qint16& added, MandatoryErrors errors) {
    for (const ProdLinkEntry& link : mandatoryLinksUnder(section)) {
        QString key = link.ChildKey;
        ProdCacheEntry element;
        const qint16 found = ProdGetProd(key, section.LocNo, section.SectCd, childNumber(key, "R"), 0, element);
        // A linked risk missing from the product is not treated as an error in either mode: the
        // user is told, the link is skipped and the loop goes on, so it does not count in added.
        if (found == kProdNotFound) {
            // Message texts come trimmed: the key stands between blanks.
            const QString text = GetMessageText(kMsgRiskNotInProduct) + u' ' + key + u' ' +
                                 GetMessageText(kMsgCheckTheProduct);
            forms::MsgBox(text, forms::vbOKOnly, gstrAppTitle);
            continue;
        }
        raiseIfFailed(found);
        GridRow risk = addChild(section, element, QStringLiteral("R"));
        // The new risk must already be in the worksheet, as its coverages take its row index as
        // their parent. Under Report an error among them is trapped inside this call, so the risk
        // still counts; under Raise it leaves before the count goes up.
        AddMandatoryCoverages(risk, errors);
        ++added;
    }
}

void walkSections(const GridRow& location, MandatoryErrors errors) {
    for (const ProdLinkEntry& link : mandatoryLinksUnder(location)) {
        QString key = link.ChildKey;
        ProdCacheEntry element;
        // No section number is passed with the lookup; the new row's section code comes from the
        // key of the element found, through ownNumber.
        raiseIfFailed(ProdGetProd(key, location.LocNo, 0, 0, 0, element));
        GridRow section = addChild(location, element, QStringLiteral("S"));
        AddMandatoryRisks(section, errors);
    }
}

}  // namespace

// The batch is opened before the walk so that those of the risk and coverage walks nest in it.
// After an error trapped under Report the send still runs, and the rows added so far get their
// extensions.
void AddMandatorySections(GridRow& location, MandatoryErrors errors) {
    CoverageExtensionBatch batch;
    runWalk("AddMandatorySections", errors, [&] { walkSections(location, errors); });
    sendWalkExtensions(batch, errors);
}

qint16 AddMandatoryRisks(GridRow& section, MandatoryErrors errors) {
    CoverageExtensionBatch batch;
    // Held outside the lambda and counted by reference, so the number reached survives an error
    // that runWalk traps.
    qint16 added = 0;
    runWalk("AddMandatoryRisks", errors, [&] { walkRisks(section, added, errors); });
    sendWalkExtensions(batch, errors);
    return added;
}

void AddMandatoryCoverages(GridRow& risk, MandatoryErrors errors) {
    CoverageExtensionBatch batch;
    runWalk("AddMandatoryCoverages", errors, [&] { walkCoverages(risk); });
    sendWalkExtensions(batch, errors);
}

// The level error is raised outside runWalk, so it reaches the caller under Report as well.
void AddMandatoryChildren(GridRow& row, MandatoryErrors errors) {
    const clsHourGlass hourglass;
    if (row.Level == u"S") AddMandatoryRisks(row, errors);
    else if (row.Level == u"R") AddMandatoryCoverages(row, errors);
    else if (row.Level != u"C") RaiseGridError(kGridBadLevel);
}

QVariant GetCoverageLiability(GridRow& coverage) {
    const TraceScope trace("GetCoverageLiability");
    // A row of another level, or a coverage without a code, is left untouched and no lookup is
    // made.
    if (coverage.Level != u"C" || coverage.CovCd == 0) return 0;
    QString key;
    ProdCacheEntry element;
    qint16 result = ProdKeyBuild(coverage.LocNo, coverage.SectCd, coverage.RiskCd, coverage.CovCd, 0, key);
    if (result == 0)
        result = ProdGetProd(key, coverage.LocNo, coverage.SectCd, coverage.RiskCd, coverage.CovCd, element);
    if (result != 0) {
        ReportInternalError(QStringLiteral("GetCoverageLiability"), result);
        return 0;
    }
    // An element limit of 500000 gives 500000 per occurrence and clears the other two. With a zero
    // limit, a parent row holding 300000, 600000 and 100000 passes on all three.
    if (!element.DefaultLimit.isZero()) {
        coverage.PerOccLimit = element.DefaultLimit;
        coverage.AggLimit = coverage.OtherLimit = Currency();
        return 0;
    }
    qint16 parentIndex = coverage.Parent;
    GridRow parent;
    if (GridGetRow(parentIndex, parent) != 0) {
        ReportInternalError(QStringLiteral("GetCoverageLiability"), kGridBadRowIndex);
        return 0;
    }
    coverage.PerOccLimit = parent.PerOccLimit;
    coverage.AggLimit = parent.AggLimit;
    coverage.OtherLimit = parent.OtherLimit;
    return 0;
}

// The child's Level must be set beforehand; anything but S or R is filled as a coverage. Under a
// parent with codes 1, 20 and 300, coverage number 4 gets 1, 20, 300 and 4. Codes below the
// child's level are not cleared.
void FillChildCodes(GridRow& child, const GridRow& parent, qint32 number) {
    child.LocNo = parent.LocNo;
    if (child.Level == u"S") {
        child.SectCd = number;
        return;
    }
    child.SectCd = parent.SectCd;
    if (child.Level == u"R") {
        child.RiskCd = number;
        return;
    }
    child.RiskCd = parent.RiskCd;
    child.CovCd = number;
}

void InstallMandatoryRoutines() {
    GridAddServiceHooks().addMandatoryRisks = [](GridRow& section) {
        return AddMandatoryRisks(section, MandatoryErrors::Report);
    };
    GridAddServiceHooks().addMandatorySections = [](GridRow& location) {
        AddMandatorySections(location, MandatoryErrors::Report);
    };
}

QString CoverageExtensionCommand(const GridRow& coverage) {
    const auto text = [](const QString& v) { return SQL_FormatValue(v, 1); };
    const auto number = [](qint64 v) { return SQL_FormatValue(QString::number(v), 2); };
    const QString blank = text(QString());
    QStringList v{text(gstrRefNo),         text(gstrWipIterNo), text(gstrPolicyIssOffCd),
                  text(gstrPolicyNo),      number(glCertNo),    text(gstrRenewalCertNo),
                  number(glEndorNo),       number(coverage.LocNo), number(coverage.SectNo),
                  number(coverage.RiskNo), number(coverage.CovNo)};
    // The procedure's arguments go by position, so the blanks hold the places: 11 values above,
    // blanks 12 to 15, the zero as 16, blanks 17 to 31, the mode as 32 and blanks to 37. Adding or
    // dropping one shifts all that follow.
    for (int i = 12; i <= 15; ++i) v << blank;
    v << SQL_FormatValue(QStringLiteral("0"), 3);
    for (int i = 17; i <= 31; ++i) v << blank;
    v << text(gstrAppMode);
    for (int i = 33; i <= 37; ++i) v << blank;
    return "Execute cl_cr_tcovextnw_pru " + v.join(QStringLiteral(", "));
}

// The depth is tested before it is raised: a location walk finds 0 and is outermost, while its
// risk and coverage walks find 1 and 2.
CoverageExtensionBatch::CoverageExtensionBatch() : outermost_(depth_ == 0) {
    if (outermost_) queued_.clear();
    ++depth_;
}

CoverageExtensionBatch::~CoverageExtensionBatch() {
    --depth_;
    if (outermost_) queued_.clear();
}

void CoverageExtensionBatch::add(const GridRow& coverage) {
    // With no batch open the coverage is dropped without a command. The command is built now, so
    // it carries the policy globals as they stand at this moment.
    if (depth_ > 0) queued_ << CoverageExtensionCommand(coverage);
}

bool CoverageExtensionBatch::send() {
    if (!outermost_) return true;
    // The queue is emptied before anything is sent, so a second send finds nothing and a refused
    // set is not sent again.
    const QStringList commands = std::exchange(queued_, {});
    if (commands.isEmpty()) return true;
    SaveTransaction unit;
    if (!unit.begun()) return false;
    for (const QString& command : commands)
        if (!RunSaveStep(command)) return false;
    return unit.commit();
}

}  // namespace koru
