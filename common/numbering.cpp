/*
 * Gets one value from a stored procedure: a new number or a server instance. GenerateNumber works
 * the shared connection directly, while GetLeastLoadedInstance lets ReadCommandRows collect the
 * rows.
 */
#include "common/numbering.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/numtext.h"
#include "common/svcquery.h"
#include "common/trace.h"

namespace koru {

QString GenerateNumber(const QString& kind) {
    TraceRoutine("GenerateNumber", 0);
    QString result;
    const QString text = TrimBlanks(kind).toUpper() == u"WIP"
                             ? "exec cl_cr_select_spidnum " + QuotedText(gstrEnsureUserID) + ",' '"
                             : "exec cl_cr_select_newnumber " + QuotedText(gstrPolicyIssOffCd) + "," +
                                   QuotedText(kind);
    // Results still pending on the connection are cancelled before the command goes out; a 0 from
    // that cancel sends nothing and result stays empty.
    if (SqlCancel(giDBConn) != 0 && ExecuteSQLCommand(text) == 1) {
        if (SqlResults(giDBConn) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW)
            result = SqlData(giDBConn, 1);
        SqlCancel(giDBConn);
    }
    TraceRoutine("GenerateNumber", 1);
    return result;
}

QString GetLeastLoadedInstance(const QString& requestType) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_cr_sel_least_inst_no " + QuotedText(requestType) + ", '" +
                        QString::number(giNumBinds) + "'",
                    &rows);
    // With several rows the last one counts.
    return rows.isEmpty() ? QString() : rows.last().value(0);
}

}  // namespace koru
