/*
 * Reads, checks and replaces the item schedule of one risk through stored procedure calls, and
 * reads and stores its free-text description. The routines take no key: they build their commands
 * from gGridRow and the reference and policy globals, which must name the right risk before a
 * call. The load puts the item number and status into grid columns too, and the save sends them
 * back from there, so both columns must survive editing. The save does not run the check itself.
 * Commands pass their values by position, so their order matters.
 */
#include "sections/schedules/risk_schedule.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/grid.h"
#include "worksheet/gridrow.h"

#include <QStringList>
#include <QVector>

namespace koru {

namespace {

constexpr qint32 kMsgAmountWithoutItem = 172;

// An amount cell as the command carries it: its exact value, 0 for a blank one.
QString amount(const QString& cell) {
    // The result goes into the command without quotes, so it has to be plain number text. Text
    // that AmountOf gives no value for is sent as zero, just like a blank.
    return AmountOf(cell.trimmed()).value_or(Currency()).toText(2);
}

QString cell(const forms::Grid* g, int row, int col) { return g->TextMatrix(row, col); }
// Looks at the item, value and deductible only: a row that holds just an item number or a status
// counts as empty, and so does one with nothing but blanks.
bool rowEmpty(const forms::Grid* g, int row) {
    for (int col = kSchedItem; col <= kSchedDeductible; ++col)
        if (!cell(g, row, col).trimmed().isEmpty()) return false;
    return true;
}

// A stored amount as the grid shows it ("Standard"); a blank stays blank.
QString shownAmount(const QString& stored) {
    const QString t = stored.trimmed();
    // The early return keeps a missing amount apart from a stored zero; past this point, text that
    // gives no amount is shown as a zero.
    if (t.isEmpty()) return t;
    return StandardText(ServerAmountOf(t).value_or(Currency()));
}

}  // namespace

// Only the first letter counts, in either case, so "QS" is an enquiry as well.
bool RiskDetailInEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

bool RiskDetailViewOnly() {
    // The change code matters only for modes that begin with "E": there " 80 " makes the screen
    // view-only after trimming, while "10" leaves it open to changes.
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"O" || first == u"X" ||
           (first == u"E" && (gstrEndtTypeCd.trimmed() == u"80" || gstrEndtTypeCd.trimmed() == u"81"));
}

bool LoadRiskScheduleGrid(forms::Grid* grid) {
    // An enquiry finds the risk by policy, certificate and endorsement, without the coverage
    // number; otherwise the reference, the iteration and the coverage number are used. The loop
    // below reads columns by position, so both procedures must return them in the same order.
    const QString command =
        RiskDetailInEnquiry() ? "EXEC cl_cr_enq_tpolscd_prs " + QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),
                                                                  SqlNumber(glCertNo), SqlText(gstrRenewalCertNo),
                                                                  SqlNumber(glEndorNo), SqlNumber(gGridRow.SectNo),
                                                                  SqlNumber(gGridRow.RiskNo)}
                                                          .join(QStringLiteral(" , "))
                    : "EXEC cl_cr_tpolscdw_prs " + QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo),
                                                               SqlNumber(gGridRow.SectNo), SqlNumber(gGridRow.RiskNo),
                                                               SqlNumber(gGridRow.CovNo)}
                                                       .join(QStringLiteral(" , "));
    QVector<QStringList> rows;
    // Returns before the grid is touched, so a failed read leaves its rows and its size as they
    // were.
    if (!ReadCommandRows(command, &rows)) return false;
    // Stored items past the grid's rows are shown too: a save sends back every row it shows.
    if (grid->Rows() <= rows.size()) grid->setRows(int(rows.size()) + 1);
    // Items start below row 0, which is why the growth above adds one: 20 items need 21 rows,
    // while 19 still fit in 20.
    int row = 1;
    for (const QStringList& r : rows) {
        grid->setTextMatrix(row, kSchedItem, r.value(6).trimmed());
        grid->setTextMatrix(row, kSchedValue, shownAmount(r.value(7)));
        grid->setTextMatrix(row, kSchedDeductible, shownAmount(r.value(8)));
        // A blank or non-numeric item number becomes "0".
        grid->setTextMatrix(row, kSchedItemNo, QString::number(r.value(1).trimmed().toLongLong()));
        const QString status = r.value(9).trimmed();
        // The save turns "Y" back into an empty status, so an item read without one is also sent
        // without one.
        grid->setTextMatrix(row, kSchedStatus, status.isEmpty() ? QStringLiteral("Y") : status);
        ++row;
    }
    return true;
}

bool ValidateRiskScheduleGrid(forms::Grid* grid) {
    // Cleared first so that messages of an earlier check do not stay on the list.
    ClearValidationList();
    bool listed = false;
    // Stops at the first empty row. With an item in row 1, only a value in row 2 and nothing in
    // row 3, row 2 is listed and row 4 is never looked at.
    for (int row = 1; row < grid->Rows() && !rowEmpty(grid, row); ++row) {
        const bool amounts = !cell(grid, row, kSchedValue).trimmed().isEmpty() ||
                             !cell(grid, row, kSchedDeductible).trimmed().isEmpty();
        if (amounts && cell(grid, row, kSchedItem).trimmed().isEmpty()) {
            AddValidationMessage(GetMessageText(kMsgAmountWithoutItem));
            listed = true;
        }
    }
    return listed;
}

bool SaveRiskScheduleGrid(forms::Grid* grid) {
    const QString sep = QStringLiteral(" , ");
    // The command that takes only the risk's keys must run before the row commands. A grid without
    // an item in row 1 sends this one alone.
    QStringList commands{"EXEC cl_cr_tpolscdw_prd " +
                         QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlNumber(gGridRow.RiskNo),
                                     SqlNumber(gGridRow.LocNo), SqlNumber(gGridRow.SectNo), SqlNumber(gGridRow.CovNo)}
                             .join(sep)};
    // Ends at the first row without an item, even if that row has amounts, and rows below it are
    // not sent. ValidateRiskScheduleGrid reports such a row, so it belongs before the save.
    for (int row = 1; row < grid->Rows() && !cell(grid, row, kSchedItem).trimmed().isEmpty(); ++row) {
        const QString status = cell(grid, row, kSchedStatus).trimmed().toUpper();
        commands << "EXEC cl_cr_tpolscdw_pru '" + gstrPolicyIssOffCd.trimmed().replace(u'\'', QStringLiteral("''")) +
                        "'," +
                        QStringList{SqlText(gstrRefNo),
                                    SqlText(gstrWipIterNo),
                                    SqlText(QString::number(gGridRow.CovCd)),
                                    SqlNumber(gGridRow.SectNo),
                                    SqlNumber(gGridRow.RiskNo),
                                    SqlNumber(gGridRow.CovNo),
                                    SqlNumber(gGridRow.LocNo),
                                    SqlText(gstrPolicyNo),
                                    SqlNumber(glCertNo),
                                    SqlText(gstrRenewalCertNo),
                                    SqlNumber(glEndorNo),
                                    SqlText(gstrEnsureUserID),
                                    SqlText(cell(grid, row, kSchedItem)),
                                    amount(cell(grid, row, kSchedValue)),
                                    amount(cell(grid, row, kSchedDeductible)),
                                    SqlText(cell(grid, row, kSchedItemNo)),
                                    SqlText(status == u"Y" ? QString() : status),
                                    SqlText(gstrAppMode)}
                            .join(sep);
    }
    // The stored schedule is replaced whole, or stays as it was.
    SaveTransaction unit;
    // Nothing has been sent yet. Once the unit has begun, each return before the commit gives up
    // the steps already run.
    if (!unit.begun()) return false;
    for (const QString& c : commands)
        if (!RunSaveStep(c)) return false;
    return unit.commit();
}

QString GetRiskDescription(bool* ok) {
    const QString sep = QStringLiteral(" , ");
    const QString command =
        RiskDetailInEnquiry() ? "EXEC  cl_chn_enq_tppty_rskdsc_prs " +
                          QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), SqlNumber(glCertNo),
                                      SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo), SqlNumber(gGridRow.LocNo),
                                      SqlNumber(gGridRow.SectNo), SqlNumber(gGridRow.RiskNo)}
                              .join(sep)
                    : "EXEC cl_chn_tpprptyw_risk_desc_prs " +
                          QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlNumber(gGridRow.SectNo),
                                      SqlNumber(gGridRow.RiskNo), SqlNumber(gGridRow.LocNo)}
                              .join(sep);
    QVector<QStringList> rows;
    const bool read = ReadCommandRows(command, &rows);
    // An empty text alone does not tell a missing description from a failed read; a caller that
    // may save over the stored text needs this flag.
    if (ok) *ok = read;
    // When several rows come back, the first column of the last one is taken.
    return rows.isEmpty() ? QString() : rows.last().value(0).trimmed();
}

// Only builds the text, so a caller can run it as one step of a larger transaction. The section
// code is padded to two digits: 7 goes as "07", 12 as "12".
QString RiskDescriptionCommand(const QString& description) {
    return "EXEC cl_chn_tpprptyw_prop_desc_pri " +
           QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlNumber(gGridRow.LocNo), QString::number(gGridRow.SectNo),
                       QString::number(gGridRow.RiskNo), SqlText(description), SqlText(gstrAppMode), SqlText(gstrRefGroupCd),
                       SqlText(gstrProductCd), SqlText(QString::number(gGridRow.SectCd).rightJustified(2, u'0')),
                       SqlText(gvProdEffDt), SqlText(gstrSrcSysID), SqlText(gstrEnsureUserID)}
               .join(QStringLiteral(" , "));
}

// Runs the single call without opening a SaveTransaction of its own.
bool SaveRiskDescription(const QString& description) { return RunSaveStep(RiskDescriptionCommand(description)); }

}  // namespace koru
