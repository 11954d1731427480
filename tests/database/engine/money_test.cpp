// Money and numeric columns keep every value exactly on both stores: amounts that binary
// floating point gets wrong go in through a procedure, come back through the wire with the old
// server's texts, and compare and sort by value in SQL; an older SQLite file that kept them as
// REAL is converted once with every value kept; an amount past the largest is an error that
// writes nothing.
#include "tests/database/engine/engine_fixture.h"

#include "database/engine/decimal.h"
#include "database/engine/procedure.h"
#include "database/engine/seed_loader.h"
#include "money/currency.h"

#include <QDir>
#include <QRegularExpression>

#include <sqlite3.h>

namespace koru::test {
namespace KORU_FILE_NS {

class ExactMoneyBase : public EngineBase {
protected:
    void SetUp() override {
        EngineBase::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("CREATE TABLE tmoney (id int NOT NULL, amt money, big numeric(19,4), two numeric(12,2), "
            "rate numeric(12,6))");
        // PostgreSQL keeps each value to its column's decimals by itself.
        if (store() == TestStore::SQLite) engine::openStore(QDir(dir_).filePath("koru.db"))->keepDecimalsExact();
        // (id, amount, rate) -> nothing; the amount into the three decimal columns, the rate as written.
        engine::catalogue().add("t_money_put", [](engine::ProcContext& ctx) {
            const QVariant amount = engine::boundAmount(ctx.amount(1));
            ctx.store().exec("INSERT INTO tmoney (id, amt, big, two, rate) VALUES (?, ?, ?, ?, ?)",
                             {ctx.integer(0).value_or(0), amount, amount, amount, engine::boundDecimal(ctx.decimal(2))});
        });
        // (id, amount, amount) -> nothing; writes a row, then their sum into it.
        engine::catalogue().add("t_money_sum", [](engine::ProcContext& ctx) {
            ctx.store().exec("INSERT INTO tmoney (id) VALUES (?)", {ctx.integer(0).value_or(0)});
            const Currency sum = *ctx.amount(1) + *ctx.amount(2);
            ctx.store().exec("UPDATE tmoney SET amt = ? WHERE id = ?", {engine::boundAmount(sum), ctx.integer(0).value_or(0)});
        });
        s_ = login();
        ASSERT_TRUE(s_);
    }

    // The wire texts of one row's columns.
    QStringList wire(int id) {
        const auto out = s_->execute(QStringLiteral("select amt, big, two, rate from tmoney where id = %1").arg(id));
        const auto rs = resultSets(out);
        if (rs.isEmpty() || rs[0].rows.isEmpty()) return {};
        return rs[0].rows[0];
    }

    QStringList ids(const QString& select) {
        QStringList out;
        const auto rs = resultSets(s_->execute(select));
        if (rs.isEmpty()) return out;
        for (const QStringList& r : rs[0].rows) out << r.value(0);
        return out;
    }

    std::unique_ptr<engine::Session> s_;
};

using ExactMoney = OnEachStore<ExactMoneyBase>;

TEST_P(ExactMoney, AmountsRoundTripThroughTheStoreAndTheWire) {
    const struct {
        const char* amount;
        const char* rate;
        QStringList wire;  // money (2 decimals), numeric(19,4), numeric(12,2), numeric(12,6)
    } cases[] = {
        {"2.675", "0.123456", {"2.68", "2.6750", "2.68", "0.123456"}},
        {"1.005", "1.005", {"1.01", "1.0050", "1.01", "1.005000"}},
        {"100000000000000.0001", "0", {"100000000000000.00", "100000000000000.0001", "NULL", "0.000000"}},
        {"922337203685477.5807", "999999.999999", {"922337203685477.58", "922337203685477.5807", "NULL",
                                                   "999999.999999"}},
        {"-922337203685477.5808", "-0.000001", {"-922337203685477.58", "-922337203685477.5808", "NULL",
                                                "-0.000001"}},
        {"-2.5", "-2.5", {"-2.50", "-2.5000", "-2.50", "-2.500000"}},
        {"-0.005", "-0.0000005", {"-0.01", "-0.0050", "-0.01", "-0.000001"}},
        {"-0.125", "0", {"-0.13", "-0.1250", "-0.13", "0.000000"}},
        {"0.00005", "0", {"0.00", "0.0000", "0.00", "0.000000"}},  // to four decimals, halves to even
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        ++id;
        // numeric(12,2) holds ten whole digits: the large amounts leave it empty.
        const bool fitsTwo = QByteArray(c.amount).indexOf('.') <= 11;
        if (fitsTwo) {
            ASSERT_TRUE(s_->execute(QStringLiteral("exec t_money_put %1, %2, %3").arg(id).arg(c.amount, c.rate)).ok);
        } else {
            const QVariant amount = engine::boundAmount(Currency::fromWire(QString::fromLatin1(c.amount)));
            sql("INSERT INTO tmoney (id, amt, big, rate) VALUES (?, ?, ?, ?)",
                {id, amount, amount, engine::boundDecimal(engine::Decimal::parse(QString::fromLatin1(c.rate)))});
        }
        EXPECT_EQ(wire(id), c.wire);
        // Behind the engine, the stored value is the amount to the last ten-thousandth.
        const auto stored = sql("SELECT big FROM tmoney WHERE id = ?", {id});
        EXPECT_EQ(engine::storedAmount(stored.rows.value(0).value(0)), Currency::fromWire(QString::fromLatin1(c.amount)));
        // Each store keeps a value to its column's decimals.
        const auto two = sql("SELECT two FROM tmoney WHERE id = ?", {id}).rows.value(0).value(0);
        EXPECT_EQ(engine::storedAmount(two), Currency::fromWire(c.wire[2]));
    }
}

TEST_P(ExactMoney, SqlComparesSortsAndSumsByValue) {
    const char* amounts[] = {"10", "9.5", "-2.5", "100", "0", "0.1", "0.2", "100000000000000.0001"};
    for (int i = 0; i < int(std::size(amounts)); ++i)
        sql("INSERT INTO tmoney (id, amt) VALUES (?, ?)",
            {i + 1, engine::boundAmount(Currency::fromWire(QString::fromLatin1(amounts[i])))});
    EXPECT_EQ(ids("select id from tmoney order by amt, id"), (QStringList{"3", "5", "6", "7", "2", "1", "4", "8"}));
    EXPECT_EQ(ids("select id from tmoney where amt > 9.75 order by id"), (QStringList{"1", "4", "8"}));
    EXPECT_EQ(ids("select id from tmoney where amt = 0"), (QStringList{"5"}));
    EXPECT_EQ(ids("select id from tmoney where amt <> 0 and amt < 1 order by id"), (QStringList{"3", "6", "7"}));
    EXPECT_EQ(ids("select max(amt) from tmoney where id < 8"), (QStringList{"100"}));
    EXPECT_EQ(ids("select sum(amt) from tmoney where id in (6, 7)"), (QStringList{"0.3"}));
}

TEST_P(ExactMoney, PlainStatementsKeepLiteralsPastADoublesDigits) {
    ASSERT_TRUE(s_->execute("insert into tmoney (id, big, rate) values (1, 100000000000000.0001, 2.675)\n"
                            "insert into tmoney (id, big, rate) values (2, -100000000000000.0001, -0.1)")
                    .ok);
    EXPECT_EQ(wire(1), (QStringList{"NULL", "100000000000000.0001", "NULL", "2.675000"}));
    EXPECT_EQ(wire(2), (QStringList{"NULL", "-100000000000000.0001", "NULL", "-0.100000"}));
    EXPECT_EQ(ids("select id from tmoney where big = 100000000000000.0001"), (QStringList{"1"}));
    EXPECT_EQ(ids("select convert(money, '2.675')"), (QStringList{"2.675"}));
}

TEST_P(ExactMoney, AnAmountPastTheLargestIsAnErrorThatWritesNothing) {
    const auto out = s_->execute("exec t_money_sum 1, 922337203685477.5807, 0.0001");
    EXPECT_TRUE(hasMessage(out, 8115));
    EXPECT_TRUE(sql("SELECT id FROM tmoney").rows.isEmpty());
    const auto argument = s_->execute("exec t_money_put 2, 1e20, 0");
    EXPECT_TRUE(hasMessage(argument, 8115));
    EXPECT_TRUE(sql("SELECT id FROM tmoney").rows.isEmpty());
    ASSERT_TRUE(s_->execute("exec t_money_sum 3, 922337203685477.5806, 0.0001").ok);
    EXPECT_EQ(wire(3).value(0), "922337203685477.58");
}

KORU_INSTANTIATE_STORES(ExactMoney);

// A number that does not fit its column's precision (digits before the point past p - s; money is
// numeric(19,4)) is refused alike on both stores, however it comes: a literal of any form, a double a
// procedure binds, an update's arithmetic.
class ColumnPrecisionBase : public EngineBase {
protected:
    void SetUp() override {
        EngineBase::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sql("CREATE TABLE tprec (id int NOT NULL, amt money, narrow numeric(5,2))");
        sql("INSERT INTO tprec (id, amt, narrow) VALUES (1, 1, 1)");
        if (store() == TestStore::SQLite) engine::openStore(QDir(dir_).filePath("koru.db"))->keepDecimalsExact();
        // (id, amount, narrow) -> nothing; a marker row first, then the two numbers bound as doubles.
        engine::catalogue().add("t_prec_put", [](engine::ProcContext& ctx) {
            const auto bound = [&](int i) { return ctx.number(i) ? QVariant(*ctx.number(i)) : QVariant(); };
            ctx.store().exec("INSERT INTO tprec (id) VALUES (100)");
            ctx.store().exec("INSERT INTO tprec (id, amt, narrow) VALUES (?, ?, ?)",
                             {ctx.integer(0).value_or(0), bound(1), bound(2)});
        });
        // (id, narrow) -> nothing; the number bound as the text it came as, as a procedure binds an
        // amount.
        engine::catalogue().add("t_prec_text", [](engine::ProcContext& ctx) {
            ctx.store().exec("INSERT INTO tprec (id, narrow) VALUES (?, ?)", {ctx.integer(0).value_or(0), ctx.text(1)});
            ctx.store().exec("UPDATE tprec SET narrow = ? WHERE id = 1", {ctx.text(1)});
        });
        s_ = login();
        ASSERT_TRUE(s_);
    }

    QStringList rows() {
        QStringList out;
        const auto rs = resultSets(s_->execute("select id, amt, narrow from tprec order by id"));
        for (const QStringList& r : rs.value(0).rows) out << r.join(QLatin1Char(':'));
        return out;
    }

    std::unique_ptr<engine::Session> s_;
};

using ColumnPrecision = OnEachStore<ColumnPrecisionBase>;

TEST_P(ColumnPrecision, ANumberPastItsColumnIsRefusedAndWritesNothing) {
    const QString money = QStringLiteral("Arithmetic overflow error converting expression to data type money.");
    const QString numeric = QStringLiteral("Arithmetic overflow error converting numeric to data type numeric.");
    const struct {
        const char* batch;
        QString refused;  // empty: accepted
    } cases[] = {
        {"insert into tprec (id, narrow) values (2, 999.99)", {}},
        {"insert into tprec (id, narrow) values (2, -999.99)", {}},
        {"insert into tprec (id, narrow) values (2, 999.994)", {}},  // rounds to 999.99
        {"insert into tprec (id, amt) values (2, 922337203685477.5807)", {}},
        {"insert into tprec (id, amt) values (2, -999999999999999.9999)", {}},
        {"exec t_prec_put 2, 1e14, 999", {}},
        {"insert into tprec (id, narrow) values (2, 1000)", numeric},
        {"insert into tprec (id, narrow) values (2, -1000.5)", numeric},
        {"insert into tprec (id, narrow) values (2, 999.995)", numeric},  // rounds to 1000.00
        {"insert into tprec (id, narrow) values (2, 1e300)", numeric},
        {"insert into tprec (id, narrow) values (2, 1e999)", numeric},
        {"insert into tprec (id, amt) values (2, 1000000000000000)", money},
        {"insert into tprec (id, amt) values (2, 1000000000000000.5)", money},
        {"insert into tprec (id, amt) values (2, -1e300)", money},
        {"insert into tprec (id, amt, narrow) values (2, 1, 5), (3, 1, 100000)", numeric},  // the whole statement
        {"update tprec set narrow = 1000 where id = 1", numeric},
        {"update tprec set narrow = narrow * 1e300", numeric},
        {"update tprec set amt = amt * 1e300", money},
        {"exec t_prec_put 2, NULL, 1e300", numeric},  // a double the procedure binds
        {"exec t_prec_put 2, 1e300, NULL", money},
        {"exec t_prec_put 2, NULL, 1000", numeric},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batch);
        const QStringList before = rows();
        const engine::BatchOutcome out = s_->execute(QString::fromLatin1(c.batch));
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
            sql("DELETE FROM tprec WHERE id <> 1");
            continue;
        }
        EXPECT_TRUE(refusedWith(out, 8115, 16, c.refused));
        EXPECT_EQ(rows(), before);
    }
    EXPECT_EQ(rows(), QStringList{"1:1.00:1.00"});
}

// A number bound as text is kept as its value, whatever its form, by an insert and an update alike:
// rounded to the column's decimals, refused past its precision.
TEST_P(ColumnPrecision, ATextIsKeptAsItsValue) {
    const struct {
        const char* sent;
        const char* kept;  // null: refused
    } cases[] = {
        {"1.5", "1.5"},
        {"1.50", "1.5"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0", "0"},
        {"-0.50", "-0.5"},
        {"-0.5", "-0.5"},
        {"007", "7"},
        {"0", "0"},
        {"00", "0"},
        {"0.0", "0"},
        {"999.99", "999.99"},
        {"-999.99", "-999.99"},
        {"0999.99", "999.99"},
        {"999.994", "999.99"},
        {"0.001", "0"},
        {"12.345", "12.35"},
        {"-12.345", "-12.35"},
        {"+3", "3"},
        {" 4 ", "4"},
        {"1e2", "100"},
        {"1000", nullptr},
        {"-1000", nullptr},
        {"999.995", nullptr},
        {"1000.00", nullptr},
        {"01000", nullptr},
    };
    const auto same = [](const QString& value, const char* kept) {
        const auto d = engine::Decimal::parse(value);
        return d && d->compare(*engine::Decimal::parse(QString::fromLatin1(kept))) == 0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        const QStringList before = rows();
        const engine::BatchOutcome out = s_->execute(QStringLiteral("exec t_prec_text 2, '%1'").arg(c.sent));
        if (!c.kept) {
            EXPECT_TRUE(hasMessage(out, 8115));
            EXPECT_EQ(rows(), before);
            continue;
        }
        ASSERT_TRUE(out.ok) << messages(out).value(0).text.toStdString();
        for (const QString& row : rows()) EXPECT_TRUE(same(row.section(u':', 2), c.kept)) << row.toStdString();
        // What SQLite keeps is read as its value by every statement: it must be that value already.
        if (store() == TestStore::SQLite) {
            for (const auto& r : sql("SELECT narrow FROM tprec").rows)
                EXPECT_TRUE(same(r[0].toString(), c.kept)) << r[0].toString().toStdString();
        }
        sql("DELETE FROM tprec WHERE id <> 1");
    }
}

KORU_INSTANTIATE_STORES(ColumnPrecision);

using ColumnPrecisionOnSQLite = OnSQLite<ColumnPrecisionBase>;

// A row stored before the check (an older program kept 1e300) does not stop the update of
// another column; a new value for its own column is checked. The check reaches the file at the
// next start, when the triggers are made anew.
TEST_F(ColumnPrecisionOnSQLite, AnOldValuePastThePrecisionDoesNotStopOtherUpdates) {
    sql("DROP TRIGGER koru_decimal_tprec_insert");
    sql("DROP TRIGGER koru_decimal_tprec_update");
    const QString huge = QLatin1Char('1') + QString(300, QLatin1Char('0'));
    sql("INSERT INTO tprec (id, amt, narrow) VALUES (7, '1', ?)", {huge});
    engine::openStore(QDir(dir_).filePath("koru.db"))->keepDecimalsExact();
    EXPECT_TRUE(s_->execute("update tprec set amt = 2 where id = 7").ok);
    EXPECT_TRUE(hasMessage(s_->execute("update tprec set narrow = 2000 where id = 7"), 8115));
    EXPECT_TRUE(hasMessage(s_->execute("insert into tprec (id, narrow) values (8, 2000)"), 8115));
    EXPECT_EQ(sql("SELECT amt, narrow FROM tprec WHERE id = 7").rows[0], (QVariantList{"2", huge}));
    EXPECT_TRUE(s_->execute("update tprec set narrow = 5 where id = 7").ok);
}

// SQLite's own view of the columns: exact text, never a REAL.
using ExactMoneyOnSQLite = OnSQLite<ExactMoneyBase>;

TEST_F(ExactMoneyOnSQLite, AmountsAreKeptAsExactText) {
    ASSERT_TRUE(s_->execute("exec t_money_put 1, 2.675, 0.1").ok);
    ASSERT_TRUE(s_->execute("insert into tmoney (id, amt, two) values (2, 1.005, 7)").ok);
    const auto r = sql("SELECT typeof(amt), typeof(big), typeof(two), typeof(rate) FROM tmoney ORDER BY id");
    ASSERT_EQ(r.rows.size(), 2);
    for (const auto& row : r.rows)
        for (const QVariant& t : row)
            EXPECT_NE(t.toString(), "real");
    EXPECT_EQ(wire(2).value(0), "1.01");
    // Kept to the column's decimals on every write, plain statements' too.
    EXPECT_EQ(sql("SELECT amt, two FROM tmoney WHERE id = 2").rows[0], (QVariantList{"1.005", "7"}));
    ASSERT_TRUE(s_->execute("update tmoney set two = 2.675, rate = 0.12345649 where id = 2").ok);
    EXPECT_EQ(sql("SELECT two, rate FROM tmoney WHERE id = 2").rows[0], (QVariantList{"2.68", "0.123456"}));
    const auto types = sql("SELECT name, type FROM pragma_table_info('tmoney') WHERE name IN ('amt', 'two')");
    ASSERT_EQ(types.rows.size(), 2);
    EXPECT_EQ(engine::columnTypeFromDeclared(types.rows[0][1].toString()), engine::ColumnType::Money);
    EXPECT_EQ(engine::columnTypeFromDeclared(types.rows[1][1].toString()), engine::ColumnType::Numeric);
}

// A database file as the program wrote it before: money and numeric columns of NUMERIC
// affinity holding REAL values, at schema version 17.
class SqliteUpgrade : public ::testing::Test {
protected:
    void SetUp() override {
        KORU_SKIP_UNLESS_STORE(TestStore::SQLite);
        server = std::make_unique<TestServer>(TestStore::SQLite, TestServer::Content::Koru);
        ASSERT_TRUE(server->ok()) << server->error().toStdString();
    }

    // Runs statements straight on the file, as the older program's SQLite did.
    void raw(const char* statements) {
        sqlite3* db = nullptr;
        const QStringList files = QDir(server->dir()).entryList({"*.db"}).filter(QRegularExpression("^(?!master)"));
        ASSERT_EQ(files.size(), 1);
        ASSERT_EQ(sqlite3_open(QDir(server->dir()).filePath(files[0]).toUtf8().constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, statements, nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    std::unique_ptr<TestServer> server;
};

TEST_F(SqliteUpgrade, RealAmountsBecomeExactWithEveryValueKept) {
    raw("DROP TABLE twrkgrid;"
        "CREATE TABLE twrkgrid (wip_no varchar(10) NOT NULL, wip_iter_no varchar(2) NOT NULL, loc_no int NOT NULL,"
        " sect_no int NOT NULL, risk_no int NOT NULL, cov_no int NOT NULL, premium_amt money, rate numeric(12,6),"
        " user_premium_amt money, remark varchar(10),"
        " PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no));"
        "CREATE INDEX twrkgrid_by_premium ON twrkgrid (premium_amt);"
        "INSERT INTO twrkgrid VALUES ('W1', '01', 1, 0, 0, 0, 2.675, 0.123456, 1.005, 'a');"
        "INSERT INTO twrkgrid VALUES ('W1', '01', 2, 0, 0, 0, 0.30000000000000004, 1.5, -2.675, 'b');"
        "INSERT INTO twrkgrid VALUES ('W1', '01', 3, 0, 0, 0, 123456789012.3456, NULL, 100, 'c');"
        "INSERT INTO twrkgrid VALUES ('W1', '01', 4, 0, 0, 0, 1.23456789, 7, 0, 'd');"
        "DELETE FROM tschema_version; INSERT INTO tschema_version VALUES (17);");
    const auto before = server->sql("KORU", "SELECT rowid, loc_no FROM twrkgrid ORDER BY loc_no");
    ASSERT_EQ(server->sql("KORU", "SELECT typeof(premium_amt) FROM twrkgrid WHERE loc_no = 1").rows[0][0], "real");

    const auto again = engine::initServer(server->dir(), QStringLiteral("KORU"), true);
    ASSERT_TRUE(again.ok) << again.error.toStdString();

    const auto r = server->sql("KORU", "SELECT premium_amt, rate, user_premium_amt, remark, typeof(premium_amt) "
                                       "FROM twrkgrid ORDER BY loc_no");
    ASSERT_EQ(r.rows.size(), 4);
    const QStringList expected[] = {{"2.675", "0.123456", "1.005", "a"},
                                    {"0.3", "1.5", "-2.675", "b"},
                                    {"123456789012.3456", "NULL", "100", "c"},
                                    {"1.2346", "7", "0", "d"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QStringList got;
        for (int c = 0; c < 4; ++c) got << (r.rows[i][c].isNull() ? QStringLiteral("NULL") : r.rows[i][c].toString());
        EXPECT_EQ(got, expected[i]);
        EXPECT_EQ(r.rows[i][4].toString(), "text");
    }
    // The rows keep their ids (text pointers carry them) and the table its index.
    EXPECT_EQ(server->sql("KORU", "SELECT rowid, loc_no FROM twrkgrid ORDER BY loc_no").rows, before.rows);
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM sqlite_master WHERE name = 'twrkgrid_by_premium'").rows[0][0],
              1);
    EXPECT_EQ(server->sql("KORU", "SELECT MAX(version) FROM tschema_version").rows[0][0], engine::schemaVersion());
    // Converted once: a second start finds nothing to do and keeps the values.
    ASSERT_TRUE(engine::initServer(server->dir(), QStringLiteral("KORU"), true).ok);
    EXPECT_EQ(server->sql("KORU", "SELECT premium_amt FROM twrkgrid WHERE loc_no = 2").rows[0][0], "0.3");
}

// A file whose width and decimal triggers an older build wrote (the tests spelled out in SQL):
// set-up makes them again, and they refuse, cut and round as before, an unchanged old value
// that is too long among it.
TEST_F(SqliteUpgrade, TriggersOfAnOlderBuildAreMadeAgainAndKeepTheirRules) {
    server->sql("KORU", "CREATE TABLE tnarrow (id int PRIMARY KEY, code varchar(5), amt numeric(5,2))");
    server->sql("KORU", "INSERT INTO tnarrow (id, code, amt) VALUES (1, 'TOO LONG', '1.5')");
    raw(R"(CREATE TRIGGER "koru_width_tnarrow_ins" BEFORE INSERT ON "tnarrow" WHEN length(rtrim(NEW."code", ' ')) > 5 BEGIN SELECT RAISE(ABORT, 'String or binary data would be truncated.'); END;
CREATE TRIGGER "koru_width_tnarrow_upd" BEFORE UPDATE ON "tnarrow" WHEN (length(rtrim(NEW."code", ' ')) > 5 AND NEW."code" IS NOT OLD."code") BEGIN SELECT RAISE(ABORT, 'String or binary data would be truncated.'); END;
CREATE TRIGGER "koru_width_tnarrow_cut_ins" AFTER INSERT ON "tnarrow" WHEN (length(NEW."code") > 5 AND length(rtrim(NEW."code", ' ')) <= 5) BEGIN UPDATE "tnarrow" SET "code" = CASE WHEN length("code") > 5 AND length(rtrim("code", ' ')) <= 5 THEN substr("code", 1, 5) ELSE "code" END WHERE rowid = NEW.rowid; END;
CREATE TRIGGER "koru_width_tnarrow_cut_upd" AFTER UPDATE ON "tnarrow" WHEN (length(NEW."code") > 5 AND length(rtrim(NEW."code", ' ')) <= 5) BEGIN UPDATE "tnarrow" SET "code" = CASE WHEN length("code") > 5 AND length(rtrim("code", ' ')) <= 5 THEN substr("code", 1, 5) ELSE "code" END WHERE rowid = NEW.rowid; END;
CREATE TRIGGER "koru_decimal_tnarrow_insert" AFTER INSERT ON "tnarrow" WHEN NEW."amt" IS NOT koru_exact_decimal(NEW."amt", 2, 5) BEGIN UPDATE "tnarrow" SET "amt" = koru_exact_decimal("amt", 2, 5) WHERE rowid = NEW.rowid; END;
CREATE TRIGGER "koru_decimal_tnarrow_update" AFTER UPDATE ON "tnarrow" WHEN NEW."amt" IS NOT koru_exact_decimal(NEW."amt", 2, CASE WHEN NEW."amt" IS OLD."amt" THEN -1 ELSE 5 END) BEGIN UPDATE "tnarrow" SET "amt" = koru_exact_decimal("amt", 2, CASE WHEN NEW."amt" IS OLD."amt" THEN -1 ELSE 5 END) WHERE rowid = NEW.rowid; END;
DELETE FROM tschema_version; INSERT INTO tschema_version VALUES (48);)");
    const QString olderTexts = "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'tnarrow' "
                               "AND (sql LIKE '%length(%' OR sql LIKE '%CASE WHEN%')";
    ASSERT_GT(server->sql("KORU", olderTexts).rows[0][0].toInt(), 0);

    const auto again = engine::initServer(server->dir(), QStringLiteral("KORU"), true);
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    EXPECT_EQ(server->sql("KORU", olderTexts).rows[0][0], 0);
    EXPECT_EQ(server->sql("KORU", "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'tnarrow'")
                  .rows[0][0],
              4);  // one width and one decimal trigger each after an insert and after an update

    using K = engine::StoreError::Kind;
    const struct {
        const char* statement;
        std::optional<K> refused;
    } cases[] = {
        {"INSERT INTO tnarrow (id, code) VALUES (2, 'ABCDEF')", K::Truncated},
        {"INSERT INTO tnarrow (id, code, amt) VALUES (2, 'AB     ', '2.675')", {}},
        {"INSERT INTO tnarrow (id, amt) VALUES (3, '-0.125')", {}},
        {"INSERT INTO tnarrow (id, amt) VALUES (4, '1234.5')", K::Overflow},
        {"INSERT INTO tnarrow (id, amt) VALUES (4, 'abc')", K::NotANumber},
        {"UPDATE tnarrow SET amt = '1.005' WHERE id = 1", {}},  // its old code is too long, and stays
        {"UPDATE tnarrow SET code = 'STILL LONG' WHERE id = 1", K::Truncated},
        {"UPDATE tnarrow SET code = 'XY       ' WHERE id = 2", {}},
        {"UPDATE tnarrow SET amt = '999.999' WHERE id = 2", K::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        const auto before = server->sql("KORU", "SELECT * FROM tnarrow ORDER BY id").rows;
        try {
            server->sql("KORU", QString::fromLatin1(c.statement));
            EXPECT_FALSE(c.refused.has_value());
        } catch (const engine::StoreError& e) {
            ASSERT_TRUE(c.refused.has_value()) << e.what();
            EXPECT_EQ(e.kind, *c.refused) << e.what();
            EXPECT_EQ(server->sql("KORU", "SELECT * FROM tnarrow ORDER BY id").rows, before);
        }
    }
    EXPECT_EQ(server->sql("KORU", "SELECT id, code, amt FROM tnarrow ORDER BY id").rows,
              (QVector<QVariantList>{{1, "TOO LONG", "1.01"}, {2, "XY   ", "2.68"}, {3, QVariant(), "-0.13"}}));
}

}  // namespace
}  // namespace koru::test
