#include "worksheet/gridsave.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/progress.h"
#include "worksheet/clauses.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridstore.h"
#include "worksheet/product_cache.h"
#include "worksheet/save_batch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringBuilder>
#include <QWidget>

#include <optional>

namespace koru {

namespace {

bool gSaving = false;
bool gDeletionUnsaved = false;

QString number(qint32 value) { return QString::number(value); }
// A general number with "." as decimal mark and no exponent (1000000, 2.5).
QString general(Currency value) { return value.toShortText(); }
// A plain number with its decimals, two at least when it has none (1000.00, 0.125).
QString amount(Currency value) { return SQL_FormatValue(general(value), 3); }
// A row's status flags as sent, blanks kept: the reader goes by position.
QString flags(const QString& status) { return u'\'' % status % u'\''; }
QString gridsaveCode(qint32 value, int width) { return SqlText(QString::number(value).rightJustified(width, '0')); }
QString wip() { return SqlText(gstrRefNo) % "," % SqlText(gstrWipIterNo); }

// WIP, iteration, location, section, coverage, risk: the premium procedures' row prefix.
QString premiumPrefix(const GridRow& row) {
    return wip() % "," % number(row.LocNo) % "," % number(row.SectNo) % "," % number(row.CovNo) % "," %
           number(row.RiskNo);
}

// Raised when the server chose the save as a deadlock victim: it has undone all of it.
struct ChosenAsVictim {};

// A step failed: when it met a deadlock victim, the save is to start again (no box for it).
void failUnlessVictim() {
    if (gstrDeadlockFlag == "Y") throw ChosenAsVictim{};
}

// A command the row cannot do without: one that cannot be sent or that the server refuses fails
// the row. While the row is saved it waits for the row's other writes (save_batch.h).
void required(const QString& command) {
    if (SaveWrite(command)) return;
    failUnlessVictim();
    RaiseGridError(kGridFailed, QStringLiteral("The server did not accept: ") + command);
}

void refusedWrite(const std::optional<QString>& refused) {
    if (!refused) return;
    failUnlessVictim();
    RaiseGridError(kGridFailed, QStringLiteral("The server did not accept: ") + *refused);
}

// The queued writes go to the server: before anything reads from it, and at the save's end.
void sendWrites() { refusedWrite(SendSaveWrites()); }

void requiredResult(qint16 result, const char* what) {
    if (result == 0) return;
    failUnlessVictim();
    RaiseGridError(kGridFailed, QStringLiteral("%1 failed (%2).").arg(QLatin1String(what)).arg(result));
}

void saveCoverage(const GridRow& row, const QString& status) {
    const QString prefix = premiumPrefix(row), user = SqlText(gstrEnsureUserID);
    required("EXECUTE CL_CHN_TWRKGRID_COVER_PRI " % SqlText(gstrRefGroupCd) % "," % wip() % "," %
             SqlText(gstrProductCd) % "," % number(row.LocNo) % "," % gridsaveCode(row.SectCd, 2) % "," %
             gridsaveCode(row.RiskCd, 5) % "," % gridsaveCode(row.CovCd, 5) % "," % number(row.RiskNo) % "," %
             SqlText(general(row.PerOccLimit)) % ",''," % flags(status) % "," % SqlText(gstrAppMode) % "," % user %
             "," % number(row.SectNo) % "," % number(row.CovNo) % "," % SqlText(gstrPolIssOffCd) % "," %
             SqlText(gstrPolicyNo) % "," % number(glCertNo) % "," % SqlText(gstrRenewalCertNo) % "," %
             number(glEndorNo) % "," % SqlText(gstrSrcSysID) % "," % SqlText(row.ExtraText) % "," %
             SqlText(gvProdEffDt));
    required("EXEC CL_CHN_TWRKGRID_RATEPREM_PRU " % prefix % "," % user % "," % amount(row.UserRate));
    if (row.UserPremiumEntered) {
        const QString premium = !row.UserPremium.isZero() ? amount(row.UserPremium)
                                : !row.UserRate.isZero() ? QStringLiteral("000.00")
                                                     : amount(row.Premium);
        required("EXEC CL_CHN_TWRKGRID_RATEPREM_PRU " % prefix % "," % user % ",0," % premium);
    }
    const QString fromUserPremium =
        "exec cl_cr_twrkgrid_ueep_ip_pru " % prefix % "," % user % "," % SqlText(gstrAppMode);
    if (!row.UserPremium.isZero() && gstrAppMode == "RS") required(fromUserPremium);
    if (gstrAppMode == "ES") {
        QVector<QStringList> rows;
        Currency inForce;
        // An unread in-force premium would pass for none and skip the write that depends on it.
        const QString inForceRead = "exec cl_cr_twrkgrid_ip_prs " % prefix % "," % user % "," % SqlText(gstrAppMode);
        sendWrites();
        if (!ReadCommandRows(inForceRead, &rows)) {
            failUnlessVictim();
            RaiseGridError(kGridFailed, QStringLiteral("The server did not answer: ") % inForceRead);
        }
        if (!rows.isEmpty()) inForce = Currency::fromWire(rows.last().value(0)).value_or(Currency());
        if (!inForce.isZero() && row.UserPremium.isZero() && !row.EndorsePremiumEntered) required(fromUserPremium);
        QString endorse = "exec cl_cr_twrkgrid_endprem_pru " % prefix % "," % user;
        if (row.EndorsePremiumEntered) {
            if (!row.EndorsePremium.isZero()) endorse += "," % amount(row.EndorsePremium);
            else if (row.EndorsePremiumZeroed) endorse += ",0.00";
        }
        required(endorse);
    }
    if (gstrAppMode == "XS" && gstrCancelTypeCd == "011" && !row.EndorsePremium.isZero())
        required("exec cl_cr_twrkgrid_return_prem_pru " % prefix % "," % user % "," % amount(row.EndorsePremium));
    if (!row.AddlPremium.isZero())
        required("exec cl_cr_twrkgrid_addprem_pru " % prefix % "," % user % ",0," % amount(row.AddlPremium));
}

// The row's deductibles, cleared first and written again entry by entry from its text
// ("A-1000/T-see wording/"); an entry without its closing "/" is not read.
void saveDeductibles(const GridRow& row, const QString& status) {
    sendWrites();
    requiredResult(GridDeductResumeWip(row, status), "GridDeductResumeWip");
    const QString deductible = row.Deductible.toString();
    if (!deductible.isEmpty()) {
        const QString prefix = SqlText(gstrRefGroupCd) % "," % wip() % "," % SqlText(gstrPolicyIssOffCd) % "," %
                               SqlText(gstrPolicyNo) % "," % number(glCertNo) % "," % SqlText(gstrRenewalCertNo) % "," %
                               number(glEndorNo) % "," % number(row.LocNo) % "," % SqlText(number(row.SectCd)) % "," %
                               number(row.SectNo) % "," % number(row.CovNo) % "," % number(row.RiskNo) % "," %
                               SqlText(gstrEnsureUserID) % "," % SqlText(QStringLiteral(" "));
        QStringList entries = deductible.split('/');
        entries.removeLast();  // what follows the last "/"
        for (const QString& entry : entries) {
            const qsizetype dash = entry.indexOf('-');
            if (entry.trimmed().isEmpty() || dash < 0) continue;
            const QString type = entry.trimmed().left(1).toUpper(), value = entry.mid(dash + 1);
            const bool isText = type == "T";
            const std::optional<Currency> figure = isText ? Currency() : Currency::fromWire(value);
            if (!figure)
                RaiseGridError(kGridFailed, QStringLiteral("Deductible %1 is not an amount.").arg(entry.trimmed()));
            const QString literal = isText ? SqlText(value) : amount(*figure);
            required(QStringLiteral("exec ") %
                     (isText ? QStringLiteral("cl_cr_alldeduct_text_pri ") : QStringLiteral("cl_cr_alldeduct_pri ")) %
                     prefix % "," % SqlText(type) % "," % literal % "," % SqlText(gstrSrcSysID) % "," % flags(status) %
                     "," % SqlText(gstrAppMode));
        }
    }
    required("exec cl_cr_twrkgrid_ded_pri " % wip() % "," % number(row.LocNo) % "," % number(row.SectNo) % "," %
             number(row.RiskNo) % "," % number(row.CovNo) % "," % SqlText(gstrEnsureUserID) % "," % flags(status) %
             "," % SqlText(deductible) % "," % SqlText(QStringLiteral(" ")) % "," % SqlText(gstrAppMode));
}

// "Saving " or "Deleting " and the row: "(Policy)" for the policy row, else its level and name.
QString progressCaption(const char* verb, const GridRow& row) {
    if (row.Level == "P")
        return QLatin1String(verb) + "(" +
               TranslateLabel(QStringLiteral("Policy")) + ")";
    const QString label = GridLevelLabel(row.Level);
    return label.isEmpty() ? QString() : QLatin1String(verb) + label + " " + row.Name;
}

// The progress window is brought up to date at most this often: painting it and reading its
// caption for every row would cost a long worksheet more than its save.
class ProgressPacer {
public:
    bool due() {
        if (shown_.isValid() && shown_.elapsed() < kEveryMs) return false;
        shown_.start();
        return true;
    }

private:
    static constexpr qint64 kEveryMs = 50;
    QElapsedTimer shown_;
};

// One save from start to end: the transaction, the rows as they were before it, the progress
// window and the worksheet's screen kept from input. Whatever ends the save (a failure, an
// error that goes on to the caller) undoes the transaction and the rows' marks unless it was
// committed.
class SaveRun {
public:
    SaveRun() : rows_(gaGridRows), screen_(gobjGridSpread ? gobjGridSpread->window() : nullptr) {
        gSaving = true;
        if (screen_) {
            wasEnabled_ = screen_->isEnabled();
            screen_->setEnabled(false);
        }
    }
    ~SaveRun() {
        try {
            // A deadlock victim's transaction is gone: a rollback would only be refused.
            if (begun_ && !committed_ && gstrDeadlockFlag != "Y") SQLTransaction(2);
            if (!committed_) gaGridRows = rows_;
            CloseProgress();
        } catch (...) {
        }
        if (screen_) screen_->setEnabled(wasEnabled_);
        gSaving = false;
    }
    SaveRun(const SaveRun&) = delete;
    SaveRun& operator=(const SaveRun&) = delete;

    void begin() {
        if (!SQLTransaction(0)) RaiseGridError(kGridFailed, QStringLiteral("The save could not start a transaction."));
        begun_ = true;
    }
    void commit() {
        if (!SQLTransaction(1))
            RaiseGridError(kGridFailed, QStringLiteral("The save could not be committed."));
        committed_ = true;
    }

private:
    std::vector<GridRow> rows_;
    QPointer<QWidget> screen_;
    bool wasEnabled_ = true;
    bool begun_ = false;
    bool committed_ = false;
};

// While one lives, whether every section, risk and coverage row is new in the work grid, as at
// the first save of a worksheet: known from one count, the rows are not each asked for.
bool gOnlyNewRows = false;

class NewRowsKnown {
public:
    NewRowsKnown() {
        QVector<QStringList> rows;
        if (!ReadCommandRows("exec cl_cr_twrkgrid_countw_prs " + wip(), &rows) || rows.isEmpty()) return;
        const qint64 stored = rows.last().value(0).trimmed().toLongLong();
        // One stored row may be the policy row, which is always asked for.
        if (stored == 1 && !gaGridRows.empty()) {
            const GridRow& policy = gaGridRows[0];
            if (policy.Level != "P" || ClauseSelection_ExistingRows(policy) != 1) return;
        }
        gOnlyNewRows = stored == 0 || stored == 1;
    }
    ~NewRowsKnown() { gOnlyNewRows = false; }
    NewRowsKnown(const NewRowsKnown&) = delete;
    NewRowsKnown& operator=(const NewRowsKnown&) = delete;
};

// Location rows are never new to the endorsements (ClauseSelection_ExistingRows).
bool knownNew(const GridRow& row) {
    return gOnlyNewRows && (row.Level == "S" || row.Level == "R" || row.Level == "C");
}

// Raised for a step that has shown its own box already: the save fails without a second one.
struct ReportedFailure {};
// Raised when the server refused the worksheet's claim: it has said why.
struct RefusedClaim {};

// Moves the worksheet's version on for this session's writes (or with checkOnly only asks), from
// the version loaded; the version now, or nullopt when the server refused (another user saved
// since) and said so.
std::optional<QString> claimWorksheet(bool checkOnly = false) {
    const QString loaded = gstrWorksheetRowVersion.trimmed();
    QVector<QStringList> rows;
    if (!RunSaveStep("exec cl_cr_twrkgrid_version_pru " + wip() + "," +
                         (loaded.isEmpty() ? QStringLiteral("NULL") : number(ValInt32(loaded))) +
                         (checkOnly ? QStringLiteral(",'Y'") : QString()),
                     &rows))
        return std::nullopt;
    return rows.isEmpty() ? QString() : TrimBlanks(rows.last().value(0));
}

// Something of the user's is to be written: a changed or restored row, or a deletion.
bool hasEdits(qint16 n) {
    if (gDeletionUnsaved) return true;
    for (qint16 i = 0; i < n && size_t(i) < gaGridLines.size(); ++i) {
        const size_t at = size_t(gaGridLines[size_t(i)].Row);
        if (at >= gaGridRows.size()) continue;
        const GridRow& row = gaGridRows[at];
        if (row.Changed || row.UndeletePending) return true;
    }
    // An empty worksheet has no policy row to have changed.
    return !gaGridRows.empty() && gaGridRows[0].Changed;
}

void failedStep(qint16 result, const QString& what, const GridRow& row) {
    failUnlessVictim();
    if (result == kGridFailed) throw ReportedFailure{};
    RaiseGridError(kGridFailed, QStringLiteral("%1 %2 %3 was not carried out (%4); nothing was saved.")
                                    .arg(what, GridLevelLabel(row.Level), row.Name.trimmed())
                                    .arg(result));
}

// One save from its start; ChosenAsVictim passes on.
qint16 saveOnce() {
    try {
        return RunGridRoutine(QStringLiteral("GridSave"), false, kGridFailed, [&]() -> qint16 {
            SaveRun run;
            const ProductEndorsementsKept endorsements;
            run.begin();
            qint16 n = 0;
            GridSize(n);
            // A save without edits of the user's writes nothing another user could lose and claims
            // nothing: a screen that was only looked at can always be left.
            std::optional<QString> claimed;
            if (hasEdits(n) && !(claimed = claimWorksheet())) throw RefusedClaim{};
            // The share of the rows done; a percent step per row would be 0 past 100 rows.
            const auto percent = [n](qint16 i) { return qint16(qint32(i) * 100 / qMax<qint16>(n, 1)); };
            ProgressPacer pacer;
            bool destroy = false;
            ShowProgress();
            for (qint16 i = 0; i < n; ++i) {
                const GridRow& row = gaGridRows[size_t(gaGridLines[size_t(i)].Row)];
                if (row.DestroyPending) destroy = true;
                if (!row.Deleted || gaGridRows[size_t(row.Parent)].Deleted || row.Level == "P") continue;
                if (pacer.due()) {
                    SetProgressPercent(qint16(percent(i) / 2));
                    SetProgressCaption(progressCaption("Deleting ", row));
                    QCoreApplication::processEvents();
                }
                const qint16 deleted = GridDeleteFromWip(row.Row);
                if (deleted != kGridOk) failedStep(deleted, QStringLiteral("Deleting"), gaGridRows[size_t(row.Row)]);
            }
            ShowProgress();
            SetProgressPercent(0);
            pacer = ProgressPacer{};
            // The rows' writes go many rows to a batch; whatever reads from the server or writes
            // past the queue sends them first.
            const SaveWritesQueued acrossRows;
            const NewRowsKnown known;
            for (qint16 i = 0; i < n; ++i) {
                const qint16 r = gaGridLines[size_t(i)].Row;
                if (gaGridRows[size_t(r)].Deleted) continue;
                if (pacer.due()) {
                    SetProgressPercent(percent(i));
                    SetProgressCaption(progressCaption("Saving ", gaGridRows[size_t(r)]));
                    QCoreApplication::processEvents();
                }
                // The restore ends the row's undelete itself (Changed and UndeletePending), only
                // when it was carried out.
                if (gaGridRows[size_t(r)].UndeletePending) {
                    sendWrites();
                    if (GridUndeleteFromWip(r) != 1)
                        failedStep(kGridNotAllowed, QStringLiteral("Restoring"), gaGridRows[size_t(r)]);
                }
                if (gaGridRows[size_t(r)].Changed) {
                    const qint16 saved = GridSaveRow(gaGridRows[size_t(r)]);
                    if (saved != kGridOk) failedStep(saved, QStringLiteral("Saving"), gaGridRows[size_t(r)]);
                }
            }
            sendWrites();
            run.commit();
            if (claimed) gstrWorksheetRowVersion = *claimed;
            gDeletionUnsaved = false;
            if (destroy && GridCompact() != kGridOk) RaiseGridError(kGridFailed);
            if (GridSnapshotLimits() != kGridOk) RaiseGridError(kGridFailed);
            GridEndDeferral();
            return kGridOk;
        });
    } catch (const ReportedFailure&) {
        return kGridFailed;
    } catch (const RefusedClaim&) {
        return kGridSaveRefused;
    }
}

}  // namespace

GridSaveHooks& GridSaveNeighbours() {
    static GridSaveHooks hooks;
    return hooks;
}

QString GetRowStatusFlags(const GridRow& row) {
    const QChar change = !row.Changed ? u' ' : row.CoverageExists ? u'C' : u'N';
    return QStringLiteral("  ") + (row.CoverageExists ? u'Y' : u' ') + change + (row.FormMode != 0 ? u'Y' : u' ') +
           QStringLiteral("    ") + (row.RiskChanged ? u'Y' : u' ') + u' ';
}

bool GridSaving() { return gSaving; }

void GridNoteDeletion() { gDeletionUnsaved = true; }

bool GridVersionHolds() { return claimWorksheet(true).has_value(); }

std::optional<QString> GridClaimVersion() { return claimWorksheet(); }

qint16 GridSave() {
    if (gSaving) return kGridNotAllowed;
    // A save chosen as a deadlock victim was undone whole by the server: it is sent again once,
    // from its start, with the rows as they were before it.
    for (int attempt = 0;; ++attempt) {
        try {
            return saveOnce();
        } catch (const ChosenAsVictim&) {
            if (attempt > 0) {
                SayDeadlockVictimSave();
                return kGridFailed;
            }
        }
    }
}

qint16 GridSaveRow(GridRow& row) {
    return RunGridRoutine(QStringLiteral("GridSaveRow"), false, kGridFailed, [&]() -> qint16 {
        const qint16 existing = knownNew(row) ? qint16(0) : ClauseSelection_ExistingRows(row);
        if (existing < 0) {
            failUnlessVictim();
            RaiseGridError(kGridFailed, QStringLiteral("The work grid could not be read."));
        }
        const bool isNew = existing == 0;
        const QString status = GetRowStatusFlags(row), user = SqlText(gstrEnsureUserID);
        const GridSaveHooks& hooks = GridSaveNeighbours();
        const SaveWritesQueued queued;
        if (row.Level == "P") {
            if (gstrAppMode == "XS" && gstrCancelTypeCd == "011") {
                SP_Begin(QStringLiteral("CL_CHN_UPD_TWRKGRID_CANCEL_ARP"));
                SP_AddParam(gstrRefNo);
                SP_AddParam(gstrWipIterNo);
                SP_AddParam(row.EndorsePremium);
                required(gstrSPCommand);
            }
        } else if (row.Level == "L") {
            required(" exec cl_cra_twrkgrid_policy_pri " % wip() % "," % SqlText(gstrProductCd) % "," %
                     SqlText(gstrAppMode) % "," % user % "," % number(row.LocNo) % "," % SqlText(gstrPolicyNo) % "," %
                     number(glCertNo) % "," % SqlText(gstrRenewalCertNo) % "," % number(glEndorNo) % "," %
                     SQL_FormatValue(gvProdEffDt, 4));
        } else if (row.Level == "S" || row.Level == "R") {
            required("EXECUTE CL_CHN_TWRKGRID_PRI " % wip() % "," % number(row.LocNo) % "," %
                     gridsaveCode(row.SectCd, 2) % "," % number(row.RiskNo) % "," %
                     (row.RiskCd == 0 ? QStringLiteral("''") : gridsaveCode(row.RiskCd, 5)) % "," %
                     SqlText(gstrPolIssOffCd) % "," % number(row.SectNo) % "," % number(row.CovNo) % "," %
                     gridsaveCode(row.CovCd, 5) % "," % SqlText(gstrSrcSysID) % "," % user % "," %
                     SqlText(gstrPolicyNo) % "," % number(glCertNo) % "," % SqlText(gstrRenewalCertNo) % "," %
                     number(glEndorNo) % "," % SqlText(gstrAppMode) % "," % SqlText(gstrRefGroupCd) % "," %
                     flags(status) % ",''");
            if (row.Level == "R" && hooks.insertRiskLocation) {
                sendWrites();
                requiredResult(hooks.insertRiskLocation(row), "InsertRiskLocation");
            }
            if (hooks.updateStatTables) {
                sendWrites();
                requiredResult(hooks.updateStatTables(row), "UpdateStatTables");
            }
        } else if (row.Level == "C") {
            if (hooks.saveDefaultCoverageExtension)
                requiredResult(hooks.saveDefaultCoverageExtension(row), "SaveDefaultCoverageExtension");
            saveCoverage(row, status);
        } else {
            RaiseGridError(kGridBadLevel);
        }
        // The limits go with the row's own writes; the mandatory endorsements, which read the
        // row's codes and not its limits, come after them.
        if (row.Level != "L")
            required("exec cl_chn_twrkgrid_liab_pri " % wip() % "," % number(row.LocNo) % "," % number(row.SectNo) %
                     "," % number(row.RiskNo) % "," % number(row.CovNo) % "," % general(row.PerOccLimit) % "," %
                     general(row.AggLimit) % "," % general(row.OtherLimit));
        if (isNew) {
            if (ClauseSelection_ReadsWork(row)) sendWrites();
            if (!ClauseSelection_InsertMandatoryEndorsements(row)) {
                failUnlessVictim();
                RaiseGridError(kGridFailed, QStringLiteral("The row's mandatory endorsements could not be attached."));
            }
        }
        if (row.DeductibleEntered) saveDeductibles(row, status);
        refusedWrite(SendSaveWritesAtRowEnd());
        row.Changed = false;
        row.EndorsePremiumEntered = false;
        row.EndorsePremiumZeroed = false;
        row.UserPremiumEntered = false;
        return kGridOk;
    });
}

qint16 GridValidateHierarchy() {
    return RunGridRoutine(QStringLiteral("GridValidateHierarchy"), true, kGridFailed, [&]() -> qint16 {
        for (qint16 i = 0; i < giGridRowsInUse; ++i) {
            const GridRow& row = gaGridRows[size_t(i)];
            if (row.Level == "P" || row.Level == "E") continue;
            if (row.Level == "L") {
                if (row.Parent != 0) return kGridNoSuchRow;
                continue;
            }
            if (row.Level != "S" && row.Level != "R" && row.Level != "C") RaiseGridError(kGridBadLevel);
            if (row.Parent < 0 || row.Parent >= giGridRowsInUse) return kGridNoSuchRow;
            QString parentKey, namedKey;
            qint16 parent = row.Parent;
            qint16 named = gaGridRows[size_t(parent)].Row;
            if (GridFindKey(parent, parentKey) != kGridOk || GridFindKey(named, namedKey) != kGridOk ||
                parentKey != namedKey)
                return kGridNoSuchRow;
        }
        return kGridOk;
    });
}

qint16 GridCheckIntegrity(qint32& status) {
    return RunGridRoutine(QStringLiteral("GridCheckIntegrity"), true, kGridFailed, [&]() -> qint16 {
        const qint16 hierarchy = GridValidateHierarchy();
        if (hierarchy != kGridOk) {
            status = kGridHierarchyBroken;
            return hierarchy;
        }
        for (qint16 i = 0; i < giGridRowsInUse; ++i) {
            GridRow row;
            qint16 n = i;
            if (GridGetRow(n, row) != kGridOk) RaiseGridError(kGridFailed);
            if (row.Level == "P" || row.Level == "E") continue;
            if (row.Level != "L" && row.Level != "S" && row.Level != "R" && row.Level != "C") {
                status = kGridHierarchyBroken;
                return kGridOk;
            }
            ProdCacheEntry entry;
            const qint16 found = ProdGetForm(gstrRefGroupCd, gstrProductCd, gvProdEffDt, row.LocNo, row.SectCd,
                                             row.RiskCd, row.CovCd, entry);
            if (found == kProdNotFound) continue;
            if (found != kGridOk) RaiseGridError(kGridFailed);
            if (entry.FormMode == 2 && !row.DetailDone) {
                status = kGridDetailMissing;
                return kGridOk;
            }
        }
        status = kGridIntegrityOk;
        return kGridOk;
    });
}

bool GridNoEndorsementPremium() {
    for (qint16 i = 0; i < giGridRowsInUse; ++i) {
        const GridRow& row = gaGridRows[size_t(i)];
        if (row.Level == "P" && !row.Deleted && !row.EndorsePremium.isZero()) return false;
    }
    return true;
}

bool GridHasDuplicateKeys() {
    try {
        QStringList keys;
        for (qint16 i = 1; i < giGridRowsInUse; ++i) {
            QString key;
            GridFindKey(i, key);
            keys << key.trimmed();
        }
        for (qsizetype a = 0; a < keys.size(); ++a)
            for (qsizetype b = a + 1; b < keys.size(); ++b)
                if (!keys[a].isEmpty() && keys[a] == keys[b] && !gaGridRows[size_t(a + 1)].Deleted) return true;
    } catch (...) {
    }
    return false;
}

}  // namespace koru
