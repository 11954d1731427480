#include "common/db/save_transaction.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"

namespace koru {

bool RunSaveStep(const QString& text, QVector<QStringList>* rows, const CommandTrace& trace) {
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
    return rc != dbclient::FAIL && glLastSqlMessageNo == 0;
}

}  // namespace koru
