#pragma once
// The in-process database server. The client reaches it only through platform/dbclient,
// by sending command texts exactly as it would to a remote server.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <variant>

namespace koru::engine {

// Declared column types as the old server knew them; they decide the wire text of a value.
enum class ColumnType { Char, Int, Numeric, Money, DateTime, Bit, Text, Image };

struct ServerMessage {
    qint32 number = 0;
    int severity = 0;
    int state = 1;
    QString text;
    QString procedure;  // empty outside a procedure
    int line = 1;
};

struct ResultColumn {
    QString name;
    ColumnType type = ColumnType::Char;
};

struct ResultSet {
    QVector<ResultColumn> columns;
    QVector<QStringList> rows;  // wire texts: NULL reads "NULL", dates "Jan  1 1900 12:00:00:000AM"
    // Text pointer per row and column of a text or image column that can be written back
    // (empty where the row cannot be located); same shape as rows when present.
    QVector<QVector<QByteArray>> textPointers;
};

// End of one statement: how many rows it touched (-1 when it does not count rows).
struct Done {
    qint64 rowCount = -1;
};

struct ReturnStatus {
    int status = 0;
};

using BatchItem = std::variant<ResultSet, ServerMessage, Done, ReturnStatus>;

struct BatchOutcome {
    // False when the batch was aborted: syntax error, deadlock victim, dead connection,
    // a failing statement. Server messages then say why.
    bool ok = true;
    // The statement time-out ran out: the statement was stopped and undone (ok is false); the
    // client library reports liberr::TimedOut.
    bool timedOut = false;
    QVector<BatchItem> items;  // in the order the server produced them
};

enum class DateOrder { MDY, DMY, YMD };

// The server's message to the transaction it chose as a deadlock victim (rolled back whole; the
// client may send it again).
constexpr qint32 kDeadlockVictim = 1205;
// The server's messages for a write its disk had no room for, in the data or in the log; the
// caller's transaction is undone whole.
constexpr qint32 kNoSpaceForData = 1105;
constexpr qint32 kNoSpaceForLog = 9002;

// Errors of the client library rather than of the server (numbers as the client expects).
namespace liberr {
constexpr int DeadConnection = 10005;  // connection dropped or closed
constexpr int TimedOut = 10024;        // a statement ran past the query time-out (SQLETIME)
constexpr int Unavailable = 20009;     // the server named cannot be reached (stopped, no route)
constexpr int UnknownServer = 20012;   // server name or place not found
constexpr int LoginFailed = 20014;     // wrong user or password
constexpr int SeeServerMessage = 20018;  // the server could not sign on for the reason its message gives
constexpr int UntrustedServer = 20031;   // the office's server is not the one the workstation's place trusts
}  // namespace liberr

class Session {
public:
    virtual ~Session();

    // Runs one command text (a batch of one or more statements).
    virtual BatchOutcome execute(const QString& commandText) = 0;
    // Selects the current database; messages 5701 (changed) or 911 (not found) come back.
    virtual BatchOutcome use(const QString& database) = 0;

    virtual QString currentDatabase() const = 0;
    virtual QString loginName() const = 0;
    virtual DateOrder dateOrder() const = 0;
    // Time each later statement may run, in seconds (0: no limit).
    virtual void setStatementTimeout(int seconds) = 0;
    // Dropped by the server (or a test), or its PostgreSQL server went away under it: the batch
    // that found the server gone fails without the server's messages, and every later call fails
    // with liberr::DeadConnection without sending anything.
    virtual bool isDead() const = 0;
    virtual void close() = 0;

    // Writes a text or image column located by a text pointer from a result set.
    // objectName is "table.column".
    virtual BatchOutcome writeText(const QString& objectName, const QByteArray& textPointer,
                                   const QByteArray& data) = 0;
};

struct LoginOutcome {
    std::unique_ptr<Session> session;  // null when the login failed
    int libraryError = 0;              // liberr:: number when the login failed
    QString libraryErrorText;
    QVector<ServerMessage> messages;   // e.g. 4002 "Login failed."
};

// place: "sqlite:/path/to/dir", "postgresql://HOST[:PORT]/DBNAME", "pgservice:NAME", or an office's
// server "koru://HOST[:PORT]" (database/remote/client.h), which runs the engine for the workstation.
// On PostgreSQL this process connects with its own role (the server's, an administrator's) and
// checks the login's password against the office's hash; an empty user is that role itself.
LoginOutcome connect(const QString& place, const QString& user, const QString& password,
                     const QString& workstation, const QString& application);

// The session of the server's own work (koru-admin worker), signed on as koru-admin reaches a
// place: on SQLite (sqlite:DIR or a bare DIR) the operating-system user who owns the server
// directory, which nobody else may read (and who may therefore open its files); on PostgreSQL that
// user's role, by peer. It starts in master. Fails as a refused login otherwise.
LoginOutcome connectAsOwner(const QString& place, const QString& application);

// Faults that tests inject into every session of a place.
enum class Fault {
    Deadlock,        // next statement(s) become deadlock victims (message 1205, rolled back)
    DropConnection,  // sessions of the place die at their next call
    ServerDown,      // as DropConnection, and sign-ons fail as unreachable until the faults are cleared
    FailStatement,   // next statement(s) fail with a server error
};
void injectFault(const QString& place, Fault fault, int count = 1);
// The same fault at the next calls of one procedure (named case-insensitively) in any session of
// the place, and only there: a dropped connection is the calling session's, dead from that call on.
void injectFaultAt(const QString& place, Fault fault, const QString& procedure, int count = 1);
void clearFaults(const QString& place);
// The SQLite databases of the place's sessions stop growing at this many pages (at least their size
// then; 0: no limit), those open now (their sessions idle on the calling thread) and those opened
// later: their next write that needs room fails as on a full disk.
void limitDatabasePages(const QString& place, qint64 pages);

}  // namespace koru::engine
