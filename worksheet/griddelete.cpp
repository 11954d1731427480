/*
 * Marks worksheet rows deleted or undeleted in memory, and later carries those marks to the work
 * tables or takes them back. The marking routines walk from a row down through its children in
 * gaGridRows, keep the display lines in gaGridLines in step and recompute the totals. The
 * save-time routines, GridDeleteFromWip and GridUndeleteFromWip, each work inside one
 * SaveTransaction and call the hooks of GridDeleteNeighbours for records kept elsewhere.
 * GridMarkRowDeleted does not ask GridValidateRemainingRows, so a caller that needs that check
 * makes it beforehand.
 */
#include "worksheet/griddelete.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/gridtotals.h"
#include "worksheet/product_cache.h"

namespace koru {

namespace {

constexpr qint32 kMsgLastRowsLeft = 1753;
constexpr qint32 kMsgLocationDetailsKept = 21435;

// Row 0, the policy row, counts as not in use, so the routines that test this refuse it with
// kGridBadRowIndex.
bool inUse(qint32 n) { return n > 0 && n < giGridRowsInUse; }

// True when row `n` is `root` or lies below it.
bool inSubtreeOf(qint16 n, qint16 root) {
    // Climbs the Parent links until row 0. The guard allows as many steps as there are rows, so
    // links that form a loop cannot hang it. The comparison after the loop answers for root 0,
    // which the loop body never reaches.
    for (qint32 guard = 0; n > 0 && guard < giGridRowsInUse; ++guard) {
        if (n == root) return true;
        n = gaGridRows[size_t(n)].Parent;
    }
    return n == root;
}

// A bad index comes back as an empty key, which the validators report as kGridNoSuchRow; any other
// failure is raised, so that it is not taken for a missing key.
QString keyOf(qint16 n) {
    QString key;
    const qint16 result = GridFindKey(n, key);
    if (result == kGridBadRowIndex) return QString();
    if (result != kGridOk) RaiseGridError(result);
    return key;
}

QString number(qint32 value) { return QString::number(value); }
// Pads to a least width and never cuts: section code 7 with width 2 gives 07, risk code 120 with
// width 5 gives 00120.
QString code(qint32 value, int width) { return SqlText(QString::number(value).rightJustified(width, '0')); }
QString wip() { return SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo); }

// The section rows whose detail records go with the row: the row itself when it has a section
// code, else the sections shown under the location.
template <class Visit>
void forStatRows(const GridRow& row, Visit&& visit) {
    // A row with a section code yields itself once. Code 0 leads to the scan below, which starts
    // on the line after the row's own and so needs a current Phys. Deleted sections are visited
    // too: when a deleted location is saved, its sections carry the mark as well.
    if (row.SectCd != 0) {
        visit(row);
        return;
    }
    // Lines of a location follow its own line; the next location's line ends them, whatever
    // its number (numbers need not rise down the sheet).
    for (qint32 l = row.Phys + 1; l < giGridRowsInUse; ++l) {
        const GridRow& scanned = gaGridRows[size_t(gaGridLines[size_t(l)].Row)];
        if (scanned.Level == "L" || scanned.LocNo != row.LocNo) break;
        if (scanned.Level == "S") visit(scanned);
    }
}

// The hook run for each of those section rows, stopping at the first it does not carry out; no
// hook is nothing to do.
bool eachStatRowDone(const GridRow& row, const std::function<qint16(const GridRow&)>& hook) {
    bool done = true;
    // The visit goes on over the remaining sections, but once done is false the && no longer calls
    // the hook. A hook answers 0 for success; any other number is a failure.
    if (hook) forStatRows(row, [&](const GridRow& r) { done = done && hook(r) == 0; });
    return done;
}

// The flag stands on the row and on its display line, and both must change together. A row whose
// Phys is out of range has no line to update.
void setDeleted(GridRow& row, bool deleted) {
    row.Deleted = deleted;
    if (row.Phys >= 0 && row.Phys < giGridRowsInUse) gaGridLines[size_t(row.Phys)].Deleted = deleted;
}

void totals() {
    if (GridUpdateTotals() != kGridOk) RaiseGridError(kGridFailed);
}

}  // namespace

GridDeleteHooks& GridDeleteNeighbours() {
    static GridDeleteHooks hooks;
    return hooks;
}

// The deleted flag is tested before the product is asked, so a row already marked never gets the
// mandatory answer. GridDeleteRow depends on this order.
qint16 GridValidateDelete(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("GridValidateDelete"), true, kGridFailed, [&]() -> qint16 {
        const QString key = keyOf(row.Row);
        if (key.isEmpty()) return kGridNoSuchRow;
        if (row.Deleted) return kGridAlreadyDeleted;
        // Links that could not be read answer mandatory: nothing is deleted on a guess.
        bool mandatory = false;
        ProdIsMandatory(key, mandatory);
        return mandatory ? kGridNotAllowed : kGridOk;
    });
}

// Has to run before the row is marked. The row itself is still among the live locations, so a
// count of 1 means it is the last one. Coverages are counted without those below the row, so there
// 0 means that none would remain.
qint16 GridValidateRemainingRows(const GridRow& row) {
    qint32 coverages = 0, locations = 0;
    for (qint16 i = 0; i < giGridRowsInUse; ++i) {
        const GridRow& r = gaGridRows[size_t(i)];
        if (r.Deleted) continue;
        if (r.Level == "C" && !inSubtreeOf(i, row.Row)) ++coverages;
        if (r.Level == "L") ++locations;
    }
    qint16 result = 0;
    const auto refuse = [&result] {
        forms::MsgBox(GetMessageText(kMsgLastRowsLeft), forms::vbCritical, gstrAppTitle);
        result = 1;
    };
    if (gstrAppMode != "NS" && gstrAppMode != "RS" && coverages == 0) refuse();
    if (row.Level == "L" && locations == 1) refuse();
    return result;
}

qint16 GridMarkRowDeleted(qint16 n) {
    return RunGridRoutine(QStringLiteral("GridMarkRowDeleted"), true, kGridFailed, [&]() -> qint16 {
        if (!inUse(n)) return kGridBadRowIndex;
        GridRow& row = gaGridRows[size_t(n)];
        // Asked again for a deleted row, a stored one answers kGridOk and a never stored one
        // kGridAlreadyDeleted; neither has its children walked again.
        if (row.Deleted) return row.CoverageExists ? kGridOk : kGridAlreadyDeleted;
        // The mark comes before GridDeleteRow, which then finds the row already deleted and sets
        // it for destruction even when the product calls it mandatory.
        setDeleted(row, true);
        GridNoteDeletion();
        if (!row.CoverageExists) GridDeleteRow(n);
        if (gaGridRows[size_t(n)].Level == "C") return kGridOk;
        // The scan relies on children standing at higher indexes than their parent. Recursion
        // takes care of deeper levels, and the totals run once per row above coverage: for a
        // location with one section, one risk and two coverages that is three times, innermost
        // first. A failing child ends the scan with the rows marked so far still marked.
        for (qint16 child = n + 1; child < giGridRowsInUse; ++child) {
            // A child deleted before is where the cascade wants it already.
            if (gaGridRows[size_t(child)].Parent != n || gaGridRows[size_t(child)].Deleted) continue;
            const qint16 result = GridMarkRowDeleted(child);
            if (result != kGridOk) return result;
        }
        totals();
        return kGridOk;
    });
}

qint16 GridDeleteRow(qint16 n) {
    return RunGridRoutine(QStringLiteral("GRIDAPI:GridDeleteRow"), true, kGridFailed, [&]() -> qint16 {
        if (!inUse(n)) return kGridBadRowIndex;
        const qint16 valid = GridValidateDelete(gaGridRows[size_t(n)]);
        if (valid == kGridFailed) RaiseGridError(kGridFailed);
        // kGridAlreadyDeleted is not turned away: a row just marked is what GridMarkRowDeleted
        // passes in.
        if (valid == kGridNoSuchRow || valid == kGridNotAllowed) return valid;
        GridRow& row = gaGridRows[size_t(n)];
        row.DestroyPending = true;
        gaGridLines[size_t(row.Phys)].DestroyPending = true;
        return kGridOk;
    });
}

qint16 GridValidateUndelete(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("GridValidateUndelete"), true, kGridFailed, [&]() -> qint16 {
        const QString key = keyOf(row.Row);
        if (key.isEmpty()) return kGridNoSuchRow;
        if (!row.Deleted) return kGridNotAllowed;
        // Deleted rows are compared too, and rows without a key are skipped. The first conflict
        // decides. kGridAlreadyDeleted stands for an exclusive link here, not for the state of the
        // row.
        for (qint16 i = 1; i < giGridRowsInUse; ++i) {
            if (i == row.Row) continue;
            const QString other = keyOf(i);
            if (other.isEmpty()) continue;
            if (other == key) return kGridNotAllowed;
            bool exclusive = false;
            ProdKeysAreMutuallyExclusive(other, key, exclusive);
            if (exclusive) return kGridAlreadyDeleted;
        }
        return kGridOk;
    });
}

qint16 GridUndeleteRow(qint16 n) {
    return RunGridRoutine(QStringLiteral("GridUndeleteRow"), true, kGridFailed, [&]() -> qint16 {
        if (!inUse(n)) return kGridBadRowIndex;
        GridRow& row = gaGridRows[size_t(n)];
        if (!row.Deleted) return kGridNotAllowed;
        setDeleted(row, false);
        // A row never stored was set to go at the next compaction: it stays now.
        row.DestroyPending = false;
        gaGridLines[size_t(row.Phys)].DestroyPending = false;
        row.Changed = true;
        // The restore is now owed to the work tables. GridUndeleteFromWip clears this after its
        // commit, GridTakeBackUndelete when the undelete is dropped.
        row.UndeletePending = true;
        if (row.Level == "C") return kGridOk;
        // Children come back whether they went with this row or were deleted singly before it; the
        // loop does not tell the two apart.
        for (qint16 child = n + 1; child < giGridRowsInUse; ++child) {
            // A child undeleted on its own before is back already.
            if (gaGridRows[size_t(child)].Parent != n || !gaGridRows[size_t(child)].Deleted) continue;
            const qint16 result = GridUndeleteRow(child);
            if (result != kGridOk) return result;
        }
        totals();
        return kGridOk;
    });
}

qint16 GridDeleteFromWip(qint16 n) {
    return RunGridRoutine(QStringLiteral("GridDeleteFromWip"), true, kGridFailed, [&]() -> qint16 {
        GridRow row;
        if (GridGetRow(n, row) != kGridOk) RaiseGridError(kGridFailed);
        const GridDeleteHooks& hooks = GridDeleteNeighbours();
        // The row and everything stored with it go together or not at all.
        SaveTransaction unit;
        if (!unit.begun()) return kGridNotAllowed;
        // The detail records go first; a failed one keeps the row for the next save.
        if (!GridDeleteRowDetails(row)) return kGridNotAllowed;
        const QString procedure = gstrLineOfBusiness.trimmed() == "PL" ? QStringLiteral("cl_cr_pl_twrkgrid_prd")
                                                                      : QStringLiteral("CL_CHN_TWRKGRID_PRD");
        // Arguments go by position: the section code stands before the section number, while the
        // risk and coverage codes follow after the coverage number.
        QString command = "exec " + procedure + " " + wip() + "," + number(row.LocNo) + "," + code(row.SectCd, 2) +
                          "," + number(row.SectNo) + "," + number(row.RiskNo) + "," + number(row.CovNo) + "," +
                          code(row.RiskCd, 5) + "," + code(row.CovCd, 5) + "," +
                          SqlText(row.CoverageExists ? QStringLiteral("Y") : QStringLiteral(" ")) + "," +
                          SqlText(row.Level) + "," + SqlText(gstrAppMode);
        // The worksheet's first row after the policy row (its first location) carries the policy
        // and the cancellation's description.
        if (n == 1) command += "," + SqlText(gstrPolicyNo) + "," + SqlText(gstrCancelTypeDesc.left(85));
        if (!SendCommandAccepted(command)) return kGridNotAllowed;
        // A location whose details cannot go keeps its rows too; the next save tries again.
        if (row.Level == "L" && hooks.deleteLocationLAD &&
            !hooks.deleteLocationLAD(gstrRefNo, gstrWipIterNo, row.LocNo)) {
            forms::MsgBox(GetMessageText(kMsgLocationDetailsKept), forms::vbCritical, gstrAppTitle);
            return kGridNotAllowed;
        }
        // This procedure takes the risk number first, then location, section and coverage; the
        // next one takes location, section, risk, coverage. Numbers put in the wrong order would
        // point at another row.
        if (!RunSaveStep("exec cl_cr_tpolstenw_prd " + wip() + "," + SqlText(QString()) + ",0," + SqlText(QString()) + ",0," +
                         number(row.RiskNo) + "," + number(row.LocNo) + "," + number(row.SectNo) + "," +
                         number(row.CovNo)))
            return kGridNotAllowed;
        if (!RunSaveStep("exec cl_cr_adjfact_prd " + wip() + "," + number(row.LocNo) + "," + number(row.SectNo) + "," +
                         number(row.RiskNo) + "," + number(row.CovNo) + "," + SqlText(gstrAppMode)))
            return kGridNotAllowed;
        // Runs while the unit is still open, and its answer is not looked at, so from here the
        // commit alone decides the result.
        if (hooks.deleteSyncReins) hooks.deleteSyncReins(row.LocNo, row.SectNo, row.RiskNo, row.CovNo, row.Level);
        return unit.commit() ? kGridOk : kGridNotAllowed;
    });
}

bool GridDeleteRowDetails(const GridRow& row) { return eachStatRowDone(row, GridDeleteNeighbours().deleteStatTables); }

qint16 GridTakeBackUndelete(qint16 n) {
    return RunGridRoutine(QStringLiteral("GridTakeBackUndelete"), true, kGridFailed, [&]() -> qint16 {
        if (!inUse(n)) return kGridBadRowIndex;
        GridRow& row = gaGridRows[size_t(n)];
        // A row with no restore pending ends the recursion: nothing below it is visited.
        if (!row.UndeletePending) return kGridOk;
        setDeleted(row, true);
        row.UndeletePending = false;
        row.Changed = false;
        for (qint16 child = n + 1; child < giGridRowsInUse; ++child)
            if (gaGridRows[size_t(child)].Parent == n) GridTakeBackUndelete(child);
        if (row.Level != "C") totals();
        return kGridOk;
    });
}

qint16 GridUndeleteFromWip(qint16 n) {
    return RunGridRoutine(QStringLiteral("GridUndeleteFromWip"), true, kGridFailed, [&]() -> qint16 {
        GridRow row;
        if (GridGetRow(n, row) != kGridOk) RaiseGridError(kGridFailed);
        // The row and what comes back with it are restored together or not at all.
        SaveTransaction unit;
        // Here 0 means not restored, although it is kGridOk in the other routines; a caller has to
        // test for 1.
        if (!unit.begun()) return qint16(0);
        if (!eachStatRowDone(row, GridDeleteNeighbours().unDeleteStatTables)) return qint16(0);
        QString command = "exec CL_CHN_TWRKGRID_PRUNDEL " + wip() + "," + number(row.LocNo) + "," +
                          number(row.SectNo) + "," + number(row.RiskNo) + "," + number(row.CovNo) + "," +
                          SqlText(row.Level);
        if (n == 1) command += "," + SqlText(gstrPolicyNo);
        if (!SendCommandAccepted(command)) return qint16(0);
        if (!SendCommandAccepted("exec cl_cr_adjfact_unprd " + wip() + "," + number(row.LocNo) + "," +
                                 number(row.SectNo) + "," + number(row.RiskNo) + "," + number(row.CovNo) + "," +
                                 SqlText(gstrAppMode)))
            return qint16(0);
        // Until everything is back the row keeps its restore for the next save.
        if (!unit.commit()) return qint16(0);
        // The flags are cleared on the table's own row, not on the copy read above, and after the
        // commit, so a failure in an earlier step leaves the restore pending.
        GridRow& stored = gaGridRows[size_t(n)];
        stored.Changed = false;
        stored.UndeletePending = false;
        return qint16(1);
    });
}

qint16 GridDeductResumeWip(const GridRow& row, const QString& status) {
    return RunGridRoutine(QStringLiteral("GridDeductResumeWip"), true, kGridFailed, [&]() -> qint16 {
        // Blanks alone count as nothing typed. An empty deductible picks cl_cr_alldeduct_prd in
        // mode NS or RS and cl_cr_alldeduct_pru in other modes; a typed 500 picks
        // cl_cr_alldeduct_prd in any mode. Both take the coverage number before the risk number.
        const bool typed = !row.Deductible.toString().trimmed().isEmpty();
        const bool clear = typed || gstrAppMode == "NS" || gstrAppMode == "RS";
        const QString command = QStringLiteral("exec ") +
                                (clear ? QStringLiteral("cl_cr_alldeduct_prd ") : QStringLiteral("cl_cr_alldeduct_pru ")) +
                                wip() + "," + number(row.LocNo) + "," + number(row.SectNo) + "," + number(row.CovNo) +
                                "," + number(row.RiskNo) + "," + SqlText(gstrEnsureUserID) + "," + QuotedText(status);
        if (!SendCommandAccepted(command)) RaiseGridError(kGridFailed);
        return kGridOk;
    });
}

}  // namespace koru
