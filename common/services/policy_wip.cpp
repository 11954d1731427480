/*
 * Runs two server checks before work on a policy starts, both over the shared connection giDBConn
 * and both fed by the policy globals. CheckPolicyWipStatus turns column 1 of the first row into a
 * go, stop or request-posted code, filling the choice grid or showing a message on the way.
 * CheckMasterPolicyStatus answers through globals alone. Once a select has succeeded, the results
 * are flushed on every path before the function returns.
 */
#include "common/services/policy_wip.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/clntsvr.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"

namespace koru {

namespace {

constexpr qint32 kMsgPolicyInWork = 343;

void showCritical(const QString& text) { forms::MsgBox(text, forms::vbCritical | forms::vbOKOnly, gstrAppTitle); }

// Open WIPs of the policy, one grid row each from row 1; the grid grows as needed.
void listOpenWips(forms::Grid* grid) {
    // The caller has already fetched the first row to read its status, so the loop writes before
    // it fetches; fetching first would lose that WIP. For the third WIP, row is 3 and the grid is
    // grown to at least 4 rows, since row 0 is not written here.
    int row = 1;
    do {
        if (grid) {
            if (grid->Rows() < row + 1) grid->setRows(row + 1);
            grid->setTextMatrix(row, 0, TrimBlanks(SqlData(giDBConn, 2)));
            grid->setTextMatrix(row, 1, TrimBlanks(SqlData(giDBConn, 3)));
        }
        ++row;
    } while (SqlNextRow(giDBConn) == dbclient::REG_ROW);
}

}  // namespace

int CheckPolicyWipStatus(WipChoiceScreen& choice) {
    const QString text = "Execute cl_cr_tpolkeyw_wip_prs " + SQL_FormatValue(TrimBlanks(gstrPolicyNo), 1) + ", " +
                         QString::number(glCertNo) + ", " + SQL_FormatValue(gstrRefGroupCd.left(3), 1) + ", " +
                         SQL_FormatValue(TrimBlanks(gstrAppMode), 1);
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) return 0;
    // No row at all means go on, as status -1 does, but the grid stays as the caller had it.
    if (SqlNextRow(giDBConn) != dbclient::REG_ROW) {
        SQL_FlushResults(giDBConn);
        return -1;
    }
    const QString status = TrimBlanks(SqlData(giDBConn, 1));
    if (status == u"-1") {
        listOpenWips(choice.wipGrid());
        SQL_FlushResults(giDBConn);
        return -1;
    }
    if (status == u"0") {
        QString message = GetMessageText(268) + u' ' + TrimBlanks(SqlData(giDBConn, 2));
        const QString kind = TrimBlanks(SqlData(giDBConn, 3)).left(1);
        // Only E, R and X add a second message: a kind of "R" appends message 284, while any other
        // letter gives 0 and leaves message 268 with column 2 alone.
        const qint32 what = kind == u"E" ? 283 : kind == u"R" ? 284 : kind == u"X" ? 285 : 0;
        if (what) message += u' ' + GetMessageText(what);
        // The texts are already copied into message, so the results can go before the box waits
        // for the user.
        SQL_FlushResults(giDBConn);
        showCritical(message);
        return 0;
    }
    SQL_FlushResults(giDBConn);
    // Any status other than -1, 0 and -2, a blank one included, counts as go on; only -2 reaches
    // the request below.
    if (status != u"-2") return -1;
    if (RegisterClientServerProcess(gstrAppMode)) return -2;
    // Work put in hand on the policy since the check above: the server's refusal (343, naming
    // that work and its user) was shown, and nothing was registered to say more about.
    if (glLastSqlMessageNo != kMsgPolicyInWork) showCritical(GetMessageText(269));
    return 0;
}

void CheckMasterPolicyStatus() {
    if (!gbResumeWip && !TrimBlanks(gstrRefNo).isEmpty() && TrimBlanks(gstrPolicyNo).isEmpty()) return;
    const QString text = "execute cl_chn_check_master_policy " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + "," +
                         SQL_FormatValue(gstrPolicyNo, 1) + "," + SQL_FormatValue(QString::number(glCertNo), 2) +
                         "," + SQL_FormatValue(gstrRenewalCertNo, 1) + "," + SQL_FormatValue(gstrAppMode, 1) + "," +
                         SQL_FormatValue(gstrRefNo, 1) + "," + SQL_FormatValue(gstrWipIterNo, 1);
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) return;
    if (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
        // Kept trimmed: a padded "U " would not count as an underlying policy.
        gstrMasterLinkType = TrimBlanks(SqlData(giDBConn, 1));
        gstrMasterPolicyNo = TrimBlanks(SqlData(giDBConn, 2));
        gMasterPolicy.checkResult1 = TrimBlanks(SqlData(giDBConn, 3));
        gMasterPolicy.checkResult2 = TrimBlanks(SqlData(giDBConn, 4));
        // The period is read for an underlying policy only. Another link type, or a date that does
        // not parse, leaves the earlier date standing in gMasterPolicy.
        if (gstrMasterLinkType == u"U") {
            if (const auto start = ParseDateText(SqlData(giDBConn, 5))) gMasterPolicy.periodStartDt = start->date();
            if (const auto end = ParseDateText(SqlData(giDBConn, 6))) gMasterPolicy.periodEndDt = end->date();
        }
    }
    SQL_FlushResults(giDBConn);
}

}  // namespace koru
