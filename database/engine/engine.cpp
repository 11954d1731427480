#include "database/engine/engine.h"

#include "database/engine/batch.h"
#include "database/engine/master.h"
#include "database/engine/pg_store.h"
#include "database/engine/procedure.h"
#include "database/engine/rights.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"
#include "database/remote/client.h"
#include "database/remote/office_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace koru::engine {

Session::~Session() = default;

namespace {

class SessionImpl;

// One server (a directory, or a PostgreSQL place): its live sessions and the faults injected
// into them.
struct Place {
    QString dir;  // the directory, or the PostgreSQL place as given
    bool pg = false;
    std::mutex mu;
    int deadlocks = 0;
    int failures = 0;
    struct AtCall {
        Fault fault;
        int count;
    };
    std::map<QString, AtCall> atCalls;  // by lower-case procedure name
    // Some fault was injected since the last clear: asked by every call, without the lock.
    std::atomic<bool> armed{false};
    qint64 pageLimit = 0;                // of the databases sessions open from now on; 0: none
    bool down = false;                   // sign-ons fail as on a server that is not there
    std::vector<SessionImpl*> sessions;

    // The fault injected at a call of the procedure, taken; none when there is none left.
    std::optional<Fault> takeAt(const QString& procedure) {
        if (!armed.load(std::memory_order_acquire)) return std::nullopt;
        std::lock_guard lock(mu);
        auto it = atCalls.find(procedure.toLower());
        if (it == atCalls.end()) return std::nullopt;
        const Fault f = it->second.fault;
        if (--it->second.count <= 0) atCalls.erase(it);
        return f;
    }

    bool faultsArmed() {
        if (!armed.load(std::memory_order_acquire)) return false;
        std::lock_guard lock(mu);
        return deadlocks > 0 || failures > 0 || !atCalls.empty();
    }

    bool take(int Place::*counter) {
        if (!armed.load(std::memory_order_acquire)) return false;
        std::lock_guard lock(mu);
        if (this->*counter <= 0) return false;
        --(this->*counter);
        return true;
    }
};

std::mutex registryMu;
std::map<QString, std::shared_ptr<Place>>& registry() {
    static std::map<QString, std::shared_ptr<Place>> r;
    return r;
}

// "sqlite:DIR" -> the directory (canonical when it exists); empty for any other place.
QString placeDir(const QString& place) {
    const QString p = place.trimmed();
    static const QLatin1String prefix("sqlite:");
    if (!p.startsWith(prefix, Qt::CaseInsensitive)) return {};
    const QString dir = p.mid(prefix.size()).trimmed();
    if (dir.isEmpty()) return {};
    const QFileInfo fi(dir);
    const QString canon = fi.canonicalFilePath();
    return canon.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canon;
}

// The registry's key of a place: the directory, or the PostgreSQL place itself; an office server of
// this process at a koru:// place stands for the place it serves.
QString placeKey(const QString& place) {
    if (remote::isPlace(place)) {
        const QString served = remote::servedPlace(place);
        return served.isEmpty() ? QString() : placeKey(served);
    }
    if (pg::isPlace(place)) return place.trimmed();
    return placeDir(place);
}

std::shared_ptr<Place> placeFor(const QString& key) {
    std::lock_guard lock(registryMu);
    auto& p = registry()[key];
    if (!p) {
        p = std::make_shared<Place>();
        p->dir = key;
        p->pg = pg::isPlace(key);
    }
    return p;
}

std::atomic<int> nextProcessId{51};
// A statement refused before it runs because one of its texts holds a NUL.
constexpr qint32 kNulInText = 20090;

ServerMessage msg(qint32 number, int severity, const QString& text, const QString& proc = QString()) {
    ServerMessage m;
    m.number = number;
    m.severity = severity;
    m.text = text;
    m.procedure = proc;
    return m;
}

ServerMessage plainWriteRefused() {
    return msg(rights::kPlainWrite, 14,
               QStringLiteral("Only an administrator may change the office's tables with command text; the "
                              "program's screens make every change through the server's procedures."));
}

// What a store failure looks like to the client: the old server's number and text where there
// is one, filled with the names the store could tell.
// A write the disk (or the database's size limit) had no room for, and one the server may only
// read: the old server's numbers, with what the user can do about it.
ServerMessage noSpaceMessage(const StoreError& e, const QString& database, const QString& proc, bool signOn) {
    const QString db = database.isEmpty() ? QStringLiteral("master") : database;
    const QString after = signOn
                              ? QStringLiteral(" Free space on the server's disk, then sign on again.")
                              : QStringLiteral(" Nothing was saved: free space on the server's disk, then try again.");
    if (e.detail == QLatin1String("log"))
        return msg(kNoSpaceForLog, 17,
                   QStringLiteral("The log file for database '%1' is full: the server's disk has no space left.")
                           .arg(db) + after,
                   proc);
    return msg(kNoSpaceForData, 17,
               QStringLiteral("Could not allocate space for object '%1' in database '%2' because the 'PRIMARY' "
                              "filegroup is full.")
                       .arg(e.table.isEmpty() ? QStringLiteral("(unknown)") : e.table, db) + after,
               proc);
}

ServerMessage readOnlyMessage(const QString& database, const QString& proc, bool signOn) {
    return msg(3906, 16,
               QStringLiteral("Failed to update database \"%1\" because the database is read-only. The server's "
                              "directory or its files may only be read%2")
                   .arg(database.isEmpty() ? QStringLiteral("master") : database,
                        signOn ? QStringLiteral(".") : QStringLiteral("; nothing was saved.")),
               proc);
}

// signOn: the failure came while signing on, when nothing is being saved.
ServerMessage storeFailure(const StoreError& e, const QString& proc, const QString& database = QString(),
                           bool signOn = false) {
    using K = StoreError::Kind;
    const QString what = QString::fromStdString(e.what());
    // 547: "The INSERT statement conflicted with the CHECK constraint "c". The conflict occurred in table "t"."
    const auto conflict = [&](const char* sort) {
        QString text = e.statement.isEmpty() ? QStringLiteral("The statement")
                                             : QStringLiteral("The %1 statement").arg(e.statement);
        text += QStringLiteral(" conflicted with the %1 constraint").arg(QLatin1String(sort));
        if (!e.constraint.isEmpty()) text += QStringLiteral(" \"%1\"").arg(e.constraint);
        text += QLatin1Char('.');
        if (!e.table.isEmpty()) text += QStringLiteral(" The conflict occurred in table \"%1\".").arg(e.table);
        return msg(547, 16, text, proc);
    };
    switch (e.kind) {
        case K::Syntax: return msg(102, 15, batch::syntaxErrorText(e.detail), proc);
        case K::NoTable: return msg(208, 16, QStringLiteral("Invalid object name '%1'.").arg(e.detail), proc);
        case K::NoColumn: return msg(207, 16, QStringLiteral("Invalid column name '%1'.").arg(e.detail), proc);
        case K::Duplicate:
            if (e.constraint.isEmpty() || e.key == StoreError::Key::Unknown)
                return msg(2627, 14,
                           QStringLiteral("Violation of PRIMARY KEY constraint. Cannot insert duplicate key (%1).")
                               .arg(e.detail),
                           proc);
            if (e.key == StoreError::Key::Index)
                return msg(2601, 14,
                           QStringLiteral("Cannot insert duplicate key row in object '%1' with unique index '%2'.")
                               .arg(e.table, e.constraint),
                           proc);
            return msg(2627, 14,
                       QStringLiteral("Violation of %1 constraint '%2'. Cannot insert duplicate key in object '%3'.")
                           .arg(e.key == StoreError::Key::Primary ? QStringLiteral("PRIMARY KEY")
                                                                  : QStringLiteral("UNIQUE KEY"),
                                e.constraint, e.table),
                       proc);
        case K::NotNull:
            return msg(515, 16,
                       QStringLiteral("Cannot insert the value NULL into column '%1', table '%2'; column does not "
                                      "allow nulls. %3 fails.")
                           .arg(e.detail, e.table,
                                e.statement == QLatin1String("UPDATE") ? e.statement : QStringLiteral("INSERT")),
                       proc);
        case K::ForeignKey: return conflict("FOREIGN KEY");
        case K::Referenced: return conflict("REFERENCE");
        case K::Check: return conflict("CHECK");
        case K::Constraint:
            return msg(547, 16, QStringLiteral("The statement conflicted with a constraint (%1).").arg(what), proc);
        case K::Truncated: return msg(8152, 16, QStringLiteral("String or binary data would be truncated."), proc);
        case K::Overflow:
            // A number into a narrower numeric column; money and the integers name the expression.
            return msg(8115, 16,
                       e.detail == QLatin1String("numeric")
                           ? QStringLiteral("Arithmetic overflow error converting numeric to data type numeric.")
                           : overflowErrorText(e.detail),
                       proc);
        case K::NotANumber: return msg(8114, 16, conversionErrorText(e.detail), proc);
        case K::BadDate: return msg(241, 16, batch::dateConversionErrorText(), proc);
        case K::DivideByZero: return msg(8134, 16, QStringLiteral("Divide by zero error encountered."), proc);
        case K::NoSpace: return noSpaceMessage(e, database, proc, signOn);
        case K::ReadOnly: return readOnlyMessage(database, proc, signOn);
        case K::Busy:
        case K::TimedOut:
        case K::Failed: break;
    }
    return msg(50000, 16, QStringLiteral("The statement failed: %1").arg(what), proc);
}

QByteArray tableTag(const QString& table) {
    return QCryptographicHash::hash(table.toLower().toUtf8(), QCryptographicHash::Sha256).left(8);
}

QByteArray textPointer(const QString& table, qint64 rowid) {
    QByteArray p = tableTag(table);
    char be[8];
    qToBigEndian(rowid, be);
    p.append(be, 8);
    return p;
}

// The wire's columns of the first n of a result's. A statement run again hands over the same
// shared list of columns: the last one converted is kept (and held, so that its memory is not
// another list's meanwhile).
QVector<ResultColumn> resultColumns(const QVector<StoreColumn>& columns, int n) {
    thread_local QVector<StoreColumn> lastFrom;
    thread_local QVector<ResultColumn> lastTo;
    if (n > 0 && n == columns.size() && columns.constData() == lastFrom.constData() && n == lastFrom.size())
        return lastTo;
    QVector<ResultColumn> out;
    out.reserve(n);
    for (int c = 0; c < n; ++c) out.push_back({columns[c].name, columns[c].type});
    if (n == columns.size()) {
        lastFrom = columns;
        lastTo = out;
    }
    return out;
}

// rowidTable: the last column is the row id of that table's rows (texts of Store::queryTexts too).
ResultSet toResultSet(StoreResult&& r, const QString& rowidTable = QString()) {
    ResultSet rs;
    const bool ptrs = !rowidTable.isEmpty();
    const int ncols = int(r.columns.size()) - (ptrs ? 1 : 0);
    rs.columns = resultColumns(r.columns, ncols);
    if (!ptrs && r.rows.isEmpty()) {
        rs.rows = std::move(r.texts);  // read as wire texts already
        return rs;
    }
    const auto addPointers = [&](qint64 rowid) {
        QVector<QByteArray> p(ncols);
        for (int c = 0; c < ncols; ++c)
            if (r.columns[c].type == ColumnType::Text || r.columns[c].type == ColumnType::Image)
                p[c] = textPointer(rowidTable, rowid);
        rs.textPointers.push_back(p);
    };
    rs.rows.reserve(r.rows.size() + r.texts.size());
    for (QStringList& texts : r.texts) {
        if (ptrs) addPointers(texts.takeLast().toLongLong());
        rs.rows.push_back(std::move(texts));
    }
    for (const QVariantList& row : r.rows) {
        QStringList texts;
        texts.reserve(ncols);
        for (int c = 0; c < ncols; ++c) texts << wireText(row[c], r.columns[c].type, r.columns[c].scale);
        rs.rows.push_back(std::move(texts));
        if (ptrs) addPointers(row.back().toLongLong());
    }
    return rs;
}

// Thrown inside a batch to stop it; the messages are already in the outcome.
struct Abort {};
// Thrown from a deferred call (Store::startDeferred) that did not end cleanly: the batch is undone
// and runs again a call at a time.
struct DeferredFailed {};

class SessionImpl final : public Session {
public:
    // processRole: on PostgreSQL the session is the connection's own role (an administrator's, the
    // server's work), not a login the server checked.
    SessionImpl(std::shared_ptr<Place> place, master::Login login,
                std::shared_ptr<pg::Connection> connection = nullptr, bool processRole = false)
        : place_(std::move(place)), login_(std::move(login)), owner_(QThread::currentThread()),
          pg_(std::move(connection)), processRole_(processRole) {
        std::lock_guard lock(place_->mu);
        place_->sessions.push_back(this);
    }
    ~SessionImpl() override {
        closeStores();
        std::lock_guard lock(place_->mu);
        std::erase(place_->sessions, this);
    }

    // Opens a database of the directory and makes it current; false when there is none.
    bool open(const QString& database, BatchOutcome& out) {
        if (place_->pg) return openSchema(database, out);
        const QString file = master::databaseFile(place_->dir, database);
        if (file.isEmpty()) {
            out.items.push_back(msg(911, 16,
                                    QStringLiteral("Could not locate entry in sysdatabases for database '%1'. No "
                                                   "entry found with that name. Make sure that the name is "
                                                   "entered correctly.")
                                        .arg(database)));
            out.ok = false;
            return false;
        }
        const QString name = master::databaseName(file);
        const QString key = name.toLower();
        if (!stores_.count(key)) {
            try {
                stores_[key] = openStore(file);
                stores_[key]->setLockWaitCheck([this, key] { return lockHeldInThisThread(key); });
                if (const qint64 pages = pageLimitOfPlace()) stores_[key]->setPageLimit(pages);
            } catch (const StoreError& e) {
                out.items.push_back(storeFailure(e, QString(), name, current_.isEmpty()));
                out.ok = false;
                return false;
            }
        }
        current_ = name;
        currentStore_ = stores_.at(key).get();
        out.items.push_back(msg(5701, 10, QStringLiteral("Changed database context to '%1'.").arg(name)));
        return true;
    }

    // Tests, on the thread that uses the session while it is idle.
    void limitPages(qint64 pages) {
        for (auto& [name, store] : stores_) store->setPageLimit(pages);
    }

    qint64 pageLimitOfPlace() {
        std::lock_guard lock(place_->mu);
        return place_->pageLimit;
    }

    // On PostgreSQL a database is a schema of the session's one connection.
    bool openSchema(const QString& database, BatchOutcome& out) {
        try {
            if (!pg_) throw StoreError(StoreError::Kind::Failed, "the connection is closed");
            const auto schema = pg::findSchema(*pg_, database);
            if (!schema) {
                out.items.push_back(noDatabase(database));
                out.ok = false;
                return false;
            }
            const QString name = database.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0
                                     ? QStringLiteral("master")
                                     : *schema;
            if (!stores_.count(name)) {
                stores_[name] = pg::schemaStore(pg_, *schema);
                const QString key = name.toLower();
                stores_[name]->setLockWaitCheck([this, key] { return lockHeldInThisThread(key); });
            }
            current_ = name;
            currentStore_ = stores_.at(name).get();
            out.items.push_back(msg(5701, 10, QStringLiteral("Changed database context to '%1'.").arg(name)));
            return true;
        } catch (const StoreError& e) {
            out.items.push_back(storeFailure(e, QString()));
            out.ok = false;
            return false;
        }
    }
    static ServerMessage noDatabase(const QString& database) {
        return msg(911, 16,
                   QStringLiteral("Could not locate entry in sysdatabases for database '%1'. No entry found with "
                                  "that name. Make sure that the name is entered correctly.")
                       .arg(database));
    }

    BatchOutcome execute(const QString& commandText) override;
    BatchOutcome use(const QString& database) override {
        BatchOutcome out;
        if (dead()) return deadOutcome();
        open(database, out);
        if (lostServer()) return died();
        return out;
    }

    QString currentDatabase() const override { return current_; }
    QString loginName() const override { return login_.name; }
    DateOrder dateOrder() const override { return order_; }
    bool isDead() const override { return dead_.load() || lostServer(); }
    void close() override {
        dead_ = true;
        closeStores();
    }
    BatchOutcome writeText(const QString& objectName, const QByteArray& textPointer,
                           const QByteArray& data) override;

    // DropConnection: the session dies; its locks go at once when that is safe to do here.
    void drop() {
        dead_ = true;
        if (QThread::currentThread() == owner_) closeStores();
    }

    bool changePassword(const QString& oldPassword, const QString& newPassword, QString* reason);
    bool administrator(Store& store);
    bool actsForOthers(Store& store);
    void administrationOn(Store& store);
    bool serversOwn(Store& store);
    bool dbaGroup(Store& store);
    const Caller& caller(Store& store);
    bool holds(Store& store, const QStringList& items) {
        return holds(store, items, items.size() == 1 ? items.first() : items.join(u'\n'));
    }
    // itemsKey: the items joined by new lines, as heldItems_ keeps them.
    bool holds(Store& store, const QStringList& items, const QString& itemsKey);
    QString sessionKey(Store& store);
    bool sessionAlive(Store& store, const QString& key);
    // The caller's own transaction is open on the store (see ProcContext::knowInTransaction).
    bool inCallersTransaction(const Store& store) const { return tranCount_ > 0 && tranStore_ == &store; }
    bool knownInTransaction(const Store& store, const QString& fact) const {
        return inCallersTransaction(store) && transactionFacts_.contains(fact);
    }
    void knowInTransaction(const Store& store, const QSet<QString>& facts) {
        if (inCallersTransaction(store)) transactionFacts_.unite(facts);
    }
    // Whether anybody works in the reference group (it is an office's, not a shared list's).
    bool officeOfUsers(Store& store, const QString& refGroup);
    // Refuses a call the login's profile does not allow (see rights.h); aborts the batch.
    void checkRight(const QString& procedure, const rights::Right* right, Store& store, BatchOutcome& out);
    // Refuses a call whose reference group argument is not the login's own.
    void checkOffice(const Catalogue::Resolved& call, const batch::Statement& st, Store& store, BatchOutcome& out);
    Store& store() {
        if (!currentStore_) throw StoreError(StoreError::Kind::Failed, "no database is in use");
        return *currentStore_;
    }
    int processId() const { return pid_; }
    void setStatementTimeout(int seconds) override { timeout_ = qMax(0, seconds); }

private:
    bool dead() {
        if (!dead_ && lostServer()) dead_ = true;
        if (!dead_) return false;
        closeStores();
        return true;
    }
    // A PostgreSQL server that went away under the session (killed, restarted, the network gone)
    // leaves it dead, as the old client library took a broken connection: the batch that met it
    // reports nothing of the server's last words, and nothing more is sent on it. What it had
    // open is lost with the server; a new session starts clean once the server is back.
    bool lostServer() const { return pg_ && !pg::connected(*pg_); }
    BatchOutcome died() {
        dead_ = true;
        closeStores();
        return deadOutcome();
    }
    static BatchOutcome deadOutcome() {
        BatchOutcome out;
        out.ok = false;
        return out;
    }
    void closeStores() {
        forgetCaller();
        setTransaction(nullptr);
        tranCount_ = 0;
        currentStore_ = nullptr;
        stores_.clear();
        pg_.reset();
    }
    void rollbackEverything() {
        for (auto& [name, s] : stores_) s->rollbackAll();
        setTransaction(nullptr);
        tranCount_ = 0;
    }
    // Where the caller's transaction is (null: none), and which thread holds its lock.
    void setTransaction(Store* s) {
        tranStore_ = s;
        transactionFacts_.clear();
        std::lock_guard lock(tranMu_);
        tranThread_ = s ? QThread::currentThread() : nullptr;
        tranDb_ = s ? current_.toLower() : QString();
    }
    // True when another session used by this same thread holds a transaction on the database:
    // waiting here for its lock could never end.
    bool lockHeldInThisThread(const QString& key) {
        std::lock_guard lock(place_->mu);
        for (SessionImpl* s : place_->sessions) {
            if (s == this) continue;
            std::lock_guard tl(s->tranMu_);
            if (s->tranThread_ == QThread::currentThread() && s->tranDb_ == key) return true;
        }
        return false;
    }
    [[noreturn]] void victim(BatchOutcome& out) {
        rollbackEverything();
        out.items.push_back(msg(kDeadlockVictim, 13,
                                QStringLiteral("Transaction (Process ID %1) was deadlocked on lock resources with "
                                               "another process and has been chosen as the deadlock victim. "
                                               "Rerun the transaction.")
                                    .arg(pid_)));
        throw Abort{};
    }
    [[noreturn]] void abortWith(BatchOutcome& out, const ServerMessage& m) {
        out.items.push_back(m);
        throw Abort{};
    }
    // An injected fault ended the statement: its outcome stands as the test asked for it.
    bool faulted_ = false;
    void faultsAt(const QString& procedure, BatchOutcome& out) {
        const std::optional<Fault> f = place_->takeAt(procedure);
        if (!f) return;
        faulted_ = true;
        switch (*f) {
            case Fault::Deadlock: victim(out);
            case Fault::FailStatement:
                abortWith(out, msg(547, 16, QStringLiteral("The statement conflicted with a constraint and was "
                                                           "terminated.")));
            case Fault::DropConnection:
            case Fault::ServerDown:
                // What it had open goes with it, as when the server goes away.
                rollbackEverything();
                droppedAtCall_ = true;
                throw Abort{};
        }
    }
    void faults(BatchOutcome& out) {
        if (place_->take(&Place::deadlocks)) {
            faulted_ = true;
            victim(out);
        }
        if (place_->take(&Place::failures)) {
            faulted_ = true;
            abortWith(out, msg(547, 16, QStringLiteral("The statement conflicted with a constraint and was "
                                                       "terminated.")));
        }
    }
    // After a store error: a caller's transaction that the store ended by itself is undone
    // everywhere, and the session knows it is outside any transaction.
    void onStoreError(const StoreError& e, BatchOutcome& out, const QString& proc) {
        if (e.kind == StoreError::Kind::Busy) victim(out);
        if (tranCount_ > 0 && (!tranStore_ || !tranStore_->inTransaction())) rollbackEverything();
        // No room for one write: what the caller's transaction holds so far must not be committed
        // without it.
        if (e.kind == StoreError::Kind::NoSpace) rollbackEverything();
        if (e.kind == StoreError::Kind::TimedOut) {
            out.timedOut = true;
            throw Abort{};
        }
        abortWith(out, storeFailure(e, proc, current_));
    }

    // The statement time-out as a deadline on the open stores while one statement runs.
    class Timed {
    public:
        explicit Timed(SessionImpl& s) : s_(s), on_(s.timeout_ > 0) {
            if (on_) s_.setDeadlines(std::chrono::steady_clock::now() + std::chrono::seconds(s_.timeout_));
        }
        ~Timed() {
            if (on_) s_.setDeadlines(std::nullopt);
        }
        Timed(const Timed&) = delete;
        Timed& operator=(const Timed&) = delete;

    private:
        SessionImpl& s_;
        bool on_;
    };
    void setDeadlines(std::optional<Deadline> deadline) {
        for (auto& [name, s] : stores_) s->setDeadline(deadline);
    }

    void runStatement(const batch::Statement& st, BatchOutcome& out);
    // A batch of calls inside the caller's transaction, on a store that pays for each call's own
    // level (a round trip, a savepoint): its calls run deferred, and should any of it fail it is
    // undone and runs again as any other batch. True when it ran so (out holds its outcome).
    bool deferrable(const batch::Parsed& parsed);
    bool runDeferred(const batch::Parsed& parsed, BatchOutcome& out);
    bool deferring_ = false;
    bool textHoldsNul_ = false;  // the batch's text has a NUL character somewhere
    void runProcedure(const batch::Statement& st, BatchOutcome& out);
    void runPlain(const batch::Statement& st, BatchOutcome& out);
    void runTransaction(const batch::Statement& st, BatchOutcome& out);

    std::shared_ptr<Place> place_;
    master::Login login_;
    QThread* owner_;
    std::shared_ptr<pg::Connection> pg_;  // the session's connection on PostgreSQL
    bool processRole_ = false;
    int pid_ = nextProcessId++;
    std::atomic<bool> dead_{false};
    bool droppedAtCall_ = false;  // a fault injected at a call dropped the connection
    bool stopAtFailedCall_ = false;  // the batch ends at a call that reports an error
    QString current_;
    DateOrder order_ = DateOrder::MDY;
    std::map<QString, std::unique_ptr<Store>> stores_;  // by lower-case database name
    Store* currentStore_ = nullptr;                     // the store of current_, in stores_
    Store* tranStore_ = nullptr;                        // where the open transaction is
    int tranCount_ = 0;                                 // nesting of begin transaction
    int timeout_ = 0;                                   // statement time-out, seconds (0: none)
    std::mutex tranMu_;                                 // guards the two below, read by other sessions
    QThread* tranThread_ = nullptr;
    QString tranDb_;
    // The caller's profile as read in this batch (read again at the next one, so a changed
    // profile counts from the next command; inside the caller's own transaction from the next
    // one, as the profile stood when its unit of work began), and the reference group a login
    // with rows in several chose by its first call, per database.
    std::optional<Caller> caller_;
    Store* callerStore_ = nullptr;
    // Whether the login administers the office (on the store below), and the right items the
    // profile was found to hold or not, kept with caller_.
    std::optional<bool> administrator_;
    std::optional<bool> actsForOthers_;
    Store* administratorStore_ = nullptr;
    QHash<QString, bool> heldItems_;
    // What calls of the caller's open transaction found of rows they read locked; gone with the
    // transaction and with the rest of the caller's state.
    QSet<QString> transactionFacts_;
    // What a store kept open for a batch's reads ends with the batch.
    struct EndOfBatch {
        SessionImpl& s;
        ~EndOfBatch() {
            for (auto& [name, store] : s.stores_) store->endBatch();
        }
    };
    void forgetCaller() {
        caller_.reset();
        administrator_.reset();
        actsForOthers_.reset();
        heldItems_.clear();
        transactionFacts_.clear();
        securityStore_ = nullptr;
        securitySeen_.reset();
    }
    // What was read of the profiles stands until the store's count of changes to them moves on:
    // read once for a batch, on PostgreSQL without a round trip of its own.
    Store* securityStore_ = nullptr;
    std::optional<qint64> securitySeen_;
    void noteSecurityRead(Store& store) {
        if (securityStore_ == &store) return;
        // Kept for one store at a time: a read for another is kept no longer than its batch.
        if (securityStore_) {
            securitySeen_.reset();
            return;
        }
        securityStore_ = &store;
        securitySeen_ = store.securityChanges();
    }
    // Whether the count moved on where nothing the batch sent carried it (read now if so); a
    // connection gone leaves nothing to repeat.
    bool securityMoved() { return securityStore_ && !lostServer() && !securityStore_->securityConfirmed(); }
    void forgetCallerOnSecurityChange() {
        transactionFacts_.clear();
        if (!securityStore_ || !securitySeen_ || !securityStore_->securityStillAt(*securitySeen_)) forgetCaller();
    }
    std::map<QString, QString> pinnedRefGroup_;
    QString sessionKey_;

public:
    QByteArray grantTextPointer(const QString& table, qint64 rowid) {
        const QByteArray p = textPointer(table, rowid);
        grantedPointers_.insert(currentDatabase().toLower().toUtf8() + '\0' + p);
        return p;
    }

private:
    // A grant serves one write.
    bool takeGrant(const QByteArray& p) {
        return grantedPointers_.remove(currentDatabase().toLower().toUtf8() + '\0' + p);
    }
    // Rows of a database that a procedure let this session write once by text pointer.
    QSet<QByteArray> grantedPointers_;
};

class Context final : public ProcContext {
public:
    Context(SessionImpl& s, const batch::Statement& st, Store& store, BatchOutcome& out, QVariantList converted)
        : s_(s), st_(st), store_(store), out_(out) {
        keepConverted(std::move(converted));
    }

    const QVector<Value>& args() const override { return st_.args; }
    Store& store() override { return store_; }
    DateOrder dateOrder() const override { return s_.dateOrder(); }
    QString loginName() const override { return s_.loginName(); }
    QString database() const override { return s_.currentDatabase(); }
    bool isAdministrator() override { return s_.administrator(store_); }
    bool actsForOthers() override { return s_.actsForOthers(store_); }
    const Caller& caller() override { return s_.caller(store_); }
    bool holds(const QStringList& items) override { return s_.holds(store_, items); }
    QString sessionKey() override { return s_.sessionKey(store_); }
    bool sessionAlive(const QString& key) override { return s_.sessionAlive(store_, key); }
    bool inCallersTransaction() const override { return s_.inCallersTransaction(store_); }
    bool knownInTransaction(const QString& fact) const override {
        return found_.contains(fact) || s_.knownInTransaction(store_, fact);
    }
    void knowInTransaction(const QString& fact) override {
        if (s_.inCallersTransaction(store_)) found_.insert(fact);
    }
    const QSet<QString>& found() const { return found_; }

    void selectResult(const QString& sql, const QVariantList& params) override {
        emitResult(toResultSet(store_.queryTexts(sql, params)));
    }
    // What the call says comes after the answers to the writes it sent before: a failed one
    // ends the call there, as it would have when it ran.
    void emitResult(ResultSet rs) override {
        store_.settle();
        const qint64 n = rs.rows.size();
        out_.items.push_back(std::move(rs));
        out_.items.push_back(Done{n});
    }
    void message(qint32 number, int severity, const QString& text) override {
        store_.settle();
        if (severity >= kErrorSeverity) failed_ = true;
        out_.items.push_back(msg(number, severity, text, st_.procedure));
    }
    QByteArray grantTextPointer(const QString& table, qint64 rowid) override {
        return s_.grantTextPointer(table, rowid);
    }
    void setReturnStatus(int status) override { status_ = status; }
    bool changePassword(const QString& oldPassword, const QString& newPassword, QString* reason) override {
        return s_.changePassword(oldPassword, newPassword, reason);
    }
    int status() const { return status_; }
    bool failed() const { return failed_; }

private:
    SessionImpl& s_;
    const batch::Statement& st_;
    Store& store_;
    BatchOutcome& out_;
    int status_ = 0;
    bool failed_ = false;
    QSet<QString> found_;  // kept for the transaction once the call keeps its writes
};

BatchOutcome SessionImpl::execute(const QString& commandText) {
    if (dead()) return deadOutcome();
    const EndOfBatch endOfBatch{*this};
    // Inside the caller's transaction the profile stands as it was when its unit of work began.
    if (tranCount_ == 0) forgetCallerOnSecurityChange();
    BatchOutcome out;
    out.items.reserve(4);  // a call's result set, its end and its return status
    const batch::Parsed parsed = batch::parseBatch(commandText);
    // Every token and argument is of the text: one look at it spares one at each statement.
    textHoldsNul_ = commandText.contains(QChar(u'\0'));
    if (!parsed.ok) {
        out.ok = false;
        out.items.push_back(msg(102, 15, batch::syntaxErrorText(parsed.near)));
        return out;
    }
    // "set batchabort on" holds for the rest of its batch only.
    stopAtFailedCall_ = false;
    try {
        const bool ran = deferrable(parsed) && runDeferred(parsed, out);
        for (const batch::Statement& st : parsed.statements) {
            if (ran) break;
            const Timed timed(*this);
            const size_t mark = out.items.size();
            try {
                faulted_ = false;
                try {
                    runStatement(st, out);
                } catch (const Abort&) {
                    // One that ended the batch before it reached the store: was it refused as
                    // the profile stands now?
                    if (faulted_ || !securityMoved()) throw;
                    throw SecurityChanged{};
                }
            } catch (const SecurityChanged&) {
                // Its level was undone: it runs again as the profile stands now.
                out.items.resize(mark);
                forgetCaller();
                runStatement(st, out);
            }
        }
    } catch (const Abort&) {
        out.ok = false;
    }
    stopAtFailedCall_ = false;
    if (lostServer() || std::exchange(droppedAtCall_, false)) return died();
    // A batch none of whose statements carried the count (none reached the store) has its next
    // one read the profile again if it moved.
    if (securityMoved()) forgetCaller();
    return out;
}

bool SessionImpl::deferrable(const batch::Parsed& parsed) {
    if (parsed.statements.size() < 2 || timeout_ > 0 || !currentStore_ || !currentStore_->defersCalls()) return false;
    if (!inCallersTransaction(*currentStore_) || place_->faultsArmed()) return false;
    int calls = 0;
    for (const batch::Statement& st : parsed.statements) {
        if (st.kind != batch::StmtKind::Exec && st.kind != batch::StmtKind::Set) return false;
        calls += st.kind == batch::StmtKind::Exec;
    }
    return calls >= 2;
}

bool SessionImpl::runDeferred(const batch::Parsed& parsed, BatchOutcome& out) {
    Store& s = *currentStore_;
    // What the calls may change of the session, put back should they run again.
    const QSet<QString> facts = transactionFacts_;
    const QSet<QByteArray> grants = grantedPointers_;
    const std::map<QString, QString> pinned = pinnedRefGroup_;
    const DateOrder order = order_;
    try {
        s.startDeferred();
        deferring_ = true;
        for (const batch::Statement& st : parsed.statements) runStatement(st, out);
        deferring_ = false;
        s.finishDeferred();
        return true;
    } catch (...) {
        deferring_ = false;
    }
    out = BatchOutcome{};
    transactionFacts_ = facts;
    grantedPointers_ = grants;
    pinnedRefGroup_ = pinned;
    order_ = order;
    stopAtFailedCall_ = false;
    if (s.undoDeferred()) return false;
    // The caller's transaction is gone with the level: the batch ends as any whose store lost it.
    rollbackEverything();
    out.ok = false;
    out.items.push_back(
        storeFailure(StoreError(StoreError::Kind::Failed, "the transaction could not be kept"), QString(), current_));
    return true;
}

// A text with a NUL would be cut at it by PostgreSQL and kept whole past its width by SQLite;
// neither is what was sent, so no statement takes one.
static bool holdsNul(const batch::Statement& st) {
    const QChar nul(u'\0');
    for (const engine::Value& v : st.args)
        if (v.kind == engine::Value::Kind::Text && v.text.contains(nul)) return true;
    for (const batch::Token& t : st.tokens)
        if (t.text.contains(nul)) return true;
    return false;
}

void SessionImpl::runStatement(const batch::Statement& st, BatchOutcome& out) {
    using batch::StmtKind;
    if (textHoldsNul_ && holdsNul(st))
        abortWith(out, msg(kNulInText, 16, QStringLiteral("A text holds a NUL character, which no column can keep."),
                           st.procedure));
    switch (st.kind) {
        case StmtKind::Set:
            if (st.option == QLatin1String("batchabort")) {
                stopAtFailedCall_ = st.optionValue == QLatin1String("on");
                return;
            }
            if (st.option == QLatin1String("dateformat"))
                order_ = st.optionValue == QLatin1String("dmy")   ? DateOrder::DMY
                         : st.optionValue == QLatin1String("ymd") ? DateOrder::YMD
                                                                  : DateOrder::MDY;
            return;  // other options (nocount ...) change nothing here
        case StmtKind::Use:
            if (!open(st.option, out)) throw Abort{};
            return;
        case StmtKind::Exec:
            faults(out);
            faultsAt(st.procedure, out);
            runProcedure(st, out);
            return;
        case StmtKind::Begin:
        case StmtKind::Commit:
        case StmtKind::Rollback:
            faults(out);
            runTransaction(st, out);
            return;
        default:
            faults(out);
            runPlain(st, out);
            return;
    }
}

void SessionImpl::runTransaction(const batch::Statement& st, BatchOutcome& out) {
    using batch::StmtKind;
    try {
        if (st.kind == StmtKind::Begin) {
            if (tranCount_ == 0) {
                store().begin();
                setTransaction(&store());
            }
            ++tranCount_;
        } else if (tranCount_ == 0) {
            abortWith(out, st.kind == StmtKind::Commit
                               ? msg(3902, 16, QStringLiteral("The COMMIT TRANSACTION request has no "
                                                              "corresponding BEGIN TRANSACTION."))
                               : msg(3903, 16, QStringLiteral("The ROLLBACK TRANSACTION request has no "
                                                              "corresponding BEGIN TRANSACTION.")));
        } else if (st.kind == StmtKind::Commit) {
            if (--tranCount_ == 0) {
                Store* s = tranStore_;
                setTransaction(nullptr);
                s->commit();  // a failing commit has rolled back: reported below
            }
        } else {
            tranStore_->rollbackAll();
            setTransaction(nullptr);
            tranCount_ = 0;
        }
    } catch (const StoreError& e) {
        onStoreError(e, out, QString());
    }
    out.items.push_back(Done{-1});
}

void SessionImpl::runProcedure(const batch::Statement& st, BatchOutcome& out) {
    Catalogue::Resolved call = catalogue().resolve(st.procedure, st.args, dateOrder());
    const ProcedureFn* fn = call.run;
    const Access access = call.access;
    if (!fn)
        abortWith(out, msg(2812, 16, QStringLiteral("Could not find stored procedure '%1'.").arg(st.procedure)));
    Store& s = store();
    // Who may call it comes before what the call says: a refused login learns nothing of the
    // procedure's arguments. A procedure a test registered (and has no right written) is
    // anybody's; the program's own without one is nobody's.
    if (!(call.addedLater && !call.right)) checkRight(*call.name, call.right, s, out);
    if (call.refused) abortWith(out, *call.refused);
    checkOffice(call, st, s, out);
    const Signature* signature = call.signature;
    Context ctx(*this, st, s, out, std::move(call.converted));
    // Each call is all-or-nothing: its own transaction, or a savepoint inside the caller's. One
    // that only reads has nothing to undo and takes no write lock.
    const bool readsOnly = access == Access::ReadsOnly;
    // A procedure that only reads is refused any write; one that writes has its own level, which
    // a failing statement ends (below): no statement of it needs a guard of its own.
    struct CallWhile {
        Store& s;
        bool readsOnly;
        CallWhile(Store& st, bool reads) : s(st), readsOnly(reads) {
            if (readsOnly) s.setReadsOnly(true);
            else s.setFailureUndoneByCaller(true);
        }
        ~CallWhile() {
            if (readsOnly) s.setReadsOnly(false);
            else s.setFailureUndoneByCaller(false);
        }
        CallWhile(const CallWhile&) = delete;
        CallWhile& operator=(const CallWhile&) = delete;
    };
    const int before = s.depth();
    try {
        if (!readsOnly) s.beginCall();
        try {
            const CallWhile guard(s, readsOnly);
            // What the arguments may hold is decided before anything of the call runs; a refused
            // one ends the batch, as the store's refusal of a value too long or too large did, so
            // that no caller takes the call for done.
            if (!readsOnly && checkArguments(ctx, *call.name, *signature)) throw Abort{};
            if (!readsOnly)
                for (const Catalogue::Guard& g : catalogue().guards()) {
                    g(ctx, st.procedure, *signature);
                    if (ctx.failed()) break;
                }
            if (!ctx.failed()) (*fn)(ctx);
            // A write the call sent without waiting is answered before the call's outcome stands.
            s.settle();
        } catch (...) {
            if (deferring_) throw DeferredFailed{};
            // A write sent before whatever ended the call failed first: its failure is the call's.
            std::exception_ptr first = std::current_exception();
            try {
                s.settle();
            } catch (const StoreError&) {
                first = std::current_exception();
            }
            while (s.depth() > before) s.rollback();
            std::rethrow_exception(first);
        }
        const bool balanced = s.depth() == before + (readsOnly ? 0 : 1);
        if (deferring_ && (ctx.failed() || !balanced)) throw DeferredFailed{};
        if (!balanced) {
            // The procedure left its own transactions unbalanced: undo what it did.
            while (s.depth() > before) s.rollback();
            if (s.depth() < before || (before > 0 && !s.inTransaction())) rollbackEverything();
            abortWith(out, msg(266, 16, QStringLiteral("Transaction count after EXECUTE indicates a mismatching "
                                                       "number of BEGIN and COMMIT statements."),
                               st.procedure));
        }
        // A call that reported an error keeps none of its writes, whether it returned or not;
        // inside a caller's transaction only its own savepoint goes.
        if (!readsOnly) {
            if (ctx.failed()) {
                s.rollback();
            } else {
                s.commit();
                if (!ctx.found().isEmpty()) knowInTransaction(s, ctx.found());
            }
        }
    } catch (const StoreError& e) {
        onStoreError(e, out, st.procedure);
    } catch (const CurrencyOverflow&) {
        // A sum or product past the largest amount: the call is undone, as the old server did.
        abortWith(out, msg(8115, 16, overflowErrorText(QStringLiteral("money")),
                           st.procedure));
    } catch (const std::exception& e) {
        abortWith(out, msg(50000, 16, QStringLiteral("The procedure failed: %1").arg(QString::fromUtf8(e.what())),
                           st.procedure));
    }
    // A call that reached the store carried the count with it; one that did not (nothing of it to
    // undo) learns now whether its rights stood, and runs again if not.
    if (securityMoved()) throw SecurityChanged{};
    out.items.push_back(ReturnStatus{ctx.status()});
    if (stopAtFailedCall_ && ctx.failed()) throw Abort{};
}

void SessionImpl::runPlain(const batch::Statement& st, BatchOutcome& out) {
    // Logins are kept by the server itself; no client statement reads or writes them.
    for (const batch::Token& t : st.tokens)
        if (t.text.compare(QLatin1String("syslogins"), Qt::CaseInsensitive) == 0 &&
            (t.kind == batch::Token::Kind::Word || t.kind == batch::Token::Kind::QuotedName))
            abortWith(out, msg(229, 14, QStringLiteral("Permission denied on object 'syslogins', database 'master'.")));
    Store& s = store();
    // A write past the procedures would pass every check they make: only administrators write so.
    // A plain write outside a transaction is not undone: whether the profile stood is known first.
    if (st.kind != batch::StmtKind::Select && securityMoved()) forgetCaller();
    if (st.kind != batch::StmtKind::Select && !administrator(s)) abortWith(out, plainWriteRefused());
    try {
        // A table's columns are read once for the statement: the translation and the text
        // pointers take the same. They come as the store last knew them (on PostgreSQL a read
        // asks the server); a name the translation does not find among them reads them anew.
        QHash<QString, QVector<StoreColumn>> columns;
        bool fresh = false;
        const auto columnsOf = [&](const QString& table) -> const QVector<StoreColumn>& {
            const QString key = table.toLower();
            auto it = columns.find(key);
            if (it == columns.end()) it = columns.insert(key, fresh ? s.tableColumns(table) : s.knownColumns(table));
            return *it;
        };
        const auto translated = [&] {
            return batch::translate(
                st, [&](const QString& table) { return columnsOf(table); }, order_, s.rowIdColumn());
        };
        batch::Translated tr = translated();
        const auto readAnew = [&] {
            columns.clear();
            fresh = true;
            tr = translated();
        };
        if (tr.unknownName) readAnew();
        const auto refuseUntranslated = [&] {
            if (!tr.ok) abortWith(out, msg(tr.errorNumber, tr.errorNumber == 102 ? 15 : 16, tr.errorText));
        };
        refuseUntranslated();
        const auto wantsPointers = [&] {
            bool any = false;
            if (!tr.sqlWithRowid.isEmpty())
                for (const StoreColumn& c : columnsOf(tr.table))
                    any = any || c.type == ColumnType::Text || c.type == ColumnType::Image;
            return any;
        };
        StoreResult r;
        bool pointers = false;
        const auto run = [&] {
            pointers = wantsPointers();
            if (pointers) {
                try {
                    r = s.queryTexts(tr.sqlWithRowid, tr.params);
                    return;
                } catch (const StoreError& e) {
                    if (e.kind != StoreError::Kind::NoColumn) throw;
                    pointers = false;  // a view or other source without row ids
                }
            }
            r = s.queryTexts(tr.sql, tr.params);
        };
        const bool wanted = wantsPointers();
        run();
        // A text or image column the known columns did not have: the table changed since.
        bool blobs = false;
        for (const StoreColumn& c : r.columns) blobs = blobs || c.type == ColumnType::Text || c.type == ColumnType::Image;
        if (blobs && !wanted && !fresh && !tr.sqlWithRowid.isEmpty()) {
            readAnew();
            refuseUntranslated();
            if (wantsPointers()) run();
        }
        if (st.kind == batch::StmtKind::Select) {
            ResultSet rs = toResultSet(std::move(r), pointers ? tr.table : QString());
            const qint64 n = rs.rows.size();
            out.items.push_back(std::move(rs));
            out.items.push_back(Done{n});
        } else {
            out.items.push_back(Done{r.changes});
            forgetCaller();  // an administrator's write may have been to the profiles
        }
    } catch (const StoreError& e) {
        onStoreError(e, out, QString());
    }
}

BatchOutcome SessionImpl::writeText(const QString& objectName, const QByteArray& ptr, const QByteArray& data) {
    if (dead()) return deadOutcome();
    const EndOfBatch endOfBatch{*this};
    BatchOutcome out;
    const Timed timed(*this);
    try {
        faults(out);
        QStringList parts = objectName.trimmed().split(QLatin1Char('.'));
        static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (parts.size() < 2 || !ident.match(parts[parts.size() - 2]).hasMatch() ||
            !ident.match(parts.back()).hasMatch())
            abortWith(out, msg(208, 16, QStringLiteral("Invalid object name '%1'.").arg(objectName)));
        const QString table = parts[parts.size() - 2];
        const QString column = parts.back();
        Store& s = store();
        if (!takeGrant(ptr) && !administrator(s)) abortWith(out, plainWriteRefused());
        try {
            QString colName;
            bool isText = false;
            for (const StoreColumn& c : s.tableColumns(table))
                if (c.name.compare(column, Qt::CaseInsensitive) == 0 &&
                    (c.type == ColumnType::Text || c.type == ColumnType::Image)) {
                    colName = c.name;
                    isText = c.type == ColumnType::Text;
                }
            if (colName.isEmpty())
                abortWith(out, msg(207, 16, QStringLiteral("Invalid column name '%1'.").arg(column)));
            if (ptr.size() != 16 || ptr.left(8) != tableTag(table))
                abortWith(out, msg(7123, 16, QStringLiteral("Invalid text or image pointer value.")));
            const qint64 rowid = qFromBigEndian<qint64>(ptr.constData() + 8);
            // Names were checked against the table's own columns; the data is bound.
            const qint64 n = s.exec(
                QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE %3 = ?").arg(table, colName, s.rowIdColumn()),
                {isText ? QVariant(QString::fromUtf8(data)) : QVariant(data), rowid});
            if (n != 1) abortWith(out, msg(7123, 16, QStringLiteral("Invalid text or image pointer value.")));
            out.items.push_back(Done{n});
        } catch (const StoreError& e) {
            onStoreError(e, out, QString());
        }
    } catch (const Abort&) {
        out.ok = false;
    }
    if (lostServer() || std::exchange(droppedAtCall_, false)) return died();
    return out;
}

bool SessionImpl::changePassword(const QString& oldPassword, const QString& newPassword, QString* reason) {
    auto say = [&](const QString& r) {
        if (reason) *reason = r;
        return false;
    };
    if (place_->pg) {
        if (processRole_) return say(QStringLiteral("A local login has no password to change."));
        // In the call's own transaction: a refused call keeps the old password.
        Store& s = store();
        const StoreResult r = s.query(QStringLiteral("SELECT password_hash FROM public.syslogins WHERE name = ?"),
                                      {pg::roleName(login_.name)});
        if (r.rows.isEmpty()) return say(QStringLiteral("The login no longer exists."));
        if (!master::verifyPassword(r.rows[0].value(0).toString(), oldPassword))
            return say(QStringLiteral("Old (current) password incorrect for user."));
        s.exec(QStringLiteral("UPDATE public.syslogins SET password_hash = ? WHERE name = ?"),
               {master::hashPassword(newPassword), pg::roleName(login_.name)});
        return true;
    }
    const auto m = openStore(master::masterPath(place_->dir));
    const auto login = master::find(*m, login_.name);
    if (!login) return say(QStringLiteral("The login no longer exists."));
    if (login->passwordHash.isEmpty()) return say(QStringLiteral("A local login has no password to change."));
    if (!master::verifyPassword(login->passwordHash, oldPassword))
        return say(QStringLiteral("Old (current) password incorrect for user."));
    m->exec(QStringLiteral("UPDATE syslogins SET password_hash = ? WHERE name = ? COLLATE NOCASE"),
           {master::hashPassword(newPassword), login_.name});
    return true;
}

// What the login may do is read again on another store (another database of the place).
void SessionImpl::administrationOn(Store& store) {
    noteSecurityRead(store);
    if (administratorStore_ == &store) return;
    administrator_.reset();
    actsForOthers_.reset();
    administratorStore_ = &store;
}

bool SessionImpl::administrator(Store& store) {
    administrationOn(store);
    // The directory owner's own login administers the embedded store: the files are that user's.
    if (!administrator_)
        administrator_ = (!place_->pg && login_.localUid && master::trustedLocal(place_->dir, *login_.localUid)) ||
                         actsForOthers(store);
    return *administrator_;
}

bool SessionImpl::actsForOthers(Store& store) {
    administrationOn(store);
    if (!actsForOthers_) actsForOthers_ = serversOwn(store) || dbaGroup(store);
    return *actsForOthers_;
}

bool SessionImpl::serversOwn(Store& store) {
    if (!processRole_) return false;
    // The embedded store's own process is the directory owner's (connectAsOwner checked it).
    if (!place_->pg) return true;
    try {
        // The role of the process administers when it is an administrator's (koru_admins) or the
        // server's own (koru_server: its workers' binds are the server's work).
        const StoreResult r = store.query(QStringLiteral(
            "SELECT count(*) FROM pg_roles WHERE rolname IN ('koru_admins', 'koru_server') AND "
            "pg_has_role(current_user, oid, 'MEMBER')"));
        return !r.rows.isEmpty() && r.rows[0].value(0).toInt() > 0;
    } catch (const StoreError&) {
        return false;
    }
}

bool SessionImpl::dbaGroup(Store& store) {
    try {
        // The group comes from the login's own profile row, so no caller can name another.
        const StoreResult r = store.query(
            QStringLiteral("SELECT 1 FROM tuserid u JOIN taccess a ON a.ref_group_cd = u.ref_group_cd "
                           "AND a.group_id = u.user_group_cd WHERE UPPER(u.userid_cd) = UPPER(?) "
                           "AND a.item_name = 'DBA'"),
            {login_.name});
        return !r.rows.isEmpty();
    } catch (const StoreError&) {
        // A database without the profiles (master) has no administrators of its own.
        return false;
    }
}

const Caller& SessionImpl::caller(Store& store) {
    if (caller_ && callerStore_ == &store) return *caller_;
    // The count before the rows: a change between the two is read at the next batch.
    noteSecurityRead(store);
    Caller c;
    try {
        // PostgreSQL keeps the row under the role's lower-case name, the embedded store as typed.
        const StoreResult r = store.query(
            QStringLiteral("SELECT ref_group_cd, userid_cd, user_group_cd, pol_iss_off_cd FROM tuserid "
                           "WHERE UPPER(userid_cd) = UPPER(?) ORDER BY ref_group_cd"),
            {login_.name.trimmed()});
        const QString pinned = pinnedRefGroup_[current_.toLower()];
        int chosen = r.rows.isEmpty() ? -1 : 0;
        for (int i = 0; i < r.rows.size(); ++i) {
            const QString group = r.rows[i].value(0).toString().trimmed();
            c.refGroups << group;
            if (!pinned.isEmpty() && group.compare(pinned, Qt::CaseInsensitive) == 0) chosen = i;
        }
        if (chosen >= 0) {
            const QVariantList& row = r.rows[chosen];
            c.profile = true;
            c.refGroup = row.value(0).toString().trimmed();
            c.userId = row.value(1).toString().trimmed();
            c.rightsGroup = row.value(2).toString().trimmed();
            c.office = row.value(3).toString().trimmed();
        }
    } catch (const StoreError&) {
        // A database without the profiles (master) knows nobody.
    }
    caller_ = c;
    callerStore_ = &store;
    heldItems_.clear();
    return *caller_;
}

bool SessionImpl::holds(Store& store, const QStringList& items, const QString& itemsKey) {
    const Caller& c = caller(store);
    if (const auto kept = heldItems_.constFind(itemsKey); kept != heldItems_.constEnd() && *kept) return true;
    if (c.profile && !items.isEmpty() && !heldItems_.contains(itemsKey)) {
        QString marks;
        QVariantList params{c.refGroup, c.rightsGroup};
        for (const QString& item : items) {
            marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            params << item;
        }
        try {
            const bool found = !store.query(QStringLiteral("SELECT 1 FROM taccess WHERE ref_group_cd = ? AND "
                                                           "group_id = ? AND item_name IN (%1)")
                                                .arg(marks),
                                            params)
                                    .rows.isEmpty();
            heldItems_.insert(itemsKey, found);
            if (found) return true;
        } catch (const StoreError&) {
        }
    }
    return administrator(store);
}

void SessionImpl::checkRight(const QString& procedure, const rights::Right* right, Store& store, BatchOutcome& out) {
    if (!right)
        abortWith(out, msg(rights::kNoEntry, 14,
                           QStringLiteral("Nobody may run %1: the server has no right written for it.").arg(procedure),
                           procedure));
    if (right->need == rights::Need::Anyone) return;
    const Caller& c = caller(store);
    const QString who = login_.name.trimmed();
    switch (right->need) {
        case rights::Need::Anyone: return;
        case rights::Need::Office:
            if (c.profile || administrator(store)) return;
            break;
        case rights::Need::Item:
            if (holds(store, right->items, right->key)) return;
            if (c.profile)
                abortWith(out, msg(rights::kNotAllowed, 14,
                                   QStringLiteral("The login %1 may not do this: %2 needs the right %3, which the "
                                                  "rights group %4 does not hold.")
                                       .arg(who, procedure, right->items.join(QStringLiteral(" or ")),
                                            c.rightsGroup.isEmpty() ? QStringLiteral("(none)") : c.rightsGroup),
                                   procedure));
            break;
        case rights::Need::Administrator:
            if (administrator(store)) return;
            abortWith(out, msg(rights::kAdministratorsOnly, 14,
                               QStringLiteral("Only an administrator may run %1.").arg(procedure), procedure));
    }
    abortWith(out, msg(rights::kNoProfile, 14,
                       QStringLiteral("The login %1 is not a user of this office: it has no user profile here.")
                           .arg(who),
                       procedure));
}

void SessionImpl::checkOffice(const Catalogue::Resolved& call, const batch::Statement& st, Store& store,
                              BatchOutcome& out) {
    if (!call.signature) return;
    const auto& params = call.signature->params();
    for (size_t i = 0; i < params.size() && i < size_t(st.args.size()); ++i) {
        const QString& name = params[i].name;
        if (name.compare(QLatin1String("@ref_group_cd"), Qt::CaseInsensitive) != 0 &&
            name.compare(QLatin1String("@rights_ref_group"), Qt::CaseInsensitive) != 0)
            continue;
        const Caller& c = caller(store);
        // A login without a profile may only reach what needs none; an administrator without one
        // (the server's own work) keeps every office.
        if (!c.profile) return;
        const QString named = st.args[int(i)].isNull() ? QString() : st.args[int(i)].text.trimmed();
        if (named.compare(c.refGroup, Qt::CaseInsensitive) == 0) continue;
        // A login with rows in several reference groups works in the first one it names.
        const QString key = current_.toLower();
        if (pinnedRefGroup_[key].isEmpty() && c.refGroups.contains(named, Qt::CaseInsensitive)) {
            pinnedRefGroup_[key] = named;
            forgetCaller();
            continue;
        }
        // Reference lists shared by every office are kept under groups nobody works in: reading
        // them shows no office's data. Writing is for one's own group only.
        if (call.access == Access::ReadsOnly && !officeOfUsers(store, named)) continue;
        abortWith(out, msg(rights::kOtherOffice, 14,
                           QStringLiteral("The login %1 works in reference group %2; the data of reference group "
                                          "'%3' is not its own.")
                               .arg(login_.name.trimmed(), c.refGroup, named),
                           *call.name));
    }
}

bool SessionImpl::officeOfUsers(Store& store, const QString& refGroup) {
    try {
        return !store.query(QStringLiteral("SELECT 1 FROM tuserid WHERE UPPER(ref_group_cd) = UPPER(?) LIMIT 1"),
                            {refGroup})
                    .rows.isEmpty();
    } catch (const StoreError&) {
        return true;
    }
}

QString SessionImpl::sessionKey(Store& store) {
    if (!sessionKey_.isEmpty()) return sessionKey_;
    if (!place_->pg) return sessionKey_ = QStringLiteral("os:%1:%2").arg(qint64(::getpid())).arg(pid_);
    try {
        const StoreResult r = store.query(QStringLiteral(
            "SELECT pid, CAST(EXTRACT(EPOCH FROM backend_start) * 1000 AS bigint) FROM pg_stat_activity "
            "WHERE pid = pg_backend_pid()"));
        if (!r.rows.isEmpty())
            sessionKey_ = QStringLiteral("pg:%1:%2").arg(r.rows[0].value(0).toLongLong()).arg(r.rows[0].value(1).toLongLong());
    } catch (const StoreError&) {
    }
    return sessionKey_;
}

bool SessionImpl::sessionAlive(Store& store, const QString& key) {
    const QStringList parts = key.split(u':');
    if (parts.size() != 3) return true;
    bool okA = false, okB = false;
    const qint64 a = parts[1].toLongLong(&okA);
    const qint64 b = parts[2].toLongLong(&okB);
    if (!okA || !okB) return true;
    if (parts[0] == u"os") {
        if (place_->pg) return true;
        if (a != qint64(::getpid())) return ::kill(pid_t(a), 0) == 0 || errno == EPERM;
        std::lock_guard lock(place_->mu);
        for (SessionImpl* s : place_->sessions)
            if (s->pid_ == b) return !s->dead_.load();
        return false;
    }
    if (parts[0] == u"pg" && place_->pg) {
        try {
            // Another role's backend_start reads as NULL without pg_read_all_stats: its pid alone then.
            return !store.query(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = ? AND (backend_start IS "
                                               "NULL OR CAST(EXTRACT(EPOCH FROM backend_start) * 1000 AS bigint) = ?)"),
                                {a, b})
                        .rows.isEmpty();
        } catch (const StoreError&) {
            return true;
        }
    }
    return true;
}

LoginOutcome loginFailed() {
    LoginOutcome out;
    out.libraryError = liberr::LoginFailed;
    out.libraryErrorText = QStringLiteral("Login incorrect.");
    out.messages.push_back(msg(4002, 14, QStringLiteral("Login failed.")));
    return out;
}

}  // namespace

namespace {

// why: what is wrong with the place, where it is known (a directory that is gone ...).
LoginOutcome unknownServer(const QString& why = QString()) {
    LoginOutcome out;
    out.libraryError = liberr::UnknownServer;
    out.libraryErrorText = QStringLiteral("Server name not found in configuration files");
    out.libraryErrorText += why.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (%1).").arg(why);
    return out;
}

// What an embedded place lacks to be a server: its directory or the directory's master.db.
QString missingServerText(const QString& dir) {
    if (dir.isEmpty()) return QString();
    if (!QFileInfo(dir).isDir()) return QStringLiteral("the server directory %1 does not exist").arg(dir);
    return QStringLiteral("the directory %1 holds no server: it has no master.db").arg(dir);
}

// The store could not be read or written at sign-on (a full disk, a directory that may only be
// read): the server's own message tells why, not a refused password.
LoginOutcome storeTrouble(const ServerMessage& m) {
    LoginOutcome out;
    out.libraryError = liberr::SeeServerMessage;
    out.libraryErrorText = QStringLiteral("General SQL Server error: Check messages from the SQL Server.");
    out.messages.push_back(m);
    return out;
}

// The place is known but its server does not answer: the reason the connection failed goes
// with it, so the user and the administrator can tell a stopped server from a wrong name.
// A test's server that is not there (Fault::ServerDown).
bool placeIsDown(const QString& place) {
    const QString key = placeKey(place);
    if (key.isEmpty()) return false;
    std::lock_guard lock(registryMu);
    const auto it = registry().find(key);
    if (it == registry().end() || !it->second) return false;
    std::lock_guard placeLock(it->second->mu);
    return it->second->down;
}

LoginOutcome unavailable(const QString& why) {
    LoginOutcome out;
    out.libraryError = liberr::Unavailable;
    out.libraryErrorText = QStringLiteral("Unable to connect: the server is unavailable or does not exist");
    if (!why.trimmed().isEmpty()) out.libraryErrorText += QStringLiteral(" (") + why.trimmed() + u')';
    out.libraryErrorText += u'.';
    return out;
}

// A logged-in session opened in its first database, with that database's messages.
LoginOutcome startIn(std::unique_ptr<SessionImpl> session, const QString& database) {
    BatchOutcome opened;
    if (!session->open(database, opened)) {
        for (const BatchItem& item : opened.items)
            if (const auto* m = std::get_if<ServerMessage>(&item); m && m->number != 911) return storeTrouble(*m);
        return loginFailed();
    }
    LoginOutcome out;
    for (const BatchItem& item : opened.items)
        if (const auto* m = std::get_if<ServerMessage>(&item)) out.messages.push_back(*m);
    out.session = std::move(session);
    return out;
}

// The session of the process's own role (koru-admin, the server's workers): who it is is
// PostgreSQL's to say (peer, PGUSER, the service).
LoginOutcome connectPgRole(const QString& place, const QString& application) {
    pg::Opened opened = pg::open(place, QString(), QString(), application.isEmpty() ? QStringLiteral("koru") : application);
    if (opened.failure == pg::Opened::Failure::Unreachable) return unavailable(opened.why);
    if (!opened.connection) return loginFailed();
    try {
        master::Login login;
        login.name = pg::currentRole(*opened.connection);
        QString database = QStringLiteral("master");
        if (pg::findSchema(*opened.connection, QStringLiteral("koru"))) database = QStringLiteral("koru");
        auto session = std::make_unique<SessionImpl>(placeFor(placeKey(place)), login, opened.connection, true);
        opened.connection.reset();
        return startIn(std::move(session), database);
    } catch (const StoreError& e) {
        return storeTrouble(storeFailure(e, QString(), QStringLiteral("master"), true));
    }
}

// A login of the office: the process connects with its own role (the server's, which holds the
// office's tables) and checks the password against the hash the office keeps; no login has a
// role of its own. A user's role of an office made before is taken over once: its password, which
// PostgreSQL still checks, becomes the login's hash.
LoginOutcome connectPg(const QString& place, const QString& user, const QString& password,
                       const QString& application) {
    if (user.trimmed().isEmpty()) return connectPgRole(place, application);
    if (!pg::validRoleName(pg::roleName(user))) return loginFailed();
    pg::Opened opened = pg::open(place, QString(), QString(), application.isEmpty() ? QStringLiteral("koru") : application);
    if (opened.failure == pg::Opened::Failure::Unreachable) return unavailable(opened.why);
    if (!opened.connection) return unavailable(opened.why);
    try {
        std::optional<master::Login> login;
        try {
            if (pg::hasLoginTable(*opened.connection)) login = pg::findLogin(*opened.connection, user);
        } catch (const StoreError&) {
            // A role that may not read the logins is a workstation's, not the server's.
            LoginOutcome out = loginFailed();
            out.libraryErrorText = QStringLiteral(
                                       "This program's PostgreSQL role may not read the office's logins: a workstation "
                                       "signs on through the office's server (koru://host:port).");
            return out;
        }
        const bool legacy = (!login || login->passwordHash.isEmpty()) && pg::isLegacyRole(*opened.connection, user);
        if (legacy) {
            if (login && login->suspended) return loginFailed();
            const pg::Opened byRole = pg::open(place, pg::roleName(user), password, QStringLiteral("koru"));
            if (!byRole.connection || !pg::usedPassword(*byRole.connection)) return loginFailed();
            const QString hash = master::hashPassword(password);
            if (!login) {
                pg::addLogin(*opened.connection, user, hash, QStringLiteral("koru"));
                login = pg::findLogin(*opened.connection, user);
            } else {
                pg::setLoginPassword(*opened.connection, user, hash);
                login->passwordHash = hash;
            }
            if (!login) return loginFailed();
        } else if (!login || login->suspended || !master::verifyPassword(login->passwordHash, password)) {
            return loginFailed();
        }
        login->name = user.trimmed();
        // As on the embedded server: the login's default database where it still exists, else master.
        QString database = QStringLiteral("master");
        if (!login->defaultDatabase.isEmpty() && pg::findSchema(*opened.connection, login->defaultDatabase))
            database = login->defaultDatabase;
        auto session = std::make_unique<SessionImpl>(placeFor(placeKey(place)), *login, opened.connection);
        opened.connection.reset();
        return startIn(std::move(session), database);
    } catch (const StoreError& e) {
        return storeTrouble(storeFailure(e, QString(), QStringLiteral("master"), true));
    }
}

}  // namespace

LoginOutcome connect(const QString& place, const QString& user, const QString& password,
                     const QString& workstation, const QString& application) {
    if (remote::isPlace(place)) return remote::connect(place, user, password, workstation, application);
    if (placeIsDown(place)) return unavailable(QStringLiteral("the server is down"));
    if (pg::isPlace(place)) return connectPg(place, user, password, application);
    const QString dir = placeDir(place);
    if (dir.isEmpty() || !QFileInfo::exists(master::masterPath(dir))) return unknownServer(missingServerText(dir));
    try {
        std::optional<master::Login> login;
        {
            const auto m = openStore(master::masterPath(dir));
            master::ensureSchema(*m);
            login = master::find(*m, user);
        }
        if (!login || login->suspended) return loginFailed();
        const bool trusted = login->localUid && master::trustedLocal(dir, *login->localUid);
        if (!trusted && !master::verifyPassword(login->passwordHash, password)) return loginFailed();

        QString database = QStringLiteral("master");
        if (!login->defaultDatabase.isEmpty() && !master::databaseFile(dir, login->defaultDatabase).isEmpty())
            database = login->defaultDatabase;
        return startIn(std::make_unique<SessionImpl>(placeFor(dir), *login), database);
    } catch (const StoreError& e) {
        return storeTrouble(storeFailure(e, QString(), QStringLiteral("master"), true));
    }
}

LoginOutcome connectAsOwner(const QString& place, const QString& application) {
    // The server's own work runs beside the database, never through an office server: the process
    // that serves the place is the one that may.
    if (remote::isPlace(place)) {
        const QString served = remote::servedPlace(place);
        if (served.isEmpty()) return unknownServer(QStringLiteral("the server's own work connects to its database"));
        return connectAsOwner(served, application);
    }
    if (pg::isPlace(place)) return connectPgRole(place, application);
    // A bare directory is an embedded server, as koru-admin takes it.
    const bool prefixed = place.trimmed().startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive);
    const QString dir = placeDir(prefixed ? place : QStringLiteral("sqlite:") + place.trimmed());
    if (dir.isEmpty() || !QFileInfo::exists(master::masterPath(dir))) return unknownServer(missingServerText(dir));
    const qint64 uid = qint64(::getuid());
    if (!master::trustedLocal(dir, uid)) return loginFailed();
    master::Login owner;
    const passwd* pw = ::getpwuid(uid_t(uid));
    owner.name = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(uid);
    owner.localUid = uid;
    try {
        return startIn(std::make_unique<SessionImpl>(placeFor(dir), owner, nullptr, true), QStringLiteral("master"));
    } catch (const StoreError& e) {
        return storeTrouble(storeFailure(e, QString(), QStringLiteral("master"), true));
    }
}

void injectFault(const QString& place, Fault fault, int count) {
    const QString dir = placeKey(place);
    if (dir.isEmpty()) return;
    auto p = placeFor(dir);
    std::lock_guard lock(p->mu);
    switch (fault) {
        case Fault::Deadlock:
            p->deadlocks += count;
            p->armed = true;
            break;
        case Fault::FailStatement:
            p->failures += count;
            p->armed = true;
            break;
        case Fault::ServerDown:
            p->down = true;
            [[fallthrough]];
        case Fault::DropConnection:
            for (SessionImpl* s : p->sessions) s->drop();
            break;
    }
}

void limitDatabasePages(const QString& place, qint64 pages) {
    const QString dir = placeKey(place);
    if (dir.isEmpty()) return;
    auto p = placeFor(dir);
    std::lock_guard lock(p->mu);
    p->pageLimit = std::max<qint64>(pages, 0);
    for (SessionImpl* s : p->sessions) s->limitPages(p->pageLimit);
}

void clearFaults(const QString& place) {
    const QString dir = placeKey(place);
    if (dir.isEmpty()) return;
    auto p = placeFor(dir);
    std::lock_guard lock(p->mu);
    p->deadlocks = 0;
    p->failures = 0;
    p->down = false;
    p->atCalls.clear();
    p->armed = false;
}

void injectFaultAt(const QString& place, Fault fault, const QString& procedure, int count) {
    const QString dir = placeKey(place);
    if (dir.isEmpty() || count <= 0) return;
    auto p = placeFor(dir);
    std::lock_guard lock(p->mu);
    p->atCalls[procedure.toLower()] = Place::AtCall{fault, count};
    p->armed = true;
}

}  // namespace koru::engine
