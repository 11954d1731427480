#include "worksheet/worksheetload.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/msgbox.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/gridtotals.h"
#include "worksheet/ratechecks.h"
#include "worksheet/ratingscreen.h"

#include <QPushButton>
#include <QStringList>
#include <QVector>

namespace koru {

namespace {

constexpr qint32 kMsgNoTotalInsured = 2522;
constexpr qint32 kMsgWorksheetUnread = 20480;

// The major lines whose worksheets open with every location rolled up.
bool locationsRolledUp(const QString& majorLine) {
    for (const char* line : {"06", "26", "27", "16", "22", "05"})
        if (majorLine == QLatin1String(line)) return true;
    return false;
}

constexpr qint16 kColumns = 29;

// One result row, its columns trimmed: column c counted from 1.
struct ResultRow {
    const QStringList& columns;
    QString col(qint16 c) const { return columns.value(c - 1); }
    qint32 number(qint16 c) const { return ValInt32(col(c)); }
    Currency amount(qint16 c) const { return ValCurrency(col(c)); }
};

void required(qint32 rc) {
    if (rc != kGridOk) RaiseGridError(rc);
}

// The three limits of column 5; a blank column leaves them as they are.
void takeLimits(const ResultRow& r, GridRow& row) {
    const QString limits = r.col(5);
    if (limits.isEmpty()) return;
    GridParseLimits(NormalizeNumberText(limits), row.PerOccLimit, row.AggLimit, row.OtherLimit);
}

QString level(const GridRow& row) {
    if (row.SectCd == 0) return QStringLiteral("L");
    if (row.RiskCd == 0) return QStringLiteral("S");
    if (row.CovCd == 0) return QStringLiteral("R");
    return QStringLiteral("C");
}

QString worksheetloadDigits(qint32 n, int width) { return QString::number(n).rightJustified(width, u'0'); }

// The key of the row's parent, "" for a location (its parent is the policy row).
QString parentKey(const GridRow& row) {
    const QString location = u'L' + worksheetloadDigits(row.LocNo, 4);
    if (row.Level == u"S") return location;
    if (row.Level == u"R") return location + u'S' + worksheetloadDigits(row.SectCd, 2);
    if (row.Level == u"C") return location + u'S' + worksheetloadDigits(row.SectCd, 2) + u'R' + worksheetloadDigits(row.RiskCd, 5);
    return QString();
}

// The policy row of the result changes only the worksheet's policy row's limits, deductible and
// the policy's endorsement premium.
void loadPolicyRow(const ResultRow& r) {
    gcurPolicyEndorsePremium = r.amount(24);
    GridRow policy;
    qint16 n = 0;
    required(GridGetRow(n, policy));
    takeLimits(r, policy);
    policy.Deductible = r.col(7);
    required(GridUpdateRow(0, policy, false));
}

void loadRow(const ResultRow& r, GridRow& row) {
    row.Level = level(row);
    const qint16 nameColumn = row.Level == u"L" ? 1 : row.Level == u"S" ? 2 : row.Level == u"R" ? 3 : 4;
    row.Name = r.col(nameColumn);
    if (row.Level != u"L") {
        qint16 parent = 0;
        required(GridFindRow(parentKey(row), parent));
        row.Parent = parent;
    }
    takeLimits(r, row);
    row.Rate = r.amount(6);
    row.Premium = r.amount(8);
    row.Deductible = r.col(7);
    const QString form = r.col(17);
    row.FormMode = form == u"Y" ? 2 : form == u"N" ? 3 : 1;
    row.RateModifyAllowed = r.col(18);
    row.UserPremiumAllowed = r.col(19);
    row.SectNo = r.number(20);
    row.RiskNo = r.number(21);
    row.CovNo = r.number(22);
    row.AddlPremium = r.amount(23);
    row.EndorsePremium = r.amount(24);
    row.UserRate = r.amount(25);
    row.BaseRate = r.amount(30);
    row.CoverageExists = r.col(14) == u"Y";
    row.Deleted = r.col(15) == u"E" || r.col(28) == u"E";
    row.Changed = r.col(15) == u"C";
    row.RiskChanged = r.col(16) == u"Y";
    // Totalled once after the last row: the same sheet, without a roll-up per row.
    required(GridAddRow(row, false));
}

// The worksheet procedure of the transaction, sent and its rows read; false when it or its first
// result failed. Every row is read before the first is added: adding a row may ask the server
// about the product on the same connection.
bool readWorksheet(QVector<QStringList>& rows) {
    const qint16 language = GetListLanguageId();
    if (gstrAppMode == u"QS") {
        SP_Begin(QStringLiteral("CL_CHN_TPOLPRM_ENQUIRY_PRS"));
        SP_AddParam(gstrRefGroupCd);
        SP_AddParam(gstrPolicyIssOffCd);
        SP_AddParam(FixedWidth(gstrPolicyNo, 10));
        SP_AddParam(glCertNo);
        SP_AddParam(FixedWidth(gstrRenewalCertNo, 6));
        SP_AddParam(glEndorNo);
    } else {
        SP_Begin(QStringLiteral("cl_chl_twrkgrid_resume_prs"));
        SP_AddParam(gstrRefGroupCd);
        SP_AddParam(FixedWidth(gstrRefNo, 10));
        SP_AddParam(FixedWidth(gstrWipIterNo, 2));
        SP_AddParam(gstrEnsureUserID);
    }
    SP_AddParam(language);
    const bool ok = SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED;
    while (ok && SP_NextRow() == dbclient::REG_ROW) {
        QStringList row;
        for (qint16 c = 1; c <= kColumns; ++c) row << TrimBlanks(SP_Data(c));
        rows << row;
    }
    SQL_FlushResults(giDBConn);
    return ok;
}

void disableNextButton() {
    if (RatingScreen* screen = ratingScreen())
        if (QPushButton* next = screen->ratingButton(QStringLiteral("cmdOK"))) next->setEnabled(false);
}

bool durlWork() {
    if (gstrDurlGridUpdated == u"Y") return true;
    RatingScreen* screen = ratingScreen();
    return screen && screen->strTransTypeDurl() == u"DJ" && gbResumeWip;
}

}  // namespace

qint32 PolicyGet() {
    TraceRoutine("PolicyGet", 0);
    const qint32 result = RunGridRoutine(QStringLiteral("PolicyGet"), false, qint32(kGridFailed), []() -> qint32 {
        DropGridKeys();
        QVector<QStringList> rows;
        if (!readWorksheet(rows)) {
            // An empty worksheet would pass for a loaded one: the user is told it is not.
            forms::MsgBox(GetMessageText(kMsgWorksheetUnread), forms::vbCritical, gstrAppTitle);
            return kGridFailed;
        }
        // The version the worksheet's saves claim it at: 0 for one never saved.
        if (gstrAppMode != u"QS")
            gstrWorksheetRowVersion = rows.isEmpty() ? QStringLiteral("0") : ResultRow{rows.first()}.col(29);
        for (const QStringList& read : rows) {
            const ResultRow r{read};
            GridRow row;
            GridEmptyRow(row);
            row.LocNo = r.number(9);
            row.SectCd = r.number(10);
            row.RiskCd = r.number(11);
            row.CovCd = r.number(12);
            if (row.LocNo == 0) loadPolicyRow(r);
            else loadRow(r, row);
        }
        required(GridUpdateTotals());
        if (locationsRolledUp(gstrMajorlineCd)) required(GridRollLocations());
        required(GridSnapshotLimits());
        required(GridRefresh(0));
        qint32 status = 0;
        required(GridCheckIntegrity(status));
        // The worksheet must be rated before the user can go on.
        disableNextButton();
        if (gstrAppMode != u"QS") RateCheckMinPremium();
        if (durlWork()) {
            GridMarkAllRowsDirty();
            gstrDurlGridUpdated = QStringLiteral("N");
        }
        return kGridOk;
    });
    TraceRoutine("PolicyGet", 1);
    return result;
}

Currency GetTotalInsuredAmount() {
    Currency total;
    const QString command =
        "exec cl_cr_get_total_ins_amt " + QuotedText(gstrRefNo) + u',' + QuotedText(gstrWipIterNo);
    if (SQL_Select(giDBConn, command) != dbclient::SUCCEED) {
        forms::MsgBox(GetMessageText(kMsgNoTotalInsured), forms::vbCritical, gstrAppTitle);
    } else if (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        QString value = NormalizeNumberText(TrimBlanks(SqlData(giDBConn, 1)));
        total = ValCurrency(StripCommasAndDollars(value));
    } else {
        forms::MsgBox(GetMessageText(kMsgNoTotalInsured) + TrimBlanks(gstrRefNo), forms::vbCritical, gstrAppTitle);
    }
    SQL_FlushResults(giDBConn);
    return total;
}

}  // namespace koru
