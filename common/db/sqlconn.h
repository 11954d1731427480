#pragma once
// Connections by number over the database-client control. Every operation on a connection
// takes its number first; a number that is not open raises koru::RuntimeError and never opens
// anything.

#include "platform/dbclient/dbclient.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

namespace koru {

using SqlConnection = std::shared_ptr<dbclient::Connection>;

// The control of the start-up form; its Error and Message events reach HandleSqlError and
// HandleSqlMessage through the form's event cores (bound by SqlInit).
extern dbclient::Control& gVbsqlControl;
// Open connections keyed by the decimal text of their number.
extern QHash<QString, SqlConnection>& gcolSqlConnections;
// Opened with the first open of a run; never used for commands; closed by SqlExit.
extern SqlConnection gobjSpareSqlConnection;
inline qint32 glSqlConnCounter = 0;  // numbers are never reused within a run

// --- Session-wide ------------------------------------------------------------------------
QString SqlInit();
int SqlSetLoginTime(qint16 seconds);
int SqlSetTime(qint16 seconds);
qint16 SqlOpenConnection(const QString& server, const QString& user, const QString& password,
                         const QString& workstation, const QString& application);
void SqlExit();
int SqlWinExit();

// --- Per connection ----------------------------------------------------------------------
int SqlUse(qint16 conn, const QString& database);
int SqlCmd(qint16 conn, const QString& text);
int SqlExec(qint16 conn);
int SqlResults(qint16 conn);
int SqlNextRow(qint16 conn);
// The column's text; a value that reads "NULL" once blanks are trimmed gives the empty text.
QString SqlData(qint16 conn, qint16 column);
int SqlNumCols(qint16 conn);
qint16 SqlRetStatus(qint16 conn);
// The last batch's return statuses in order, and the statement of its first error (-1: none).
QVector<int> SqlRetStatuses(qint16 conn);
int SqlFirstErrorStatement(qint16 conn);
int SqlRows(qint16 conn);
int SqlOk(qint16 conn);
int SqlCancel(qint16 conn);
void SqlFreeBuf(qint16 conn);
int SqlClose(qint16 conn);
// True while the number names an open connection.
bool SqlIsOpen(qint16 conn);
// An open connection whose session is gone (its server went away).
bool SqlDead(qint16 conn);
// Puts a new connection under an open number, so callers holding the number go on with it.
void ReplaceConnection(qint16 conn, SqlConnection fresh);
// Closes the connection when it is still open (the library may have closed it already).
void CloseConnectionIfOpen(qint16 conn);
QByteArray SqlTxPtr(qint16 conn, qint16 column);
QByteArray SqlTxTimeStamp(qint16 conn, qint16 column);
int SqlWriteText(qint16 conn, const QString& objectName, const QByteArray& textPointer,
                 qint16 pointerLength, const QByteArray& timestamp, qint16 logFlag,
                 qint32 totalSize, const QByteArray& text);
int SqlMoreText(qint16 conn, qint32 size, const QByteArray& text);
void SqlNotSupported(qint16 conn);
QString SqlNotSupportedData(qint16 conn, qint32 row, qint16 column);

}  // namespace koru
