/*
 * Lists quick quotes by running one stored procedure on the shared connection giDBConn and letting
 * the screen's own steps read the open result. The restriction load comes first because it runs
 * and flushes its own queries on that same connection.
 */
#include "common/services/qqwip.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/restrictions.h"

namespace koru {

bool LoadQuickQuoteWipList(QuickQuoteWipScreen& screen) {
    LoadLoginUserRestrictions();
    const QString text = "EXECUTE CL_CHN_SELECT_ALL_QQWIP " + QuotedText(screen.userIdText()) + ", " +
                         QuotedText(gstrWipSelectCd) + ", " + QuotedText(gstrSrcSysID) + ", " + LanguageIdLiteral() +
                         ", " + SQL_FormatValue(gstrRefGroupCd, 1);
    bool answer = false;
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED) {
        if (SqlNextRow(giDBConn) == dbclient::NO_MORE_ROWS) {
            SQL_FlushResults(giDBConn);
        } else {
            // The first row is already current, so the flush must wait until the fill has read the
            // rest.
            screen.fillWipSelectGrid();
            SQL_FlushResults(giDBConn);
            screen.fillPolicyReasonColumn();
            answer = true;
        }
    }
    screen.lockListedCells();
    return answer;
}

}  // namespace koru
