/*
 * Runs the policy search on the shared connection and writes the rows the user may see into the
 * grid behind ReinstatementScreen. SearchReinstatementPolicies loads the user's restrictions,
 * sends the command and reads the first row; FillReinstatementGrid takes over from that row and
 * reads to the end. The column helpers read whichever row the connection stands on, so each row
 * must be written before the next is fetched.
 */
#include "policy/reinstatement/reinstatement_search.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/restrictions.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "policy/search_text.h"

namespace koru {

namespace {

constexpr qint32 kMsgReplaceList = 133;
// Rows shown without scrolling, the caption row with them.
constexpr int kShownRows = 12;

QString col(int c) { return SqlData(giDBConn, qint16(c)); }
QString trimmedCol(int c) { return TrimBlanks(col(c)); }
QString dateCol(int c) { return FormatServerDate(col(c)); }

void writeRow(ReinstatementScreen& screen, int row) {
    // Server column 18 supplies the cancellation date; when it formats to nothing, column 16
    // stands in.
    QString cancelled = dateCol(18);
    if (cancelled.isEmpty()) cancelled = dateCol(16);
    const QString limit = trimmedCol(21);
    // A limit that cannot be read as an amount is shown as the server sent it, rather than left
    // blank.
    const auto amount = ServerAmountOf(NormalizeNumberText(limit));
    // Column 9 ("Type") is written by nothing: the record types belong to the selection screen.
    const QString cells[] = {trimmedCol(1),
                             trimmedCol(2),
                             trimmedCol(4),
                             trimmedCol(3),
                             dateCol(14),
                             cancelled,
                             trimmedCol(10),
                             trimmedCol(12) + u' ' + trimmedCol(13),
                             trimmedCol(5) + u' ' + trimmedCol(6),
                             QString(),
                             trimmedCol(19),
                             trimmedCol(20),
                             amount ? StandardText(*amount) : limit,
                             trimmedCol(22),
                             trimmedCol(23),
                             trimmedCol(24),
                             dateCol(25),
                             trimmedCol(26),
                             trimmedCol(27)};
    for (int c = 0; c < int(std::size(cells)); ++c)
        if (c != 9) screen.setCellText(row, c, cells[c]);
    screen.setColumnRightAligned(11);
    screen.setColumnRightAligned(12);
}

}  // namespace

QString CreateReinstatementSearchSQL(ReinstatementScreen& screen) {
    return CreatePolicySearchSQL({screen.policyNoText(), screen.userIdText(), screen.certificateNoText()},
                                 QStringLiteral("IS"), true);
}

bool ConfirmReinstatementListReplace(ReinstatementScreen& screen) {
    // The first data row's policy number tells whether anything is listed, so a blank grid is
    // replaced without asking.
    if (TrimBlanks(screen.cellText(1, 0)).isEmpty()) return true;
    if (forms::MsgBox(GetMessageText(kMsgReplaceList), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
        forms::vbYes)
        return true;
    // The key handlers put up the hourglass before asking, so a refusal takes it down here.
    forms::setMousePointer(forms::vbDefault);
    return false;
}

bool SearchReinstatementPolicies(ReinstatementScreen& screen) {
    QString value4;
    // Must come before the fill, which tests each row against these globals.
    LoadUserRestrictions(gstrLoginID, gstrUserRestrict1, gstrUserRestrict2, gstrUserRestrict3, gcolUserRestrictList1,
                         gcolUserRestrictList2, value4);
    bool found = false;
    if (SQL_Select(giDBConn, CreateReinstatementSearchSQL(screen)) == dbclient::SUCCEED) {
        if (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            // Set before the restrictions are applied, so it reports what the server found. In WIP
            // mode this is the only result, as the grid is not filled.
            found = true;
            if (gbSelectPolicyMode) FillReinstatementGrid(screen);
        }
        // Clears what is left of the result, so the connection can take the next command.
        SQL_FlushResults(giDBConn);
    }
    screen.setListButtonsEnabled(found && gbRightPrintExport);
    return found;
}

void FillReinstatementGrid(ReinstatementScreen& screen) {
    if (trimmedCol(1).isEmpty()) return;
    // No row is fixed while the grid shrinks to its caption; the fixed row returns once there are
    // at least two rows again.
    screen.setFixedRows(0);
    screen.setRowCount(1);
    screen.setGridHeight(kReinstatementGridHeight);
    screen.setScrollBars(ReinstatementScreen::ScrollBars::None);
    do {
        if (!RowPassesUserRestrictions(gstrUserRestrict1, gstrUserRestrict2, gstrUserRestrict3, gcolUserRestrictList1,
                                       gcolUserRestrictList2, trimmedCol(29), trimmedCol(30), trimmedCol(26),
                                       trimmedCol(9), QString(), QString()))
            continue;
        const int row = screen.rowCount();
        screen.setRowCount(row + 1);
        writeRow(screen, row);
        // The grid grows with each of the first ten policies (11 rows with the caption). The
        // eleventh makes 12 rows: the height stays and the vertical scroll bar appears.
        if (screen.rowCount() < kShownRows) screen.setGridHeight(screen.gridHeight() + screen.rowHeight(1));
    } while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS);
    // When every row was excluded, one empty row is added below the caption, which the grid needs
    // before its fixed row is set.
    if (screen.rowCount() == 1) screen.setRowCount(2);
    screen.setFixedRows(1);
    screen.setScrollBars(screen.rowCount() < kShownRows ? ReinstatementScreen::ScrollBars::Horizontal
                                                        : ReinstatementScreen::ScrollBars::Both);
}

}  // namespace koru
