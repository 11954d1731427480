/*
 * Fetches running numbers, registry values and renewal rules, numbers grid rows, and puts the
 * general-information globals back to their starting values. GenerateNumber and LoadRenewalRules
 * work directly on the shared connection giDBConn and clear what is left of their results, so that
 * the next command can use it. The renewal rules and the reset hand their outcome on through
 * globals instead of return values, so callers read those afterwards.
 */
#include "common/services/numbering.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "platform/forms/grid.h"
#include "platform/winapi/regvalues.h"

namespace koru {

QString GenerateNumber(const QString& kind) {
    TraceRoutine("GenerateNumber", 0);
    QString result;
    // Trimming and upper-casing serve the comparison only: " wip " takes the first command, while
    // the second one receives kind exactly as it was passed.
    const QString text = TrimBlanks(kind).toUpper() == u"WIP"
                             ? "exec cl_cr_select_spidnum " + QuotedText(gstrEnsureUserID) + ",' '"
                             : "exec cl_cr_select_newnumber " + QuotedText(gstrPolicyIssOffCd) + "," +
                                   QuotedText(kind);
    // Results still pending on the connection are cancelled first; if that fails, the command is
    // not sent and the result stays empty.
    if (SqlCancel(giDBConn) != 0 && ExecuteSQLCommand(text) == 1) {
        if (SqlResults(giDBConn) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW)
            result = SqlData(giDBConn, 1);
        // One row is read at most, so the rest is dropped here; pending results would block the
        // next command on this connection.
        SqlCancel(giDBConn);
    }
    TraceRoutine("GenerateNumber", 1);
    return result;
}

QString GetLeastLoadedInstance(const QString& requestType) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_cr_sel_least_inst_no " + QuotedText(requestType) + ", '" +
                        QString::number(giNumBinds) + "'",
                    &rows);
    // With several rows the last one counts, and its first column is the instance.
    return rows.isEmpty() ? QString() : rows.last().value(0);
}

// The counter is passed by reference so that numbering can continue in a further call: start 1,
// counter 5 and 4 rows write 5, 6 and 7 into rows 1 to 3 and leave the counter at 8. Without a
// grid the counter is unchanged. The grid's current row and column are moved and not put back.
void NumberGridRows(qint16 start, qint16& counter, forms::Grid* grid) {
    if (!grid) return;
    for (int r = start; r <= grid->Rows() - 1; ++r) {
        grid->setRow(r);
        grid->setCol(0);
        grid->setText(QString::number(counter));
        ++counter;
    }
}

void NumberGridRowHeaders(qint16 start, QObject* grid) {
    auto* g = qobject_cast<forms::Grid*>(grid);
    // The cast gives null for a null pointer as well as for another kind of control, and both are
    // passed over silently.
    if (!g) return;
    const int last = g->gridStyle() == forms::Grid::Spreadsheet ? g->MaxRows() : g->Rows() - 1;
    for (int r = start; r <= last; ++r) {
        g->setCol(0);
        g->setRow(r);
        // Row 2 shows 1, so a call with start 2 begins its numbering at 1.
        g->setText(QString::number(r - 1));
    }
}

qint32 QueryRegistryValue(const QString& keyPath, const QString& valueName, QVariant& value) {
    qint32 type = 0;
    QVariant data;
    const qint32 rc = winapi::RegQueryValueEx(keyPath, valueName, &type, &data);
    if (rc != 0) return rc;
    if (type == kRegSz) {
        value = data.toString();
        return rc;
    }
    if (type == kRegDword) {
        value = data.toInt();
        return rc;
    }
    // The read succeeded but the type is neither of the two handled above; value still holds what
    // the caller passed in.
    return -1;
}

namespace {

// Enquiries, out-of-sequence views and cancellations read the issued policy's rules.
bool readsPermanentRules() {
    // The Q test alone ignores case: "q" matches, "o" and "xs" do not.
    return gstrAppMode.left(1).toUpper() == u"Q" || gstrAppMode.startsWith(u'O') || gstrAppMode.startsWith(u"XS");
}

}  // namespace

void LoadRenewalRules() {
    // The order is that of the result columns: entry i receives column i + 1, so gstrRnwRenewedCt
    // comes from column 1 and gstrRnwFinalLapse from column 8. A rule added here also needs its
    // column and a higher bound in the reading loop.
    QString* const rules[] = {&gstrRnwRenewedCt,      &gstrRnwDecMaxDaysLeft, &gstrRnwRenewal1Notice,
                              &gstrRnwRenewal2Notice, &gstrRnwRenewal3Notice, &gstrRnwGraceCt,
                              &gstrRnwAutoLapse,      &gstrRnwFinalLapse};
    // Everything is emptied before the query, so a failed command or a missing row leaves no rules
    // of the previous policy behind. An empty product code then tells that none are loaded.
    gstrRnwProductCd.clear();
    for (QString* r : rules) r->clear();

    const QString policyKey = SqlText(gstrPolicyIssOffCd) + " , " + SqlText(gstrPolicyNo) + "," + SqlNumber(glCertNo) +
                              ", " + SqlText(gstrRenewalCertNo) + "," + SqlNumber(glEndorNo);
    const QString command = readsPermanentRules()
                                ? "Execute cl_cr_tprnwrulw_enq_prs" + policyKey
                                : "exec cl_cr_tprnwrulw_prs " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) +
                                      ", " + policyKey + "," + SqlText(gstrProductCd) + "," +
                                      SqlDateLiteral(gvProdEffDt) + "," + SqlText(gstrRefGroupCd);
    if (SQL_Select(giDBConn, command) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        gstrRnwProductCd = gstrProductCd;
        for (int i = 0; i < 8; ++i) *rules[i] = TrimBlanks(SqlData(giDBConn, qint16(i + 1)));
    }
    // Runs on the failure path too, so the connection is left clear either way.
    SQL_FlushResults(giDBConn);
}

// Empty text, one blank and runs of 6 or 12 blanks are different values to an exact comparison, so
// each field should keep its form. Several fields start from a fixed default instead, such as "P",
// "R" or "04". The gstrRnw rules are not reset here; LoadRenewalRules clears those itself.
void ResetGeneralInfoGlobals() {
    gstrProductCd.clear();
    gstrInstallOpt = QStringLiteral("A ");
    gstrBranchCd = gstrSubBranchCd = gstrPolDetBranchCd = gstrPolDetSubBranchCd = QStringLiteral(" ");
    gstrPolDetNoticesToCd.clear();
    gstrDefNoticesToCd = QStringLiteral("P");
    gstrPolDetIssueOfficeCd.clear();
    gstrPolDetIssueSubOfficeCd.clear();
    gstrPolDetReportOfficeCd = QStringLiteral(" ");
    gstrPolDetIssueCompanyCd.clear();
    gstrPolDetCountryCd.clear();
    gstrPolDetProdSourceCd.clear();
    gstrPolDetCurrencyCd = gstrPolDetManagerCd = gstrPolDetDeptCd = QStringLiteral(" ");
    gstrPolDetBankCd.clear();
    gstrPolDetBankAcctNo.clear();
    gstrPolDetServiceBureauCd.clear();
    gstrPolDetManagerTypeCd.clear();
    gstrPolDetDecPageTextId.clear();
    gstrPolDetDecPageForms.clear();
    gstrPolDetCurrencyDesc.clear();
    gstrMajorlineCd.clear();
    gstrPolDetRenewalCd = QStringLiteral("R");
    gstrRenewalCdCopy.clear();
    gstrRenewalFg = QStringLiteral(" ");
    gstrRenewalFgCopy.clear();
    gstrPolDetProgramTypeCd.clear();
    gstrAssumedRICo = gstrGInfoCol68 = QString(6, u' ');
    gstrPolDetAuditFrequencyCd.clear();
    gstrDefAuditFrequencyCd = QStringLiteral("1");
    gstrPolDetDistrChannelCd = gstrDefDistrChannelCd = QStringLiteral("04");
    gstrSubmissionNo = gstrPolDetSubmissionNo = QString(12, u' ');
    gstrLTADate.clear();
    gstrPriorPolicyNo.clear();
    gstrTimesRenewed.clear();
    gstrLeadPolicyRefID.clear();
    gbGInfoSRMode = false;
    glPolicyRemarksId = 0;
    for (QString* s : {&gstrGInfoCol35, &gstrGInfoCol41, &gstrGInfoCol43, &gstrGInfoCol57, &gstrGInfoCol59,
                       &gstrGInfoCol61, &gstrGInfoCol65, &gstrGInfoCol72, &gstrGInfoText03, &gstrGInfoText04,
                       &gstrGInfoText05, &gstrGInfoText06, &gstrGInfoText07, &gstrGInfoText08, &gstrGInfoText09,
                       &gstrGInfoText10, &gstrGInfoText11})
        s->clear();
    // These two start as one blank, not empty, which is why they stay out of the loop above.
    gstrGInfoText01 = gstrGInfoText02 = QStringLiteral(" ");
    glGInfoNum1 = glGInfoNum2 = glGInfoNum3 = glGInfoNum4 = glGInfoNum5 = 0;
}

}  // namespace koru
