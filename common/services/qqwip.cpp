#include "common/services/qqwip.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "platform/forms/grid.h"

namespace koru {

bool LoadQuickQuoteWipList(QuickQuoteWipScreen& screen) {
    const QString text = "EXECUTE CL_CHN_SELECT_ALL_QQWIP " + QuotedText(screen.userIdText()) + ", " +
                         QuotedText(gstrWipSelectCd) + ", " + QuotedText(gstrSrcSysID) + ", " + LanguageIdLiteral() +
                         ", " + SQL_FormatValue(gstrRefGroupCd, 1);
    screen.loadLoginUserRestrictions();
    bool answer = false;
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED) {
        if (SqlNextRow(giDBConn) == dbclient::NO_MORE_ROWS) {
            SQL_FlushResults(giDBConn);
        } else {
            screen.fillWipSelectGrid();
            SQL_FlushResults(giDBConn);
            screen.fillPolicyReasonColumn();
            answer = true;
        }
    }
    // In an enquiry only the last column stays open, elsewhere the last two.
    if (forms::Grid* grid = screen.selectGrid()) {
        const int lastLocked = grid->MaxCols() - (TrimBlanks(gstrAppMode) == u"QS" ? 1 : 2);
        for (int r = 1; r <= grid->MaxRows(); ++r)
            for (int c = 1; c <= lastLocked; ++c) grid->setCellLocked(r, c, true);
    }
    return answer;
}

}  // namespace koru
