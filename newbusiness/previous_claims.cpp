/*
 * Moves the one pending claims entry between the global gPrevLosses and the server's stored
 * procedures for the WIP in work. Update, insert and delete clear the pending flag only once their
 * own condition for success is met, so a refused entry can be sent again. Reading fetches just the
 * indicator and does not touch the pending entry.
 */
#include "newbusiness/previous_claims.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/numtext.h"
#include "platform/dbclient/dbclient.h"

#include <QStringList>
#include <QVector>

namespace koru {

namespace {

// The pending entry's values the update and the insert share, in their order.
QStringList claimValues() {
    // The procedures take these by position, so a value added or moved here changes both calls;
    // the insert appends the issuing office as a tenth.
    return {SqlText(gstrRefNo),
            SqlText(gstrWipIterNo),
            SqlText(gPrevLosses.insurer),
            SqlNumber(gPrevLosses.lossClaims),
            SqlText(gPrevLosses.currencyCd),
            SqlNumber(gPrevLosses.lossAmount),
            SqlText(gPrevLosses.cause),
            SqlText(gstrSrcSysID),
            SqlText(gstrLoginID)};
}

}  // namespace

bool UpdatePreviousClaims() {
    bool updated = false;
    const QString call = QStringLiteral("Execute CL_CHN_PREVCLAIM_UPD ") + claimValues().join(QStringLiteral(", "));
    // Only the first row counts. If the call fails or brings no row, gstrPrevClaimsReply keeps the
    // answer of an earlier update, so the return value is what tells success.
    if (SQL_Select(giDBConn, call) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        gstrPrevClaimsReply = TrimBlanks(SqlData(giDBConn, 1));
        if (gstrPrevClaimsReply == u"Y") {
            gPrevLosses.pending = false;
            updated = true;
        }
    }
    // Runs on failure as well, so that no unread rows stay on the shared connection for the next
    // command.
    SQL_FlushResults(giDBConn);
    return updated;
}

bool InsertPreviousClaims() {
    if (TrimBlanks(gPrevLosses.insurer).isEmpty()) return false;
    const QStringList values = claimValues() << SqlText(gstrPolicyIssOffCd);
    // Only an entry the server took stops being pending; a refused one is kept for the next write.
    if (!SendCommandAccepted(QStringLiteral("Execute CL_CHN_PREVCLAIM_PRI ") + values.join(QStringLiteral(", "))))
        return false;
    gPrevLosses.pending = false;
    return true;
}

bool DeletePreviousClaims() {
    // Outside mode "NS" the server is not asked at all: only the pending flag is dropped and
    // stored entries remain.
    if (gstrAppMode == u"NS" && !SendCommandAccepted(QStringLiteral("Execute CL_CHN_PREVCLAIM_DEL ") + SqlText(gstrRefNo) +
                                                     QStringLiteral(", ") + SqlText(gstrWipIterNo)))
        return false;
    gPrevLosses.pending = false;
    return true;
}

void GetPreviousClaims() {
    const QStringList values = {SqlText(gstrRefNo),          SqlText(gstrWipIterNo), SqlText(gstrPolicyNo),
                                SqlText(gstrPolicyIssOffCd), SqlNumber(glEndorNo),   SqlNumber(glCertNo),
                                SqlText(gstrRenewalCertNo)};
    QVector<QStringList> rows;
    // Only the first column of the first row is used; value(0) reads as empty text if that row has
    // no columns.
    if (ReadCommandRows(QStringLiteral("Exec CL_CHN_PREVCLAIM_PRS ") + values.join(QStringLiteral(", ")), &rows) &&
        !rows.isEmpty())
        gstrPrevClaimsInd = TrimBlanks(rows[0].value(0));
}

}  // namespace koru
