#include "common/db/svcquery.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"

namespace koru {

QString QuotedText(const QString& value) {
    if (value.isEmpty()) return QStringLiteral("' '");
    return u'\'' + SQL_EscapeQuotes(value) + u'\'';
}

QString DoubleQuotedText(const QString& value) {
    QString v = value.isEmpty() ? QStringLiteral(" ") : value;
    v.replace(u'"', QStringLiteral("\"\""));
    return u'"' + v + u'"';
}

namespace {

// Every row of the current result set; false when there is none.
bool readRows(QVector<QStringList>* rows) {
    const bool ready = SqlResults(giDBConn) == dbclient::SUCCEED;
    if (ready) {
        const int cols = SqlNumCols(giDBConn);
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn)) {
            QStringList row;
            for (int c = 1; c <= cols; ++c) row << SqlData(giDBConn, qint16(c));
            if (rows) rows->append(row);
        }
    }
    SQL_FlushResults(giDBConn);
    return ready;
}

}  // namespace

bool ReadCommandRows(const QString& text, QVector<QStringList>* rows) {
    if (rows) rows->clear();
    if (ExecuteSQLCommand(text) != 1) return false;
    return readRows(rows);
}

bool ReadAcceptedCommandRows(const QString& text, QVector<QStringList>* rows) {
    if (rows) rows->clear();
    glLastSqlMessageNo = 0;
    if (ExecuteSQLCommand(text) != 1 || SqlRetStatus(giDBConn) != 0) {
        SQL_FlushResults(giDBConn);
        return false;
    }
    return readRows(rows) && glLastSqlMessageNo == 0;
}

bool SendCommand(const QString& text) {
    const bool sent = ExecuteSQLCommand(text) != 0;
    SQL_FlushResults(giDBConn);
    return sent;
}

bool SendCommandAccepted(const QString& text) {
    glLastSqlMessageNo = 0;
    const bool accepted = ExecuteSQLCommand(text) == 1 && SqlRetStatus(giDBConn) == 0;
    SQL_FlushResults(giDBConn);
    // A procedure may refuse with a message and still return 0: the message decides.
    return accepted && glLastSqlMessageNo == 0;
}

int SendCommandsAccepted(const QStringList& texts) {
    if (texts.isEmpty()) return -1;
    if (texts.size() == 1) return SendCommandAccepted(texts.first()) ? -1 : 0;
    glLastSqlMessageNo = 0;
    // The batch ends at the first call that is refused: what comes after it is not said as well.
    const bool sent = ExecuteSQLCommand(QStringLiteral("set batchabort on\n") + texts.join(u'\n')) == 1;
    const QVector<int> statuses = SqlIsOpen(giDBConn) ? SqlRetStatuses(giDBConn) : QVector<int>();
    const int error = SqlIsOpen(giDBConn) ? SqlFirstErrorStatement(giDBConn) : 0;
    SQL_FlushResults(giDBConn);
    int refused = error >= 0 ? error : -1;
    for (int i = 0; i < statuses.size(); ++i)
        if (statuses[i] != 0 && (refused < 0 || i < refused)) refused = i;
    // A message the server gave without an error's severity still refuses, as for one command:
    // it names no call, so the batch's last one stands for it.
    if (refused < 0 && (!sent || statuses.size() < texts.size() || glLastSqlMessageNo != 0))
        refused = int(qMin<qsizetype>(statuses.size(), texts.size() - 1));
    return refused < 0 ? -1 : int(qMin<qsizetype>(refused, texts.size() - 1));
}

bool ReadProcedureRows(QVector<QStringList>* rows) {
    rows->clear();
    bool ready = false;
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED) {
        ready = true;
        const int cols = SqlNumCols(giDBConn);
        for (int rc = SP_NextRow(); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL; rc = SP_NextRow()) {
            QStringList row;
            for (int c = 1; c <= cols; ++c) row << SP_Data(qint16(c));
            rows->append(row);
        }
    }
    SQL_FlushResults(giDBConn);
    return ready;
}

}  // namespace koru
