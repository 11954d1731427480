/*
 * Gets policy and certificate numbers from stored procedures, with product, office and user taken
 * from globals. GetPolicyNoFromRange needs two calls: one turns the sub-office into a branch, the
 * next asks for a number with it. Where an "Accepted" call is refused, the server has already told
 * the user, so the boxes here cover only answers that came without a usable number.
 */
#include "common/services/polnorange.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"

namespace koru {

namespace {

// Seven leading arguments shared by the select and the insert of a certificate. They go by
// position, so a change of order here changes both calls; the certificate and endorsement numbers
// go unquoted.
QString policyKey(const QString& wipNo, const QString& policyNo) {
    return QuotedText(wipNo) + "," + QuotedText(gstrWipIterNo) + "," + QuotedText(gstrPolicyIssOffCd) + "," +
           QuotedText(policyNo) + "," + QString::number(glCertNo) + "," + QuotedText(gstrRenewalCertNo) + "," +
           QString::number(glEndorNo);
}

void critical(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }

}  // namespace

QString GetPolicyNoFromRange() {
    QString result;
    if (ExecuteSQLCommand("exec cl_chn_select_branch_code " + QuotedText(gstrPolDetSubOfficeCd)) == 0) {
        SQL_FlushResults(giDBConn);
        return result;
    }
    // Holds the last row's branch, and stays empty when no row comes; the range is then asked for
    // with an empty branch.
    QString branch;
    if (SqlResults(giDBConn) == dbclient::SUCCEED)
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn))
            branch = TrimBlanks(SqlData(giDBConn, 1));
    SQL_FlushResults(giDBConn);

    QVector<QStringList> rows;
    // A number the server refused to take has been told in its own words: no range box on top.
    if (!ReadAcceptedCommandRows("exec cl_chn_tpolrnge_prs " + QuotedText(gstrRefGroupCd) + "," +
                                     QuotedText(gstrProductCd) + "," + QuotedText(gstrProdRangeCd1) + "," +
                                     QuotedText(gstrPolDetBranchCd) + "," + QuotedText(branch) + "," +
                                     QuotedText(gstrProdRangeCd2) + "," + QuotedText(gstrLoginID) + "," +
                                     QuotedText(gstrSrcSysID) + "," + QuotedText(gstrRefNo) + "," +
                                     QuotedText(gstrWipIterNo),
                                 &rows))
        return result;
    QString limit, number;
    qint64 counter = 0;
    for (const QStringList& r : rows) {
        // These rows count columns from 0, while SqlData counts from 1: value(1) is the second
        // column. With several rows the last one decides.
        limit = TrimBlanks(r.value(1));
        number = TrimBlanks(r.value(2));
        counter = TrimBlanks(r.value(3)).toLongLong();
    }
    if (!number.isEmpty() && !limit.isEmpty()) {
        // The limit itself is still allowed: limit 500 with counter 500 gives the number, counter
        // 501 brings message 12094. Text that is not a number reads as 0 on either side.
        if (limit.toDouble() >= double(counter)) result = number;
        else critical(12094);
    } else {
        critical(12095);
    }
    return result;
}

// gstrCertMasterPolicyNo changes only when a row has "1" in its first column, the last such row
// winning. On false it still holds its earlier value, so callers must go by the result.
bool SelectWipCertificate(const QString& wipNo) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_chl_selectwip_tcertificate " + policyKey(wipNo, gstrPolicyNo) + "," +
                        QuotedText(gstrRightsRefGroup) + ",'AL'," + QuotedText(gstrEnsureUserID),
                    &rows);
    bool found = false;
    for (const QStringList& r : rows)
        if (TrimBlanks(r.value(0)) == u"1") {
            gstrCertMasterPolicyNo = TrimBlanks(r.value(1));
            found = true;
        }
    return found;
}

QString GetLastCertificateNo(const QString& masterPolicyNo) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_chl_tpolicy_cert_prs " + QuotedText(masterPolicyNo), &rows);
    QString answer;
    for (const QStringList& r : rows) answer = TrimBlanks(r.value(0));
    return answer;
}

QString GetNextCertificateNo() {
    QVector<QStringList> rows;
    // The server has said why it gave no number.
    if (!ReadAcceptedCommandRows("exec cl_chl_tpolicy_cert_next " + QuotedText(gstrMasterPolicyNo), &rows))
        return QString();
    // No row and a blank last row are treated alike, and both bring message 12096.
    const QString next = rows.isEmpty() ? QString() : TrimBlanks(rows.last().value(0));
    if (next.isEmpty()) critical(12096);
    return next;
}

// The policy number comes from the caller, while SelectWipCertificate uses gstrPolicyNo; the rest
// of the key comes from the same globals in both.
bool InsertPolicyCertificate(const QString& wipNo, const QString& policyNo) {
    return SendCommandAccepted("exec cl_chl_insert_tcertificate_chl " + policyKey(wipNo, policyNo) + "," +
                       QuotedText(gstrEnsureUserID));
}

bool FillMasterPolicyCombo(QWidget* box) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_chl_tpolicy_prs " + SQL_FormatValue(gstrProductCd, 1), &rows);
    for (const QStringList& r : rows) forms::AddItem(box, TrimBlanks(r.value(0)));
    // Counts the whole box, so entries it held before the call also make the answer true.
    return forms::ListCount(box) > 0;
}

}  // namespace koru
