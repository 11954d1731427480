// The client name search over a million clients, on each store, beside the store's raw client
// doing the same index range: a plain range select through the engine (a page of the search
// grid, for one prefix and for another prefix each time), and the client search screen's whole name search (the procedure, its key range and
// pattern check, every row read as text on the client side) beside the same key range read
// raw. The ratios and their goals are printed at the end. (The one-row procedure call is
// measured in bench_stores.)
#include "bench/embedded_server.h"
#include "bench/ratios.h"
#include "bench/raw_pg.h"
#include "bench/raw_sqlite.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "database/engine/prefix_range.h"
#include "database/engine/server.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/msgbox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using koru::bench::pgText;
using koru::bench::RawPg;
using koru::engine::BatchOutcome;
using koru::engine::ResultSet;

constexpr int kClients = 1000000;
constexpr int kPage = 50;  // rows of the client search grid

// The seeded last names are two of these and a number, so a two-word prefix finds about a
// 1/1600th of the clients (some 600), more than a page.
constexpr std::array<const char*, 40> kSurnames = {
    "ALVAREZ", "CHAN",      "CHEN",   "CHEUNG", "DIAZ",    "FERNANDEZ", "GARCIA", "GOMEZ",    "GONZALEZ", "GUO",
    "HE",      "HERNANDEZ", "HO",     "HU",     "HUANG",   "JIMENEZ",   "KWOK",   "LAM",      "LAU",      "LEE",
    "LEUNG",   "LI",        "LIN",    "LIU",    "LOPEZ",   "MA",        "MARTIN", "MARTINEZ", "MUNOZ",    "NG",
    "PEREZ",   "RODRIGUEZ", "ROMERO", "RUIZ",   "SANCHEZ", "SUN",       "TANG",   "TORRES",   "WANG",     "WONG"};
const char* const kPrefix = "GARCIA LOP";
// Prefixes as a user types one search after another: each finds more than a page.
constexpr std::array<const char*, 4> kPrefixes = {"GARCIA LOP", "WONG LI", "CHEN MA", "LEE TANG"};

// The columns of the client search grid.
const char* const kSearchColumns = "client_no, last_name, rut_no";
constexpr int kSearchColumnCount = 3;

// Stored names are upper case, as the client screens write them; clients come in no name order.
int mixed(int n) { return int((qint64(n) * 7919) % kClients); }
QByteArray clientName(int n) {
    const int m = mixed(n);
    return QByteArray(kSurnames[size_t(m % 40)]) + ' ' + kSurnames[size_t((m / 40) % 40)] + ' ' +
           QByteArray::number(m / 1600);
}

QString quoted(const QString& text) { return '\'' + QString(text).replace('\'', "''") + '\''; }

// The client name search as a screen sends it: the range form, which an index serves.
QString searchByRange(const QString& prefix) {
    const koru::engine::PrefixRange range = koru::engine::prefixRange(prefix);
    QString text = QStringLiteral("select %1 from tclient where ref_group_cd = 'CHN001' and last_name >= %2")
                       .arg(QLatin1String(kSearchColumns), quoted(range.low));
    if (range.high) text += " and last_name < " + quoted(*range.high);
    return text + QStringLiteral(" order by last_name, client_no limit %1").arg(kPage);
}

// The same search as a LIKE pattern, which SQLite answers by reading the whole table.
QString searchByLike(const QString& prefix) {
    return QStringLiteral(
               "select %1 from tclient where ref_group_cd = 'CHN001' and last_name like %2 "
               "order by last_name, client_no limit %3")
        .arg(QLatin1String(kSearchColumns), quoted(prefix + '%'))
        .arg(kPage);
}

// The raw baseline of the page: the index range itself.
const char* const kSearchSql =
    "SELECT client_no, last_name, rut_no FROM tclient WHERE ref_group_cd = ? AND last_name >= ? AND last_name < ? "
    "ORDER BY last_name, client_no LIMIT ?";

// The client search screen's name search, whole, and the key range its procedure reads (the
// prefix has about 600 clients).
const char* const kNameSearchCall = "exec CL_CHN_CLIENT_NAME_SEARCH '001', 'garcia lop%', '%', '', '0', ' ', ''";
constexpr int kNameSearchColumns = 8;
const char* const kNameRangeSql =
    "SELECT c.major_client_group_cd, c.client_no, c.last_name, c.local_name, (SELECT t.last_name FROM tcontact t "
    "WHERE t.owner_kind_cd = 'C' AND t.policy_iss_off_cd = c.policy_iss_off_cd AND t.ref_group_cd = c.ref_group_cd "
    "AND t.contact_id = c.contact_id ORDER BY t.row_no LIMIT 1) AS contact_person, c.title, c.client_type_cd "
    "FROM tclntkey k JOIN tclient c ON c.ref_group_cd = k.ref_group_cd AND c.client_no = k.client_no "
    "WHERE k.policy_iss_off_cd = ? AND k.name_kind_cd = 'E' AND k.name_key >= ? AND k.name_key < ?";
constexpr int kNameRangeColumns = 7;

using Lite = koru::bench::RawSqlite;

// Fills tclient with kClients rows of office 001, and their English-name keys, in one transaction each.
bool seedClients(Lite& db) {
    const bool keys = db.insertAll(
        db.prepare("INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) "
                   "VALUES ('001', 'E', ?, 'CHN001', ?)"),
        [](sqlite3_stmt* ins, int n) {
            if (n >= kClients) return false;
            const QByteArray number = 'C' + QByteArray::number(n).rightJustified(9, '0'), name = clientName(n);
            sqlite3_bind_text(ins, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 2, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            return true;
        });
    return keys && db.insertAll(
        db.prepare("INSERT INTO tclient (ref_group_cd, policy_iss_off_cd, client_no, last_name, rut_no, contact_id) "
                   "VALUES ('CHN001', '001', ?, ?, ?, 0)"),
        [](sqlite3_stmt* ins, int n) {
            if (n >= kClients) return false;
            const QByteArray number = 'C' + QByteArray::number(n).rightJustified(9, '0');
            const QByteArray name = clientName(n), rut = QByteArray::number(n % 99999999).rightJustified(10, ' ');
            sqlite3_bind_text(ins, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(ins, 3, rut.constData(), int(rut.size()), SQLITE_TRANSIENT);
            return true;
        });
}

// The same million clients made by the server itself from a series (the same names and numbers as
// seedClients), the way a bulk load fills a shared office.
bool seedClients(RawPg& db) {
    QByteArray names = "ARRAY[";
    for (size_t i = 0; i < kSurnames.size(); ++i) names += (i ? ",'" : "'") + QByteArray(kSurnames[i]) + "'";
    names += "]";
    const QByteArray series =
        "FROM (SELECT n, (n::bigint * 7919 % " + QByteArray::number(kClients) + ")::int AS m FROM generate_series(0, " +
        QByteArray::number(kClients - 1) + ") n) s";
    const QByteArray name = "(" + names + ")[m % 40 + 1] || ' ' || (" + names + ")[m / 40 % 40 + 1] || ' ' || (m / 1600)";
    const QByteArray number = "'C' || lpad(n::text, 9, '0')";
    return db.command("BEGIN") &&
           db.command(("INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) "
                       "SELECT '001', 'E', " + name + ", 'CHN001', " + number + " " + series)
                          .constData()) &&
           db.command(("INSERT INTO tclient (ref_group_cd, policy_iss_off_cd, client_no, last_name, rut_no, "
                       "contact_id) SELECT 'CHN001', '001', " + number + ", " + name +
                       ", lpad((n % 99999999)::text, 10, ' '), 0 " + series)
                          .constData()) &&
           db.command("COMMIT") && db.command("ANALYZE tclient") && db.command("ANALYZE tclntkey");
}

// The bench's login is a user of the demo office as DEMO is (the client search reads the office's
// clients for its users only), given by the server's owner; a profile of an earlier run goes first.
bool giveProfile(const QString& place, const QString& login) {
    auto owner = koru::engine::connectAsOwner(place, "BENCH");
    if (!owner.session) return false;
    owner.session->use("KORU");
    const QString name = '\'' + login + '\'';
    return owner.session->execute("delete from tuserid where userid_cd = " + name).ok &&
           owner.session
               ->execute("insert into tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, branch_cd, "
                         "user_group_cd, pol_iss_off_cd) select ref_group_cd, " + name +
                         ", password_exp_date, user_suspend_fg, branch_cd, user_group_cd, pol_iss_off_cd from tuserid "
                         "where userid_cd = 'DEMO'")
               .ok;
}

// One server of a store whose database holds the million clients, reached three ways: the
// engine's own session, the client library's main connection, and the store's raw client.
struct Office {
    QString place, user, password;
    std::unique_ptr<koru::engine::Session> session;
    qint16 clientConn = 0;
    QString why;  // set when the office could not be made

    void open() {
        auto login = koru::engine::connect(place, user, password, "bench", "BENCH");
        if (!login.session) {
            why = "engine login failed: " + login.libraryErrorText;
            return;
        }
        session = std::move(login.session);
        session->use("KORU");
    }
    // Signs on as the shell does after its login dialog, into KORU; the connection every client
    // benchmark of this office uses.
    bool signOn() {
        using namespace koru;
        giDBConn = 0;
        gstrMainServer = place;
        gstrMainUser = gstrEnsureUserID = user;
        gstrMainPassword = password;
        gstrMainDatabase = QStringLiteral("KORU");
        forms::ScriptedResponder boxes;
        if (ConnectMainSession() != 1) {
            why = "the client library could not sign on: " + boxes.texts().join(" / ");
            return false;
        }
        clientConn = giDBConn;
        return true;
    }
};

struct LiteOffice : Office {
    koru::bench::EmbeddedServer server;
    std::unique_ptr<Lite> raw;
    LiteOffice() {
        if (!(why = server.why).isEmpty()) return;
        place = server.place;
        user = QStringLiteral("DEMO");
        raw = std::make_unique<Lite>(server.file);
        if (!raw->error.empty() || !seedClients(*raw) || !raw->exec("ANALYZE")) {
            why = "seed: " + QString::fromStdString(raw->error);
            return;
        }
        open();
    }
};

struct PgOffice : Office {
    std::unique_ptr<RawPg> raw;
    PgOffice() {
        const koru::bench::PgBenchServer server;
        if (!server.why.isEmpty()) {
            why = server.why;
            return;
        }
        place = server.place;
        user = server.user;
        password = server.password;
        raw = std::make_unique<RawPg>(place, QString(), QString());
        // A run before this one left its clients: they are made again.
        if (!raw->ok() || !raw->command("DELETE FROM tclntkey WHERE policy_iss_off_cd = '001' AND client_no LIKE 'C%'") ||
            !raw->command("DELETE FROM tclient WHERE policy_iss_off_cd = '001' AND client_no LIKE 'C%'") ||
            !seedClients(*raw)) {
            why = "seed: " + QString::fromStdString(raw->error);
            return;
        }
        if (!giveProfile(place, user)) {
            why = QStringLiteral("the bench login could not be made a user of the office");
            return;
        }
        open();
    }
};

LiteOffice& lite() {
    static LiteOffice o;
    return o;
}
PgOffice& pg() {
    static PgOffice o;
    return o;
}

// This release of the library takes a C string only.
void skip(benchmark::State& state, const std::string& why) { state.SkipWithError(why.c_str()); }

bool ready(benchmark::State& state, const Office& o) {
    if (o.why.isEmpty()) return true;
    skip(state, o.why.toStdString());
    return false;
}

const ResultSet* firstResult(const BatchOutcome& out) {
    for (const auto& item : out.items)
        if (const auto* rs = std::get_if<ResultSet>(&item)) return rs;
    return nullptr;
}

void engineRun(benchmark::State& state, Office& o, const QString& text, int rows, int columns) {
    if (!ready(state, o)) return;
    const BatchOutcome first = o.session->execute(text);
    const ResultSet* rs = firstResult(first);
    if (!first.ok || !rs || rs->rows.size() != rows || rs->columns.size() != columns) {
        skip(state, ("unexpected answer to: " + text).toStdString());
        return;
    }
    for (auto _ : state) {
        auto out = o.session->execute(text);
        benchmark::DoNotOptimize(out);
    }
}

// The texts one after the other, round and round.
void engineRunEach(benchmark::State& state, Office& o, const QStringList& texts, int rows, int columns) {
    if (!ready(state, o)) return;
    for (const QString& text : texts) {
        const BatchOutcome first = o.session->execute(text);
        const ResultSet* rs = firstResult(first);
        if (!first.ok || !rs || rs->rows.size() != rows || rs->columns.size() != columns) {
            skip(state, ("unexpected answer to: " + text).toStdString());
            return;
        }
    }
    qsizetype next = 0;
    for (auto _ : state) {
        auto out = o.session->execute(texts[next]);
        next = (next + 1) % texts.size();
        benchmark::DoNotOptimize(out);
    }
}

// As the client search screen does it: send, then read each row's columns as text, then clear
// what is left. Gives the rows of the last run.
int clientRun(benchmark::State& state, Office& o, const char* call, int columns) {
    using namespace koru;
    if (!o.clientConn && !o.signOn()) {
        skip(state, o.why.toStdString());
        return 0;
    }
    const qint16 conn = o.clientConn;
    forms::ScriptedResponder boxes;
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        if (SQL_Select(conn, call) == dbclient::SUCCEED)
            while (SqlNextRow(conn) == dbclient::REG_ROW) {
                ++rows;
                for (qint16 c = 1; c <= columns; ++c) benchmark::DoNotOptimize(SqlData(conn, c));
            }
        SQL_FlushResults(conn);
    }
    if (rows == 0 && !boxes.texts().isEmpty())
        skip(state, ("the call was refused: " + boxes.texts().join(" / ")).toStdString());
    return rows;
}

// The range's bounds as the raw clients bind them.
struct Bounds {
    QByteArray low, high;
    explicit Bounds(const char* prefix) {
        const koru::engine::PrefixRange range = koru::engine::prefixRange(QString::fromLatin1(prefix));
        low = range.low.toUtf8();
        high = range.high.value_or(QString()).toUtf8();
    }
};

// --- A page of the search grid: the plain range select ------------------------------------

QStringList searchesByRange() {
    QStringList texts;
    for (const char* prefix : kPrefixes) texts << searchByRange(prefix);
    return texts;
}

void BM_Search_SQLite_Engine(benchmark::State& state) {
    engineRun(state, lite(), searchByRange(kPrefix), kPage, kSearchColumnCount);
}
void BM_Search_SQLite_EngineKeys(benchmark::State& state) {
    engineRunEach(state, lite(), searchesByRange(), kPage, kSearchColumnCount);
}
void BM_Search_SQLite_EngineLike(benchmark::State& state) {
    engineRun(state, lite(), searchByLike(kPrefix), kPage, kSearchColumnCount);
}
void BM_Search_PostgreSQL_Engine(benchmark::State& state) {
    engineRun(state, pg(), searchByRange(kPrefix), kPage, kSearchColumnCount);
}
void BM_Search_PostgreSQL_EngineKeys(benchmark::State& state) {
    engineRunEach(state, pg(), searchesByRange(), kPage, kSearchColumnCount);
}

// The raw range of each prefix, one after the other.
void searchSQLiteRaw(benchmark::State& state, const std::vector<Bounds>& bounds) {
    LiteOffice& o = lite();
    if (!ready(state, o)) return;
    sqlite3_stmt* st = o.raw->prepare(kSearchSql);
    if (!st) return skip(state, o.raw->error);
    int rows = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Bounds& b = bounds[next];
        next = (next + 1) % bounds.size();
        sqlite3_bind_text(st, 1, "CHN001", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, b.low.constData(), int(b.low.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, b.high.constData(), int(b.high.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, kPage);
        rows = Lite::readAll(st, kSearchColumnCount);
    }
    sqlite3_finalize(st);
    if (rows != kPage) skip(state, "the raw range did not return a page");
}

std::vector<Bounds> boundsOfPrefixes() { return {kPrefixes.begin(), kPrefixes.end()}; }

void BM_Search_SQLite_Raw(benchmark::State& state) { searchSQLiteRaw(state, {Bounds(kPrefix)}); }
void BM_Search_SQLite_RawKeys(benchmark::State& state) { searchSQLiteRaw(state, boundsOfPrefixes()); }

// Rows of a prepared statement, every column read as text.
int readAll(PGresult* r, int columns) {
    const int rows = r ? PQntuples(r) : -1;
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(PQgetvalue(r, i, c));
    PQclear(r);
    return rows;
}

void searchPostgreSQLRaw(benchmark::State& state, const std::vector<Bounds>& bounds) {
    PgOffice& o = pg();
    if (!ready(state, o)) return;
    if (!o.raw->prepare("page", pgText(kSearchSql))) return skip(state, o.raw->error);
    const QByteArray page = QByteArray::number(kPage);
    int rows = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Bounds& b = bounds[next];
        next = (next + 1) % bounds.size();
        rows = readAll(o.raw->run("page", {"CHN001", b.low.constData(), b.high.constData(), page.constData()}),
                       kSearchColumnCount);
    }
    o.raw->command("DEALLOCATE page");
    if (rows != kPage) skip(state, "the raw range did not return a page: " + o.raw->error);
}

void BM_Search_PostgreSQL_Raw(benchmark::State& state) { searchPostgreSQLRaw(state, {Bounds(kPrefix)}); }
void BM_Search_PostgreSQL_RawKeys(benchmark::State& state) { searchPostgreSQLRaw(state, boundsOfPrefixes()); }

// --- The name search as the client search screen makes it ---------------------------------

void nameSearchClient(benchmark::State& state, Office& o) {
    if (!ready(state, o)) return;
    const int rows = clientRun(state, o, kNameSearchCall, kNameSearchColumns);
    state.counters["rows"] = rows;
    if (rows < kPage && !state.error_occurred()) skip(state, "the name search did not find the prefix's clients");
}
void BM_NameSearch_SQLite_Client(benchmark::State& state) { nameSearchClient(state, lite()); }
void BM_NameSearch_PostgreSQL_Client(benchmark::State& state) { nameSearchClient(state, pg()); }

void BM_NameSearch_SQLite_Raw(benchmark::State& state) {
    LiteOffice& o = lite();
    if (!ready(state, o)) return;
    sqlite3_stmt* st = o.raw->prepare(kNameRangeSql);
    if (!st) return skip(state, o.raw->error);
    const Bounds b("GARCIA LOP");
    int rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(st, 1, "001", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, b.low.constData(), int(b.low.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, b.high.constData(), int(b.high.size()), SQLITE_TRANSIENT);
        rows = Lite::readAll(st, kNameRangeColumns);
    }
    sqlite3_finalize(st);
    state.counters["rows"] = rows;
    if (rows < kPage) skip(state, "the raw key range did not find the prefix's clients");
}

void BM_NameSearch_PostgreSQL_Raw(benchmark::State& state) {
    PgOffice& o = pg();
    if (!ready(state, o)) return;
    if (!o.raw->prepare("names", pgText(kNameRangeSql))) return skip(state, o.raw->error);
    const Bounds b("GARCIA LOP");
    int rows = 0;
    for (auto _ : state) rows = readAll(o.raw->run("names", {"001", b.low.constData(), b.high.constData()}), kNameRangeColumns);
    o.raw->command("DEALLOCATE names");
    state.counters["rows"] = rows;
    if (rows < kPage) skip(state, "the raw key range did not find the prefix's clients: " + o.raw->error);
}

BENCHMARK(BM_Search_SQLite_Engine)->Unit(benchmark::kMicrosecond)->Name("Search/SQLite/engine");
BENCHMARK(BM_Search_SQLite_EngineLike)->Unit(benchmark::kMicrosecond)->Name("Search/SQLite/engine-like");
BENCHMARK(BM_Search_SQLite_Raw)->Unit(benchmark::kMicrosecond)->Name("Search/SQLite/raw");
BENCHMARK(BM_Search_SQLite_EngineKeys)->Unit(benchmark::kMicrosecond)->Name("Search/SQLite/engine-keys");
BENCHMARK(BM_Search_SQLite_RawKeys)->Unit(benchmark::kMicrosecond)->Name("Search/SQLite/raw-keys");
BENCHMARK(BM_NameSearch_SQLite_Client)->Unit(benchmark::kMillisecond)->Name("NameSearch/SQLite/client");
BENCHMARK(BM_NameSearch_SQLite_Raw)->Unit(benchmark::kMillisecond)->Name("NameSearch/SQLite/raw");
BENCHMARK(BM_Search_PostgreSQL_Engine)->Unit(benchmark::kMicrosecond)->Name("Search/PostgreSQL/engine");
BENCHMARK(BM_Search_PostgreSQL_Raw)->Unit(benchmark::kMicrosecond)->Name("Search/PostgreSQL/raw");
BENCHMARK(BM_Search_PostgreSQL_EngineKeys)->Unit(benchmark::kMicrosecond)->Name("Search/PostgreSQL/engine-keys");
BENCHMARK(BM_Search_PostgreSQL_RawKeys)->Unit(benchmark::kMicrosecond)->Name("Search/PostgreSQL/raw-keys");
BENCHMARK(BM_NameSearch_PostgreSQL_Client)->Unit(benchmark::kMillisecond)->Name("NameSearch/PostgreSQL/client");
BENCHMARK(BM_NameSearch_PostgreSQL_Raw)->Unit(benchmark::kMillisecond)->Name("NameSearch/PostgreSQL/raw");

void printRatios() {
    using koru::bench::printRatio;
    std::printf("\nRatios of real time per iteration\n");
    printRatio("Search page: SQLite engine vs raw range", "Search/SQLite/engine", "Search/SQLite/raw", 2.0);
    printRatio("Search page: SQLite engine LIKE vs raw range", "Search/SQLite/engine-like", "Search/SQLite/raw");
    printRatio("Search page: PostgreSQL engine vs raw range", "Search/PostgreSQL/engine", "Search/PostgreSQL/raw", 2.0);
    printRatio("Search page, another key each time: SQLite engine vs raw", "Search/SQLite/engine-keys",
               "Search/SQLite/raw-keys", 2.0);
    printRatio("Search page, another key each time: PostgreSQL engine vs raw", "Search/PostgreSQL/engine-keys",
               "Search/PostgreSQL/raw-keys", 2.0);
    printRatio("Name search: SQLite client vs raw key range", "NameSearch/SQLite/client", "NameSearch/SQLite/raw", 2.0);
    printRatio("Name search: PostgreSQL client vs raw key range", "NameSearch/PostgreSQL/client",
               "NameSearch/PostgreSQL/raw", 2.0);
}

}  // namespace

int main(int argc, char** argv) { return koru::bench::runWithRatios(argc, argv, printRatios); }
