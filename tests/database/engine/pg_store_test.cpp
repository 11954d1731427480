// The PostgreSQL store against the SQLite store: the same statements give the same wire texts,
// transactions nest the same way and failures come back as the same kinds.

#include "database/engine/pg_store.h"
#include "database/engine/sqlite_store.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"

#include "tests/support/stores.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace koru::test {

namespace KORU_FILE_NS {

// Holds the PostgreSQL store to the behaviour the engine expects of a store, in places by running
// the same statements on a SQLite store and comparing the answers. Each test works through store_
// in a schema of its own, made ready before the store is opened on it. A second connection to the
// same schema shows what has really been committed, or holds a lock for store_ to run into. The
// tests go from values and placeholders through nested and deferred transactions to failure kinds,
// time limits and the hidden row id.
QString pgPlace() { return qEnvironmentVariable("KORU_TEST_PG_PLACE"); }

// A schema of its own on the test cluster, dropped afterwards.
class PgStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(test::TestStore::PostgreSQL);
        schema_ = QStringLiteral("pgs_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        conn_ = open();
        engine::pg::prepareSchema(*conn_, schema_);
        store_ = engine::pg::schemaStore(conn_, schema_);
    }
    void TearDown() override {
        // conn_ is null when SetUp was skipped or the connection failed; no schema was made then.
        if (!conn_) return;
        store_.reset();
        // The drop goes over a new connection, so it does not depend on the state a test left
        // conn_ in. CASCADE takes the test's tables along.
        engine::pg::administer(*open(), QStringLiteral("DROP SCHEMA %1 CASCADE"), {schema_});
    }
    std::shared_ptr<engine::pg::Connection> open() {
        auto o = engine::pg::open(pgPlace(), QString(), QString());
        EXPECT_TRUE(o.connection) << o.why.toStdString();
        return o.connection;
    }
    // A separate connection, so it sees only what store_ has committed and competes with it for
    // locks.
    std::unique_ptr<engine::Store> second() { return engine::pg::schemaStore(open(), schema_); }

    QString schema_;
    std::shared_ptr<engine::pg::Connection> conn_;
    std::unique_ptr<engine::Store> store_;
};

const char kTable[] =
    "CREATE TABLE tvals (id INT PRIMARY KEY, d DATETIME NULL, m MONEY NULL, n NUMERIC(10,3) NULL, "
    "r NUMERIC(9,4) NULL, c VARCHAR(10) NULL, f CHAR(3) NULL, t TEXT NULL, i INT NULL)";

TEST_F(PgStoreTest, ValuesReadBackAsTheSqliteStoreWritesThemOnTheWire) {
    // Declared before the SQLite store and therefore destroyed after it: the database file is
    // closed before its directory is removed.
    QTemporaryDir tmp;
    engine::SqliteStore lite(QDir(tmp.path()).filePath("k.db"));
    const QString insert = QStringLiteral("INSERT INTO tvals (id, d, m, n, r, c, f, t, i) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Chosen for the edges: 1.0005 lies halfway at scale 3, 3.14159 is cut to scale 4, dates come
    // as text and as QDateTime, and empty strings stand apart from the row of nulls. The quote and
    // the question mark in the last row must stay data.
    const QVector<QVariantList> rows = {
        {1, "2026-12-15T20:08:43.123", 1234.5, 1.0005, 0.125, "abc", "X", "long text", 42},
        {2, "1900-01-01T00:00:00.000", 0.0, -2.5, 12, "", "ab", "", -7},
        {3, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {4, QDateTime(QDate(2027, 1, 15), QTime(12, 0)), 1.005, 1e6, 3.14159, "it's", "  y", "a?b", 0},
    };
    for (engine::Store* s : {static_cast<engine::Store*>(&lite), store_.get()}) {
        s->exec(QString::fromLatin1(kTable));
        for (const auto& r : rows) s->exec(insert, r);
    }
    // The doubled value and the unnamed window count come from no table column, so the names and
    // types given to computed columns are compared too.
    const QString select = QStringLiteral(
        "SELECT id, d, m, n, r, c, f, t, i, i * 2 AS twice, count(*) OVER () FROM tvals ORDER BY id");
    const auto a = lite.query(select), b = store_->query(select);
    ASSERT_EQ(a.columns.size(), b.columns.size());
    for (int c = 0; c < a.columns.size(); ++c) {
        EXPECT_EQ(a.columns[c].name, b.columns[c].name) << c;
        EXPECT_EQ(int(a.columns[c].type), int(b.columns[c].type)) << a.columns[c].name.toStdString();
        EXPECT_EQ(a.columns[c].scale, b.columns[c].scale) << a.columns[c].name.toStdString();
    }
    ASSERT_EQ(a.rows.size(), b.rows.size());
    // Values are compared as wire text, each rendered with its own store's type and scale, so the
    // two stores may hold them in different QVariant types.
    for (int r = 0; r < a.rows.size(); ++r)
        for (int c = 0; c < a.columns.size(); ++c)
            EXPECT_EQ(engine::wireText(a.rows[r][c], a.columns[c].type, a.columns[c].scale),
                      engine::wireText(b.rows[r][c], b.columns[c].type, b.columns[c].scale))
                << "row " << r << " column " << a.columns[c].name.toStdString();
    // The declared columns agree as well (the row id column stays hidden).
    const auto la = lite.tableColumns("tvals"), lb = store_->tableColumns("TVALS");
    ASSERT_EQ(la.size(), lb.size());
    for (int c = 0; c < la.size(); ++c) EXPECT_EQ(int(la[c].type), int(lb[c].type)) << la[c].name.toStdString();
    // An unknown table gives an empty list and no exception.
    EXPECT_TRUE(store_->tableColumns("tnothere").isEmpty());
}

TEST_F(PgStoreTest, PlaceholdersInsideQuotesAndCommentsStayText) {
    // Of the six question marks only the one in the inner SELECT is a placeholder. The others
    // stand in a literal with a doubled quote, in quoted names and in a comment that ends at the
    // line break, so one bound value is enough.
    const auto r = store_->query(QStringLiteral("SELECT '?''?' AS q, \"?\".x AS v -- ?\n FROM (SELECT ? AS x) \"?\""),
                                 {QStringLiteral("bound")});
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0].toString(), "?'?");
    EXPECT_EQ(r.rows[0][1].toString(), "bound");
    // Too few values are an error; the missing one is not taken as null.
    EXPECT_THROW(store_->query(QStringLiteral("SELECT ?"), {}), engine::StoreError);
}

TEST_F(PgStoreTest, SavepointsUndoOneLevelAndAFailedStatementKeepsTheTransaction) {
    store_->exec(QStringLiteral("CREATE TABLE tnest (id INT PRIMARY KEY)"));
    store_->begin();
    store_->exec(QStringLiteral("INSERT INTO tnest VALUES (?)"), {1});
    store_->begin();
    store_->exec(QStringLiteral("INSERT INTO tnest VALUES (?)"), {2});
    EXPECT_EQ(store_->depth(), 2);
    // Undoes the inner level only: row 2 goes, row 1 stays in the outer transaction.
    store_->rollback();
    EXPECT_EQ(store_->depth(), 1);
    // A duplicate fails alone, as on SQLite: the transaction goes on.
    EXPECT_THROW(store_->exec(QStringLiteral("INSERT INTO tnest VALUES (?)"), {1}), engine::StoreError);
    EXPECT_EQ(store_->depth(), 1);
    store_->exec(QStringLiteral("INSERT INTO tnest VALUES (?)"), {3});
    store_->commit();
    EXPECT_EQ(store_->depth(), 0);
    // Read over another connection, so rows 1 and 3 are there because the outer commit reached the
    // server.
    const auto r = second()->query(QStringLiteral("SELECT id FROM tnest ORDER BY id"));
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0][0].toLongLong(), 1);
    EXPECT_EQ(r.rows[1][0].toLongLong(), 3);

    store_->begin();
    store_->exec(QStringLiteral("INSERT INTO tnest VALUES (?)"), {9});
    store_->rollbackAll();
    EXPECT_EQ(store_->query(QStringLiteral("SELECT id FROM tnest WHERE id = 9")).rows.size(), 0);
}

// Deferred calls wait for the batch's end with their writes, a failure among them included; undone,
// the batch leaves the transaction as it found it, whether anything of it reached the server or not.
TEST_F(PgStoreTest, DeferredCallsSendTheirWritesAtTheEndAndUndoToTheBatch) {
    store_->exec(QStringLiteral("CREATE TABLE tdefer (id INT PRIMARY KEY)"));
    const auto ids = [&] {
        QStringList out;
        for (const auto& r : second()->query(QStringLiteral("SELECT id FROM tdefer ORDER BY id")).rows)
            out << r[0].toString();
        return out.join(' ').toStdString();
    };
    // One call as a batch makes it: beginCall opens a level that the final commit closes, and the
    // failure flag is set only around the send. No step here throws for a refused row; that comes
    // out later.
    const auto call = [&](int id) {
        store_->beginCall();
        store_->setFailureUndoneByCaller(true);
        store_->send(QStringLiteral("INSERT INTO tdefer VALUES (?)"), {id});
        store_->setFailureUndoneByCaller(false);
        store_->settle();
        store_->commit();
    };
    store_->begin();
    store_->exec(QStringLiteral("INSERT INTO tdefer VALUES (?)"), {1});

    store_->startDeferred();
    call(10);
    call(1);  // refused, but not before the batch's end
    call(11);
    // One level for the transaction and one for the batch; the three finished calls have added
    // none. After the undo only the transaction's level is left.
    EXPECT_EQ(store_->depth(), 2);
    EXPECT_THROW(store_->finishDeferred(), engine::StoreError);
    EXPECT_TRUE(store_->undoDeferred());
    EXPECT_EQ(store_->depth(), 1);

    // Nothing of this one reached the server: the transaction's begin still waits to go.
    store_->rollback();
    store_->begin();
    store_->startDeferred();
    call(20);
    EXPECT_TRUE(store_->undoDeferred());
    // Must succeed inside the transaction although the batch before it was undone unsent. Row 20
    // is gone, and row 2 is the first to stay.
    store_->exec(QStringLiteral("INSERT INTO tdefer VALUES (?)"), {2});

    store_->startDeferred();
    call(30);
    call(31);
    store_->finishDeferred();

    // Enough calls that their writes go ahead in parts while the batch goes on: a failure in an
    // early part leaves the later parts writing nothing.
    store_->startDeferred();
    // Call 150 inserts 30, which the batch before has already written. Fifty calls precede the
    // duplicate and 249 follow it, yet the failure is reported only by finishDeferred.
    for (int id = 100; id < 400; ++id) call(id == 150 ? 30 : id);
    EXPECT_THROW(store_->finishDeferred(), engine::StoreError);
    EXPECT_TRUE(store_->undoDeferred());
    store_->startDeferred();
    for (int id = 100; id < 400; ++id) call(id);
    // A query in the middle of a batch must see the writes still waiting: rows 2, 30 and 31 plus
    // the 300 of this batch make 303.
    EXPECT_EQ(store_->query(QStringLiteral("SELECT COUNT(*) FROM tdefer")).rows[0][0].toLongLong(), 303);
    store_->finishDeferred();
    store_->commit();
    EXPECT_EQ(second()->query(QStringLiteral("SELECT COUNT(*) FROM tdefer")).rows[0][0].toLongLong(), 303);
    // The first eight characters are the three lowest ids with their spaces. Rows 1, 10, 11 and 20
    // would show here if an undone batch or transaction had left something behind.
    EXPECT_EQ(ids().substr(0, 8), "2 30 31 ");
}

TEST_F(PgStoreTest, FailuresComeBackByKind) {
    using K = engine::StoreError::Kind;
    store_->exec(QStringLiteral("CREATE TABLE terr (id INT PRIMARY KEY, code VARCHAR(3) NOT NULL)"));
    store_->exec(QStringLiteral("INSERT INTO terr VALUES (1, 'a')"));
    struct Case {
        const char* sql;
        K kind;
        const char* detail;
    };
    // The detail names what failed in the engine's terms: numeric(19,4) is reported as money and
    // integer as int. The values lie just past or well past the limits: numeric(5,2) ends at
    // 999.99, smallint at 32767, integer at 2147483647. A null detail leaves that text unchecked.
    const Case cases[] = {
        {"SELEC id FROM terr", K::Syntax, "SELEC"},
        {"SELECT * FROM tnothere", K::NoTable, "tnothere"},
        {"SELECT nocol FROM terr", K::NoColumn, "nocol"},
        {"INSERT INTO terr VALUES (1, 'b')", K::Duplicate, "terr.id"},
        {"INSERT INTO terr (id) VALUES (2)", K::NotNull, "code"},
        {"INSERT INTO terr VALUES (3, 'toolong')", K::Truncated, nullptr},
        {"SELECT CAST(1000 AS numeric(5,2))", K::Overflow, "numeric"},
        {"SELECT CAST(1e16 AS numeric(19,4))", K::Overflow, "money"},
        {"SELECT CAST('Infinity' AS numeric(19,4))", K::Overflow, "money"},
        {"SELECT CAST(3000000000 AS integer)", K::Overflow, "int"},
        {"SELECT CAST(40000 AS smallint)", K::Overflow, "smallint"},
        {"SELECT CAST('abc' AS numeric)", K::NotANumber, "numeric"},
        {"SELECT CAST('abc' AS integer)", K::NotANumber, "int"},
        {"SELECT CAST('soon' AS timestamp)", K::BadDate, nullptr},
        {"SELECT CAST('2021-02-30' AS timestamp)", K::BadDate, nullptr},
        {"SELECT 1 / 0", K::DivideByZero, nullptr},
    };
    for (const Case& c : cases) {
        try {
            store_->exec(QString::fromLatin1(c.sql));
            // Records a statement that wrongly succeeded and goes on, so one run reports each
            // wrong case.
            ADD_FAILURE() << c.sql;
        } catch (const engine::StoreError& e) {
            EXPECT_EQ(int(e.kind), int(c.kind)) << c.sql << ": " << e.what();
            if (c.detail) {
                EXPECT_EQ(e.detail, QString::fromLatin1(c.detail)) << c.sql;
            }
        }
    }
}

TEST_F(PgStoreTest, ALockWaitEndsBusyAndADeadlineEndsTimedOutAndUndone) {
    using K = engine::StoreError::Kind;
    store_->exec(QStringLiteral("CREATE TABLE tlock (id INT PRIMARY KEY, n INT)"));
    store_->exec(QStringLiteral("INSERT INTO tlock VALUES (1, 0)"));
    auto other = second();
    other->begin();
    // The open transaction keeps the row locked, so the update through store_ has to wait for it.
    other->exec(QStringLiteral("UPDATE tlock SET n = 1 WHERE id = 1"));
    store_->setLockTimeout(std::chrono::milliseconds(100));
    try {
        store_->exec(QStringLiteral("UPDATE tlock SET n = 2 WHERE id = 1"));
        ADD_FAILURE() << "the lock wait did not end";
    } catch (const engine::StoreError& e) {
        EXPECT_EQ(int(e.kind), int(K::Busy)) << e.what();
    }
    // Frees the row and takes back n = 1; otherwise the next update would end busy as well.
    other->rollbackAll();

    store_->begin();
    store_->exec(QStringLiteral("UPDATE tlock SET n = 5 WHERE id = 1"));
    store_->setDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(150));
    try {
        // The sleep of 5 seconds runs far past the deadline of 150 ms, so the statement must be
        // stopped while it is running.
        store_->exec(QStringLiteral("UPDATE tlock SET n = 6 WHERE id = 1 AND (SELECT 1 FROM pg_sleep(5)) = 1"));
        ADD_FAILURE() << "the deadline did not stop the statement";
    } catch (const engine::StoreError& e) {
        EXPECT_EQ(int(e.kind), int(K::TimedOut)) << e.what();
    }
    // The deadline has passed by now; it is lifted so that the commit is not measured against it.
    store_->setDeadline(std::nullopt);
    EXPECT_EQ(store_->depth(), 1);
    store_->commit();
    // Only the stopped statement was undone: the 5 written earlier in the same transaction is
    // committed, and 6 is not.
    EXPECT_EQ(second()->query(QStringLiteral("SELECT n FROM tlock")).rows[0][0].toLongLong(), 5);
}

TEST_F(PgStoreTest, TablesWithTextGetAHiddenRowIdAndConvertMatchesSqlite) {
    store_->exec(QStringLiteral("CREATE TABLE tdoc (doc_id INT, doc_text TEXT, pic IMAGE)"));
    // The byte array is given its length of 3 because it begins with a zero byte, at which a plain
    // C string would end.
    store_->exec(QStringLiteral("INSERT INTO tdoc (doc_id, doc_text, pic) VALUES (?, ?, ?)"),
                 {7, QStringLiteral("hello"), QByteArray("\x00\x01\xff", 3)});
    const auto all = store_->query(QStringLiteral("SELECT * FROM tdoc"));
    ASSERT_EQ(all.columns.size(), 3);  // the row id is not one of the table's columns
    EXPECT_EQ(all.rows[0][2].toByteArray(), QByteArray("\x00\x01\xff", 3));
    // Hidden from SELECT *, the row id is still returned when asked for by name.
    const auto r = store_->query(QStringLiteral("SELECT doc_text, koru_rowid AS koru_rowid FROM tdoc"));
    ASSERT_EQ(r.columns.size(), 2);
    EXPECT_EQ(int(r.columns[0].type), int(engine::ColumnType::Text));
    // doc_id is no key here, so the row id is what addresses exactly one row; exec answers with
    // the number of rows changed.
    EXPECT_EQ(store_->exec(QStringLiteral("UPDATE tdoc SET doc_text = ? WHERE koru_rowid = ?"),
                           {QStringLiteral("bye"), r.rows[0][1]}),
              1);

    QTemporaryDir tmp;
    engine::SqliteStore lite(QDir(tmp.path()).filePath("k.db"));
    // The SQLite store's answer is the expected value, so no formatted text is written down here.
    // The small day, hour and millisecond show differences in padding, and text that is no date
    // must give the same result from both stores without an exception.
    for (int style : {-1, 0, 9, 101, 103, 106, 107, 108, 112, 120, 121}) {
        const QString sql = QStringLiteral("SELECT koru_convert(?, %1, %2)").arg(style).arg(style == 0 ? 11 : 30);
        for (const QString& v : {QStringLiteral("2026-12-05T08:07:06.005"), QStringLiteral("not a date")})
            EXPECT_EQ(lite.query(sql, {v}).rows[0][0].toString(), store_->query(sql, {v}).rows[0][0].toString())
                << style << " " << v.toStdString();
    }
}

}  // namespace
}  // namespace koru::test
