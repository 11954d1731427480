/*
 * Puts a DB-Library style interface, with a command buffer, result sets, rows and event handlers,
 * over the engine's sessions. Control logs in and hands out connections, keeping only weak
 * references to them. On a connection, command text gathers in a buffer, SqlExec runs it as one
 * batch, and Impl::take stores the whole outcome before the handlers are called; SqlResults and
 * SqlNextRow then step through results already in memory. Text writes gather their chunks likewise
 * and go to the session in one call. Handlers and the query time-out are shared through Events,
 * which control and connections own together.
 */
#include "platform/dbclient/dbclient.h"

#include "database/engine/engine.h"

#include <QtGlobal>

#include <vector>

namespace koru::dbclient {

namespace {

constexpr const char* kDeadText = "DBPROCESS is dead or not enabled.";
// The severity from which a server message is an error (the server's own limit).
constexpr int kErrorSeverity = 11;
constexpr const char* kTimedOutText = "SQL Server connection timed out.";
constexpr const char* kUnknownServerText =
    "Unable to connect: SQL Server is unavailable or does not exist.";

}  // namespace

// The event handlers live apart from the control, so a connection that outlives its control
// (a caller keeping the object) never calls into freed memory.
struct Events {
    Control::ErrorHandler error;
    Control::MessageHandler message;
    // Read anew before each batch or completed text write, so a changed SqlTime also reaches
    // connections already open. Null once the control is gone; the session then keeps the time-out
    // it last got.
    const int* queryTime = nullptr;  // the control's SqlTime while the control lives

    void raiseError(int code, const QString& text) const {
        if (error) error(code, text);
    }
    void raiseMessage(qint32 number, const QString& text) const {
        if (message) message(number, text);
    }
};

struct Connection::Impl {
    std::shared_ptr<Events> events;
    std::unique_ptr<engine::Session> session;
    bool closed = false;

    // The outcome of the latest call that reports one, reading calls included; a later SqlNextRow
    // therefore replaces what SqlExec left here.
    int retCode = SUCCEED;
    int lastSend = SUCCEED;  // what SqlOk answers: the outcome of the last exec or text write
    QString cmdBuffer;

    // Results of the last batch, read one result set at a time.
    QVector<engine::ResultSet> results;
    // Index of the set the next SqlResults call will open; it runs one ahead of current while a
    // set is being read.
    int nextResult = 0;
    int current = -1;  // index into results of the set being read, -1 before the first
    int row = -1;      // index of the current row in that set
    // The last return status of the batch; retStatuses keeps them all in the order they came.
    int retStatus = 0;
    QVector<int> retStatuses;
    // Counted from 0 in return statuses, -1 when no error was met.
    int firstErrorStatement = -1;
    // Stays -1 until the batch reports a count; with several reports the last one wins.
    qint64 rowCount = -1;

    // A text write in progress (SqlWriteText, then SqlMoreText chunks).
    bool writing = false;
    QString writeObject;
    QByteArray writePointer;
    qint32 writeTotal = 0;
    QByteArray writeData;

    // Starts at 0, so a SqlTime of 0 sends nothing to a new session. Going from 30 to 30 sends
    // nothing either, and a negative SqlTime is taken as 0.
    int appliedTime = 0;  // the query time-out the session has, seconds

    bool alive() const { return !closed && session && !session->isDead(); }

    // Gives the session the control's query time-out when it has changed.
    void applyQueryTime() {
        if (!events->queryTime || !session) return;
        const int seconds = qMax(0, *events->queryTime);
        if (seconds == appliedTime) return;
        session->setStatementTimeout(seconds);
        appliedTime = seconds;
    }

    // Raises the dead-connection error when the session is gone; true when it is alive.
    bool checkAlive() {
        if (alive()) return true;
        retCode = FAIL;
        auto ev = events;  // the handler may close everything
        ev->raiseError(engine::liberr::DeadConnection, kDeadText);
        return false;
    }

    void clearResults() {
        results.clear();
        nextResult = 0;
        current = -1;
        row = -1;
    }

    // The pointer leads into results and is good only until they are cleared or replaced by the
    // next batch, USE or text write.
    const engine::ResultSet* currentSet() const {
        return current >= 0 && current < results.size() ? &results[current] : nullptr;
    }
    const QStringList* currentRow() const {
        const engine::ResultSet* rs = currentSet();
        return rs && row >= 0 && row < rs->rows.size() ? &rs->rows[row] : nullptr;
    }

    // Keeps the outcome's results (moved, not copied) and raises its server messages in order.
    void take(engine::BatchOutcome& out) {
        clearResults();
        retStatuses.clear();
        // For a status, a second status and then a message of severity 16, the value becomes 2:
        // two calls were answered, the third failed. A message of severity 10 leaves it at -1. A
        // batch that fails without such a message is given the count of all its statuses.
        firstErrorStatement = -1;
        for (engine::BatchItem& item : out.items) {
            if (auto* rs = std::get_if<engine::ResultSet>(&item)) {
                results.push_back(std::move(*rs));
            } else if (const auto* st = std::get_if<engine::ReturnStatus>(&item)) {
                retStatus = st->status;
                retStatuses.push_back(st->status);
            } else if (const auto* done = std::get_if<engine::Done>(&item)) {
                rowCount = done->rowCount;
            } else if (const auto* m = std::get_if<engine::ServerMessage>(&item);
                       m && m->severity >= kErrorSeverity && firstErrorStatement < 0) {
                // A call's messages come before its return status: the calls answered so far are
                // the ones before it.
                firstErrorStatement = int(retStatuses.size());
            }
        }
        if (!out.ok && firstErrorStatement < 0) firstErrorStatement = int(retStatuses.size());
        // The handlers run only after the results and statuses are stored, so a handler that looks
        // at the connection sees the new batch. The local copy keeps Events alive should a handler
        // release its owner.
        auto ev = events;
        for (const engine::BatchItem& item : out.items)
            if (const auto* m = std::get_if<engine::ServerMessage>(&item))
                ev->raiseMessage(m->number, m->text);
        if (out.timedOut) ev->raiseError(engine::liberr::TimedOut, kTimedOutText);
    }
};

Connection::Connection(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Connection::~Connection() {
    if (d->session && !d->closed) d->session->close();
}

int Connection::RetCode() const { return d->retCode; }

void Connection::setSqlUse(const QString& database) {
    if (!d->checkAlive()) return;
    engine::BatchOutcome out = d->session->use(database);
    // Saved before take, whose handlers may call back into the connection and change retCode; it
    // is written back last. The results are dropped, so a USE also ends the reading of an earlier
    // batch. lastSend is not touched, and SqlOk goes on answering for the last exec or text write.
    const int rc = out.ok ? SUCCEED : FAIL;
    d->take(out);
    d->clearResults();
    // The session may have died during the call. A handler that closed the connection on purpose
    // is left out, so no dead-connection error follows its own close.
    if (!d->closed && d->session && d->session->isDead()) d->checkAlive();
    d->retCode = rc;
}

bool Connection::SqlDead() const { return !d->alive(); }

QString Connection::SqlUse() const {
    return d->alive() ? d->session->currentDatabase() : QString();
}

void Connection::setSqlCmd(const QString& text) {
    if (!d->checkAlive()) return;
    // Text is appended as it is, with no separator: "SELECT 1" followed by "FROM T" gives "SELECT
    // 1FROM T". It gathers until SqlExec, SqlFreeBuf or SqlClose empties the buffer.
    d->cmdBuffer += text;
    d->retCode = SUCCEED;
}

QString Connection::SqlCmd() const { return d->cmdBuffer; }

namespace {
// One observer per thread: it sees only the batches executed on the thread that set it. USE
// changes and text writes do not pass through it.
thread_local BatchObserver tBatchObserver;
}  // namespace

void setBatchObserver(BatchObserver observer) { tBatchObserver = std::move(observer); }

int Connection::SqlExec() {
    if (!d->checkAlive()) return FAIL;
    const QString text = d->cmdBuffer;
    // Emptied before the batch runs, so a failed batch is not sent again with the next one and a
    // handler can already gather new text.
    d->cmdBuffer.clear();
    if (tBatchObserver) tBatchObserver(text);
    // take overwrites these two only when the batch reports a status or a count, so old values
    // have to be reset here.
    d->retStatus = 0;
    d->rowCount = -1;
    d->applyQueryTime();
    engine::BatchOutcome out = d->session->execute(text);
    const int rc = out.ok ? SUCCEED : FAIL;
    d->lastSend = rc;
    d->take(out);
    if (!d->closed && d->session && d->session->isDead()) d->checkAlive();
    return d->retCode = rc;
}

int Connection::SqlResults() {
    // Only a closed connection is turned away, not one whose session has died: its results are
    // already in memory and can still be read. SqlNextRow does the same.
    if (d->closed || !d->session) {
        d->checkAlive();
        return d->retCode = FAIL;
    }
    if (d->nextResult < d->results.size()) {
        // With two sets, the calls make current 0, then 1, then -1 with NO_MORE_RESULTS. The row
        // goes back to -1, before the first one, so SqlNextRow must come before SqlData.
        d->current = d->nextResult++;
        d->row = -1;
        return d->retCode = SUCCEED;
    }
    d->current = -1;
    d->row = -1;
    return d->retCode = NO_MORE_RESULTS;
}

int Connection::SqlNextRow() {
    if (d->closed || !d->session) {
        d->checkAlive();
        return d->retCode = FAIL;
    }
    const engine::ResultSet* rs = d->currentSet();
    if (!rs || d->row + 1 >= rs->rows.size()) {
        // In a set of three rows, row runs 0, 1, 2 and then rests at 3, however often this is
        // called; there is no current row then and SqlData answers an empty string.
        if (rs) d->row = rs->rows.size();
        return d->retCode = NO_MORE_ROWS;
    }
    ++d->row;
    return d->retCode = REG_ROW;
}

QString Connection::SqlData(int column) const {
    const QStringList* r = d->currentRow();
    // Columns count from 1, as in SqlColName and SqlTxPtr; 0 or a number past the last column
    // gives an empty string.
    if (!r || column < 1 || column > r->size()) return QString();
    return r->at(column - 1);
}

int Connection::SqlNumCols() const {
    const engine::ResultSet* rs = d->currentSet();
    return rs ? rs->columns.size() : 0;
}

QString Connection::SqlColName(int column) const {
    const engine::ResultSet* rs = d->currentSet();
    if (!rs || column < 1 || column > rs->columns.size()) return QString();
    return rs->columns[column - 1].name;
}

int Connection::SqlRetStatus() const { return d->retStatus; }
QVector<int> Connection::SqlRetStatuses() const { return d->retStatuses; }
int Connection::SqlFirstErrorStatement() const { return d->firstErrorStatement; }

// Answers whether the current set has rows, not how many; before the first SqlResults call it is
// FAIL.
int Connection::SqlRows() {
    const engine::ResultSet* rs = d->currentSet();
    return d->retCode = (rs && !rs->rows.isEmpty()) ? SUCCEED : FAIL;
}

int Connection::SqlOk() {
    if (!d->checkAlive()) return FAIL;
    return d->retCode = d->lastSend;
}

// Drops the unread results and an unfinished text write, of which nothing has been sent yet.
// Command text already gathered stays in the buffer.
int Connection::SqlCancel() {
    if (!d->checkAlive()) return FAIL;
    d->clearResults();
    d->writing = false;
    d->writeData.clear();
    return d->retCode = SUCCEED;
}

void Connection::SqlFreeBuf() { d->cmdBuffer.clear(); }

void Connection::SqlClose() {
    if (d->session && !d->closed) d->session->close();
    // From here on alive() is false: calls that need the session raise the dead-connection error,
    // and a second close does nothing to it.
    d->closed = true;
    d->clearResults();
    d->cmdBuffer.clear();
}

QByteArray Connection::SqlTxPtr(int column) const {
    const engine::ResultSet* rs = d->currentSet();
    // Text pointers are kept in a table of their own beside the rows, and it may be shorter than
    // they are, so it has its own bounds check.
    if (!rs || d->row < 0 || d->row >= rs->textPointers.size()) return {};
    const QVector<QByteArray>& ptrs = rs->textPointers[d->row];
    if (column < 1 || column > ptrs.size()) return {};
    return ptrs[column - 1];
}

QByteArray Connection::SqlTxTimeStamp(int column) const {
    // The store keeps no text timestamps; a located column gets a fixed one, as the
    // write only needs a value to hand back.
    return SqlTxPtr(column).isEmpty() ? QByteArray() : QByteArray(8, '\0');
}

int Connection::SqlWriteText(const QString& objectName, const QByteArray& textPointer,
                             int pointerLength, const QByteArray& timestamp, int logFlag,
                             qint32 totalSize, const QByteArray& text) {
    Q_UNUSED(pointerLength);
    Q_UNUSED(timestamp);
    Q_UNUSED(logFlag);
    if (!d->checkAlive()) return FAIL;
    if (textPointer.isEmpty() || totalSize < 0 || text.size() > totalSize) {
        qWarning("SqlWriteText: no text pointer or more data than the declared size");
        d->lastSend = FAIL;
        return d->retCode = FAIL;
    }
    // Starting a write replaces an unfinished one. With totalSize 10, a text of 10 bytes is sent
    // at once through the empty SqlMoreText call; a text of 4 bytes waits there for 6 more.
    d->writing = true;
    d->writeObject = objectName;
    d->writePointer = textPointer;
    d->writeTotal = totalSize;
    d->writeData = text;
    d->lastSend = SUCCEED;
    d->retCode = SUCCEED;
    // With the whole text given at once (or an empty column) the write happens now.
    if (!text.isEmpty() || totalSize == 0) return SqlMoreText(0, QByteArray());
    return d->retCode;
}

int Connection::SqlMoreText(qint32 size, const QByteArray& text) {
    if (!d->checkAlive()) return FAIL;
    if (!d->writing) {
        d->lastSend = FAIL;
        return d->retCode = FAIL;
    }
    // size is held between 0 and the length of text, so a size that is too large takes the whole
    // text and a negative one takes nothing.
    const QByteArray chunk = text.left(qMax(0, qMin<qint32>(size, text.size())));
    // With 10 bytes declared and 8 gathered, a chunk of 3 would make 11: the whole write is given
    // up, and it has to start again with SqlWriteText.
    if (d->writeData.size() + chunk.size() > d->writeTotal) {
        qWarning("SqlMoreText: more data than the declared size");
        d->writing = false;
        d->writeData.clear();
        d->lastSend = FAIL;
        return d->retCode = FAIL;
    }
    d->writeData += chunk;
    d->retCode = SUCCEED;
    if (d->writeData.size() < d->writeTotal) return d->retCode;

    // The write is closed before the handlers run in take, so a handler finds none in progress.
    // take also replaces the results: the rows that gave the text pointer are gone afterwards, and
    // other pointers needed from them must be fetched earlier.
    d->writing = false;
    const QByteArray data = d->writeData;
    d->writeData.clear();
    d->applyQueryTime();
    engine::BatchOutcome out = d->session->writeText(d->writeObject, d->writePointer, data);
    const int rc = out.ok ? SUCCEED : FAIL;
    d->lastSend = rc;
    d->take(out);
    if (!d->closed && d->session && d->session->isDead()) d->checkAlive();
    return d->retCode = rc;
}

qint64 Connection::SqlCount() const { return d->rowCount; }

// --- Control ----------------------------------------------------------------------------------

struct Control::Impl {
    std::shared_ptr<Events> events = std::make_shared<Events>();
    // Weak, so the callers alone decide how long a connection lives; the list serves only to close
    // those still around at SqlExit.
    std::vector<std::weak_ptr<Connection>> connections;
};

Control::Control() : d(std::make_unique<Impl>()) { d->events->queryTime = &SqlTime; }

Control::~Control() {
    // Closes the connections first, then cuts the link to SqlTime: a caller may still hold a
    // connection, and with it Events, after this object is gone.
    SqlExit();
    d->events->queryTime = nullptr;
}

// Stored in the shared Events, so a new handler also serves the connections already open.
void Control::onError(ErrorHandler h) { d->events->error = std::move(h); }
void Control::onMessage(MessageHandler h) { d->events->message = std::move(h); }

int Control::OCXInit(int mode) {
    Q_UNUSED(mode);
    return SUCCEED;
}

QString Control::SqlInit(int mode) {
    Q_UNUSED(mode);
    return QStringLiteral("KORU client library 1.0");
}

std::shared_ptr<Connection> Control::SqlOpenConnection(const QString& server,
                                                       const QString& workstation,
                                                       const QString& application) {
    auto events = d->events;
    const QString place = resolveServer(server);
    if (place.isEmpty()) {
        events->raiseError(engine::liberr::UnknownServer, kUnknownServerText);
        return nullptr;
    }
    engine::LoginOutcome login = engine::connect(place, USERID, Password, workstation, application);
    // Server messages are raised before the library error, and also when the login succeeds. A
    // null return has had its error raised by then.
    for (const engine::ServerMessage& m : login.messages) events->raiseMessage(m.number, m.text);
    if (!login.session) {
        const int code = login.libraryError ? login.libraryError : engine::liberr::LoginFailed;
        events->raiseError(code, login.libraryErrorText.isEmpty() ? QStringLiteral("Login incorrect.")
                                                                  : login.libraryErrorText);
        return nullptr;
    }
    auto impl = std::make_unique<Connection::Impl>();
    impl->events = events;
    impl->session = std::move(login.session);
    impl->applyQueryTime();
    std::shared_ptr<Connection> conn(new Connection(std::move(impl)));
    // Forget connections that were released meanwhile.
    std::erase_if(d->connections, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
    d->connections.push_back(conn);
    return conn;
}

void Control::SqlExit() {
    // The list is taken out before closing, so a second SqlExit finds nothing to close.
    // Connections already released fail to lock and are skipped.
    const auto conns = std::move(d->connections);
    d->connections.clear();
    for (const std::weak_ptr<Connection>& w : conns)
        if (auto c = w.lock()) c->SqlClose();
}

int Control::SqlWinExit() {
    SqlExit();
    return SUCCEED;
}

}  // namespace koru::dbclient
