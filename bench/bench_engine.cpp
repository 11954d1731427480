// The cost of the project's own layers over plain SQLite, each path beside raw sqlite3 doing the
// same work on the same file (prepared once, bind, step, every column read as text): a one-row
// procedure call through the engine and through the client path the screens use, and a client
// name search over a million clients. The ratios and their goals are printed at the end.
#include "bench/ratios.h"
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

#include <sqlite3.h>

#include <array>
#include <memory>
#include <string>

namespace {

using koru::engine::BatchOutcome;
using koru::engine::ResultSet;

constexpr int kClients = 1000000;
constexpr int kPage = 50;  // rows of the client search grid
constexpr int kUserColumns = 9;

// What cl_cr_tuserid_prs selects.
const char* const kUserSql =
    "SELECT pol_iss_off_cd, pol_iss_off_sub_cd, iss_comp_cd, country_cd, prodn_src_cd, manager_cd, "
    "manager_type_cd, language_id, branch_cd FROM tuserid WHERE userid_cd = ? AND ref_group_cd = ?";
const char* const kUserCall = "exec cl_cr_tuserid_prs 'DEMO', 'CHN001'";

// The seeded last names are two of these and a number, so a two-word prefix finds about a
// 1/1600th of the clients (some 600), more than a page.
constexpr std::array<const char*, 40> kSurnames = {
    "ALVAREZ", "CHAN",      "CHEN",   "CHEUNG", "DIAZ",    "FERNANDEZ", "GARCIA", "GOMEZ",    "GONZALEZ", "GUO",
    "HE",      "HERNANDEZ", "HO",     "HU",     "HUANG",   "JIMENEZ",   "KWOK",   "LAM",      "LAU",      "LEE",
    "LEUNG",   "LI",        "LIN",    "LIU",    "LOPEZ",   "MA",        "MARTIN", "MARTINEZ", "MUNOZ",    "NG",
    "PEREZ",   "RODRIGUEZ", "ROMERO", "RUIZ",   "SANCHEZ", "SUN",       "TANG",   "TORRES",   "WANG",     "WONG"};
const char* const kPrefix = "GARCIA LOP";

// The columns of the client search grid.
const char* const kSearchColumns = "client_no, last_name, rut_no";
constexpr int kSearchColumnCount = 3;

// Stored names are upper case, as the client screens write them.
QByteArray clientName(int n) {
    const int mixed = int((qint64(n) * 7919) % kClients);  // not in name order, as clients come
    return QByteArray(kSurnames[size_t(mixed % 40)]) + ' ' + kSurnames[size_t((mixed / 40) % 40)] + ' ' +
           QByteArray::number(mixed / 1600);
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

// The raw baseline: the index range itself.
const char* const kSearchSql =
    "SELECT client_no, last_name, rut_no FROM tclient WHERE ref_group_cd = ? AND last_name >= ? AND last_name < ? "
    "ORDER BY last_name, client_no LIMIT ?";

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

// One demo server whose database holds the million clients, reached three ways.
struct Office {
    QTemporaryDir dir;
    std::unique_ptr<Lite> raw;
    std::unique_ptr<koru::engine::Session> session;
    qint16 clientConn = 0;
    QString why;  // set when the office could not be made

    Office() {
        const koru::engine::AdminResult init = koru::engine::initServer(dir.path(), "KORU", true);
        if (!init.ok) {
            why = "initServer: " + init.error;
            return;
        }
        raw = std::make_unique<Lite>(QDir(dir.path()).filePath("KORU.db"));
        // The raw range needs the index whether or not the schema makes it.
        if (!raw->error.empty() || !seedClients(*raw) ||
            !raw->exec("CREATE INDEX IF NOT EXISTS tclient_name ON tclient (ref_group_cd, last_name, client_no)") ||
            !raw->exec("ANALYZE")) {
            why = "seed: " + QString::fromStdString(raw->error);
            return;
        }
        const QString place = "sqlite:" + dir.path();
        auto login = koru::engine::connect(place, "DEMO", QString(), "bench", "BENCH");
        if (!login.session) {
            why = "engine login failed: " + login.libraryErrorText;
            return;
        }
        session = std::move(login.session);
        session->use("KORU");
        openClient(place);
    }

    // Signs on as the shell does after its login dialog: the main connection over the client
    // library, into KORU.
    void openClient(const QString& place) {
        using namespace koru;
        giDBConn = 0;
        gstrMainServer = place;
        gstrMainUser = gstrEnsureUserID = QStringLiteral("DEMO");
        gstrMainPassword.clear();
        gstrMainDatabase = QStringLiteral("KORU");
        forms::ScriptedResponder boxes;
        if (ConnectMainSession() != 1) why = "the client library could not sign on: " + boxes.texts().join(" / ");
        else clientConn = giDBConn;
    }
};

Office& office() {
    static Office o;
    return o;
}

// This release of the library takes a C string only.
void skip(benchmark::State& state, const std::string& why) { state.SkipWithError(why.c_str()); }

bool ready(benchmark::State& state) {
    if (office().why.isEmpty()) return true;
    skip(state, office().why.toStdString());
    return false;
}

const ResultSet* firstResult(const BatchOutcome& out) {
    for (const auto& item : out.items)
        if (const auto* rs = std::get_if<ResultSet>(&item)) return rs;
    return nullptr;
}

// Runs text once and checks its first result set has the rows and columns expected.
bool engineAnswers(benchmark::State& state, const QString& text, int rows, int columns) {
    const BatchOutcome out = office().session->execute(text);
    const ResultSet* rs = firstResult(out);
    if (out.ok && rs && rs->rows.size() == rows && rs->columns.size() == columns) return true;
    skip(state, ("unexpected answer to: " + text).toStdString());
    return false;
}

void engineRun(benchmark::State& state, const QString& text, int rows, int columns) {
    if (!ready(state) || !engineAnswers(state, text, rows, columns)) return;
    auto& s = *office().session;
    for (auto _ : state) {
        auto out = s.execute(text);
        benchmark::DoNotOptimize(out);
    }
}

// --- One-row procedure call --------------------------------------------------------------

void BM_Call_Engine(benchmark::State& state) { engineRun(state, kUserCall, 1, kUserColumns); }

// As a screen does it: send, then read each row's columns as text, then clear what is left.
// Gives the rows of the last run.
int clientRun(benchmark::State& state, const char* call, int columns) {
    using namespace koru;
    const qint16 conn = office().clientConn;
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
    return rows;
}

void BM_Call_Client(benchmark::State& state) {
    if (!ready(state)) return;
    const int rows = clientRun(state, kUserCall, kUserColumns);
    if (rows != 1) skip(state, "the client path did not return the DEMO row");
}

void BM_Call_Raw(benchmark::State& state) {
    if (!ready(state)) return;
    Lite& raw = *office().raw;
    sqlite3_stmt* st = raw.prepare(kUserSql);
    if (!st) {
        skip(state, raw.error);
        return;
    }
    sqlite3_bind_text(st, 1, "DEMO", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, "CHN001", -1, SQLITE_STATIC);
    int rows = 0;
    for (auto _ : state) rows = Lite::readAll(st, kUserColumns);
    sqlite3_finalize(st);
    if (rows != 1) skip(state, "the raw select did not return the DEMO row");
}

// --- Client name search over a million clients --------------------------------------------

void BM_Search_Engine(benchmark::State& state) { engineRun(state, searchByRange(kPrefix), kPage, kSearchColumnCount); }
void BM_Search_EngineLike(benchmark::State& state) {
    engineRun(state, searchByLike(kPrefix), kPage, kSearchColumnCount);
}

void BM_Search_Raw(benchmark::State& state) {
    if (!ready(state)) return;
    Lite& raw = *office().raw;
    sqlite3_stmt* st = raw.prepare(kSearchSql);
    if (!st) {
        skip(state, raw.error);
        return;
    }
    const koru::engine::PrefixRange range = koru::engine::prefixRange(kPrefix);
    const QByteArray low = range.low.toUtf8(), high = range.high.value_or(QString()).toUtf8();
    sqlite3_bind_text(st, 1, "CHN001", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, low.constData(), int(low.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 3, high.constData(), int(high.size()), SQLITE_STATIC);
    sqlite3_bind_int(st, 4, kPage);
    int rows = 0;
    for (auto _ : state) rows = Lite::readAll(st, kSearchColumnCount);
    sqlite3_finalize(st);
    if (rows != kPage) skip(state, "the raw range did not return a page");
}

// The client search screen's name search, whole: the command text, the engine, the procedure
// (its key range and pattern check) and every row read as text on the client side. The prefix
// has about 600 clients.
const char* const kNameSearchCall = "exec CL_CHN_CLIENT_NAME_SEARCH '001', 'garcia lop%', '%', '', '0', ' ', ''";

void BM_NameSearch_Client(benchmark::State& state) {
    if (!ready(state)) return;
    const int rows = clientRun(state, kNameSearchCall, 8);
    state.counters["rows"] = rows;
    if (rows < kPage) skip(state, "the name search did not find the prefix's clients");
}

BENCHMARK(BM_Call_Engine)->Unit(benchmark::kMicrosecond)->Name("Call/engine");
BENCHMARK(BM_Call_Client)->Unit(benchmark::kMicrosecond)->Name("Call/client");
BENCHMARK(BM_Call_Raw)->Unit(benchmark::kMicrosecond)->Name("Call/raw");
BENCHMARK(BM_Search_Engine)->Unit(benchmark::kMicrosecond)->Name("Search/engine");
BENCHMARK(BM_Search_EngineLike)->Unit(benchmark::kMicrosecond)->Name("Search/engine-like");
BENCHMARK(BM_Search_Raw)->Unit(benchmark::kMicrosecond)->Name("Search/raw");
BENCHMARK(BM_NameSearch_Client)->Unit(benchmark::kMillisecond)->Name("NameSearch/client");

void printRatios() {
    using koru::bench::printRatio;
    std::printf("\nRatios of real time per iteration\n");
    printRatio("Call: engine vs raw sqlite3", "Call/engine", "Call/raw", 1.5);
    printRatio("Call: client path vs raw sqlite3", "Call/client", "Call/raw", 1.5);
    printRatio("Search: engine (range) vs raw index range", "Search/engine", "Search/raw", 2.0);
    printRatio("Search: engine (LIKE) vs raw index range", "Search/engine-like", "Search/raw");
}

}  // namespace

int main(int argc, char** argv) { return koru::bench::runWithRatios(argc, argv, printRatios); }
