#include "newbusiness/policy_records.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "newbusiness/frmGInfoML.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"

#include <QLineEdit>
#include <QStringList>

namespace koru {

namespace {

// A count as the server keeps it: "E" and at least three digits.
QString countText(qint32 count) { return QStringLiteral("E%1").arg(count, 3, 10, QLatin1Char('0')); }

bool isPolicyStart() { return gstrAppMode == u"RS" || gstrAppMode == u"NS"; }

}  // namespace

bool InsertEndorsementCount(bool& increment) {
    if (!Ensure_IsAllowed(QStringLiteral("ManualEndtCnt"))) return true;
    qint32 count = 0;
    QString proposalDt, insuredName;
    // The quick quote has no manual count: its new business goes as 0.
    if (auto* full = qobject_cast<frmGInfoML*>(forms::loadedScreen(QStringLiteral("frmGInfoML")))) {
        count = full->m_nManual_Endt_Count;
        // An issue counts one more endorsement, unless the user has set the count himself. A
        // resumed WIP compares the policy's count: its own may already be the one it was kept with.
        const qint32 base = gbResumeWip ? full->m_nTmpPrevEndorCnt : full->m_nTmpEndorCnt;
        if (increment && !isPolicyStart() && !full->m_bManCntModFg && base == count) ++count;
        if (!IsDateBlank(GetDateText(full->txtProposalDt))) proposalDt = GetDateText(full->txtProposalDt);
        insuredName = full->txtInsuredName->text();
    }
    const QStringList values = {SqlText(gstrRefNo),
                                SqlText(gstrWipIterNo),
                                SQL_FormatValue(proposalDt, 4),
                                SqlText(QString()),
                                SqlText(QString()),
                                SqlText(QString()),
                                SqlText(QString()),
                                SqlText(insuredName),
                                SqlText(QString()),
                                SqlNumber(0),
                                SqlNumber(0),
                                SqlText(gstrSrcSysID),
                                SqlText(gstrLoginID),
                                SqlText(countText(count))};
    // A count the server refuses is not kept: the caller must not go on as if it were.
    return SendCommandAccepted(QStringLiteral("Execute CL_CHN_INSERT_ENDT_COUNT ") + values.join(QStringLiteral(", ")));
}

void ReadNextEndorsementNo() {
    const QString text = "exec cl_chn_Getnext_endors_no " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) +
                         ", " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrPolicyNo) + ", " +
                         QString::number(glCertNo) + ", " + QuotedText(gstrRenewalCertNo) + ", 1, " +
                         QuotedText(gstrRefGroupCd);
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) glEndorNo = ValInt32(TrimBlanks(SqlData(giDBConn, 1)));
    SQL_FlushResults(giDBConn);
}

bool WipHasWorksheetRows() {
    const QString text = QStringLiteral("Exec cl_cr_twrkgrid_countw_prs ") + SQL_FormatValue(gstrRefNo, 1) +
                         QStringLiteral(", ") + SQL_FormatValue(gstrWipIterNo, 1);
    qint32 count = 0;
    if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) count = ValInt32(TrimBlanks(SqlData(giDBConn, 1)));
    SQL_FlushResults(giDBConn);
    return count != 0;
}

}  // namespace koru
