/*
 * Asks the server whether the rights group holds one menu item, and lets screens trigger a main
 * menu refresh without depending on the shell. The question goes over giSqlConn, with arguments
 * built from the rights globals, while the refresh is a callback stored in a function-local
 * static.
 */
#include "common/services/rights.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/msgbox.h"

namespace koru {

namespace {

std::function<void()>& mainMenuRightsRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

}  // namespace

// Ends without a comma; a caller with further arguments adds its own separator, as
// Ensure_IsAllowed does before the item.
QString RightsArguments() {
    return SQL_FormatValue(gstrRightsRefGroup, 1) + "," + SQL_FormatValue(gstrRightsGroupID, 1) + "," +
           SQL_FormatValue(gstrDBAppName, 1);
}

void ShowSecurityDetailsFailed() {
    forms::MsgBox(LoadLanguageString(QStringLiteral("Error retrieving security details from TACCESS| 3483")),
                  forms::vbCritical, LoadLanguageString(QStringLiteral("- SQL ERROR -| 13")));
}

bool Ensure_IsAllowed(const QString& item) {
    TraceRoutine(QStringLiteral("Ensure_IsAllowed"), 0);
    ClearSqlBuffer(giSqlConn);
    const QString text =
        QStringLiteral("Execute CL_CHN_CHECK_MENU_ITEM ") + RightsArguments() + "," + SQL_FormatValue(item, 1);
    // Starts as refused, so a failed command shows the error box and denies the item.
    bool held = false;
    if (!ExecuteSQLOnConnection(giSqlConn, text)) {
        ShowSecurityDetailsFailed();
    } else {
        // A row in whichever result set grants the item; its contents are not looked at. Both
        // loops run on after a hit so that no rows stay pending on the session's connection.
        for (int r = SqlResults(giSqlConn); r != dbclient::NO_MORE_RESULTS && r != dbclient::FAIL;
             r = SqlResults(giSqlConn)) {
            for (int row = SqlNextRow(giSqlConn); row != dbclient::NO_MORE_ROWS && row != dbclient::FAIL;
                 row = SqlNextRow(giSqlConn))
                held = true;
        }
    }
    TraceRoutine(QStringLiteral("Ensure_IsAllowed"), 1);
    return held;
}

void setMainMenuRightsRefresh(std::function<void()> refresh) { mainMenuRightsRefresh() = std::move(refresh); }

void GiveMainMenuRightsBack() {
    if (mainMenuRightsRefresh()) mainMenuRightsRefresh()();
}

}  // namespace koru
