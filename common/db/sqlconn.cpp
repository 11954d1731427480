#include "common/db/sqlconn.h"

#include "common/db/copyform_events.h"
#include "common/db/riconnect.h"
#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

namespace koru {

// Heap objects that are never destroyed: the program may end from inside a call of the control
// (std::exit), and connections must not be torn down after the engine's own statics.
dbclient::Control& gVbsqlControl = *new dbclient::Control;
QHash<QString, SqlConnection>& gcolSqlConnections = *new QHash<QString, SqlConnection>;
SqlConnection gobjSpareSqlConnection;

namespace {

// The object of an open connection; the caller's copy keeps it alive for the whole call even
// when an event handler closes everything meanwhile.
// "NULL" with blanks around it, looked at in place (every column read asks).
bool isNullMarker(QStringView value) {
    qsizetype from = 0, to = value.size();
    while (from < to && value[from] == u' ') ++from;
    while (to > from && value[to - 1] == u' ') --to;
    return value.sliced(from, to - from) == u"NULL";
}

// Bumped by every change of the collection below, which only this file makes.
quint64 gConnectionsChanged = 0;

void connectionsChanged() { ++gConnectionsChanged; }

SqlConnection lookup(qint16 conn) {
    // Every call of the control (each SqlData of each column) looks its connection up: the last
    // one found is kept until the collection changes.
    static qint16 lastConn = 0;
    static quint64 lastSeen = ~quint64(0);
    static SqlConnection& last = *new SqlConnection;  // never destroyed, as the collection
    if (conn != lastConn || lastSeen != gConnectionsChanged) {
        const auto it = gcolSqlConnections.constFind(QString::number(conn));
        last = it == gcolSqlConnections.constEnd() ? SqlConnection() : *it;
        lastConn = conn;
        lastSeen = gConnectionsChanged;
    }
    if (!last)
        throw RuntimeError(3420, "Object invalid or no longer set: connection " +
                                     QString::number(conn) + " is not open");
    return last;
}

}  // namespace

QString SqlInit() {
    gVbsqlControl.onError([](int code, const QString& text) {
        frmCopyForm_vbsqlControl_Error_Core(qint16(code), text);
    });
    gVbsqlControl.onMessage([](qint32 number, const QString& text) {
        frmCopyForm_vbsqlControl_Message_Core(number, text);
    });
    gVbsqlControl.OCXInit(2);
    return gVbsqlControl.SqlInit(1);
}

int SqlSetLoginTime(qint16 seconds) {
    gVbsqlControl.SqlLoginTime = seconds;
    return 1;
}

int SqlSetTime(qint16 seconds) {
    gVbsqlControl.SqlTime = seconds;
    return 1;
}

qint16 SqlOpenConnection(const QString& server, const QString& user, const QString& password,
                         const QString& workstation, const QString& application) {
    gVbsqlControl.USERID = user;
    gVbsqlControl.Password = password;
    SqlConnection conn = gVbsqlControl.SqlOpenConnection(server, workstation, application);
    SetRIConnectObjects(server, conn);
    // A server that refused or could not be reached has said so once; a second try for the spare
    // would only say it again.
    if (!conn) return 0;
    if (!gobjSpareSqlConnection)
        gobjSpareSqlConnection = gVbsqlControl.SqlOpenConnection(server, workstation, application);
    if (glSqlConnCounter >= 32767) {
        conn->SqlClose();
        throw RuntimeError(6, "Overflow: no connection number left");
    }
    ++glSqlConnCounter;
    gcolSqlConnections.insert(QString::number(glSqlConnCounter), conn);
    connectionsChanged();
    return qint16(glSqlConnCounter);
}

void SqlExit() {
    gVbsqlControl.SqlExit();
    // Everything is closed now; numbers stay used, so a later open still counts on.
    gcolSqlConnections.clear();
    connectionsChanged();
    gobjSpareSqlConnection.reset();
}

int SqlWinExit() {
    gVbsqlControl.SqlWinExit();
    return 0;
}

int SqlUse(qint16 conn, const QString& database) {
    SqlConnection c = lookup(conn);
    c->setSqlUse(database);
    return c->RetCode();
}

int SqlCmd(qint16 conn, const QString& text) {
    SqlConnection c = lookup(conn);
    c->setSqlCmd(text);
    return c->RetCode();
}

int SqlExec(qint16 conn) {
    SqlConnection c = lookup(conn);
    return c->SqlExec();
}

int SqlResults(qint16 conn) {
    SqlConnection c = lookup(conn);
    return c->SqlResults();
}

int SqlNextRow(qint16 conn) {
    SqlConnection c = lookup(conn);
    return c->SqlNextRow();
}

QString SqlData(qint16 conn, qint16 column) {
    SqlConnection c = lookup(conn);
    const QString value = c->SqlData(column);
    // Only blanks count around the marker: "Null" and "NULLx" are data.
    if (isNullMarker(value)) return QString();
    return value;
}

int SqlNumCols(qint16 conn) { return lookup(conn)->SqlNumCols(); }

qint16 SqlRetStatus(qint16 conn) { return qint16(lookup(conn)->SqlRetStatus()); }
QVector<int> SqlRetStatuses(qint16 conn) { return lookup(conn)->SqlRetStatuses(); }
int SqlFirstErrorStatement(qint16 conn) { return lookup(conn)->SqlFirstErrorStatement(); }

int SqlRows(qint16 conn) {
    return lookup(conn)->SqlRows();
}

int SqlOk(qint16 conn) {
    return lookup(conn)->SqlOk();
}

int SqlCancel(qint16 conn) {
    // Every command starts here: a lost main session is opened again first.
    if (gbMainSessionLost && conn == MainSessionConnection()) ReopenLostMainSession();
    return lookup(conn)->SqlCancel();
}

void SqlFreeBuf(qint16 conn) { lookup(conn)->SqlFreeBuf(); }

bool SqlIsOpen(qint16 conn) { return conn != 0 && gcolSqlConnections.contains(QString::number(conn)); }

bool SqlDead(qint16 conn) { return SqlIsOpen(conn) && lookup(conn)->SqlDead(); }

void ReplaceConnection(qint16 conn, SqlConnection fresh) {
    // Closed while its number still names it: what closing a dead session says is about that one.
    lookup(conn)->SqlClose();
    gcolSqlConnections.insert(QString::number(conn), std::move(fresh));
    connectionsChanged();
}

void CloseConnectionIfOpen(qint16 conn) {
    if (SqlIsOpen(conn)) SqlClose(conn);
}

int SqlClose(qint16 conn) {
    SqlConnection c = lookup(conn);
    gcolSqlConnections.remove(QString::number(conn));
    connectionsChanged();
    c->SqlClose();
    return 0;
}

QByteArray SqlTxPtr(qint16 conn, qint16 column) { return lookup(conn)->SqlTxPtr(column); }

QByteArray SqlTxTimeStamp(qint16 conn, qint16 column) {
    return lookup(conn)->SqlTxTimeStamp(column);
}

int SqlWriteText(qint16 conn, const QString& objectName, const QByteArray& textPointer,
                 qint16 pointerLength, const QByteArray& timestamp, qint16 logFlag,
                 qint32 totalSize, const QByteArray& text) {
    return lookup(conn)->SqlWriteText(objectName, textPointer, pointerLength, timestamp, logFlag,
                                      totalSize, text);
}

int SqlMoreText(qint16 conn, qint32 size, const QByteArray& text) {
    return lookup(conn)->SqlMoreText(size, text);
}

void SqlNotSupported(qint16 conn) {
    Q_UNUSED(conn);
    forms::MsgBox(GetMessageText(1599), forms::vbOKOnly, "VBSQLINT");
}

QString SqlNotSupportedData(qint16 conn, qint32 row, qint16 column) {
    Q_UNUSED(row);
    Q_UNUSED(column);
    SqlNotSupported(conn);
    return QString();
}

}  // namespace koru
