/*
 * Checks and changes the referral triggers of the WIP held in the globals, through stored
 * procedures on the server. The check reads rows itself and answers true on failure, so its result
 * alone does not prove that an open trigger exists. The three change commands share one guard,
 * which reports an exception as a plain false.
 */
#include "common/services/referral.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"

#include <exception>

namespace koru {

namespace {

// The order is positional: reference, iteration, then issuing office, unlike
// koru_cr_update_polriflag, which takes the office first.
QString wipKey() {
    return QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) + ", " + QuotedText(gstrPolicyIssOffCd);
}

bool sendGuarded(const QString& text) {
    try {
        return SendCommandAccepted(text);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool HasUnapprovedReferrals() {
    bool unapproved = false;
    // Kept apart from the verdict so that an empty result and a failed command differ: no rows
    // gives read true and the answer false, a refused command gives the answer true.
    bool read = false;
    try {
        if (ExecuteSQLCommand("exec lad_TTrigRef_LAD_prs " + wipKey() + ", '%'") == 1 &&
            SqlResults(giDBConn) == dbclient::SUCCEED) {
            for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
                 rc = SqlNextRow(giDBConn)) {
                // Column 14 is compared trimmed and in upper case, so " y" counts as approved
                // while a blank does not. One such row settles the answer, but the loop still
                // reads on.
                if (TrimBlanks(SqlData(giDBConn, 14)).toUpper() != u"Y") unapproved = true;
            }
            read = true;
        }
        SQL_FlushResults(giDBConn);
    } catch (const std::exception& e) {
        WriteTraceLine(QStringLiteral("HasUnapprovedReferrals: ") + QString::fromUtf8(e.what()));
        read = false;
    }
    if (!read) {
        // The database events have shown why; the issue must not go on unchecked.
        WriteTraceLine(QStringLiteral("HasUnapprovedReferrals: the referral triggers could not be read"));
        return true;
    }
    return unapproved;
}

bool DeleteReferralTriggers(const QString& triggerCd) {
    return sendGuarded("exec lad_TTrigRef_LAD_prd " + wipKey() + ", " + QuotedText(triggerCd));
}

bool SendReferralTrigger(const QString& triggerCd, const QString& recipientUserId) {
    return sendGuarded("exec lad_TTrigRef_LAD_Send " + wipKey() + ", " + QuotedText(triggerCd) + ", " +
                       QuotedText(recipientUserId));
}

bool ApproveReferralTrigger(const QString& triggerCd, bool approved) {
    return sendGuarded("exec lad_TTrigRef_LAD_Approve " + wipKey() + ", " + QuotedText(triggerCd) + ", " +
                       (approved ? QStringLiteral("'Y'") : QStringLiteral("'N'")));
}

}  // namespace koru
