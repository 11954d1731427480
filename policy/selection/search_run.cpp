/*
 * Runs one search and fills the result grid in stages: build the command, list the rows, add types
 * and reasons, then lock the cells and set the list buttons. The stages share giDBConn and the
 * grid, and gbSelectPolicyMode chooses between policy list and WIP list.
 */
#include "policy/selection/search_run.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/restrictions.h"
#include "common/text/numtext.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "policy/search_text.h"
#include "policy/selection/reason_column.h"
#include "policy/selection/result_grids.h"
#include "policy/selection/selection_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace koru {

QString CreatePolicySearchSQL(PolicySelectScreen& screen) {
    return CreatePolicySearchSQL({screen.txtPolicyNo().text(), screen.cmbUserID().currentText(),
                                  screen.txtCertificateNo().text()},
                                 gstrAppMode, gbSelectPolicyMode);
}

bool RunSelectionSearch(PolicySelectScreen& screen) {
    // Loaded first because the fills test each row against these restrictions.
    LoadLoginUserRestrictions();
    const QString text = CreatePolicySearchSQL(screen);
    bool found = false;
    // No criterion gives no text: nothing to send, nothing found.
    if (!text.isEmpty() && SQL_Select(giDBConn, text) == dbclient::SUCCEED) {
        if (SqlNextRow(giDBConn) == dbclient::NO_MORE_ROWS) {
            SQL_FlushResults(giDBConn);
        } else {
            if (gbSelectPolicyMode) FillPolicySelectGrid(screen);
            else FillWipSelectGrid(screen);
            // The search result must be closed before the calls below send their own commands on
            // the same connection. Types come before reasons, which are chosen by type.
            SQL_FlushResults(giDBConn);
            if (gbSelectPolicyMode) FillRecordTypeColumn(screen);
            FillPolicyReasonColumn(screen);
            found = true;
        }
    }
    forms::Grid& grid = screen.grdPolicySelect();
    LockListedCells(grid);
    const bool listed = found && grid.MaxRows() >= 1 && gbRightPrintExport;
    screen.cmdPrint().setEnabled(listed);
    screen.cmdExport().setEnabled(listed);
    return found;
}

void LockListedCells(forms::Grid& grid) {
    // MaxCols is the highest column number: in the policy list 22 in QS locks up to 21, and 21
    // otherwise locks up to 19.
    const int lastLocked = grid.MaxCols() - (TrimBlanks(gstrAppMode) == u"QS" ? 1 : 2);
    if (lastLocked >= 1) grid.LockBlock(0, 1, grid.MaxRows(), lastLocked, true);
    grid.setProtect(true);
}

}  // namespace koru
