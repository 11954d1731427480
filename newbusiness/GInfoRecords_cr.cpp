/*
 * Reads the manual endorsement counts of a policy with one stored procedure call, chosen by
 * whether the screen is an enquiry, and passes them to the full screen and the caller. A failed
 * command or an answer without rows counts as 0.
 */
#include "newbusiness/GInfoRecords_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/rights.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"

#include <QLineEdit>

namespace koru::GInfoML_cr {

namespace {

constexpr qint32 kRed = 0x0000FF;  // BGR

// The number of a count text: everything after its letter ("E012" is 12, a lone "E" 0).
qint32 countOf(const QString& countText) { return ValInt32(TrimBlanks(countText).mid(1)); }

bool isPolicyStart() { return gstrAppMode == u"RS" || gstrAppMode == u"NS"; }

}  // namespace

bool frmGInfoML_fManual_Endorsement_Count_Core(GInfoScreen& s, qint16& count) {
    // An enquiry finds the issued policy by its policy keys, other modes find the WIP by reference
    // number and iteration.
    const bool enquiry = gstrAppMode == u"QS";
    const QString call =
        enquiry ? QStringLiteral("Execute CL_CHN_ENDT_COUNT_ENQ ") +
                      QStringList{SqlText(gstrPolicyNo), SqlNumber(glCertNo), SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo),
                                  SqlText(gstrPolicyIssOffCd)}
                          .join(u',')
                : QStringLiteral("Execute CL_CHN_ENDT_COUNT_PRS ") + SqlText(gstrRefNo) + u',' + SqlText(gstrWipIterNo);
    qint32 current = 0, previous = 0;
    if (ExecuteSQLCommand(call) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
        // Each row overwrites the one before, so the last row counts. In an enquiry previous stays
        // 0.
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
            current = countOf(SqlData(giDBConn, 1));
            if (!enquiry) previous = countOf(SqlData(giDBConn, 2));
        }
    }
    // Runs after a failure too, so the shared connection is ready for the next command.
    SQL_FlushResults(giDBConn);
    if (frmGInfoML* full = s.fullScreen()) {
        full->m_nTmpEndorCnt = current;
        full->m_nTmpPrevEndorCnt = previous;
        // A resumed WIP whose count is no longer the policy's: the user counted it before.
        if (!isPolicyStart() && gbResumeWip && current != previous) forms::setForeColor(full->txtManEndCnt, kRed);
    }
    // Held to the range of qint16: 40000 is handed back as 32767 instead of wrapping to a negative
    // number. The screen fields above keep the unclamped count.
    count = qint16(qBound<qint32>(-32768, current, 32767));
    return true;
}

}  // namespace koru::GInfoML_cr
