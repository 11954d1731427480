/*
 * Sends one command of a save on giDBConn, gathers the rows of its result sets and turns the
 * outcome into one bool. HandleSqlMessage sets glLastSqlMessageNo while the calls run, and that
 * number decides what follows. When it says that the server has undone the work, SaveTransaction
 * is marked so that its outermost unit sends no rollback.
 */
#include "common/db/save_transaction.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/forms/msgbox.h"

namespace koru {

namespace {

using engine::kDeadlockVictim;
using engine::kNoSpaceForData;
using engine::kNoSpaceForLog;
const QString kDeadlockVictimSaveText = QStringLiteral(
    "The database chose this save as a deadlock victim and undid it: nothing of it was kept. What you entered is "
    "still on the screen; please save it again.");

}  // namespace

bool RunSaveStep(const QString& text, QVector<QStringList>* rows, const CommandTrace& trace) {
    // Cleared first: a number left by an earlier command would make this one count as refused.
    glLastSqlMessageNo = 0;
    int rc = SQL_Select(giDBConn, text, trace);
    while (rc == dbclient::SUCCEED) {
        for (int r = SqlNextRow(giDBConn); r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL;
             r = SqlNextRow(giDBConn)) {
            QStringList row;
            const int cols = SqlNumCols(giDBConn);
            for (int c = 1; c <= cols; ++c) row << SqlData(giDBConn, qint16(c));
            if (rows) rows->append(row);
        }
        rc = SqlResults(giDBConn);
    }
    if (rc == dbclient::FAIL) SQL_FlushResults(giDBConn);
    // The server undoes the whole unit for a write its disk had no room for; its message has said so.
    if (glLastSqlMessageNo == kNoSpaceForData || glLastSqlMessageNo == kNoSpaceForLog)
        SaveTransaction::undoneByServer();
    if (glLastSqlMessageNo == kDeadlockVictim) {
        SaveTransaction::undoneByServer();
        SayDeadlockVictimSave();
    }
    // Any message number fails the step, even one HandleSqlMessage passes over without a box, such
    // as 5703.
    return rc != dbclient::FAIL && glLastSqlMessageNo == 0;
}

void SayDeadlockVictimSave() {
    forms::MsgBox(kDeadlockVictimSaveText, forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
}

}  // namespace koru
