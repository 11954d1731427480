#include "worksheet/ratechecks.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddump.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingscreen.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QVector>

namespace koru {

namespace {

constexpr qint32 kMsgRiskWithoutCoverage = 1668;
constexpr qint32 kMsgSectionWithoutRisk = 1669;
constexpr qint32 kMsgLocationWithoutSection = 1670;
constexpr qint32 kMsgNoFirstLimit = 1671;
constexpr qint32 kMsgMandatoryScreen = 1672;
constexpr qint32 kMsgLimitAboveParent = 1706;
constexpr qint32 kMsgMultilinePolicyLimit = 1735;
constexpr qint32 kMsgLinePolicyLimit = 1736;
constexpr qint32 kMsgCommissionFailed = 1483;
constexpr qint32 kMsgBaseRateFailed = 1484;
constexpr qint32 kMsgBaseRateRowUnmarked = 1485;
constexpr qint32 kMsgBaseRateNoAnswer = 1486;
constexpr qint32 kMsgMinPremiumFailed = 1487;
constexpr qint32 kMsgMinPremiumLineUnread = 1488;
constexpr qint32 kMsgMinPremiumRowUnmarked = 1489;
constexpr qint32 kMsgMinPremiumNoAnswer = 1490;
// Tally of the checks after rating.
constexpr qint16 kUnderMinimumPremium = 1;
constexpr qint16 kBeyondBaseRateLimit = 2;
constexpr qint16 kProblemsListed = kGridHierarchyBroken;
// What a trapped check answers until it knows whether it had found something.
constexpr qint16 kTrapped = -1;

bool live(const GridRow& r) { return !r.Deleted && !r.DestroyPending; }

// The worksheet's rows 0 to n-1; a failing read is raised.
QVector<GridRow> worksheetRows() {
    qint16 n = 0;
    if (const qint16 rc = GridSize(n); rc != kGridOk) RaiseGridError(rc);
    QVector<GridRow> rows(n);
    for (qint16 i = 0; i < n; ++i) {
        qint16 at = i;
        if (const qint16 rc = GridGetRow(at, rows[i]); rc != kGridOk) RaiseGridError(rc);
    }
    return rows;
}

void addLine(qint32 message, const QString& name) {
    AddValidationMessage(TrimBlanks(GetMessageText(message)) + u' ' + TrimBlanks(name));
}

// Runs a check that lists its problems: shown when there are any; a trapped fault is boxed and
// the check answers what it had found until then.
template <class Body>
qint16 runListingCheck(const QString& routine, Body&& body) {
    ClearValidationList();
    bool found = false;
    const qint16 rc = RunGridRoutine(routine, true, kTrapped, [&]() -> qint16 {
        body(found);
        return found ? kProblemsListed : kGridOk;
    });
    if (rc == kTrapped) {
        ClearValidationList();
        return found ? kProblemsListed : kGridOk;
    }
    // Shows the list when it holds a line, and unloads it either way.
    ShowValidationList();
    return rc;
}

// The screen code and mandatory flag the product gives an element: column 1 left-justified in 11
// and column 2, from the last row; blank without one.
QString formAnswer(const QString& command) {
    QVector<QStringList> rows;
    QString answer;
    if (!ReadCommandRows(command, &rows)) RaiseGridError(kGridFailed);
    for (const QStringList& row : rows) {
        const QString code = RTrimBlanks(row.value(0));
        answer = code.trimmed().isEmpty() ? QString() : code.leftJustified(11, u' ') + RTrimBlanks(row.value(1));
    }
    return answer;
}

QString padded(qint32 code, int width) { return QuotedText(QString::number(code).rightJustified(width, u'0')); }

// The command that asks the product for a row's detail screen; empty when none is asked.
QString formCommand(const GridRow& r) {
    const QString product = QuotedText(gstrProductCd), group = QuotedText(gstrRefGroupCd),
                  date = QuotedText(gvProdEffDt);
    if (r.Level == u"S")
        return "exec cl_cr_get_section_form " + group + u',' + product + u',' + padded(r.SectCd, 2) + u',' + date;
    if (r.Level == u"R")
        return "exec cl_cr_get_risk_form " + product + u',' + padded(r.SectCd, 2) + u',' + padded(r.RiskCd, 5) + u',' +
               group + u',' + date;
    // A cancellation takes whole coverages off: their screens are not asked for.
    if (r.Level == u"C" && gstrAppMode != u"XS")
        return "exec cl_cr_get_coverage_form " + product + u',' + padded(r.SectCd, 2) + u',' + padded(r.RiskCd, 5) +
               u',' + padded(r.CovCd, 5) + u',' + group + u',' + date;
    return QString();
}

// Products of line "06" keep their limits on the lines: "06..." or "C" with "06" after one letter.
bool linesCarryLimits(const QString& product) {
    return product.startsWith(QLatin1String("06")) ||
           (product.startsWith(u'C') && product.mid(2, 2) == QLatin1String("06"));
}

// The critical box of a check after rating, titled "Internal Error".
void internalErrorBox(const QString& text) {
    forms::MsgBox(text, forms::vbCritical,
                  TranslateLabel(QStringLiteral("Internal Error")));
}

// The message, the command it is about and the closing apostrophe, boxed; then error 1000.
[[noreturn]] void commandFailed(qint32 message, const QString& command) {
    internalErrorBox(GetMessageText(message) + command + u'\'');
    RaiseGridError(kGridFailed);
}

// A failed grid step of a check: a dump of the worksheet at that moment, the box, the failure.
[[noreturn]] void gridStepFailed(const QString& step, qint32 at, qint32 message, qint16 rc) {
    const QDateTime now = QDateTime::currentDateTime();
    GridDump(step + QString::number(at) + u' ' + QLocale().toString(now.date(), QLocale::ShortFormat) + u' ' +
             QLocale().toString(now.time(), QLocale::ShortFormat));
    internalErrorBox(GetMessageText(message));
    RaiseGridError(rc == kGridOk ? kGridFailed : rc);
}

// Sends a check's command on the main connection and reads its first result's rows (column 1 at
// index 0), the rest discarded; raises the failure after its box. The rows are read before the
// worksheet is touched: a redraw may ask the server for a caption meanwhile.
QVector<QStringList> checkRows(const QString& command, qint32 failed, qint32 noAnswer) {
    if (ExecuteSQLCommand(command) != dbclient::SUCCEED) commandFailed(failed, command);
    if (SqlResults(giDBConn) != dbclient::SUCCEED) {
        SQL_FlushResults(giDBConn);
        commandFailed(noAnswer, command);
    }
    QVector<QStringList> rows;
    const int columns = SqlNumCols(giDBConn);
    while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        QStringList row;
        for (int c = 1; c <= columns; ++c) row << TrimBlanks(SqlData(giDBConn, qint16(c)));
        rows << row;
    }
    SQL_FlushResults(giDBConn);
    return rows;
}

// The failure picture in the first cell of the display line, where the worksheet keeps it.
void showFailPicture(qint16 line) {
    RatingScreen* screen = ratingScreen();
    forms::Grid* spread = screen ? screen->sprRating() : nullptr;
    if (!spread) return;
    const int spreadRow = line + 1;
    if (spreadRow >= spread->Rows()) return;
    spread->setCellType(spreadRow, 1, forms::Grid::CellTypePicture);
    spread->setCellPicture(spreadRow, 1, screen->imgFail());
}

}  // namespace

qint16 RateCalcCommission() {
    return RunGridRoutine(QStringLiteral("RateCalcCommission"), false, kGridFailed, []() -> qint16 {
        const QString command =
            "exec CL_CHN_PRDR_COMM_AMT " + QuotedText(gstrRefNo) + u',' + QuotedText(gstrWipIterNo);
        QVector<QStringList> rows;
        if (!ReadCommandRows(command, &rows) || rows.isEmpty() || TrimBlanks(rows.first().value(0)) == u"0")
            commandFailed(kMsgCommissionFailed, command);
        return kGridOk;
    });
}

qint16 RateCheckMinPremium() {
    const QString command = "exec cl_cr_min_prem_check " + QuotedText(gstrRefNo) + u',' + QuotedText(gstrWipIterNo) +
                            u',' + QuotedText(gstrAppMode) + u',' + QuotedText(gstrRefGroupCd) + u',' +
                            QuotedText(gstrProductCd) + u',' + QuotedText(gvProdEffDt);
    const QVector<QStringList> lines = checkRows(command, kMsgMinPremiumFailed, kMsgMinPremiumNoAnswer);
    // One result row per display line, from line 1.
    for (qint16 line = 1; line <= lines.size(); ++line) {
        if (lines[line - 1].value(0) != u"Y") continue;
        GridRow row;
        qint16 shown = 0;
        GridSize(shown);
        // A line the worksheet does not show is a disagreement with the server, never the policy row.
        const qint16 rc = line < shown ? GridGetPhysicalRow(line, row) : kGridBadRowIndex;
        if (rc != kGridOk)
            gridStepFailed(QStringLiteral("RateCheckMinPremium: GridGetPhysicalRow "), line, kMsgMinPremiumLineUnread,
                           rc);
        showFailPicture(line);
        row.MinPremFailCount = qint16(row.MinPremFailCount + kUnderMinimumPremium);
        if (row.Level == u"P") continue;
        if (const qint16 rc = GridUpdateRow(row.Row, row, true); rc != kGridOk)
            gridStepFailed(QStringLiteral("RateCheckMinPremium: GridUpdateRow "), row.Row, kMsgMinPremiumRowUnmarked,
                           rc);
    }
    return kGridOk;
}

qint16 RateCheckLimits() {
    return RunGridRoutine(QStringLiteral("RateCheckLimits"), false, kGridFailed, []() -> qint16 {
        const QString command =
            "exec cl_cr_twrkgrid_baserate_prs " + QuotedText(gstrRefNo) + u',' + QuotedText(gstrWipIterNo);
        for (const QStringList& found : checkRows(command, kMsgBaseRateFailed, kMsgBaseRateNoAnswer)) {
            // A blank number is 0: a row above coverage level leaves the coverage blank.
            qint32 key[4];
            for (int c = 0; c < 4; ++c) key[c] = ValInt32(found.value(c));
            qint16 n = 0;
            if (const qint16 rc = GridSize(n); rc != kGridOk) RaiseGridError(rc);
            for (qint16 i = 1; i < n; ++i) {
                GridRow row;
                qint16 at = i;
                if (const qint16 rc = GridGetRow(at, row); rc != kGridOk) RaiseGridError(rc);
                if (row.LocNo != key[0] || row.SectNo != key[1] || row.RiskNo != key[2] || row.CovNo != key[3])
                    continue;
                row.MinPremFailCount = qint16(row.MinPremFailCount + kBeyondBaseRateLimit);
                if (const qint16 rc = GridUpdateRow(i, row, true); rc != kGridOk)
                    gridStepFailed(QStringLiteral("RateCheckLimits: GridUpdateRow "), i, kMsgBaseRateRowUnmarked, rc);
            }
        }
        return kGridOk;
    });
}

void LoadMultilineFlag() {
    QVector<QStringList> rows;
    if (ReadCommandRows("exec cl_cr_get_multiline " + QuotedText(gstrRefGroupCd) + u',' + QuotedText(gstrProductCd),
                        &rows) &&
        !rows.isEmpty())
        gbMultilineProduct = TrimBlanks(rows.first().value(0)) != u"0";
}

qint16 RateCheckLiabilityExit() {
    ClearValidationList();
    const qint16 rc = RunGridRoutine(QStringLiteral("RateCheckLiabilityExit"), false, kGridFailed, []() -> qint16 {
        const QVector<GridRow> rows = worksheetRows();
        bool found = false;
        const auto add = [&](const QString& line) {
            AddValidationMessage(line);
            found = true;
        };
        const auto row = [&](qint16 n) -> const GridRow& {
            if (n < 0 || n >= rows.size()) RaiseGridError(kGridBadRowIndex);
            return rows[n];
        };
        const Currency zero;
        // A coverage without a first limit is rated on the nearest level above that has one.
        for (int i = 1; i < rows.size(); ++i) {
            const GridRow& cov = rows[i];
            if (cov.Deleted || cov.Level != u"C" || cov.PerOccLimit > zero) continue;
            const GridRow& risk = row(cov.Parent);
            Currency limit = risk.PerOccLimit;
            if (!(limit > zero)) {
                limit = row(risk.Parent).PerOccLimit;
                if (!(limit > zero)) {
                    limit = rows[0].PerOccLimit;
                    if (!(limit > zero))
                        add(TrimBlanks(risk.Name) + " - " + TrimBlanks(cov.Name) + GetMessageText(kMsgNoFirstLimit));
                }
            }
            GridRow written = cov;
            written.PerOccLimit = limit;
            if (const qint16 saved = GridSaveRow(written); saved != kGridOk) RaiseGridError(saved);
        }
        // No row above the effective limit of the level it belongs to.
        QVector<Currency> effective(rows.size() + 1);
        for (int i = 0; i < rows.size(); ++i) {
            const GridRow& r = rows[i];
            const Currency parent = i == 0 ? zero : r.Level == u"L" ? effective[0] : (row(r.Parent), effective[r.Parent]);
            effective[i] = r.Level == u"L" ? effective[0] : r.PerOccLimit == zero ? parent : r.PerOccLimit;
            if (i > 0 && parent != zero && r.PerOccLimit > parent)
                add(TrimBlanks(r.Name) + " - " + GetMessageText(kMsgLimitAboveParent));
        }
        const Currency policyLimit = rows.isEmpty() ? zero : rows[0].PerOccLimit;
        if (gstrAppMode != u"QS") LoadMultilineFlag();
        if (policyLimit > zero && gbMultilineProduct) add(GetMessageText(kMsgMultilinePolicyLimit));
        if (policyLimit > zero && linesCarryLimits(gstrProductCd)) add(GetMessageText(kMsgLinePolicyLimit));
        return found ? kProblemsListed : kGridOk;
    });
    if (rc == kProblemsListed) ShowValidationList();
    else ClearValidationList();
    return rc;
}

qint16 RateCheckHangingRows() {
    return runListingCheck(QStringLiteral("RateCheckHangingRows"), [](bool& found) {
        const QVector<GridRow> rows = worksheetRows();
        const auto list = [&](qint32 message, const GridRow& r) {
            addLine(message, r.Name);
            found = true;
        };
        for (int i = 1; i < rows.size(); ++i) {
            const GridRow& loc = rows[i];
            if (loc.Level != u"L" || !live(loc)) continue;
            bool hasSection = false;
            for (int s = i + 1; s < rows.size(); ++s) {
                const GridRow& sect = rows[s];
                if (sect.Level != u"S" || sect.LocNo != loc.LocNo || !live(sect)) continue;
                hasSection = true;
                bool hasRisk = false;
                for (int r = s + 1; r < rows.size(); ++r) {
                    const GridRow& risk = rows[r];
                    if (risk.Level != u"R" || risk.LocNo != loc.LocNo || risk.SectCd != sect.SectCd || !live(risk))
                        continue;
                    hasRisk = true;
                    bool hasCoverage = false;
                    for (int c = r + 1; c < rows.size() && !hasCoverage; ++c) {
                        const GridRow& cov = rows[c];
                        hasCoverage = cov.Level == u"C" && cov.LocNo == loc.LocNo && cov.SectCd == sect.SectCd &&
                                      cov.RiskCd == risk.RiskCd && live(cov);
                    }
                    if (!hasCoverage) list(kMsgRiskWithoutCoverage, risk);
                }
                if (!hasRisk) list(kMsgSectionWithoutRisk, sect);
            }
            if (!hasSection) list(kMsgLocationWithoutSection, loc);
        }
    });
}

qint16 RateCheckMandatoryForm() {
    return runListingCheck(QStringLiteral("RateCheckMandatoryForm"), [](bool& found) {
        const QVector<GridRow> rows = worksheetRows();
        const QString form = TranslateLabel(QStringLiteral(" Form"));
        for (int i = 1; i < rows.size(); ++i) {
            const GridRow& r = rows[i];
            const QString command = formCommand(r);
            if (command.isEmpty()) continue;
            const QString answer = formAnswer(command);
            const QString screen = answer.left(11).trimmed();
            const QString mandatory = answer.mid(11, 1).trimmed().toUpper();
            if (screen.isEmpty() || mandatory != u"Y" || r.RiskChanged) continue;
            AddValidationMessage(TrimBlanks(GetMessageText(kMsgMandatoryScreen)) + u' ' + TrimBlanks(r.Name) + u' ' +
                                 form);
            found = true;
        }
    });
}

}  // namespace koru
