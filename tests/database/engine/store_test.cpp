// The store as a client sees it: texts longer than their columns are refused, and result
// columns carry the names the old server gave them.
#include "tests/database/engine/engine_fixture.h"

#include "database/engine/pg_store.h"
#include "database/engine/procedure.h"
#include "database/engine/store.h"
#include "database/engine/wire.h"
#include "tests/database/procedures/procedures_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace koru::test {
namespace KORU_FILE_NS {

class StoreWidthsBase : public EngineBase {
protected:
    void SetUp() override {
        EngineBase::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("CREATE TABLE twidth (id INTEGER PRIMARY KEY, flag CHAR(1), code VARCHAR(5), remark VARCHAR(254), "
            "note TEXT)");
        sql("INSERT INTO twidth (id, flag, code) VALUES (1, 'Y', 'ABC')");
        // PostgreSQL checks the widths by itself.
        if (store() == TestStore::SQLite) engine::openStore(QDir(dir_).filePath("koru.db"))->enforceColumnWidths();
        engine::catalogue().add("t_width_pair", [](engine::ProcContext& ctx) {
            ctx.store().exec("INSERT INTO twidth (id, code) VALUES (?, ?)", {10, ctx.text(0)});
            ctx.store().exec("INSERT INTO twidth (id, code) VALUES (?, ?)", {11, ctx.text(1)});
        });
    }

    // The rows as "id:flag:code:remark length", to see that a refused statement wrote nothing.
    QStringList rows() {
        QStringList out;
        for (const auto& r : sql("SELECT id, flag, code, length(remark) FROM twidth ORDER BY id").rows)
            out << QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString()}.join(':');
        return out;
    }
};

using StoreWidths = OnEachStore<StoreWidthsBase>;
// The width triggers are SQLite's.
using StoreWidthsOnSQLite = OnSQLite<StoreWidthsBase>;

TEST_P(StoreWidths, LongerTextsAreRefusedAndWriteNothing) {
    const QString remark254(254, QLatin1Char('r'));
    const QString remark1000(1000, QLatin1Char('r'));
    const struct {
        QString text;
        bool refused;
    } cases[] = {
        {"insert into twidth (id, flag) values (2, 'LONGER')", true},
        {"insert into twidth (id, flag) values (2, 'N')", false},
        {"insert into twidth (id, remark) values (2, '" + remark1000 + "')", true},
        {"insert into twidth (id, remark) values (2, '" + remark254 + "')", false},
        {"insert into twidth (id, code) values (2, 'ABCDE')", false},
        {"insert into twidth (id, code) values (2, 'ABCD ')", false},  // blanks count, up to the width
        {"insert into twidth (id, code) values (2, 'ABCDE ')", false},  // blanks beyond it are cut
        {"insert into twidth (id, code) values (2, 'ABCDEF ')", true},
        {"insert into twidth (id, code) values (2, ' ABCDE')", true},
        {"insert into twidth (id, code) values (2, '\u00c4\u00d6\u00dc\u00e4\u00f6')", false},  // characters, not bytes
        {"insert into twidth (id, code) values (2, '\u4e0a\u6d77\u5e02\u9ec4\u6d66')", false},  // five CJK: 15 bytes
        {"insert into twidth (id, code) values (2, '\u4e0a\u6d77\u5e02\u9ec4\u6d66\u533a')", true},
        {"insert into twidth (id, code, note) values (2, NULL, '" + remark1000 + "')", false},  // text has no width
        {"insert into twidth (id, code) values (2, 'ok'), (3, 'too long')", true},              // the whole statement
        {"update twidth set flag = 'NO' where id = 1", true},
        {"update twidth set code = 'ABCDEFG', flag = 'N' where id = 1", true},
        {"update twidth set code = 'ABCDE' where id = 1", false},
        {"exec t_width_pair 'ok', 'too long'", true},  // a procedure's SQL, and all of the call
        {"exec t_width_pair 'ok', 'fine'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(120).toStdString());
        auto s = login();
        const QStringList before = rows();
        const engine::BatchOutcome out = s->execute(c.text);
        if (!c.refused) {
            EXPECT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
            sql("DELETE FROM twidth WHERE id <> 1");
            sql("UPDATE twidth SET flag = 'Y', code = 'ABC' WHERE id = 1");
            continue;
        }
        EXPECT_TRUE(refusedWith(out, 8152, 16, "String or binary data would be truncated."));
        EXPECT_EQ(rows(), before);
    }
}

TEST_P(StoreWidths, BlanksBeyondTheWidthAreCutOnBothStores) {
    auto s = login();
    ASSERT_TRUE(s->execute("insert into twidth (id, code, flag) values (2, 'ABCDE   ', 'N  ')").ok);
    ASSERT_TRUE(s->execute("update twidth set code = 'AB       ' where id = 1").ok);
    ASSERT_TRUE(s->execute("exec t_width_pair 'XY      ', 'ABCD '").ok);
    EXPECT_EQ(rows(), QStringList({"1:Y:AB   :", "2:N:ABCDE:", "10::XY   :", "11::ABCD :"}));
}

TEST_P(StoreWidths, RefusedStatementLeavesTheTransactionOpen) {
    auto s = login();
    ASSERT_TRUE(s->execute("begin tran insert into twidth (id, flag) values (5, 'N')").ok);
    EXPECT_TRUE(hasMessage(s->execute("insert into twidth (id, flag) values (6, 'NO')"), 8152));
    ASSERT_TRUE(s->execute("commit tran").ok);
    EXPECT_EQ(rows(), QStringList({"1:Y:ABC:", "5:N::"}));
}

TEST_F(StoreWidthsOnSQLite, AnOldOverlongValueDoesNotStopOtherUpdates) {
    // Written before the widths were enforced, as an older database may hold it.
    sql("DROP TRIGGER koru_width_twidth_ins");
    sql("INSERT INTO twidth (id, flag) VALUES (7, 'TOO LONG')");
    engine::openStore(QDir(dir_).filePath("koru.db"))->enforceColumnWidths();
    auto s = login();
    EXPECT_TRUE(s->execute("update twidth set code = 'NEW' where id = 7").ok);
    EXPECT_TRUE(hasMessage(s->execute("update twidth set flag = 'STILL LONG' where id = 7"), 8152));
    EXPECT_EQ(sql("SELECT flag, code FROM twidth WHERE id = 7").rows[0], (QVariantList{"TOO LONG", "NEW"}));
}

// A table wider than one call of a width test holds: its last columns are refused and cut as
// its first are.
TEST_P(StoreWidths, EveryColumnOfAWideTableIsCheckedAndCut) {
    QStringList columns;
    for (int i = 1; i <= 90; ++i) columns << QStringLiteral("c%1 VARCHAR(3)").arg(i);
    sql("CREATE TABLE twide (id INTEGER PRIMARY KEY, " + columns.join(", ") + ")");
    if (store() == TestStore::SQLite) engine::openStore(QDir(dir_).filePath("koru.db"))->enforceColumnWidths();
    const struct {
        QString text;
        QString column;  // of row 1 afterwards; empty: refused
        QString stored;
    } cases[] = {
        {"insert into twide (id, c1) values (1, 'ABCD')", "", ""},
        {"insert into twide (id, c41) values (1, 'ABCD')", "", ""},
        {"insert into twide (id, c90) values (1, 'ABCD')", "", ""},
        {"insert into twide (id, c90) values (1, 'ABC   ')", "c90", "ABC"},
        {"insert into twide (id, c45) values (1, '\u00c4\u00d6    ')", "c45", "\u00c4\u00d6 "},
        {"update twide set c90 = 'WXYZ' where id = 0", "", ""},
        {"update twide set c1 = 'A', c85 = 'WXYZ' where id = 0", "", ""},
        {"update twide set c85 = 'XY     ' where id = 0", "c85", "XY "},
        {"update twide set c1 = 'A  ', c90 = 'B     ' where id = 0", "c90", "B  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        sql("DELETE FROM twide");
        sql("INSERT INTO twide (id) VALUES (0)");
        auto s = login();
        const engine::BatchOutcome out = s->execute(c.text);
        if (c.column.isEmpty()) {
            EXPECT_TRUE(refusedWith(out, 8152, 16, "String or binary data would be truncated."));
            EXPECT_EQ(sql("SELECT COUNT(*) FROM twide WHERE id = 1 OR c1 IS NOT NULL").rows[0][0].toInt(), 0);
            continue;
        }
        ASSERT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
        const QString id = c.text.startsWith("insert") ? "1" : "0";
        EXPECT_EQ(sql("SELECT " + c.column + " FROM twide WHERE id = " + id).rows.value(0).value(0).toString(), c.stored);
    }
}

// The width triggers' functions read a value as SQLite's own length(), rtrim() and substr()
// read it: characters, not bytes; a text up to a NUL; a blob's length in bytes; a number as its
// text.
TEST(StoreWidthFunctions, ReadAValueAsTheBuiltInExpressionsDo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto db = engine::openStore(dir.filePath("f.db"));
    const char* const values[] = {"NULL", "''", "'ABC'", "'ABC   '", "'ABCDEF'", "' ABC'", "'AB  CD  '",
                                  "'\u00c4\u00d6\u00dc  '", "'\u4e0a\u6d77\u5e02\u9ec4 '", "'\u4e0a\u6d77\u5e02\u9ec4\u6d66\u533a'",
                                  "x'41424320'", "x'4142434445'", "x'41422020202020'", "x'c3842020'", "x''", "12345",
                                  "123.5", "char(65, 0, 66, 32, 32, 32)", "'AB' || char(0) || 'CDEFG'",
                                  "char(65, 32, 32, 0, 66)"};
    for (const char* value : values)
        for (int width : {0, 1, 3, 5}) {
            SCOPED_TRACE(QStringLiteral("%1 in %2").arg(QLatin1String(value)).arg(width).toStdString());
            const QString cut =
                QStringLiteral("CASE WHEN length(v) > w AND length(rtrim(v, ' ')) <= w THEN substr(v, 1, w) ELSE v END");
            const QString from = QStringLiteral(" FROM (SELECT %1 AS v, %2 AS w)").arg(QLatin1String(value)).arg(width);
            const auto expected = db->query("SELECT coalesce(length(rtrim(v, ' ')) > w, 0), "
                                            "coalesce(length(v) > w AND length(rtrim(v, ' ')) <= w, 0), " +
                                            cut + ", typeof(" + cut + ")" + from);
            const auto got =
                db->query("SELECT koru_too_long(w, v), koru_over_width(w, v), koru_cut(v, w), typeof(koru_cut(v, w))" + from);
            EXPECT_EQ(got.rows, expected.rows);
            // An update checks only what it changes: the value it had, of the same type, is left.
            EXPECT_EQ(db->query("SELECT koru_too_long_update(w, v, 'a changed value'), koru_too_long_update(w, v, NULL), "
                                "koru_too_long_update(w, v, v), koru_changed_too_long(w, v, 1), "
                                "koru_changed_too_long(w, v, 0)" +
                                from)
                          .rows,
                      (QVector<QVariantList>{{expected.rows[0][0], expected.rows[0][0], 0, expected.rows[0][0], 0}}));
            // The triggers' one test: a too-long value is refused, else it answers whether to cut.
            const bool refused = expected.rows[0][0].toInt() != 0;
            const QString widths = QStringLiteral("'7,%1'").arg(width);
            for (const QString& call : {"koru_width(" + widths + ", 'A', v)", "koru_width_update(" + widths +
                                                                                    ", 'A', 'B', v, 'a changed value')",
                                        "koru_width_update(" + widths + ", 'A', 'A', v, NULL)"}) {
                SCOPED_TRACE(call.toStdString());
                if (refused) {
                    try {
                        db->query("SELECT " + call + from);
                        ADD_FAILURE() << "not refused";
                    } catch (const engine::StoreError& e) {
                        EXPECT_EQ(e.kind, engine::StoreError::Kind::Truncated);
                    }
                } else {
                    EXPECT_EQ(db->query("SELECT " + call + from).rows[0][0], expected.rows[0][1]);
                }
            }
            EXPECT_EQ(db->query("SELECT koru_width_update(" + widths + ", 'A', 'A', v, v)" + from).rows[0][0],
                      expected.rows[0][1]);
        }
}

// The decimal triggers' test answers as the expression it stands for: whether a value is not yet
// its exact text (compared as its column compares, by value), refusing what a write refuses; an
// update refuses only a value it changes.
TEST(StoreDecimalFunctions, AnswerAsTheExactDecimalExpression) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto db = engine::openStore(dir.filePath("f.db"));
    const char* const values[] = {"NULL", "'1.5'", "'1.50'", "'1.555'", "'-0.005'", "'abc'", "'12345.6'", "7",
                                  "2.25", "'1e3'", "x'31'", "'99999999999999999999999999'"};
    // An outcome as text: the answer, or "refused" with the store's kind.
    const auto outcome = [&](const QString& sql) -> QString {
        try {
            return db->query(sql).rows.value(0).value(0).toString();
        } catch (const engine::StoreError& e) {
            return QStringLiteral("refused %1").arg(int(e.kind));
        }
    };
    for (const char* value : values)
        for (const auto& [scale, precision] : {std::pair{2, 5}, {4, 19}, {0, 0}, {-1, 0}}) {
            SCOPED_TRACE(QStringLiteral("%1 as (%2, %3)").arg(QLatin1String(value)).arg(precision).arg(scale).toStdString());
            const QString from = QStringLiteral(" FROM (SELECT %1 AS v)").arg(QLatin1String(value));
            const QString list = QStringLiteral("'0,9,%1,%2'").arg(scale).arg(precision);
            const QString expected = outcome(
                QStringLiteral("SELECT CAST(v COLLATE koru_decimal IS NOT koru_exact_decimal(v, %1, %2) AS INTEGER)")
                    .arg(scale)
                    .arg(precision) +
                from);
            EXPECT_EQ(outcome("SELECT koru_decimals(" + list + ", '1', v)" + from), expected);
            EXPECT_EQ(outcome("SELECT koru_decimals_update(" + list + ", '1', '1', v, 'changed')" + from), expected);
            // Left as it was: never refused.
            EXPECT_EQ(outcome(QStringLiteral("SELECT koru_decimals_update(%1, '1', '1', v, v)").arg(list) + from),
                      outcome(QStringLiteral("SELECT CAST(v COLLATE koru_decimal IS NOT koru_exact_decimal(v, %1) AS "
                                             "INTEGER)")
                                  .arg(scale) +
                              from));
        }
}

// A store's connection goes on to the next store of the file, so the schema is not read again; the
// next store starts as a fresh one would, whatever the last one left, and a file replaced since
// is opened anew.
TEST(StoreKeptConnections, TheNextStoreStartsAsAFreshOneWould) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("k.db");
    const auto rows = [&] {
        QStringList out;
        for (const auto& r : engine::openStore(file)->query("SELECT id, v FROM t ORDER BY id").rows)
            out << r[0].toString() + u':' + r[1].toString();
        return out;
    };
    {
        const auto db = engine::openStore(file);
        db->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v VARCHAR(5))");
        // A schema as large as an office's is worth keeping its connection for.
        QStringList columns;
        for (int c = 0; c < 40; ++c) columns << QStringLiteral("c%1 VARCHAR(10)").arg(c);
        for (int t = 0; t < 40; ++t) db->exec(QStringLiteral("CREATE TABLE wide%1 (%2)").arg(t).arg(columns.join(", ")));
        db->enforceColumnWidths();
        db->exec("INSERT INTO t (id, v) VALUES (1, 'one     ')");
    }
    // Kept: the log of a file stays until its last connection closes.
    EXPECT_TRUE(QFile::exists(file + "-wal"));
    {
        // Work left open goes with its store.
        const auto db = engine::openStore(file);
        db->begin();
        db->exec("INSERT INTO t (id, v) VALUES (2, 'two')");
    }
    {
        const auto db = engine::openStore(file);
        EXPECT_FALSE(db->inTransaction());
        // A page limit is its store's own.
        db->setPageLimit(1);
    }
    {
        const auto db = engine::openStore(file);
        EXPECT_NO_THROW(db->exec("INSERT INTO t (id, v) VALUES (3, ?)", {QString(5, u'x')}));
        for (int i = 4; i < 60; ++i) db->exec("INSERT INTO t (id, v) VALUES (?, 'many')", {i});
        db->exec("DELETE FROM t WHERE id > 3");
        // The width functions are there on a kept connection too.
        EXPECT_THROW(db->exec("UPDATE t SET v = 'too long' WHERE id = 1"), engine::StoreError);
    }
    EXPECT_EQ(rows(), QStringList({"1:one  ", "3:xxxxx"}));

    // Another file in its place, as a restore leaves it.
    const QString other = dir.filePath("other.db");
    {
        const auto db = engine::openStore(other);
        db->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v VARCHAR(5))");
        db->exec("INSERT INTO t (id, v) VALUES (9, 'nine')");
    }
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(file + suffix);
    ASSERT_TRUE(QFile::rename(other, file));
    EXPECT_EQ(rows(), QStringList({"9:nine"}));
}

// The database of a new server has its widths enforced from the start, seed included.
TEST_P(ProcedureTest, SchemaOfANewServerEnforcesWidths) {
    const engine::BatchOutcome out = run(
        "insert into tuserid (ref_group_cd, userid_cd) values ('LONGER', 'a user id longer than thirty characters')");
    EXPECT_FALSE(out.ok);
    ASSERT_FALSE(messages(out).isEmpty());
    EXPECT_EQ(messages(out)[0].number, 8152);
}

// A store's refusal reaches the client as the old server's numbered message, with the same number
// on both stores, whether a plain statement or a procedure's ran into it.
class StoreErrorsBase : public EngineBase {
protected:
    void SetUp() override {
        EngineBase::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("CREATE TABLE tparent (id INTEGER PRIMARY KEY)");
        sql("CREATE TABLE tchild (id INTEGER PRIMARY KEY, "
            "parent_id INTEGER CONSTRAINT tchild_parent REFERENCES tparent (id))");
        sql("CREATE TABLE tkey (id INTEGER PRIMARY KEY, code VARCHAR(5) NOT NULL, u VARCHAR(5), n INTEGER, "
            "qty INTEGER CONSTRAINT tkey_qty_positive CHECK (qty > 0), amt NUMERIC(12,2), due DATETIME, UNIQUE (u))");
        sql("CREATE UNIQUE INDEX tkey_by_n ON tkey (n)");
        sql("INSERT INTO tparent (id) VALUES (1)");
        sql("INSERT INTO tchild (id, parent_id) VALUES (10, 1)");
        sql("INSERT INTO tkey (id, code, u, n, qty) VALUES (1, 'a', 'U1', 1, 1)");
        if (store() == TestStore::SQLite) engine::openStore(QDir(dir_).filePath("koru.db"))->keepDecimalsExact();
        // (id, amount, due) -> nothing; both texts bound as they came, NULL as NULL.
        engine::catalogue().add("t_key_put", [](engine::ProcContext& ctx) {
            const auto bound = [&](int i) { return ctx.text(i).isNull() ? QVariant() : QVariant(ctx.text(i)); };
            ctx.store().exec("INSERT INTO tkey (id, code, amt, due) VALUES (?, 'p', ?, ?)",
                             {ctx.integer(0).value_or(0), bound(1), bound(2)});
        });
    }

    QStringList rows() {
        QStringList out;
        for (const char* table : {"tparent", "tchild", "tkey"})
            for (const auto& r : sql(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table))).rows) {
                QStringList values;
                for (const QVariant& v : r) values << (v.isNull() ? QStringLiteral("NULL") : v.toString());
                out << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char(':'));
            }
        return out;
    }
};

using StoreErrors = OnEachStore<StoreErrorsBase>;

TEST_P(StoreErrors, ComeBackAsTheOldServersNumberedMessages) {
    const struct {
        const char* batch;
        int number, severity;
        const char* text;  // its start: a store adds the table it names
        bool sqliteKeeps = false;  // SQLite takes it as it is
    } cases[] = {
        {"insert into tkey (id, code) values (1, 'b')", 2627, 14,
         "Violation of PRIMARY KEY constraint 'tkey_pkey'. Cannot insert duplicate key in object 'tkey'."},
        {"exec t_key_put 1, '5', NULL", 2627, 14, "Violation of PRIMARY KEY constraint 'tkey_pkey'."},
        {"insert into tkey (id, code, u) values (2, 'b', 'U1')", 2627, 14,
         "Violation of UNIQUE KEY constraint 'tkey_u_key'. Cannot insert duplicate key in object 'tkey'."},
        {"insert into tkey (id, code, n) values (2, 'b', 1)", 2601, 14,
         "Cannot insert duplicate key row in object 'tkey' with unique index 'tkey_by_n'."},
        {"insert into tkey (id) values (2)", 515, 16,
         "Cannot insert the value NULL into column 'code', table 'tkey'; column does not allow nulls. INSERT fails."},
        {"update tkey set code = NULL where id = 1", 515, 16,
         "Cannot insert the value NULL into column 'code', table 'tkey'; column does not allow nulls. UPDATE fails."},
        {"insert into tkey (id, code, qty) values (2, 'b', 0)", 547, 16,
         "The INSERT statement conflicted with the CHECK constraint \"tkey_qty_positive\"."},
        {"insert into tchild (id, parent_id) values (11, 99)", 547, 16,
         "The INSERT statement conflicted with the FOREIGN KEY constraint"},
        {"update tchild set parent_id = 99 where id = 10", 547, 16,
         "The UPDATE statement conflicted with the FOREIGN KEY constraint"},
        {"delete from tparent where id = 1", 547, 16, "The DELETE statement conflicted with the REFERENCE constraint"},
        {"insert into tkey (id, code, amt) values (2, 'b', 'abc')", 8114, 16,
         "Error converting data type varchar to numeric."},
        {"exec t_key_put 2, 'twelve', NULL", 8114, 16, "Error converting data type varchar to numeric."},
        {"insert into tkey (id, code, due) values (2, 'b', '31/02/2026')", 241, 16,
         "Syntax error converting datetime from character string."},
        // SQLite keeps any text in a date column, and gives NULL for a division by zero.
        {"exec t_key_put 2, '5', 'soon'", 241, 16, "Syntax error converting datetime from character string.", true},
        {"select qty / 0 from tkey", 8134, 16, "Divide by zero error encountered.", true},
    };
    auto s = login();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batch);
        const QStringList before = rows();
        const engine::BatchOutcome out = s->execute(QString::fromLatin1(c.batch));
        if (c.sqliteKeeps && store() == TestStore::SQLite) {
            EXPECT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
            sql("DELETE FROM tkey WHERE id <> 1");
            continue;
        }
        EXPECT_FALSE(out.ok);
        const auto m = messages(out);
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].number, c.number) << m[0].text.toStdString();
        EXPECT_EQ(m[0].severity, c.severity);
        EXPECT_TRUE(m[0].text.startsWith(QString::fromLatin1(c.text))) << m[0].text.toStdString();
        EXPECT_EQ(m[0].procedure, QLatin1String(c.batch).startsWith(QLatin1String("exec")) ? "t_key_put" : "");
        EXPECT_EQ(rows(), before);
    }
    if (store() == TestStore::SQLite) {
        EXPECT_EQ(resultSets(s->execute("select qty / 0 from tkey")).value(0).rows, (QVector<QStringList>{{"NULL"}}));
    }
}

class StoreColumnNames : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("CREATE TABLE tuserid (user_id VARCHAR(10) PRIMARY KEY, name VARCHAR(40), n INT)");
        sql("INSERT INTO tuserid VALUES ('u1', 'First', 2)");
        sql("CREATE TABLE tdoc (doc_id INT, doc_text TEXT)");
        sql("INSERT INTO tdoc VALUES (1, 'x')");
        engine::catalogue().add("t_named", [](engine::ProcContext& ctx) {
            ctx.selectResult("SELECT count(*), count(*) AS total, max(name) top, user_id FROM tuserid GROUP BY user_id");
        });
    }
};

TEST_P(StoreColumnNames, AsTheOldServerNamedThem) {
    const struct {
        const char* text;
        QStringList names;
    } cases[] = {
        {"select count(*) from tuserid", {""}},
        {"select count(*) as n from tuserid", {"n"}},
        {"select count(*) n from tuserid", {"n"}},
        {"select 1, 'x', n + 1, -n from tuserid", {"", "", "", ""}},
        {"select user_id, t.name, n as number from tuserid t", {"user_id", "name", "number"}},
        {"select * from tuserid", {"user_id", "name", "n"}},
        {"select isnull(max(name), '') as name, max(n) from tuserid", {"name", ""}},
        {"select convert(char(10), getdate(), 101)", {""}},
        {"select upper(user_id) from tuserid union select 'b'", {""}},
        {"select doc_id, doc_text from tdoc", {"doc_id", "doc_text"}},  // with text pointers
        {"select count(*) from tdoc", {""}},                            // a table with text, folded
        {"select max(doc_id) as top from tdoc where doc_id > 0", {"top"}},
        {"exec t_named", {"", "total", "top", "user_id"}},
    };
    auto s = login();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::BatchOutcome out = s->execute(QString::fromUtf8(c.text));
        ASSERT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
        const auto rs = resultSets(out);
        ASSERT_EQ(rs.size(), 1);
        QStringList names;
        for (const auto& col : rs[0].columns) names << col.name;
        EXPECT_EQ(names, c.names);
    }
}

// Statements and table columns are kept per connection: what they give must follow the schema,
// whether this connection or another one changed it.
class StoreKeptStatements : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("CREATE TABLE tkept (id INT PRIMARY KEY, code VARCHAR(5))");
        sql("INSERT INTO tkept VALUES (1, 'A')");
    }
    static QStringList namesAndTypes(const engine::BatchOutcome& out) {
        QStringList names;
        for (const auto& rs : resultSets(out))
            for (const auto& c : rs.columns) names << c.name + QLatin1Char(':') + QString::number(int(c.type));
        return names;
    }
};

TEST_P(StoreKeptStatements, FollowTheSchemaWhoeverChangedIt) {
    auto s = login();
    const QString select = QStringLiteral("select * from tkept");
    const QString typed = QString::number(int(engine::ColumnType::Int));
    ASSERT_EQ(namesAndTypes(s->execute(select)), QStringList({"id:" + typed, "code:0"}));

    // Another connection adds a column: the same text shows it, typed.
    sql("ALTER TABLE tkept ADD COLUMN d DATETIME");
    const QString dated = QString::number(int(engine::ColumnType::DateTime));
    EXPECT_EQ(namesAndTypes(s->execute(select)), QStringList({"id:" + typed, "code:0", "d:" + dated}));
    EXPECT_TRUE(s->execute("insert into tkept (id, code, d) values (2, 'B', '12/31/2026')").ok);
}

TEST_P(StoreKeptStatements, FollowTheConnectionsOwnSchemaChanges) {
    std::unique_ptr<engine::Store> db = ownStore();
    ASSERT_TRUE(db);
    const QString select = QStringLiteral("SELECT * FROM tkept");
    // Run again and again from the same text, as a procedure's text made once is.
    for (int run = 0; run < 3; ++run) ASSERT_EQ(db->query(select).columns.size(), 2);
    ASSERT_EQ(db->tableColumns("tkept").size(), 2);
    db->exec("DROP TABLE tkept");
    EXPECT_THROW(db->query(select), engine::StoreError);
    EXPECT_TRUE(db->tableColumns("tkept").isEmpty());
    db->exec("CREATE TABLE tkept (other MONEY)");
    const engine::StoreResult r = db->query(select);
    ASSERT_EQ(r.columns.size(), 1);
    EXPECT_EQ(r.columns[0].type, engine::ColumnType::Money);
    ASSERT_EQ(db->tableColumns("tkept").size(), 1);
    EXPECT_EQ(db->tableColumns("tkept")[0].name, "other");
}

TEST_P(StoreKeptStatements, AFailedOrRefusedStatementLeavesItsTextUsable) {
    auto s = login();
    const QString insert = QStringLiteral("insert into tkept (id, code) values (1, 'again')");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(s->execute(insert).ok);  // a second id 1
        EXPECT_EQ(resultSets(s->execute("select count(*) from tkept")).value(0).rows, (QVector<QStringList>{{"1"}}));
    }
    // A kept select holds no snapshot: the next run sees what another connection wrote since.
    const QString select = QStringLiteral("select code from tkept where id = 1");
    ASSERT_EQ(resultSets(s->execute(select)).value(0).rows, (QVector<QStringList>{{"A"}}));
    EXPECT_EQ(sql("UPDATE tkept SET code = 'Z' WHERE id = 1").changes, 1);
    EXPECT_EQ(resultSets(s->execute(select)).value(0).rows, (QVector<QStringList>{{"Z"}}));
    EXPECT_TRUE(s->execute("update tkept set code = 'Y' where id = 1").ok);
}

// A text bound to a statement is stored and found as it was given, short or long, plain or with
// letters past ASCII anywhere in it.
TEST_P(StoreKeptStatements, BoundTextsAreKeptAndFoundAsGiven) {
    std::unique_ptr<engine::Store> db = ownStore();
    ASSERT_TRUE(db);
    db->exec("CREATE TABLE tbound (id INT PRIMARY KEY, t TEXT)");
    const QString north = QStringLiteral("\u5317");
    const QStringList texts = {QString(),
                               QStringLiteral(""),
                               QStringLiteral("DEMO"),
                               QString(127, u'a'),
                               QString(128, u'a'),
                               QString(129, u'a'),
                               QString(127, u'a') + north,
                               north + QString(127, u'a'),
                               QStringLiteral("Caf\u00e9"),
                               QStringLiteral("Caf\u00e9 ") + north,
                               QStringLiteral("a\tb\n'c'")};
    for (int i = 0; i < texts.size(); ++i) db->exec("INSERT INTO tbound (id, t) VALUES (?, ?)", {i, texts[i]});
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const auto back = db->query("SELECT t FROM tbound WHERE id = ?", {i}).rows;
        ASSERT_EQ(back.size(), 1);
        EXPECT_EQ(back[0][0].toString(), texts[i]);
        const auto found = db->query("SELECT id FROM tbound WHERE t = ? ORDER BY id", {texts[i]}).rows;
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(found[0][0].toInt(), texts[i].isEmpty() ? 0 : i);
    }
}

// A store's rows read straight as wire texts are the texts of the values it reads: every type,
// NULL, and values SQLite keeps in a column of another type (an expression's number, a text).
TEST_P(StoreKeptStatements, RowsReadAsTextsAreTheWireTextsOfTheirValues) {
    std::unique_ptr<engine::Store> db = ownStore();
    ASSERT_TRUE(db);
    db->exec("CREATE TABLE ttexts (id INT PRIMARY KEY, c VARCHAR(10), t TEXT, d DATETIME, m MONEY, "
             "n NUMERIC(10,3), i INT, b BIT, img IMAGE, r FLOAT)");
    db->exec("INSERT INTO ttexts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {1, "ab ", "a long text", "2026-12-31T08:30:00.000", "1234.5", "2.5", 7, 1,
              QByteArray("\x00\x01\xff", 3), 0.1});
    db->exec("INSERT INTO ttexts (id) VALUES (2)");
    db->exec("INSERT INTO ttexts (id, c, t, m, n, i, b) VALUES (3, ?, '', '-0.0001', '-1.125', -3, 0)",
             {QString::fromUtf8("\u00fc\u6f22")});
    const QString select = QStringLiteral(
        "SELECT id, c, t, d, m, n, i, b, img, r, 5 AS five, 'x' AS ex, 2.5 AS half, c || 'z' AS cz, "
        "m * 2 AS twice FROM ttexts ORDER BY id");
    const engine::StoreResult values = db->query(select);
    const engine::StoreResult texts = db->queryTexts(select);
    ASSERT_EQ(values.rows.size(), 3);
    EXPECT_TRUE(texts.rows.isEmpty());
    ASSERT_EQ(texts.texts.size(), values.rows.size());
    ASSERT_EQ(texts.columns.size(), values.columns.size());
    for (int c = 0; c < values.columns.size(); ++c) {
        SCOPED_TRACE(values.columns[c].name.toStdString());
        EXPECT_EQ(texts.columns[c].name, values.columns[c].name);
        EXPECT_EQ(texts.columns[c].type, values.columns[c].type);
        EXPECT_EQ(texts.columns[c].scale, values.columns[c].scale);
        for (int r = 0; r < values.rows.size(); ++r)
            EXPECT_EQ(texts.texts[r].value(c),
                      engine::wireText(values.rows[r][c], values.columns[c].type, values.columns[c].scale))
                << "row " << r;
    }
    EXPECT_EQ(texts.texts[0].mid(0, 8), (QStringList{"1", "ab ", "a long text", "Dec 31 2026  8:30:00:000AM",
                                                     "1234.50", "2.500", "7", "1"}));
    EXPECT_EQ(texts.texts[1].value(1), "NULL");
}

// Inner levels (a call inside its caller's transaction) undo their own writes and nothing else,
// however deep and whatever they wrote; on SQLite one that writes nothing costs no statement.
class StoreLevels : public EngineTest {};

TEST_P(StoreLevels, UndoOnlyTheirOwnWrites) {
    std::unique_ptr<engine::Store> db = ownStore();
    ASSERT_TRUE(db);
    db->exec("CREATE TABLE tlevel (id INT PRIMARY KEY)");
    const QString insert = QStringLiteral("INSERT INTO tlevel VALUES (?)");
    const QString select = QStringLiteral("SELECT id FROM tlevel");
    int savepoints = 0;
    engine::setStatementObserver([&](const QString& sql, const QVariantList&) {
        if (sql.startsWith(QLatin1String("SAVEPOINT"))) ++savepoints;
    });
    db->begin();
    db->exec(insert, {1});
    // Levels that only read, one inside the other.
    db->begin();
    db->query(select);
    db->begin();
    db->query(select);
    db->commit();
    db->commit();
    const int afterReads = savepoints;
    // Two levels begun at once: the inner one's write opens both, and undoing it keeps the
    // outer one's later write.
    db->begin();
    db->begin();
    db->exec(insert, {2});
    db->rollback();
    db->exec(insert, {3});
    db->commit();
    // A level that wrote and is undone after an inner one that only read.
    db->begin();
    db->exec(insert, {4});
    db->begin();
    db->query(select);
    db->commit();
    db->rollback();
    // An empty level undone, then a failing write in a level: the transaction goes on.
    db->begin();
    db->rollback();
    db->begin();
    EXPECT_THROW(db->exec(insert, {1}), engine::StoreError);
    db->rollback();
    EXPECT_EQ(db->depth(), 1);
    db->exec(insert, {5});
    db->commit();
    engine::setStatementObserver({});
    EXPECT_EQ(db->depth(), 0);
    QStringList ids;
    for (const QVariantList& row : db->query(select + " ORDER BY id").rows) ids << row.value(0).toString();
    EXPECT_EQ(ids, (QStringList{"1", "3", "5"}));
    if (store() == TestStore::SQLite) {
        EXPECT_EQ(afterReads, 0);
    }
}

KORU_INSTANTIATE_STORES(StoreKeptStatements);
KORU_INSTANTIATE_STORES(StoreLevels);
KORU_INSTANTIATE_STORES(StoreWidths);
KORU_INSTANTIATE_STORES(ProcedureTest);
KORU_INSTANTIATE_STORES(StoreColumnNames);
KORU_INSTANTIATE_STORES(StoreErrors);

}  // namespace
}  // namespace koru::test
