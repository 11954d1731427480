// Sessions: use, procedures and their items, plain statements, transactions, dates, text
// pointers and the faults a client must survive.
#include "database/engine/engine.h"

#include "database/engine/procedure.h"
#include "database/engine/wire.h"
#include "tests/database/engine/engine_fixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <thread>
#include <variant>

namespace koru::test {
namespace KORU_FILE_NS {

// Runs command texts through sessions on a test server, on each store, and checks both the items
// that come back and what the tables hold afterwards. SetUp makes two tables and adds small
// procedures to the engine's catalogue, which the tests call by text. A test opens a session with
// login(), sends a batch with execute() and takes the outcome apart with messages(), resultSets()
// and hasMessage(). sql() and users() look at the tables past the session. One user, u1, is
// seeded, so the expected counts start from 1.
class EngineSessionBase : public EngineBase {
protected:
    void SetUp() override {
        EngineBase::SetUp();
        // A skip or a failed ASSERT in the base SetUp returns only from that function. Without
        // this check the lines below would go on, and after a skip there is no server to send SQL
        // to.
        if (IsSkipped() || HasFatalFailure()) return;
        // The primary key is what makes a second insert of the same user fail; the tests of undone
        // writes rest on that collision.
        sql("CREATE TABLE tuserid (user_id VARCHAR(10) PRIMARY KEY, name VARCHAR(40))");
        sql("INSERT INTO tuserid VALUES ('u1', 'First')");
        // One column for each type whose wire text is checked. All but id may be null, so a row
        // can be inserted with its id alone.
        sql("CREATE TABLE tvals (id INTEGER PRIMARY KEY, d DATETIME, m MONEY, n NUMERIC(10,3), "
            "i INT, b BIT, c CHAR(10))");
        // Gives back one row per argument, in order, with the word NULL for a null. The rows show
        // what reached the procedure, and a call without arguments gives no rows.
        engine::catalogue().add("t_echo", [](engine::ProcContext& ctx) {
            engine::ResultSet rs;
            rs.columns = {{"arg", engine::ColumnType::Char}};
            for (const engine::Value& v : ctx.args()) rs.rows.push_back({v.isNull() ? "NULL" : v.text});
            ctx.emitResult(rs);
        });
        // Mixes result sets, a message and a return status on purpose, so a test can check that
        // they reach the client in the order they were made.
        engine::catalogue().add("t_two_sets", [](engine::ProcContext& ctx) {
            ctx.selectResult("SELECT user_id FROM tuserid WHERE user_id = ?", {ctx.text(0)});
            ctx.message(50000, 16, "2126 detail");
            ctx.selectResult("SELECT d, m FROM tvals ORDER BY id");
            ctx.setReturnStatus(3);
        });
        engine::catalogue().add("t_add_users", [](engine::ProcContext& ctx) {
            // Writes two rows; the second may collide, and then neither stays.
            ctx.store().exec("INSERT INTO tuserid VALUES (?, 'a')", {ctx.text(0)});
            ctx.store().exec("INSERT INTO tuserid VALUES (?, 'b')", {ctx.text(1)});
        });
        // Opens a transaction and returns without closing it. The engine has to notice, undo the
        // insert and report it.
        engine::catalogue().add("t_unbalanced", [](engine::ProcContext& ctx) {
            ctx.store().begin();
            ctx.store().exec("INSERT INTO tuserid VALUES ('ub', 'x')");
        });
        // Turns the outcome into a return status, 0 for changed and 1 for refused, so the batch
        // itself succeeds either way.
        engine::catalogue().add("t_password", [](engine::ProcContext& ctx) {
            QString why;
            ctx.setReturnStatus(ctx.changePassword(ctx.text(0), ctx.text(1), &why) ? 0 : 1);
        });
        // Hands back the argument as ctx.date read it, which shows the date order in force for the
        // session.
        engine::catalogue().add("t_date", [](engine::ProcContext& ctx) {
            engine::ResultSet rs;
            rs.columns = {{"iso", engine::ColumnType::Char}};
            rs.rows.push_back({ctx.date(0)});
            ctx.emitResult(rs);
        });
    }

    // Counts behind the session's back, so the result does not depend on what the session under
    // test reports. A count gives one row even for an empty table, so the indexing holds.
    qint64 users() { return sql("SELECT count(*) FROM tuserid").rows[0][0].toLongLong(); }
};

using EngineSession = OnEachStore<EngineSessionBase>;
// Text pointers carry the SQLite row id: their make-up is SQLite's alone.
using EngineSessionOnSQLite = OnSQLite<EngineSessionBase>;

TEST_P(EngineSession, UseChangesDatabase) {
    // login() without a name has already moved the session to koru, so the first use below is a
    // real change.
    auto s = login();
    engine::BatchOutcome out = s->use("MASTER");
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(messages(out).size(), 1);
    EXPECT_EQ(messages(out)[0].number, 5701);
    EXPECT_EQ(messages(out)[0].severity, 10);
    EXPECT_EQ(messages(out)[0].text, "Changed database context to 'master'.");
    EXPECT_EQ(s->currentDatabase(), "master");

    // An unknown name, a path and an empty name get the same answer, and the session stays where
    // it was. On SQLite a database is a file in the server's directory, so a name must not lead
    // out of it.
    for (const QString& bad : {QString("nosuch"), QString("../koru"), QString("")}) {
        out = s->use(bad);
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(hasMessage(out, 911));
        EXPECT_EQ(s->currentDatabase(), "master");
    }
    // The session is in master here and tuserid is in koru, so the select finds its table only if
    // the use takes effect before the next statement of the same batch. The name is matched
    // without regard to case and reported in lower case.
    out = s->execute("use Koru\nselect name from tuserid");
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(hasMessage(out, 5701));
    EXPECT_EQ(s->currentDatabase(), "koru");
    EXPECT_EQ(resultSets(out).size(), 1);
}

TEST_P(EngineSession, ItemsComeOutInOrder) {
    sql("INSERT INTO tvals (id, d, m) VALUES (1, '2026-12-15T20:08:43.000', 12.5)");
    auto s = login();
    engine::BatchOutcome out = s->execute("exec t_two_sets 'u1'");
    ASSERT_TRUE(out.ok);
    // Result set and Done for the first select, the message, result set and Done for the second,
    // and the return status last: six items. The checks below read them by position, hence the
    // ASSERT on the count.
    ASSERT_EQ(out.items.size(), 6);
    ASSERT_TRUE(std::holds_alternative<engine::ResultSet>(out.items[0]));
    EXPECT_EQ(std::get<engine::ResultSet>(out.items[0]).rows, (QVector<QStringList>{{"u1"}}));
    EXPECT_EQ(std::get<engine::Done>(out.items[1]).rowCount, 1);
    EXPECT_EQ(std::get<engine::ServerMessage>(out.items[2]).number, 50000);
    EXPECT_EQ(std::get<engine::ServerMessage>(out.items[2]).procedure, "t_two_sets");
    const auto& dates = std::get<engine::ResultSet>(out.items[3]);
    EXPECT_EQ(dates.columns[0].type, engine::ColumnType::DateTime);
    // 20:08:43 becomes 8:08:43:000PM. The hour is padded to two places, which gives the two blanks
    // after the year, and money shows at least two decimals.
    EXPECT_EQ(dates.rows, (QVector<QStringList>{{"Dec 15 2026  8:08:43:000PM", "12.50"}}));
    EXPECT_EQ(std::get<engine::Done>(out.items[4]).rowCount, 1);
    EXPECT_EQ(std::get<engine::ReturnStatus>(out.items[5]).status, 3);
}

TEST_P(EngineSession, WireTextsOfAPlainSelect) {
    sql("INSERT INTO tvals VALUES (1, '1900-01-01T00:00:00.000', 1234.5, 2.5, 7, 1, 'ab')");
    sql("INSERT INTO tvals (id) VALUES (2)");
    auto s = login();
    engine::BatchOutcome out = s->execute("select d, m, n, i, b, c from dbo.tvals order by id");
    ASSERT_TRUE(out.ok);
    const auto rs = resultSets(out);
    ASSERT_EQ(rs.size(), 1);
    // Each type has its own text: midnight is 12:00:00:000AM, a one-digit day is padded with a
    // blank, NUMERIC(10,3) shows three decimals, and 'ab' comes without the padding of CHAR(10). A
    // null is the word NULL in every column.
    EXPECT_EQ(rs[0].rows, (QVector<QStringList>{
                              {"Jan  1 1900 12:00:00:000AM", "1234.50", "2.500", "7", "1", "ab"},
                              {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}}));
    EXPECT_EQ(rs[0].columns[1].type, engine::ColumnType::Money);
    EXPECT_EQ(rs[0].columns[0].name, "d");
}

// Statements of one shape, one after the other: each finds by its own literals and gives its
// columns in their types.
TEST_P(EngineSession, StatementsOfOneShapeFindByTheirOwnLiterals) {
    sql("INSERT INTO tvals VALUES (1, '2026-12-31T00:00:00.000', 1234.5, 2.5, 7, 1, 'it''s')");
    sql("INSERT INTO tvals VALUES (2, '2027-01-01T08:30:00.000', 0.25, -1.125, -3, 0, 'b')");
    sql("INSERT INTO tvals (id) VALUES (3)");
    auto s = login();
    // Neighbouring rows share a shape but not their literals, so a value or sort position left
    // over from the row before would show. With m > 0.2, "order by 1" gives ids 1 and 2, while
    // "order by 2" sorts on m and puts 0.25 before 1234.50.
    const struct {
        const char* text;
        QVector<QStringList> rows;
    } cases[] = {
        {"select id, c from tvals where c = 'it''s'", {{"1", "it's"}}},
        {"select id, c from tvals where c = 'b'", {{"2", "b"}}},
        {"select id, c from tvals where c = 'b''s'", {}},
        {"select id, d from tvals where d = '12/31/2026'", {{"1", "Dec 31 2026 12:00:00:000AM"}}},
        {"select id, d from tvals where d = '1/1/2027 8:30AM'", {{"2", "Jan  1 2027  8:30:00:000AM"}}},
        {"select id, m, n from tvals where m > 1 order by 1", {{"1", "1234.50", "2.500"}}},
        {"select id, m, n from tvals where m > 0.2 order by 1", {{"1", "1234.50", "2.500"}, {"2", "0.25", "-1.125"}}},
        {"select id, m, n from tvals where m > 0.2 order by 2", {{"2", "0.25", "-1.125"}, {"1", "1234.50", "2.500"}}},
        {"select id, i, b from tvals where i = -3", {{"2", "-3", "0"}}},
        {"select id, i, b from tvals where i = 7", {{"1", "7", "1"}}},
        {"select id, i, b from tvals where i is null", {{"3", "NULL", "NULL"}}},
        {"select id, convert(varchar(11), d, 106) from tvals where id = 1", {{"1", "31 Dec 2026"}}},
        {"select id, convert(varchar(6), d, 106) from tvals where id = 2", {{"2", "01 Jan"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::BatchOutcome out = s->execute(QString::fromUtf8(c.text));
        ASSERT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
        EXPECT_EQ(resultSets(out).value(0).rows, c.rows);
    }
    const auto rs = resultSets(s->execute("select d, m, n, i, b, c from tvals where id = 2"));
    ASSERT_EQ(rs.size(), 1);
    QVector<engine::ColumnType> types;
    for (const engine::ResultColumn& col : rs[0].columns) types << col.type;
    // The types are those of the table's columns and cannot be told from the values: in this row
    // the INT is -3 and the BIT is 0, both whole numbers.
    EXPECT_EQ(types, (QVector<engine::ColumnType>{engine::ColumnType::DateTime, engine::ColumnType::Money,
                                                  engine::ColumnType::Numeric, engine::ColumnType::Int,
                                                  engine::ColumnType::Bit, engine::ColumnType::Char}));
    // A text that is no date where a date goes is refused, whatever the shape's last date was.
    EXPECT_TRUE(hasMessage(s->execute("select id, d from tvals where d = 'soon'"), 241));
}

TEST_P(EngineSession, SignedNumbersAndArithmetic) {
    auto s = login();
    ASSERT_TRUE(s->execute("insert into tvals (id, i, n, m) values (-1, -7, -2.5, -0.25)").ok);
    // With i = -7 and n = -2.5, i - 1 is -8, -i is 7 and n * -2 is 5. The product comes as 5 and
    // not 5.000, since the three decimals belong to the column n and not to an expression made
    // from it.
    const auto out = s->execute("select id, i - 1, -i, n * -2, m from tvals where id = -1 and i < -6");
    ASSERT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
    EXPECT_EQ(resultSets(out).value(0).rows, (QVector<QStringList>{{"-1", "-8", "7", "5", "-0.25"}}));
}

TEST_P(EngineSession, ServerDateInStyle100) {
    auto s = login();
    engine::BatchOutcome out = s->execute("select convert(char(20),getdate(),100)");
    ASSERT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
    const auto rs = resultSets(out);
    ASSERT_EQ(rs.size(), 1);
    ASSERT_EQ(rs[0].rows.size(), 1);
    const QString v = rs[0].rows[0][0];
    // The pattern is 19 characters long and ends right after AM or PM, so char(20) must not add a
    // blank. Day and hour are padded to two places, so a single digit has a blank in front.
    EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]{2} [ 1-3]\\d \\d{4} [ 1]\\d:\\d\\d[AP]M$").match(v).hasMatch())
        << v.toStdString();
    EXPECT_EQ(v, engine::styledDateText(QDateTime::currentDateTime(), 100).left(20));
}

TEST_P(EngineSession, InjectionTextsStayData) {
    auto s = login();
    // The doubled quote keeps the whole text inside one literal, so the procedure gets it as its
    // single argument.
    engine::BatchOutcome out = s->execute("exec t_echo 'a''; drop table tuserid --'");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(resultSets(out)[0].rows, (QVector<QStringList>{{"a'; drop table tuserid --"}}));

    // Here the literal ends at 'x', and what follows the semicolon is a statement of a kind the
    // parser does not take. The select before it is held back too.
    out = s->execute("select * from tuserid where user_id = 'x' ; drop table tuserid");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(hasMessage(out, 102));
    EXPECT_TRUE(resultSets(out).isEmpty());  // nothing of the batch ran

    // This one is valid: x' or '1'='1 is a single value to compare with, and no user has that
    // name, hence an empty result and not every row.
    out = s->execute("select * from tuserid where user_id = 'x'' or ''1''=''1'");
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(resultSets(out)[0].rows.isEmpty());

    out = s->execute("exec t_echo 'a' exec t_echo b");  // the second call is bad: none runs
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(resultSets(out).isEmpty());
    EXPECT_EQ(users(), 1);
}

TEST_P(EngineSession, HostileTextsLeaveTablesIntact) {
    auto s = login();
    // Every text must be refused outright, without a result set. A backslash is an ordinary
    // character in a literal, so in the third text the literal ends at the quote after it, and the
    // rest, with its two dashes, is command text.
    const char* cases[] = {
        "select * from tuserid where user_id = 'x' /* drop table tuserid */",
        "select * from tuserid where user_id = \u2019x\u2019 or 1=1",  // typographic quotes
        "select * from tuserid where user_id = 'a\\' or 1=1 --'",
        "select * from tuserid; pragma writable_schema = 1",
        "select * from tuserid; attach 'x.db' as x",
        "select * from tuserid where user_id in (select 1; delete from tuserid)",
        "select 1 ; vacuum",
        "replace into tuserid values ('u1', 'gone')",
        "select 1; [drop] table tuserid",
        "select load_extension('libc.so.6')",
        "select writefile('x', 'y')",
        "update sqlite_master set sql = 'x' where name = 'tuserid'",
        "delete from sqlite_master",
        "select 1 order by \u0663",  // a non-ASCII digit where a column position goes
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const engine::BatchOutcome out = s->execute(QString::fromUtf8(text));
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(resultSets(out).isEmpty());
    }
    EXPECT_EQ(users(), 1);
    // The count alone would miss a row that was replaced by another; the name shows that u1 is
    // still the seeded row.
    EXPECT_EQ(sql("SELECT name FROM tuserid WHERE user_id = 'u1'").rows[0][0].toString(), "First");
    // The two stores list their tables in different places, so the look at the catalogue has to be
    // chosen by store.
    const QString catalog = store() == TestStore::SQLite
                                ? "SELECT count(*) FROM sqlite_master WHERE name = 'tuserid'"
                                : "SELECT count(*) FROM information_schema.tables WHERE table_name = 'tuserid'";
    EXPECT_EQ(sql(catalog).rows[0][0].toLongLong(), 1);
}

// A NUL in a text is refused by number before anything runs, in a plain statement and in a
// procedure's argument alike: no store keeps such a text as it was sent.
TEST_P(EngineSession, ATextWithANulIsRefused) {
    auto s = login();
    // Built from a QChar because a NUL inside a plain string literal would end the text there.
    const QString nul(QChar(u'\0'));
    for (const QString& text : {"insert into tuserid (user_id, name) values ('u2', 'AB" + nul + "XXXXXXXXXXXXXXXX')",
                                "exec cl_chl_tpolicy_cert_next 'AB" + nul + "XXXX'"}) {
        SCOPED_TRACE(text.toStdString());
        const engine::BatchOutcome out = s->execute(text);
        EXPECT_FALSE(out.ok);
        ASSERT_FALSE(messages(out).isEmpty());
        EXPECT_EQ(messages(out)[0].number, 20090);
    }
    EXPECT_EQ(users(), 1);
}

TEST_P(EngineSession, LoginsAreOutOfReachOfClientStatements) {
    auto s = login();
    ASSERT_TRUE(s->use("master").ok);
    // The same table under four spellings: bare, with an owner, in brackets and with its database
    // in front. Each has to meet the same refusal, 229.
    for (const char* text : {"select password_hash from syslogins", "update dbo.syslogins set suspended = 0",
                             "delete from [syslogins]", "select name from master..syslogins"}) {
        SCOPED_TRACE(text);
        engine::BatchOutcome out = s->execute(text);
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(hasMessage(out, 229));
        EXPECT_TRUE(resultSets(out).isEmpty());
    }
    // The old password still opens a session, so neither the update nor the delete above reached
    // the logins.
    EXPECT_TRUE(engine::connect(place(), user("alice"), "s3cret", "", "").session);
}

// Command text reads the office's tables with the functions of the old server's selects, and
// nothing of the store itself: through an office server every login's select runs under the
// server's role, which could end the other workstations' sessions or read the store's catalogue.
TEST_P(EngineSession, APlainSelectCallsNoneOfTheStoresOwnFunctionsAndReadsNoCatalogue) {
    sql("CREATE TABLE tplain (id INT, name VARCHAR(10), amount MONEY)");
    sql("INSERT INTO tplain (id, name, amount) VALUES (1, 'Anna', 12.5)");
    // An ordinary login and not the owner, who has wider rights. Unlike login() without a name,
    // this one does not call use, so the database is chosen below.
    auto s = login("alice");
    ASSERT_TRUE(s);
    s->use("koru");
    // 195 answers a function that is not taken, 208 a table that is not. The rows run on both
    // stores, so names of one store are refused on the other as well. In the last row the
    // catalogue is named inside a subquery, where it must be caught just the same.
    const struct {
        const char* text;
        qint32 refused;  // 0: it runs
    } cases[] = {
        {"select count(*), max(id), coalesce(name, ''), upper(ltrim(rtrim(name))), isnull(amount, 0) from tplain group by "
         "name, amount", 0},
        {"select convert(char(10), getdate(), 101)", 0},
        {"select datalength(name) from tplain", 0},
        {"select cast(id as int) from tplain", 0},
        {"select pg_terminate_backend(pg_backend_pid())", 195},
        {"select id from tplain where id = pg_cancel_backend(1)", 195},
        {"select pg_read_file('/etc/passwd')", 195},
        {"select version()", 195},
        {"select load_extension('x')", 195},
        {"select * from pg_stat_activity", 208},
        {"select * from pg_catalog.pg_roles", 208},
        {"select table_name from information_schema.tables", 208},
        {"select name from sqlite_master", 208},
        {"select id from tplain where id in (select usesysid from pg_user)", 208},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::BatchOutcome out = s->execute(QString::fromLatin1(c.text));
        QString said;
        for (const auto& item : out.items)
            if (const auto* m = std::get_if<engine::ServerMessage>(&item)) said += QString::number(m->number) + " " + m->text;
        EXPECT_EQ(out.ok, c.refused == 0) << said.toStdString();
        if (c.refused) {
            EXPECT_TRUE(hasMessage(out, c.refused));
            EXPECT_TRUE(resultSets(out).isEmpty());
        }
    }
    // A refusal must not cost the client its connection: the same session still answers.
    EXPECT_TRUE(s->execute("select 1").ok) << "the session goes on";
}

TEST_P(EngineSession, ProceduresByAnyNameAndArity) {
    auto s = login();
    // No exec, another letter case, and a number among the arguments, which t_echo shows as the
    // text 2.
    engine::BatchOutcome out = s->execute("T_ECHO 'x', 2");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(resultSets(out)[0].rows, (QVector<QStringList>{{"x"}, {"2"}}));
    // A procedure's outcome ends with its return status even when it was called without arguments
    // and gave no rows.
    out = s->execute("exec dbo.t_echo");
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(std::holds_alternative<engine::ReturnStatus>(out.items.back()));

    out = s->execute("exec no_such_proc 1");
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(messages(out).size(), 1);
    EXPECT_EQ(messages(out)[0].number, 2812);
    EXPECT_EQ(messages(out)[0].text, "Could not find stored procedure 'no_such_proc'.");
}

TEST_P(EngineSession, ProcedureWritesAreAllOrNothing) {
    auto s = login();
    // n1 goes in first, then u1 hits the primary key and gives 2627. The count of 1 shows that n1
    // was taken out again, and the next call can therefore insert n1 afresh.
    engine::BatchOutcome out = s->execute("exec t_add_users 'n1', 'u1'");  // u1 exists
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(hasMessage(out, 2627));
    EXPECT_EQ(users(), 1);
    ASSERT_TRUE(s->execute("exec t_add_users 'n1', 'n2'").ok);
    EXPECT_EQ(users(), 3);
}

TEST_P(EngineSession, UnbalancedProcedureTransactionIsUndone) {
    auto s = login();
    // Two things must follow: error 266 for the transaction left open, and the row ub gone.
    engine::BatchOutcome out = s->execute("exec t_unbalanced");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(hasMessage(out, 266));
    EXPECT_EQ(users(), 1);
    EXPECT_FALSE(s->execute("commit tran").ok);  // no transaction was left behind
    // A second session writes to show that no lock stayed behind; on SQLite an open write
    // transaction would block every other writer.
    auto other = login();
    EXPECT_TRUE(other->execute("insert into tuserid values ('w', 'x')").ok);
}

TEST_P(EngineSession, Transactions) {
    auto s = login();
    // The call's own writes join the transaction the batch opened, so the rollback sent in a later
    // batch removes r1, r2 and r3 together.
    ASSERT_TRUE(s->execute("begin tran insert into tuserid values ('r1', 'x') exec t_add_users 'r2', 'r3'").ok);
    ASSERT_TRUE(s->execute("rollback transaction").ok);
    EXPECT_EQ(users(), 1);

    ASSERT_TRUE(s->execute("begin transaction").ok);
    ASSERT_TRUE(s->execute("insert into tuserid values ('c1', 'x')").ok);
    // A failing call inside the transaction undoes only itself.
    EXPECT_FALSE(s->execute("exec t_add_users 'c2', 'c1'").ok);
    ASSERT_TRUE(s->execute("commit tran").ok);
    // u1 and c1. The failed call had inserted c2 before it met c1, and c2 was undone without
    // ending the session's transaction.
    EXPECT_EQ(users(), 2);

    // With nothing open, commit and rollback are errors with numbers of their own, 3902 and 3903.
    engine::BatchOutcome out = s->execute("commit transaction");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(hasMessage(out, 3902));
    out = s->execute("rollback tran");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(hasMessage(out, 3903));
}

TEST_P(EngineSession, InjectedDeadlocksRollBackAndAbort) {
    auto a = login();
    auto b = login();
    ASSERT_TRUE(a->execute("begin tran insert into tuserid values ('d1', 'x')").ok);
    // Two deadlocks are queued for the place and not for one session: the first hits a's next
    // statement, the second whichever session comes after it.
    engine::injectFault(place(), engine::Fault::Deadlock, 2);
    // The insert is the victim and the rest of the batch is dropped with it: one message, and no
    // result from "select 1".
    engine::BatchOutcome out = a->execute("insert into tuserid values ('d2', 'x') select 1");
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(messages(out).size(), 1);
    EXPECT_EQ(messages(out)[0].number, 1205);
    EXPECT_EQ(messages(out)[0].severity, 13);
    // The process number varies from run to run, so only the start of the text is compared.
    EXPECT_TRUE(messages(out)[0].text.startsWith("Transaction (Process ID "));
    EXPECT_TRUE(resultSets(out).isEmpty());
    EXPECT_EQ(users(), 1);  // d1 went with the victim's transaction
    EXPECT_FALSE(b->execute("exec t_echo 'x'").ok);  // the second victim, in another session
    EXPECT_TRUE(b->execute("exec t_echo 'x'").ok);
    EXPECT_FALSE(a->execute("commit tran").ok);  // nothing is open any more
}

TEST_P(EngineSession, RealLockConflictIsADeadlockVictim) {
    // Both sessions are used by this one thread, so b can never have a's lock: it is the victim
    // at once, not at the end of a long wait.
    const LockTimeout longWait(60000);
    auto a = login();
    auto b = login();
    ASSERT_TRUE(a->execute("begin tran\ninsert into tuserid values ('l1', 'x')").ok);
    // Both want the row a holds; on SQLite any second writer waits.
    QElapsedTimer clock;
    clock.start();
    engine::BatchOutcome out = b->execute("begin tran insert into tuserid values ('l1', 'y')");
    // Half of the lock timeout set above: a session that waited the time out would take longer
    // than this, so passing means the conflict was seen early.
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(hasMessage(out, 1205));
    // The same conflict from inside a procedure: l3 is free, but l1 is the row that a holds, so
    // the call loses both.
    out = b->execute("exec t_add_users 'l3', 'l1'");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(hasMessage(out, 1205));
    ASSERT_TRUE(a->execute("commit tran").ok);
    // The victim's transaction is gone: its retry runs on its own.
    ASSERT_TRUE(b->execute("insert into tuserid values ('l2', 'x')").ok);
    EXPECT_FALSE(b->execute("commit tran").ok);
    // u1, a's l1 and b's retried l2. Nothing of l3 or of b's own l1 may remain.
    EXPECT_EQ(users(), 3);
}

// A procedure that only reads takes no write lock and is refused a write.
TEST_P(EngineSession, AReadingProcedureNeedsNoWriteLockAndMayNotWrite) {
    engine::catalogue().add(
        "t_reads", [](engine::ProcContext& ctx) { ctx.selectResult("SELECT count(*) FROM tuserid"); },
        engine::Signature::any(), engine::Access::ReadsOnly);
    // Reads before it writes, so the refusal has to come at the write itself and not merely at the
    // start of the call.
    engine::catalogue().add(
        "t_sneaks",
        [](engine::ProcContext& ctx) {
            ctx.selectResult("SELECT count(*) FROM tuserid");
            ctx.store().exec("INSERT INTO tuserid VALUES ('sn', 'x')");
        },
        engine::Signature::any(), engine::Access::ReadsOnly);
    // Should the reading procedure want the write lock after all, it fails soon and does not hold
    // the test up.
    const LockTimeout shortWait(200);
    auto writer = login();
    ASSERT_TRUE(writer->execute("begin tran insert into tuserid values ('w1', 'x')").ok);
    // The reader needs a thread of its own: between two sessions of one thread a lock conflict is
    // settled at once, and waiting would never be tried. Its session is opened inside the thread
    // that uses it.
    std::thread reader([&] {
        auto r = login();
        // Another session holds the write lock (on SQLite, of the whole file).
        const engine::BatchOutcome out = r->execute("exec t_reads");
        EXPECT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
        // Only u1 is counted, since w1 is not committed yet.
        EXPECT_EQ(resultSets(out).value(0).rows, (QVector<QStringList>{{"1"}}));
    });
    // Joined before the commit, so the read has surely taken place while the writer's transaction
    // was open.
    reader.join();
    ASSERT_TRUE(writer->execute("commit tran").ok);

    auto s = login();
    const engine::BatchOutcome out = s->execute("exec t_sneaks");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(users(), 2);
    // Inside the caller's transaction too, and the transaction goes on.
    ASSERT_TRUE(s->execute("begin tran insert into tuserid values ('t1', 'x')").ok);
    EXPECT_FALSE(s->execute("exec t_sneaks").ok);
    EXPECT_TRUE(s->execute("exec t_reads").ok);
    ASSERT_TRUE(s->execute("commit tran").ok);
    // u1, w1 and t1. The refused write of sn is missing, though the transaction around it was
    // committed.
    EXPECT_EQ(users(), 3);
}

TEST_P(EngineSession, DroppedConnection) {
    auto a = login();
    auto other = login();
    ASSERT_TRUE(a->execute("begin tran insert into tuserid values ('x1', 'x')").ok);
    // Aimed at the place, this fault takes every session open there, and both are dead before they
    // send anything further.
    engine::injectFault(place(), engine::Fault::DropConnection);
    EXPECT_TRUE(a->isDead());
    EXPECT_TRUE(other->isDead());
    EXPECT_FALSE(a->execute("select 1").ok);
    EXPECT_FALSE(a->use("koru").ok);
    // Sixteen bytes is the length of a real text pointer, as TextPointersWriteBack shows, so this
    // is a write of the usual form on a dead session.
    EXPECT_FALSE(a->writeText("tuserid.name", QByteArray(16, 0), "x").ok);
    // Its transaction and locks went with it; a new session works.
    auto b = login();
    EXPECT_FALSE(b->isDead());
    ASSERT_TRUE(b->execute("insert into tuserid values ('x2', 'x')").ok);
    // u1 and x2; x1 was never committed and went with the dropped session.
    EXPECT_EQ(users(), 2);
}

// A fault aimed at one procedure waits for its call, in whichever session makes it.
TEST_P(EngineSession, FaultsAtAProceduresCall) {
    auto a = login();
    auto b = login();
    // The name is matched without regard to case. Unlike injectFault, the fault lets other
    // statements pass, and here it serves for two calls.
    engine::injectFaultAt(place(), engine::Fault::Deadlock, "T_ADD_USERS", 2);
    ASSERT_TRUE(a->execute("begin tran insert into tuserid values ('k1', 'x')").ok);
    EXPECT_TRUE(a->execute("exec t_echo 'x'").ok);  // another procedure: untouched
    engine::BatchOutcome out = a->execute("exec t_add_users 'k2', 'k3'");
    ASSERT_EQ(messages(out).size(), 1);
    EXPECT_EQ(messages(out)[0].number, 1205);
    EXPECT_EQ(users(), 1);  // k1 went with the victim's transaction
    EXPECT_FALSE(b->execute("exec t_add_users 'k2', 'k3'").ok);  // the second, in another session
    EXPECT_TRUE(b->execute("exec t_add_users 'k2', 'k3'").ok);
    EXPECT_EQ(users(), 3);

    // Only the severity and the single message are checked here, not a number. The count stays at
    // u1, k2 and k3.
    engine::injectFaultAt(place(), engine::Fault::FailStatement, "t_add_users");
    out = a->execute("exec t_add_users 'k4', 'k5'");
    ASSERT_EQ(messages(out).size(), 1);
    EXPECT_GE(messages(out)[0].severity, 16);
    EXPECT_EQ(users(), 3);

    // A dropped connection is the caller's only; its open transaction goes with it.
    engine::injectFaultAt(place(), engine::Fault::DropConnection, "t_add_users");
    ASSERT_TRUE(a->execute("begin tran insert into tuserid values ('k6', 'x')").ok);
    EXPECT_FALSE(a->execute("exec t_add_users 'k7', 'k8'").ok);
    EXPECT_TRUE(a->isDead());
    EXPECT_FALSE(b->isDead());
    // k6 was inserted in a's open transaction and is gone with the connection, so the count has
    // not moved.
    EXPECT_EQ(users(), 3);
    EXPECT_TRUE(b->execute("exec t_add_users 'k7', 'k8'").ok);
    engine::clearFaults(place());
}

TEST_P(EngineSession, FailingStatements) {
    auto s = login();
    engine::injectFault(place(), engine::Fault::FailStatement);
    engine::BatchOutcome out = s->execute("insert into tuserid values ('f1', 'x')");
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(messages(out).size(), 1);
    EXPECT_GE(messages(out)[0].severity, 16);
    EXPECT_EQ(users(), 1);
    // The fault is used up by one statement: the very same text now goes through.
    EXPECT_TRUE(s->execute("insert into tuserid values ('f1', 'x')").ok);

    // A syntax error mid-batch stops everything before it runs.
    out = s->execute("insert into tuserid values ('f2', 'x') exec t_echo zz");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(messages(out)[0].number, 102);
    EXPECT_EQ(messages(out)[0].severity, 15);
    // u1 and f1. The insert of f2 was valid and stood before the bad call, yet it did not run.
    EXPECT_EQ(users(), 2);
}

TEST_P(EngineSession, DateLiteralsFollowTheSessionDateOrder) {
    auto s = login();
    EXPECT_EQ(s->dateOrder(), engine::DateOrder::MDY);
    // Month first, 12/01 is stored as the first of December. After "set dateformat dmy" the same
    // literal goes in as the twelfth of January, and the setting holds for the later batches of
    // this session.
    ASSERT_TRUE(s->execute("insert into tvals (id, d) values (1, '12/01/2026')").ok);
    ASSERT_TRUE(s->execute("set dateformat dmy").ok);
    EXPECT_EQ(s->dateOrder(), engine::DateOrder::DMY);
    ASSERT_TRUE(s->execute("insert into tvals (id, d) values (2, '12/01/2026')").ok);
    // No row has id 3, so nothing changes; the point is that a date with its month written out is
    // accepted under the day-first order.
    ASSERT_TRUE(s->execute("update tvals set d = 'Jan 15 2027 12:00AM' where id = 3").ok);
    const auto r = sql("SELECT d FROM tvals ORDER BY id").rows;
    EXPECT_EQ(r[0][0].toString(), "2026-12-01T00:00:00.000");
    EXPECT_EQ(r[1][0].toString(), "2026-01-12T00:00:00.000");

    // Literals in a where clause follow the same order as those in an insert: read as 12 January,
    // the text finds row 2 and not row 1.
    engine::BatchOutcome out = s->execute("select id from tvals where d = '12/01/2026'");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(resultSets(out)[0].rows, (QVector<QStringList>{{"2"}}));
    // 13 can only be a day, so this call succeeds only if procedure arguments follow the session's
    // order too.
    out = s->execute("exec t_date '13/01/2026'");
    EXPECT_EQ(resultSets(out)[0].rows[0][0], "2026-01-13T00:00:00.000");

    // The form is right but February has no 31st, and such a date is refused with 241 and not
    // moved into March.
    out = s->execute("select id from tvals where d > '31/02/2026'");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(hasMessage(out, 241));
}

TEST_F(EngineSessionOnSQLite, TextPointersWriteBack) {
    sql("CREATE TABLE tpoldoc (doc_id INT, doc_text IMAGE)");
    sql("INSERT INTO tpoldoc VALUES (1, NULL), (2, NULL)");
    auto s = login();
    // A text pointer comes with a select: the client reads the row first, then writes through the
    // pointer it was given.
    engine::BatchOutcome out = s->execute("select doc_id, doc_text from tpoldoc where doc_id = 2");
    ASSERT_TRUE(out.ok);
    auto rs = resultSets(out);
    ASSERT_EQ(rs[0].columns.size(), 2);  // the row id stays hidden
    // Pointers are laid out by row and column. The plain column doc_id has an empty one, while
    // doc_text has its 16 bytes although its value is still null.
    ASSERT_EQ(rs[0].textPointers.size(), 1);
    EXPECT_TRUE(rs[0].textPointers[0][0].isEmpty());
    const QByteArray ptr = rs[0].textPointers[0][1];
    ASSERT_EQ(ptr.size(), 16);

    // The length is taken from sizeof less the closing NUL, because a length found by searching
    // for a NUL would cut the data after four bytes.
    static constexpr char kBinary[] = "PK\x03\x04\x00\xff binary";  // holds a NUL byte
    const QByteArray data(kBinary, sizeof kBinary - 1);
    ASSERT_TRUE(s->writeText("tpoldoc.doc_text", ptr, data).ok);
    const auto r = sql("SELECT doc_text FROM tpoldoc ORDER BY doc_id").rows;
    // Row 1 is still null: the pointer led to the row it was read from and to no other.
    EXPECT_TRUE(r[0][0].isNull());
    EXPECT_EQ(r[1][0].toByteArray(), data);
    out = s->execute("select doc_text from tpoldoc where doc_id = 2");
    // The wire text carries one character per byte, so toLatin1 gives back the stored bytes, 0xff
    // and NUL included.
    EXPECT_EQ(resultSets(out)[0].rows[0][0].toLatin1(), data);

    QByteArray forged = ptr;
    // One flipped bit gives a pointer of the right length that no select handed out, and it must
    // be refused.
    forged[0] = char(forged[0] ^ 1);
    EXPECT_FALSE(s->writeText("tpoldoc.doc_text", forged, "x").ok);
    EXPECT_FALSE(s->writeText("tuserid.name", ptr, "x").ok);          // not a text column
    EXPECT_FALSE(s->writeText("tpoldoc.doc_text; drop", ptr, "x").ok);
    EXPECT_FALSE(s->writeText("tpoldoc.doc_text", ptr.left(8), "x").ok);
    // None of the four refused writes may have touched the data stored earlier.
    EXPECT_EQ(sql("SELECT doc_text FROM tpoldoc WHERE doc_id = 2").rows[0][0].toByteArray(), data);
}

TEST_P(EngineSession, ChangePasswordChecksTheOldOne) {
    auto s = login("alice");
    // A wrong old password is no error of the batch: the call runs and says 1 in its return
    // status, which is the last item.
    engine::BatchOutcome out = s->execute("exec t_password 'wrong', 'n3w'");
    EXPECT_EQ(std::get<engine::ReturnStatus>(out.items.back()).status, 1);
    out = s->execute("exec t_password 's3cret', 'n3w'");
    EXPECT_EQ(std::get<engine::ReturnStatus>(out.items.back()).status, 0);
    // New connections show that the change is in force: the old password no longer opens a session
    // and the new one does.
    EXPECT_FALSE(engine::connect(place(), user("alice"), "s3cret", "", "").session);
    EXPECT_TRUE(engine::connect(place(), user("alice"), "n3w", "", "").session);
}

// Runs the TEST_P tests above once per store; googletest does not run a parameterized test that
// has no instantiation. The SQLite-only test is a TEST_F and needs no such line.
KORU_INSTANTIATE_STORES(EngineSession);

}  // namespace
}  // namespace koru::test
