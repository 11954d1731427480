/*
 * Checks the request queue for the user's failed work and ends the program in a fixed order, the
 * word-processor session before ShutdownAndEnd.
 */
#include "shell/exit.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "platform/forms/registry.h"
#include "shell/frmExitOpt.h"

namespace koru {

bool CheckFailedClientServerWork() {
    const QString text = "Exec cl_cr_tclntsvr_failed_prs ' ', ' ', ' ', ' ', " + SQL_FormatValue(gstrEnsureUserID, 1) +
                         ",0,'Y'";
    if (SQL_Select(giDBConn, text) == dbclient::FAIL) return false;
    for (int r = SqlNextRow(giDBConn); r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL; r = SqlNextRow(giDBConn)) {
        // The first row marked X decides: the options are shown once, however many requests
        // failed.
        if (SqlData(giDBConn, 1) == u"X") {
            forms::ShowModal(new frmExitOpt);
            return true;
        }
    }
    return false;
}

void CloseWordSession() {
    if (gobjWord) {
        try {
            gobjWord->CloseAndExit();
        } catch (...) {
            // A session that cannot be closed does not keep the program open.
        }
        // Outside the try, so a failed close also drops the session and a second call does
        // nothing.
        gobjWord.reset();
    }
}

void CloseDownAndEnd() {
    CloseWordSession();
    ShutdownAndEnd();
}

}  // namespace koru
